// The estimated-ink window over a real settings file: the length each job
// prints in the display unit, and each job's ink per channel from the
// preview worker's count.
#include "PrinterSettingStore.h"
#include "PrnFileInfo.h"
#include "ShowEstimatedInk.h"
#include "support/TestAppDir.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>

namespace {

// Builds a job header 800 words wide with four 1-bit planes at 360 dpi across. Only the height,
// the Y resolution and the repeat settings vary between tests, and the path feeds only the name
// column.
_PRNFILE_INFO job(const QString &path, int height, int yDpi, bool byCopy, int times, double cycleLength = 0.0,
    double cycleSpace = 0.0)
{
    _PRNFILE_INFO j;
    j.file = QFileInfo(path);
    j.header[RasterHeader::kWordWidth] = 800;
    j.header[RasterHeader::kWordHeight] = height;
    j.header[RasterHeader::kWordPlanes] = 4;
    j.header[RasterHeader::kWordBitsPerPixel] = 1;
    j.header[RasterHeader::kWordXResolution] = 360;
    j.header[RasterHeader::kWordYResolution] = yDpi;
    j.YCycleByCopy = byCopy;
    j.YCycleTimes = times;
    j.YCycleLength = cycleLength;
    j.YCycleSpace = cycleSpace;
    return j;
}

} // namespace

class tst_ShowEstimatedInk : public QObject
{
    Q_OBJECT

    static QTableWidget *table(ShowEstimatedInk &w)
    {
        // The window's table is reached by its object name, so renaming it in the form breaks
        // every check that uses this helper.
        return w.findChild<QTableWidget *>(QStringLiteral("q_tabWidtFilesList"));
    }

private slots:
    // Lengths in the display unit; a header that gives no image length
    // (zero or negative height or Y resolution) shows "Unknown".
    void printedLength_data()
    {
        QTest::addColumn<bool>("feet");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("yDpi");
        QTest::addColumn<bool>("byCopy");
        QTest::addColumn<int>("times");
        QTest::addColumn<double>("cycleLength");
        QTest::addColumn<double>("cycleSpace");
        QTest::addColumn<QString>("shown");
        // 1000 lines at 360 dpi are 70.56 mm; three copies 211.67 mm.
        QTest::newRow("3 copies, metres") << false << 1000 << 360 << true << 3 << 0.0 << 0.0 << "0.21";
        // The same 211.67 mm divided by 304.8 mm per foot is 0.694, shown as 0.69.
        QTest::newRow("3 copies, feet") << true << 1000 << 360 << true << 3 << 0.0 << 0.0 << "0.69";
        // trunc((500 + 10 + 70.56 - 1) / 70.56) = 8 images: 500 - 7 * 10 mm.
        QTest::newRow("total length") << false << 1000 << 360 << false << 1 << 500.0 << 10.0 << "0.43";
        // Without a height or Y resolution there is no image length, so neither a copy count nor a
        // total length can give a printed length.
        QTest::newRow("zero height, by copy") << false << 0 << 360 << true << 3 << 0.0 << 0.0 << "Unknown";
        QTest::newRow("zero Y resolution") << false << 1000 << 0 << true << 3 << 0.0 << 0.0 << "Unknown";
        QTest::newRow("zero height, total length")
            << false << 0 << 360 << false << 1 << 500.0 << 10.0 << "Unknown";
        QTest::newRow("negative Y resolution")
            << false << 1000 << -360 << false << 1 << 500.0 << 0.0 << "Unknown";
    }
    void printedLength()
    {
        QFETCH(bool, feet);
        QFETCH(int, height);
        QFETCH(int, yDpi);
        QFETCH(bool, byCopy);
        QFETCH(int, times);
        QFETCH(double, cycleLength);
        QFETCH(double, cycleSpace);
        QFETCH(QString, shown);
        TestAppDir appDir;
        // The unit is written to the settings file before the window exists, so Init reads it; "1"
        // selects feet and "0" metres.
        QVERIFY(appDir.setSetting(QStringLiteral("ZR"), QStringLiteral("systemofunit"), feet ? "1" : "0"));
        ShowEstimatedInk w;
        QCOMPARE(w.Init(), 0);
        // clearRows sets the length header and empties the table, so the job lands in row 0.
        w.clearRows();
        _PRNFILE_INFO j = job(QStringLiteral("/home/op/jobs/banner.v2.prn"), height, yDpi, byCopy, times,
            cycleLength, cycleSpace);
        w.addRow(&j, 0);
        QCOMPARE(table(w)->rowCount(), 1);
        // The name column drops the folder and everything from the first dot on, so
        // "banner.v2.prn" shows as "banner".
        QCOMPARE(table(w)->item(0, 0)->text(), QStringLiteral("banner"));
        QCOMPARE(table(w)->item(0, 1)->text(), shown);
    }

    // The length header follows the unit at the next clearRows; rows are
    // inserted where the caller says and the table starts empty again.
    void clearRowsFollowsTheUnit()
    {
        TestAppDir appDir;
        ShowEstimatedInk w;
        QCOMPARE(w.Init(), 0);
        // Init leaves the table read-only, with the name column stretched to fill the spare width.
        QCOMPARE(table(w)->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table(w)->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
        w.clearRows();
        // A fresh settings directory has no unit setting yet and shows metres.
        QCOMPARE(table(w)->horizontalHeaderItem(1)->text(), QStringLiteral("Actual Image Len(m)"));
        _PRNFILE_INFO a = job(QStringLiteral("/j/a.prn"), 1000, 360, true, 1);
        _PRNFILE_INFO b = job(QStringLiteral("/j/b.prn"), 1000, 360, true, 1);
        w.addRow(&a, 0);
        w.addRow(&b, 1);
        QCOMPARE(table(w)->item(1, 0)->text(), QStringLiteral("b"));

        int err = 0;
        // The store is shared; getInstance takes a reference, and release at the end gives it
        // back.
        PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
        QVERIFY(store);
        QVERIFY(store->set_systemofunit(1));
        // Changing the stored unit alone does not touch the header; only the next clearRows reads
        // it.
        QCOMPARE(table(w)->horizontalHeaderItem(1)->text(), QStringLiteral("Actual Image Len(m)"));
        w.clearRows();
        store->release();
        QCOMPARE(table(w)->rowCount(), 0);
        QCOMPARE(table(w)->horizontalHeaderItem(1)->text(), QStringLiteral("Actual Image Len(ft)"));
    }

    void inkValuesByChannel()
    {
        ShowEstimatedInk w;
        // Every ink label starts empty until a count arrives.
        for (int i = 0; i < ShowEstimatedInk::kChannels; ++i)
            QVERIFY(
                w.findChild<QLabel *>(QStringLiteral("q_lbestimatedInkCost_%1").arg(i))->text().isEmpty());
        w.setInkValue(3, QStringLiteral("1.25"));
        w.setInkValue(8, QStringLiteral("lost"));
        QCOMPARE(
            w.findChild<QLabel *>(QStringLiteral("q_lbestimatedInkCost_3"))->text(), QStringLiteral("1.25"));
        // Setting channel 3 fills only that label, and its neighbour stays empty.
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("q_lbestimatedInkCost_2"))->text(), QString());
    }

    // Picolitres counted per plane become millilitres per window channel,
    // for as many images as the job prints; an incomplete count gives none.
    void jobInk_data()
    {
        QTest::addColumn<int>("planes");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("counted");
        QTest::addColumn<bool>("dropSizes");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QList<double>>("ml"); // C, M, Y, K, Or, R, B, Lk
        // Plane p holds (p + 1) * 1e9 pL = (p + 1) ml.
        QTest::newRow("4 planes") << 4 << 1 << true << true << true << true
                                  << QList<double> { 1, 2, 3, 4, 0, 0, 0, 0 };
        // The fifth plane is counted, but no window channel takes it, so the first four keep 1 to
        // 4 ml and the rest stay 0.
        QTest::newRow("5 planes, white not shown")
            << 5 << 1 << true << true << true << true << QList<double> { 1, 2, 3, 4, 0, 0, 0, 0 };
        // Planes 6, 1, 3, 7 are C, M, Y, K; 0, 2, 5, 4 are Or, R, B, Lk.
        QTest::newRow("8 planes") << 8 << 1 << true << true << true << true
                                  << QList<double> { 7, 2, 4, 8, 1, 3, 6, 5 };
        // Each plane total is multiplied by the three copies: plane 0 gives 1 x 3 = 3 ml, and
        // plane 3 gives 4 x 3 = 12 ml.
        QTest::newRow("3 copies") << 4 << 3 << true << true << true << true
                                  << QList<double> { 3, 6, 9, 12, 0, 0, 0, 0 };
        QTest::newRow("not counted") << 4 << 1 << false << false << false << false << QList<double>();
        QTest::newRow("drop sizes unknown") << 4 << 1 << true << false << false << false << QList<double>();
        QTest::newRow("a read failed") << 4 << 1 << true << true << false << false << QList<double>();
    }
    void jobInk()
    {
        QFETCH(int, planes);
        QFETCH(int, copies);
        QFETCH(bool, counted);
        QFETCH(bool, dropSizes);
        QFETCH(bool, complete);
        QFETCH(bool, available);
        QFETCH(QList<double>, ml);
        _PRNFILE_INFO j = job(QStringLiteral("/j/a.prn"), 1000, 360, true, copies);
        j.header[RasterHeader::kWordPlanes] = planes;
        // The totals are in picolitres and 1e9 pL is 1 ml, so plane p holds (p + 1) ml for one
        // image.
        for (int p = 0; p < planes; ++p)
            j.ink.totals[p] = quint64(p + 1) * 1000000000ULL;
        j.ink.counted = counted;
        j.ink.dropSizesDefined = dropSizes;
        j.ink.complete = complete;
        // Zeroed so that channels the job has no plane for read 0, as the expected lists for 4 and
        // 5 planes show.
        double out[ShowEstimatedInk::kChannels] = {};
        // Answers true only when counted, drop sizes defined and complete all hold. The
        // unavailable rows carry an empty list, so the loop then checks no output at all.
        QCOMPARE(ShowEstimatedInk::jobInkMl(j, out), available);
        for (int i = 0; i < ml.size(); ++i)
            QCOMPARE(out[i], ml.at(i));
    }

    void jobInkNeedsALength()
    {
        // A Y resolution of 0 leaves no image length, so even a complete count with known drop
        // sizes yields no ink.
        _PRNFILE_INFO j = job(QStringLiteral("/j/a.prn"), 1000, 0, true, 1);
        j.ink.counted = j.ink.dropSizesDefined = j.ink.complete = true;
        double out[ShowEstimatedInk::kChannels] = {};
        QVERIFY(!ShowEstimatedInk::jobInkMl(j, out));
    }
};

QTEST_MAIN(tst_ShowEstimatedInk)
#include "tst_showestimatedink.moc"
