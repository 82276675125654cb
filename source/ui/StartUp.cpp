#include "StartUp.h"

#include "AppDir.h"
#include "KDVexlor.h"
#include "LanguageChoice.h"
#include "PixmapPreload.h"
#include "QStatusMessage.h"
#include "UserSettings.h"
#include "VexlorMessage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPixmapCache>
#include <QSysInfo>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace StartUp {

namespace {

    bool namesThisProcess(const QLockFile &lock)
    {
        qint64 pid = 0;
        QString host;
        QString program;
        // A lock made on another machine (a shared folder) names that
        // machine's process, whatever its number.
        return lock.getLockInfo(&pid, &host, &program) && pid == QCoreApplication::applicationPid()
            && (host.isEmpty() || host == QSysInfo::machineHostName());
    }

    PixmapPreload &backgroundPreload()
    {
        static PixmapPreload preload;
        return preload;
    }

} // namespace

QString lockFilePath()
{
    return AppDir::filePath(QStringLiteral("kdvexlor.lock"));
}

bool lockApplicationFolder(QLockFile &lock)
{
    // Only a lock whose program has gone is stale, however old it is: a
    // program that runs for days keeps its folder.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return true;
    if (lock.error() != QLockFile::LockFailedError)
        return true;
    if (!namesThisProcess(lock))
        return false;
    // Left by a program that ran before a restart, whose PID this start got
    // again: whatever runs under that PID now is this program.
    lock.removeStaleLockFile();
    return lock.tryLock(0) || lock.error() != QLockFile::LockFailedError;
}

void reportAlreadyRunning(QApplication &app, QTranslator &translator)
{
    // The stored choice is read, not decided anew: nothing is written back.
    const LanguageChoice choice
        = chooseLanguage(UserSettings::language(languageNotSet()), QLocale::system().language());
    installTranslation(translator, choice.language);
    const QString text = QCoreApplication::translate("StartUp",
        "KDVexlor is already running with this application folder:\n%1\nUse the window of that program.")
                             .arg(QDir::toNativeSeparators(AppDir::path()));
    std::fprintf(stderr, "%s\n", qPrintable(text));
    QString sheet;
    readStyleSheet(styleSheetResource(), &sheet);
    app.setStyleSheet(sheet);
    VexlorMessage box;
    box.setMessage(QStringLiteral("KDVexlor"), text, 1);
    box.setYesText(QCoreApplication::translate("StartUp", "OK"));
    box.exec();
}

QString styleSheetResource()
{
    return QStringLiteral(":/qss/Resources/KDdark.qss");
}

QString windowBackgroundResource()
{
    return QStringLiteral(":/background/mainwindow.png");
}

void preloadWindowBackground()
{
    backgroundPreload().start(windowBackgroundResource());
}

bool readStyleSheet(const QString &resource, QString *text)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        text->clear();
        return false;
    }
    *text = QString::fromUtf8(file.readAll());
    return true;
}

void reportMissingTranslation(KDVexlor &window, const QString &language)
{
    if (language.isEmpty())
        return;
    // A translation without translated texts yet is empty but present, so
    // the file itself is tried.
    const QFileInfo base(translationFileBase(language));
    QTranslator probe;
    if (probe.load(base.fileName(), base.absolutePath()))
        return;
    const QString path = translationFileBase(language) + QStringLiteral(".qm");
    window.reportStartupFault(QStatusMessage::FileOpenError, QDir::toNativeSeparators(path),
        QStringLiteral("Translation not loaded, the texts stay English: %1").arg(path));
}

bool showMainWindow(QApplication &app, KDVexlor &window, const QString &styleSheet)
{
    if (window.startupStatus() == KDVexlor::kStatusQuit) {
        backgroundPreload().discard();
        return false;
    }
    QString sheet;
    if (!readStyleSheet(styleSheet, &sheet))
        window.reportStartupFault(QStatusMessage::FileOpenError, styleSheet,
            QStringLiteral("Style sheet not readable, the window stays unstyled: %1").arg(styleSheet));
    // The style sheet takes its pictures through the pixmap cache, once for
    // every rule and state it builds; the window's background alone (2560 x
    // 1600) is larger than Qt's default 10 MB cache and was decoded again
    // each time.
    QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), 64 * 1024));
    backgroundPreload().install();
    app.setStyleSheet(sheet);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return true;
}

} // namespace StartUp
