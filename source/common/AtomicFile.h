#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Rewrites of the files the program owns (settings, job list, printer list).
// A rewrite goes to a temporary file beside the target, named
// "<file name>.kdvsave-XXXXXX", which is flushed to the disk and renamed over
// the target; then the folder itself is flushed, so that a power cut right
// after a save keeps the new file. A crash or a full disk leaves the old file
// whole; a kill between writing and renaming leaves the temporary file,
// which removeLeftovers() takes away at the next start.
namespace AtomicFile {

// Replaces the whole content of the file at path. False, with the old file
// untouched and no temporary file left, when anything fails before the rename;
// error, when given, then says what failed.
bool write(const QString &path, const QByteArray &content, QString *error = nullptr);

// True for a name that only an interrupted write() can have made.
bool isLeftoverName(const QString &fileName);

// Removes the leftovers of interrupted writes directly in a folder (files
// named as isLeftoverName() says, nothing else) and returns their paths.
QStringList removeLeftovers(const QString &folder);

// The same for every folder the program writes its own files into: the
// application directory and each model folder under its "ini" folder.
QStringList removeLeftoversInApplicationDirectory();

} // namespace AtomicFile
