// Feeds arbitrary bytes to the settings file parser and the in-place writer.
// The first line of the input names the section and key to rewrite
// ("section key"); the rest is the file.

#include "IniFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

namespace {

QString fuzzFilePath()
{
    static const QString path = QStringLiteral("/tmp/kdvexlor_fuzz_inifile_%1.ini").arg(getpid());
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
