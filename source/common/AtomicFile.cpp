#include "AtomicFile.h"

#include "AppDir.h"
#include "DiagnosticLog.h"
#include "GlobalTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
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

// The failure of a step with the system's own words for its error code.
QString failure(const char *step, int code)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(step), qt_error_string(code));
}

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

AtomicFile::StepObserver &stepObserver()
{
    static AtomicFile::StepObserver observer;
    return observer;
}

void reached(AtomicFile::Step step, const QString &path)
{
    if (stepObserver())
        stepObserver()(step, path);
}

// Creates a temporary file beside the target that did not exist before.
// Unbuffered: a write that falls short is followed by one that fails with
// the system's reason, rather than by a flush that has none.
bool openTemporary(const QString &target, QFile &temp)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        temp.setFileName(target + QLatin1String(kLeftoverMarker) + randomSuffix());
        if (temp.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        if (!QFileInfo::exists(temp.fileName()))
            return false; // the folder does not take it: another name will not help
    }
    return false;
}

// 0, or the system's error code.
int syncFile(QFile &file)
{
#ifdef Q_OS_WIN
    return _commit(file.handle()) == 0 ? 0 : errno;
#else
    return ::fsync(file.handle()) == 0 ? 0 : errno;
#endif
}

// Writes the whole content and flushes it to the disk: empty, else what failed.
QString writeAndSync(QFile &file, const QByteArray &content)
{
    for (qint64 done = 0; done < content.size();) {
        const qint64 written = file.write(content.constData() + done, content.size() - done);
        if (written <= 0)
            return QStringLiteral("cannot write the new file: %1").arg(file.errorString());
        done += written;
    }
    if (const int code = syncFile(file))
        return failure("cannot flush the new file to the disk", code);
    return QString();
}

int replaceFile(const QString &from, const QString &to)
{
#ifdef Q_OS_WIN
    // Returns once the move itself is on the disk.
    const bool moved = MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(from).utf16()),
        reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(to).utf16()),
        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return moved ? 0 : int(GetLastError());
#else
    const bool moved
        = std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    return moved ? 0 : errno;
#endif
}

// The rename lives in the folder's own data: until the folder is flushed, a
// power cut can bring back the old file.
int syncFolder(const QString &folder)
{
#ifdef Q_OS_WIN
    // Windows cannot flush a folder; the write-through move stands in for it.
    Q_UNUSED(folder)
    return 0;
#else
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    // File systems that cannot flush a folder say EINVAL: there is nothing
    // more to be done on them.
    const int code = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return code;
#endif
}

} // namespace

namespace AtomicFile {

bool write(const QString &path, const QByteArray &content, QString *error, bool *replaced)
{
    if (replaced)
        *replaced = false;
    QFileInfo target(path);
    if (target.isSymLink())
        target = QFileInfo(target.symLinkTarget()); // the link stays, its file is replaced
    // A file the operator made read-only stays as it is.
    if (target.exists() && !target.isWritable())
        return fail(error, QStringLiteral("the file is read-only"));

    QFile temp;
    if (!openTemporary(target.absoluteFilePath(), temp))
        return fail(error, QStringLiteral("cannot create the new file: %1").arg(temp.errorString()));
    if (target.exists())
        temp.setPermissions(target.permissions());
    QString why = writeAndSync(temp, content);
    temp.close();
    if (why.isEmpty() && temp.error() != QFileDevice::NoError)
        why = QStringLiteral("cannot close the new file: %1").arg(temp.errorString());
    if (!why.isEmpty()) {
        temp.remove();
        return fail(error, why);
    }
    if (const int code = replaceFile(temp.fileName(), target.absoluteFilePath())) {
        temp.remove();
        return fail(error, failure("the new file could not replace the old one", code));
    }
    if (replaced)
        *replaced = true;
    if (const int code = syncFolder(target.absolutePath()))
        return fail(error, failure("the folder could not be flushed to the disk", code));
    reached(Step::Written, path);
    return true;
}

bool rename(const QString &from, const QString &to, QString *error)
{
    if (const int code = replaceFile(from, to))
        return fail(error, failure("cannot rename the file", code));
    if (const int code = syncFolder(QFileInfo(to).absolutePath()))
        return fail(error, failure("the folder could not be flushed to the disk", code));
    reached(Step::Renamed, to);
    return true;
}

bool remove(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.remove())
        return fail(error, QStringLiteral("cannot remove the file: %1").arg(file.errorString()));
    if (const int code = syncFolder(QFileInfo(path).absolutePath()))
        return fail(error, failure("the folder could not be flushed to the disk", code));
    reached(Step::Removed, path);
    return true;
}

void setStepObserver(StepObserver observer)
{
    stepObserver() = std::move(observer);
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
