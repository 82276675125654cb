// Feeds arbitrary bytes to the settings file parser and the in-place writer.
// The first line of the input names the section and key to rewrite
// ("section key"); the rest is the file.

#include "IniFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

// In a folder of its own, removed when the run ends, since a save writes
// beside the file and renames.
QString fuzzFilePath()
{
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kdvexlor_fuzz_inifile_XXXXXX"));
    if (!dir.isValid())
        qFatal("cannot make the fuzz folder");
    static const QString path = dir.path() + QStringLiteral("/printer.ini");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const int newline = input.indexOf('\n');
    const QList<QByteArray> target = (newline < 0 ? QByteArray() : input.left(newline)).split(' ');
    const QString section = QString::fromLatin1(target.value(0));
    const QString key = QString::fromLatin1(target.value(1));

    {
        QFile f(fuzzFilePath());
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(input.mid(newline + 1));
    }

    IniFile ini(fuzzFilePath());
    ini.load();
    QString value;
    int number = 0;
    ini.getString(section, key, &value);
    ini.getInt(section, key, &number);
    if (!key.isEmpty())
        ini.setInt(section, key, 42);

    IniFile reread(fuzzFilePath());
    reread.load();
    return 0;
}
