#include "GlobalTables.h"
#include "QFolderView.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

// The job page's thumbnail tile: one tile per printer set-up, its texts and
// how a preview image is placed in it.
class TestFolderView : public QObject
{
    Q_OBJECT

    int m_savedPrinterId = 0;

    // The scene as the view shows it, over an opaque black ground so that
    // the tile's translucent shading always blends the same way.
    static QImage render(QFolderView &view)
    {
        const QRectF area = view.scene()->sceneRect();
        QImage image(area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        view.scene()->render(&painter, QRectF(QPointF(0, 0), area.size()), area);
        return image;
    }

    static QImage renderState(QFolderView &view, const QString &path, int state)
    {
        view.SetPreviewState(path, state);
        return render(view);
    }

private slots:
    void init() { m_savedPrinterId = g_nPrinterId; }
    void cleanup() { g_nPrinterId = m_savedPrinterId; }

    void initSceneSetsUpOneTileForTheViewsSize()
    {
        QFolderView view;
        view.resize(230, 260);
        QCOMPARE(view.sceneOwnerPrinterId(), -1);
        QCOMPARE(view.folderItem(), nullptr);

        QCOMPARE(view.InitScene(), 0);
        QVERIFY(view.scene());
        QCOMPARE(view.scene()->parent(), &view);
        QCOMPARE(view.scene()->sceneRect(), QRectF(0, 0, 230, 260));
        QCOMPARE(view.alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        QCOMPARE(view.sceneOwnerPrinterId(), g_nPrinterId);
        QCOMPARE(view.scene()->items().size(), 1);
        QFolderItem *tile = view.folderItem();
        QVERIFY(tile);
        QCOMPARE(tile->pos(), QPointF(0, 0));
        QCOMPARE(tile->boundingRect(), QRectF(0, 0, 230, 260));
        QCOMPARE(tile->acceptedMouseButtons(), Qt::LeftButton);
        QCOMPARE(tile->fileState(), 0);
        QVERIFY(tile->imagePath().isEmpty());

        // The same printer again: nothing changes, no second tile.
        QCOMPARE(view.InitScene(), 0);
        QCOMPARE(view.scene()->items().size(), 1);
    }

    void clearSceneAndPrinterChanges()
    {
        QFolderView view;
        view.ClearScene(); // no scene yet: nothing to do
        view.SetPreviewState(QStringLiteral("x.png"), 2);
        QCOMPARE(view.scene(), nullptr);

        QCOMPARE(view.InitScene(), 0);
        QGraphicsScene *scene = view.scene();
        view.ClearScene();
        QVERIFY(scene->items().isEmpty());
        QCOMPARE(scene->sceneRect(), QRectF(0, 0, 110, 110));
        // Set up already for this printer: the tile does not come back.
        QCOMPARE(view.InitScene(), 0);
        QVERIFY(scene->items().isEmpty());
        view.SetPreviewState(QStringLiteral("x.png"), 2); // no tile: ignored

        // Another printer gets a tile in the scene it already has.
        g_nPrinterId = m_savedPrinterId == 102 ? 103 : 102;
        QCOMPARE(view.InitScene(), 0);
        QCOMPARE(view.scene(), scene);
        QCOMPARE(scene->items().size(), 1);
        QCOMPARE(view.sceneOwnerPrinterId(), g_nPrinterId);
    }

    void tileFollowsTheViewsSizeInWholePixels()
    {
        QFolderView view;
        view.resize(220, 250);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.InitScene(), 0);
        view.resize(260, 280);
        // The tile fills what the view shows inside its frame.
        const QSize shown = view.viewport()->size();
        QVERIFY(shown.width() > 220 && shown.height() > 250);
        QCOMPARE(view.scene()->sceneRect(), QRectF(QPointF(0, 0), shown));
        QCOMPARE(view.folderItem()->boundingRect(), QRectF(QPointF(0, 0), shown));

        view.scene()->setSceneRect(0, 0, 100.7, 50.9);
        QCOMPARE(view.folderItem()->boundingRect(), QRectF(0, 0, 100, 50));
    }

    void stateTexts_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("no file") << 0 << "No File\nSelected";
        QTest::newRow("loading") << 1 << "Loading...";
        QTest::newRow("preview ready") << 2 << "";
        QTest::newRow("missing") << 3 << "File\nNot Exist";
        QTest::newRow("cannot open") << 4 << "File\nCan't Open";
        QTest::newRow("resolution") << 5 << "Resolution\nError";
        QTest::newRow("colour count") << 6 << "Color count\nError";
        QTest::newRow("preview off") << 7 << "Preivew\nAuto Off";
        QTest::newRow("unknown above") << 8 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void stateTexts()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QCOMPARE(QFolderItem::stateText(state), text);
    }

    void setPreviewStateReachesTheTile()
    {
        QFolderView view;
        QCOMPARE(view.InitScene(), 0);
        view.SetPreviewState(QStringLiteral("/jobs/a.png"), 5);
        QCOMPARE(view.folderItem()->imagePath(), QStringLiteral("/jobs/a.png"));
        QCOMPARE(view.folderItem()->fileState(), 5);
    }

    // A 2:1 image in a 210 x 130 tile: it gets 200 x 120 of room, so it is
    // drawn 200 x 100 with 5 pixels left and right and 15 above and below.
    void previewImageIsScaledAndCentred()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("job.png"));
        QImage source(40, 20, QImage::Format_RGB32);
        source.fill(QColor(255, 0, 0));
        QVERIFY(source.save(path));

        QFolderView view;
        QCOMPARE(view.InitScene(), 0);
        view.scene()->setSceneRect(0, 0, 210, 130);
        const QImage shown = renderState(view, path, 2);
        const QRgb red = qRgb(255, 0, 0);
        for (const QPoint inside :
            { QPoint(5, 15), QPoint(204, 15), QPoint(5, 114), QPoint(204, 114), QPoint(105, 65) })
            QVERIFY2(shown.pixel(inside) == red,
                qPrintable(QStringLiteral("%1,%2").arg(inside.x()).arg(inside.y())));
        for (const QPoint outside : { QPoint(4, 65), QPoint(205, 65), QPoint(105, 14), QPoint(105, 115) })
            QVERIFY2(shown.pixel(outside) != red,
                qPrintable(QStringLiteral("%1,%2").arg(outside.x()).arg(outside.y())));
    }

    void unloadableImageShowsTheBareTile()
    {
        QFolderView view;
        QCOMPARE(view.InitScene(), 0);
        view.scene()->setSceneRect(0, 0, 200, 200);
        const QImage bare = renderState(view, QString(), 99);
        QCOMPARE(renderState(view, QStringLiteral("/no/such/preview.png"), 2), bare);
        // A state with a text draws more than the bare tile, whose shading
        // runs from light at the top to dark at the bottom.
        QVERIFY(renderState(view, QString(), 0) != bare);
        QVERIFY(qGray(bare.pixel(100, 10)) > qGray(bare.pixel(100, 190)));
    }
};

QTEST_MAIN(TestFolderView)
#include "tst_folderview.moc"
