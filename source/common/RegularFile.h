#pragma once

#include <QFile>
#include <QString>

// Opening of the program's own files (settings, job list, logs), which
// operators reach by hand. A named pipe put in such a file's place would
// block an ordinary open() until another program opens its other end, and a
// device or a folder is no file to read a list or to append a log to. These
// are refused at once, never opened for reading or writing.
namespace RegularFile {

// Opens the file named path in mode as QFile::open(mode) would, creating a
// missing file when mode writes. Anything but a regular file (a symbolic link
// to one is followed) is refused without blocking: false, with the reason in
// *error when given. A truncating mode empties the file only once it is known
// to be a regular file.
//
// On success file reads and writes the file through its descriptor, which it
// closes; Qt does not keep the name of a file opened so, so file.fileName()
// is empty while it is open: callers that rename or name it keep the path.
bool open(QFile &file, const QString &path, QIODevice::OpenMode mode, QString *error = nullptr);

// True when something that is not a regular file stands at path (a pipe, a
// device, a socket, a folder, or a link to one of those); false for a
// regular file, a link to one and for nothing at all.
bool isOtherThanRegular(const QString &path);

// The reason open() gives for a refused file.
QString notRegularReason();

} // namespace RegularFile
