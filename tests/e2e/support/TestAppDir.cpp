/*
 * Creates a temporary application directory, optionally filled with the files from the source
 * tree's data folder, and points KDVEXLOR_APPDIR at it while the object lives; the destructor
 * restores the former value or unsets the variable. The settings file path comes from
 * printerIniFilePath for the current g_nPrinterId. setting and setSetting read that file as lines
 * and locate a key within a section: the section name is matched case-insensitively, the key
 * exactly. setSetting replaces only that one line and writes the whole file back.
 */
#include "TestAppDir.h"

#include "GlobalTables.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

bool copyTree(const QString &from, const QString &to)
{
    // Walks every file, in subdirectories too; directories themselves come into being through
    // mkpath.
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString relative = QDir(from).relativeFilePath(source);
        // Only the top-level CMakeLists.txt is skipped. One in a subdirectory has a relative path
        // such as "sub/CMakeLists.txt" and is copied.
        if (relative == QLatin1String("CMakeLists.txt"))
            continue;
        const QString target = QDir(to).filePath(relative);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()) || !QFile::copy(source, target))
            return false;
        // Copies keep the source's permissions; owner write is added so that setSetting can
        // rewrite a file copied from a read-only tree.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    }
    return true;
}

// Index of the key line in the section, or -1.
int findKeyLine(const QStringList &lines, const QString &section, const QString &key)
{
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Any line starting with '[' begins a new section; for example, "[Head]" matches the
            // section "head".
            inSection = line.compare(QLatin1Char('[') + section + QLatin1Char(']'), Qt::CaseInsensitive) == 0;
            continue;
        }
        // The key is the trimmed text before the first '='. For example, "Speed = 3 ;x" has the
        // key "Speed".
        if (inSection && line.section(QLatin1Char('='), 0, 0).trimmed() == key)
            return i;
    }
    return -1;
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Text mode turns CRLF into '\n'. A missing file gives an empty list, so no key is found. A
    // trailing newline leaves a final empty line, which join puts back when the file is written.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

} // namespace

TestAppDir::TestAppDir(bool withShippedFiles)
{
    // Whether the variable was set is recorded apart from its value, so a variable that was set
    // but empty is restored as set rather than unset.
    m_hadAppDir = qEnvironmentVariableIsSet("KDVEXLOR_APPDIR");
    m_previousAppDir = qgetenv("KDVEXLOR_APPDIR");
    // If the temporary directory is invalid, m_valid stays false and the environment is left
    // unchanged.
    if (!m_dir.isValid())
        return;
    m_valid = !withShippedFiles || copyTree(QStringLiteral(KDVEXLOR_SOURCE_DIR "/data"), m_dir.path());
    qputenv("KDVEXLOR_APPDIR", m_dir.path().toUtf8());
}

TestAppDir::~TestAppDir()
{
    if (m_hadAppDir)
        qputenv("KDVEXLOR_APPDIR", m_previousAppDir);
    else
        qunsetenv("KDVEXLOR_APPDIR");
}

QString TestAppDir::settingsFile() const
{
    return printerIniFilePath(g_nPrinterId, 0);
}

QByteArray TestAppDir::settingsBytes() const
{
    QFile file(settingsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TestAppDir::setting(const QString &section, const QString &key) const
{
    const QStringList lines = readLines(settingsFile());
    const int index = findKeyLine(lines, section, key);
    if (index < 0)
        return QString();
    // For example, "Speed = 3 ; fast" gives "3".
    return lines.at(index).section(QLatin1Char('='), 1).section(QLatin1Char(';'), 0, 0).trimmed();
}

bool TestAppDir::setSetting(const QString &section, const QString &key, const QString &value)
{
    QStringList lines = readLines(settingsFile());
    const int index = findKeyLine(lines, section, key);
    if (index < 0)
        return false;
    // Keeps the text after the first ';' under a " ;" prefix, but drops indentation and the spaces
    // around '='. For example, setting "Speed = 3 ; fast" to 5 gives "Speed=5 ; fast".
    const QString comment = lines.at(index).contains(QLatin1Char(';'))
        ? QStringLiteral(" ;") + lines.at(index).section(QLatin1Char(';'), 1)
        : QString();
    lines[index] = key + QLatin1Char('=') + value + comment;
    QFile file(settingsFile());
    // The file is truncated and rewritten in full; any write error gives false.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)
        && file.write(lines.join(QLatin1Char('\n')).toUtf8()) >= 0;
}
