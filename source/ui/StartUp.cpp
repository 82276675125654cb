#include "StartUp.h"

#include "AppDir.h"
#include "KDVexlor.h"
#include "LanguageChoice.h"
#include "PixmapPreload.h"
#include "QStatusMessage.h"
#include "RegularFile.h"
#include "UserSettings.h"
#include "VexlorMessage.h"

#include <QApplication>
#include <QDateTime>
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

    // How long a start may take to write its lock: a lock that names no
    // process and is younger than this may still be written.
    constexpr qint64 kLockWritingMs = 2000;

    // A lock that names no process: nothing Qt can read a process from
    // (empty, text, NUL bytes: what a power cut while it was written
    // leaves), or no regular file at all. One that cannot be read may name
    // a process, and is not counted.
    bool namesNoProcess(const QLockFile &lock, const QString &path)
    {
        const QFileInfo info(path);
        if (!info.exists())
            return false;
        if (!info.isFile())
            return true;
        qint64 pid = 0;
        QString host;
        QString program;
        return info.isReadable() && !lock.getLockInfo(&pid, &host, &program);
    }

    // Modified longer ago than a start takes to write its lock, or as far
    // ahead (a clock set back), as Qt's own stale test measures the age.
    bool isOld(const QString &path)
    {
        const QDateTime modified = QFileInfo(path).lastModified();
        return modified.isValid() && qAbs(modified.msecsTo(QDateTime::currentDateTime())) > kLockWritingMs;
    }

    // A damaged lock left by a start that never finished is taken over,
    // under the removal lock Qt uses for its own stale locks, so that two
    // starts never both take it.
    bool takeOverDamagedLock(QLockFile &lock, const QString &path)
    {
        const QString removalPath = path + QStringLiteral(".rmlock");
        if (!namesNoProcess(lock, path) || !isOld(path) || RegularFile::isOtherThanRegular(removalPath))
            return false;
        QLockFile removal(removalPath);
        if (!removal.tryLock(0) || !namesNoProcess(lock, path) || !isOld(path) || !QFile::remove(path))
            return false;
        return lock.tryLock(0) || lock.error() != QLockFile::LockFailedError;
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
    const QString path = lockFilePath();
    // Qt reads a lock it could not take, and would wait for good on a pipe.
    if (RegularFile::isOtherThanRegular(path))
        return takeOverDamagedLock(lock, path);
    if (lock.tryLock(0))
        return true;
    if (lock.error() != QLockFile::LockFailedError)
        return true;
    if (!namesThisProcess(lock))
        return takeOverDamagedLock(lock, path);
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
