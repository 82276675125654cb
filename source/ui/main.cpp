#include "FontMapping.h"
#include "KDVexlor.h"
#include "LanguageChoice.h"
#include "StartUp.h"

#include <QApplication>
#include <QLockFile>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    FontMapping::install();
    QTranslator translator;
    QTranslator qtTranslator;
    // One program per application folder, decided before anything touches
    // the folder's files, the user's settings or the printer.
    QLockFile folderLock(StartUp::lockFilePath());
    if (!StartUp::lockApplicationFolder(folderLock)) {
        StartUp::reportAlreadyRunning(app, translator);
        return StartUp::kExitAlreadyRunning;
    }
    StartUp::preloadWindowBackground();
    // Chosen once, before any window exists: nothing re-translates later.
    const QString language = setUpLanguage(translator, qtTranslator);

    KDVexlor window(nullptr);
    StartUp::reportMissingTranslation(window, language);
    if (!StartUp::showMainWindow(app, window, StartUp::styleSheetResource())) {
        QCoreApplication::exit(0);
        return 0;
    }
    return app.exec();
}
