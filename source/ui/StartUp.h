#pragma once

#include <QString>

class KDVexlor;
class QApplication;

// The steps main takes around building the main window, apart from main so
// that tests run them.
namespace StartUp {

// The application style sheet in the resource collection.
QString styleSheetResource();

// Reads a style sheet whole; false, with an empty text, when it cannot be read.
bool readStyleSheet(const QString &resource, QString *text);

// Tells the operator when the chosen language's translation did not load.
void reportMissingTranslation(KDVexlor &window, const QString &language);

// Applies the style sheet (empty when unreadable, which is reported), then
// shows the window maximised. Returns false, showing nothing, when the
// window's start-up status says the program ends at once.
bool showMainWindow(QApplication &app, KDVexlor &window, const QString &styleSheet);

} // namespace StartUp
