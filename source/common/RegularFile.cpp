#include "RegularFile.h"

#include <QFileInfo>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

#ifndef Q_OS_WIN
// The flags QFile would open with, but never blocking: a pipe's open waits
// for its other end unless O_NONBLOCK is given. Truncation waits for the
// check (see open).
int openFlags(QIODevice::OpenMode mode)
{
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if ((mode & QIODevice::ReadWrite) == QIODevice::ReadWrite)
        flags |= O_RDWR;
    else if (mode & QIODevice::WriteOnly)
        flags |= O_WRONLY;
    else
        flags |= O_RDONLY;
    if ((mode & QIODevice::WriteOnly) && !(mode & QIODevice::ExistingOnly))
        flags |= O_CREAT;
    if (mode & QIODevice::NewOnly)
        flags |= O_EXCL;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    return flags;
}

// As QFile: writing alone, neither appending nor reading, empties the file.
bool truncates(QIODevice::OpenMode mode)
{
    return (mode & QIODevice::Truncate)
        || ((mode & QIODevice::WriteOnly)
            && !(mode & (QIODevice::ReadOnly | QIODevice::Append | QIODevice::NewOnly)));
}

bool openDescriptor(QFile &file, const QString &path, QIODevice::OpenMode mode, QString *error)
{
    int fd = -1;
    do
        fd = ::open(QFile::encodeName(path).constData(), openFlags(mode), 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // A pipe opened for writing with nobody reading it, or a folder
        // opened for writing, fails here: say what it is.
        const int reason = errno;
        return fail(error,
            RegularFile::isOtherThanRegular(path) ? RegularFile::notRegularReason()
                                                  : qt_error_string(reason));
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return fail(error, RegularFile::notRegularReason());
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0
        || (truncates(mode) && ::ftruncate(fd, 0) != 0)) {
        const int reason = errno;
        ::close(fd);
        return fail(error, qt_error_string(reason));
    }
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(error, file.errorString());
    }
    return true;
}
#endif

} // namespace

namespace RegularFile {

bool open(QFile &file, const QString &path, QIODevice::OpenMode mode, QString *error)
{
    if (mode & QIODevice::Append)
        mode |= QIODevice::WriteOnly;
#ifdef Q_OS_WIN
    // No pipe is reached through a path in the file system here: a check by
    // name is enough.
    if (isOtherThanRegular(path))
        return fail(error, notRegularReason());
    file.setFileName(path);
    return file.open(mode) || fail(error, file.errorString());
#else
    return openDescriptor(file, path, mode, error);
#endif
}

bool isOtherThanRegular(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

QString notRegularReason()
{
    return QStringLiteral("not a regular file (a pipe, a device, a socket or a folder)");
}

} // namespace RegularFile
