#include "AtomicFile.h"

#include "AppDir.h"
#include "DiagnosticLog.h"
#include "GlobalTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

const char kLeftoverMarker[] = ".kdvsave-";
constexpr int kRandomLength = 6;
constexpr int kNameAttempts = 16;

QString randomSuffix()
{
    static const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < kRandomLength; ++i)
        suffix += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet) - 1)]);
    return suffix;
}

// Creates a temporary file beside the target that did not exist before.
bool openTemporary(const QString &target, QFile &temp)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temp.setFileName(target + QLatin1String(kLeftoverMarker) + randomSuffix());
        if (temp.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!QFileInfo::exists(temp.fileName()))
            return false; // the folder does not take it: another name will not help
    }
    return false;
}

bool syncFile(QFile &file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

bool replaceFile(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    // Returns once the move itself is on the disk.
    return MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
               reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
        != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

// The rename lives in the folder's own data: until the folder is flushed, a
// power cut can bring back the old file.
bool syncFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    // Windows cannot flush a folder; the write-through move stands in for it.
    Q_UNUSED(folder)
    return true;
#else
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // File systems that cannot flush a folder say EINVAL: there is nothing
    // more to be done on them.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
#endif
}

} // namespace

namespace AtomicFile {

bool write(const QString &path, const QByteArray &content, QString *error)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFileInfo target(path);
    if (target.isSymLink())
        target = QFileInfo(target.symLinkTarget()); // the link stays, its file is replaced
    // A file the operator made read-only stays as it is.
    if (target.exists() && !target.isWritable())
        return fail(QStringLiteral("the file is read-only"));

    QFile temp;
    if (!openTemporary(target.absoluteFilePath(), temp))
        return fail(temp.errorString());
    if (target.exists())
        temp.setPermissions(target.permissions());
    const bool written = temp.write(content) == content.size() && temp.flush() && syncFile(temp);
    const QString writeError = temp.errorString();
    temp.close();
    if (!written || temp.error() != QFileDevice::NoError) {
        temp.remove();
        return fail(writeError);
    }
    if (!replaceFile(temp.fileName(), target.absoluteFilePath())) {
        temp.remove();
        return fail(QStringLiteral("the new file could not replace the old one"));
    }
    if (!syncFolder(target.absolutePath()))
        return fail(QStringLiteral("the folder could not be flushed to the disk"));
    return true;
}

bool isLeftoverName(const QString &fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^.+\\.kdvsave-[A-Za-z0-9]{%1}$").arg(kRandomLength));
    return pattern.match(fileName).hasMatch();
}

QStringList removeLeftovers(const QString &folder)
{
    QStringList removed;
    const QFileInfoList entries
        = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (isLeftoverName(entry.fileName()) && QFile::remove(entry.absoluteFilePath()))
            removed << entry.absoluteFilePath();
    }
    return removed;
}

QStringList removeLeftoversInApplicationDirectory()
{
    const QDir appDir(AppDir::path());
    QStringList removed = removeLeftovers(appDir.path());
    const QDir models(appDir.filePath(QStringLiteral("ini")));
    for (const QString &model : models.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        removed << removeLeftovers(models.filePath(model));
    for (const QString &path : removed)
        KDV_LOG_INFO(
            g_logger, "[UI]Removed %s, left over by a save that was interrupted", qUtf8Printable(path));
    return removed;
}

} // namespace AtomicFile
