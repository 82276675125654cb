#include "StartUp.h"

#include "KDVexlor.h"
#include "LanguageChoice.h"
#include "QStatusMessage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmapCache>
#include <QTranslator>

#include <algorithm>

namespace StartUp {

QString styleSheetResource()
{
    return QStringLiteral(":/qss/Resources/KDdark.qss");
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
    if (window.startupStatus() == KDVexlor::kStatusQuit)
        return false;
    QString sheet;
    if (!readStyleSheet(styleSheet, &sheet))
        window.reportStartupFault(QStatusMessage::FileOpenError, styleSheet,
            QStringLiteral("Style sheet not readable, the window stays unstyled: %1").arg(styleSheet));
    // The style sheet takes its pictures through the pixmap cache, once for
    // every rule and state it builds; the window's background alone (2560 x
    // 1600) is larger than Qt's default 10 MB cache and was decoded again
    // each time.
    QPixmapCache::setCacheLimit(std::max(QPixmapCache::cacheLimit(), 64 * 1024));
    app.setStyleSheet(sheet);
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return true;
}

} // namespace StartUp
