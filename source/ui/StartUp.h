#pragma once

#include <QString>

class KDVexlor;
class QApplication;
class QLockFile;
class QTranslator;

// The steps main takes around building the main window, apart from main so
// that tests run them.
namespace StartUp {

// Exit code of a start refused because the program already runs on the
// application folder.
constexpr int kExitAlreadyRunning = 3;

// The lock file that keeps one program per application folder.
QString lockFilePath();

// Takes the application folder's lock (lock is made on lockFilePath());
// false when a running program holds it. A lock left by a program that no
// longer runs (killed, crashed), one naming this very process (left before a
// restart that gave this start the same PID), and one that names no process
// at all (damaged by a power cut while it was written, or no regular file)
// and is more than two seconds old, are taken over; a folder where no lock
// can be made does not keep the program from starting.
bool lockApplicationFolder(QLockFile &lock);

// Tells the operator, in the chosen language, that the program already runs
// on the application folder: on standard error and in a message box. Writes
// nothing: the folder and the settings belong to the running program.
void reportAlreadyRunning(QApplication &app, QTranslator &translator);

// The application style sheet in the resource collection.
QString styleSheetResource();

// The picture the style sheet lays under the main window.
QString windowBackgroundResource();

// Starts decoding the window's background on another thread, to be ready
// when showMainWindow applies the style sheet.
void preloadWindowBackground();

// Reads a style sheet whole; false, with an empty text, when it cannot be read.
bool readStyleSheet(const QString &resource, QString *text);

// Tells the operator when the chosen language's translation did not load.
void reportMissingTranslation(KDVexlor &window, const QString &language);

// Applies the style sheet (empty when unreadable, which is reported), with
// the background preloaded if that was started, then shows the window
// maximised. Returns false, showing nothing, when the
// window's start-up status says the program ends at once.
bool showMainWindow(QApplication &app, KDVexlor &window, const QString &styleSheet);

} // namespace StartUp
