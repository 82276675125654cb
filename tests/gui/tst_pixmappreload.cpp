// A picture decoded ahead on another thread must be the very pixmap that
// QPixmap(fileName) then finds, pixel for pixel what it would have decoded
// itself. The cache key is QPixmap's own and not public: if a Qt release
// changes it, these tests fail instead of the start silently decoding twice.
#include "PixmapPreload.h"
#include "StartUp.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestPixmapPreload : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QPixmapCache::clear();
        QPixmapCache::setCacheLimit(64 * 1024);
    }

    void preloadedPictureIsTheOneQPixmapFinds_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("window background (opaque, palette)") << StartUp::windowBackgroundResource();
        QTest::newRow("button (alpha)") << QStringLiteral(":/background/bt2.png");
        QTest::newRow("file on disk") << QString();
    }

    void preloadedPictureIsTheOneQPixmapFinds()
    {
        QFETCH(QString, fileName);
        QTemporaryDir dir;
        if (fileName.isEmpty()) {
            // A real file's key carries its modification time and size.
            fileName = dir.filePath(QStringLiteral("dialog copy.png"));
            QVERIFY(QFile::copy(QStringLiteral(":/background/dialog.png"), fileName));
        }
        // What QPixmap decodes without help.
        const QImage decodedAlone = QPixmap(fileName).toImage();
        QVERIFY(!decodedAlone.isNull());
        QPixmapCache::clear();

        PixmapPreload preload;
        preload.start(fileName);
        QVERIFY(preload.install());
        QPixmap preloaded;
        QVERIFY(QPixmapCache::find(PixmapPreload::cacheKey(fileName), &preloaded));

        const QPixmap loaded(fileName);
        QCOMPARE(loaded.cacheKey(), preloaded.cacheKey());
        QCOMPARE(loaded.toImage(), decodedAlone);
    }

    void nothingIsInstalledWhenThePreloadCannotServe()
    {
        PixmapPreload neverStarted;
        QVERIFY(!neverStarted.install());

        PixmapPreload missing;
        missing.start(QStringLiteral(":/background/no such picture.png"));
        QVERIFY(!missing.install());

        // A cache too small for the picture refuses it; QPixmap then decodes
        // the file itself.
        QPixmapCache::setCacheLimit(1);
        PixmapPreload tooLarge;
        tooLarge.start(StartUp::windowBackgroundResource());
        QVERIFY(!tooLarge.install());
        QCOMPARE(QPixmap(StartUp::windowBackgroundResource()).size(), QSize(2560, 1600));
    }

    void discardedPreloadInstallsNothing()
    {
        PixmapPreload preload;
        preload.start(StartUp::windowBackgroundResource());
        preload.discard();
        QVERIFY(!preload.install());
        QVERIFY(!QPixmapCache::find(PixmapPreload::cacheKey(StartUp::windowBackgroundResource()), nullptr));
    }

    void startingAgainFinishesTheFirstPreload()
    {
        PixmapPreload preload;
        preload.start(QStringLiteral(":/background/bt2.png"));
        preload.start(StartUp::windowBackgroundResource());
        QVERIFY(preload.install());
        QVERIFY(QPixmapCache::find(PixmapPreload::cacheKey(StartUp::windowBackgroundResource()), nullptr));
        QVERIFY(!QPixmapCache::find(PixmapPreload::cacheKey(QStringLiteral(":/background/bt2.png")), nullptr));
    }

    void windowBackgroundIsTheStyleSheets()
    {
        QString sheet;
        QVERIFY(StartUp::readStyleSheet(StartUp::styleSheetResource(), &sheet));
        const QRegularExpression rule(
            QStringLiteral(R"(^QMainWindow\s*\{[^}]*background-image:\s*url\(([^)]*)\))"),
            QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = rule.match(sheet);
        QVERIFY(match.hasMatch());
        QCOMPARE(match.captured(1), StartUp::windowBackgroundResource());
    }
};

QTEST_MAIN(TestPixmapPreload)
#include "tst_pixmappreload.moc"
