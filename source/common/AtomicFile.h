#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// Rewrites of the files the program owns (settings, job list, printer list).
// A rewrite goes to a temporary file beside the target, named
// "<file name>.kdvsave-XXXXXX", which is flushed to the disk and renamed over
// the target; then the folder itself is flushed, so that a power cut right
// after a save keeps the new file. A crash or a full disk leaves the old file
// whole; a kill between writing and renaming leaves the temporary file,
// which removeLeftovers() takes away at the next start. Every failure says
// what failed and the system's reason.
namespace AtomicFile {

// Replaces the whole content of the file at path. False, with the old file
// untouched and no temporary file left, when anything fails before the rename;
// error, when given, then says what failed. *replaced, when given, tells
// whether the new file took the old one's place: it has when only the flush
// of the folder failed.
bool write(
    const QString &path, const QByteArray &content, QString *error = nullptr, bool *replaced = nullptr);

// Renames a file within its folder, replacing a file of the new name, and
// flushes the folder, so that the new name survives a power cut.
bool rename(const QString &from, const QString &to, QString *error = nullptr);

// Removes a file and flushes its folder.
bool remove(const QString &path, QString *error = nullptr);

// What the disk keeps once one of the calls above has succeeded: a file in
// place with its folder flushed (write), a new name (rename), a removal.
enum class Step { Written, Renamed, Removed };
// Called with the step and the path it left after each such step; a test
// sets it to follow the order of the steps or to copy the folder as a kill
// there would leave it. Empty (the default): nothing is called.
using StepObserver = std::function<void(Step step, const QString &path)>;
void setStepObserver(StepObserver observer);

// True for a name that only an interrupted write() can have made.
bool isLeftoverName(const QString &fileName);

// Removes the leftovers of interrupted writes directly in a folder (files
// named as isLeftoverName() says, nothing else) and returns their paths.
QStringList removeLeftovers(const QString &folder);

// The same for every folder the program writes its own files into: the
// application directory and each model folder under its "ini" folder.
QStringList removeLeftoversInApplicationDirectory();

} // namespace AtomicFile
