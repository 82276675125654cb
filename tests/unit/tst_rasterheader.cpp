/*
 * Tests the fixed-size raster header as little-endian signed 32-bit words: how completeFileSize
 * turns width, height, planes and bit depth into a 64-bit file length, returning -1 for negative
 * or overflowing words; how RasterHeader::read consumes exactly the header and zeroes every word
 * when it is short; and which state readPrnFileHeader reports for complete, short, missing and
 * folder paths. It also checks that _PRNFILE_INFO copies every field through both copy
 * construction and assignment, and that RasterPlanes::roles maps each plane count to its colour
 * roles.
 */
#include "PrnFileInfo.h"
#include "RasterHeader.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <limits>

namespace {

// Builds a header of kSize zero bytes and writes the given words little-endian from word 0; any
// word not given stays zero, and words past kWordCount are dropped.
QByteArray headerBytes(const QVector<qint32> &words)
{
    QByteArray bytes(RasterHeader::kSize, '\0');
    for (int i = 0; i < words.size() && i < RasterHeader::kWordCount; ++i)
        qToLittleEndian<qint32>(words[i], bytes.data() + 4 * i);
    return bytes;
}

// True only if the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestRasterHeader : public QObject
{
    Q_OBJECT
private slots:
    void completeSize_data()
    {
        QTest::addColumn<qint32>("width");
        QTest::addColumn<qint32>("height");
        QTest::addColumn<qint32>("planes");
        QTest::addColumn<qint32>("bits");
        QTest::addColumn<qint64>("size");
        // Plane rows round up to whole bytes.
        QTest::newRow("1 bit, 9 px") << 9 << 3 << 4 << 1 << qint64(84 + 3 * 4 * 2);
        // 5 pixels at 2 bits are 10 bits, which round up to 2 bytes, so the body is 2 × 5 × 2 = 20
        // bytes.
        QTest::newRow("2 bit, 5 px") << 5 << 2 << 5 << 2 << qint64(84 + 2 * 5 * 2);
        QTest::newRow("empty body") << 1000 << 0 << 4 << 1 << qint64(84);
        // Above 4 GiB: the sum must not wrap in 32 bits.
        QTest::newRow("5 GiB") << 65536 << 40960 << 8 << 2 << qint64(84) + qint64(40960) * 8 * 16384;
        // (2 × 2147483647 + 7) >> 3 = 536870912 bytes per row, and 8 × (2^31 − 1) × 2^29 = 2^63 −
        // 2^32, which still fits in qint64 even with the header added.
        QTest::newRow("largest words")
            << std::numeric_limits<qint32>::max() << std::numeric_limits<qint32>::max() << 8 << 2
            << qint64(84) + qint64(8) * 2147483647 * 536870912;
        // With this many planes the product passes the qint64 range, so -1 is expected instead of
        // a wrapped value.
        QTest::newRow("overflow") << std::numeric_limits<qint32>::max() << std::numeric_limits<qint32>::max()
                                  << std::numeric_limits<qint32>::max() << 2 << qint64(-1);
        // A negative value in any one of the four size words gives -1.
        QTest::newRow("negative width") << -8 << 10 << 4 << 1 << qint64(-1);
        QTest::newRow("negative height") << 8 << -10 << 4 << 1 << qint64(-1);
        QTest::newRow("negative planes") << 8 << 10 << -4 << 1 << qint64(-1);
        QTest::newRow("negative bits") << 8 << 10 << 4 << -1 << qint64(-1);
    }
    void completeSize()
    {
        QFETCH(qint32, width);
        QFETCH(qint32, height);
        QFETCH(qint32, planes);
        QFETCH(qint32, bits);
        QFETCH(qint64, size);
        // The four size words are set directly through their named indices, and every other word
        // keeps its default.
        _PRNFILE_INFO job;
        job.header[RasterHeader::kWordWidth] = width;
        job.header[RasterHeader::kWordHeight] = height;
        job.header[RasterHeader::kWordPlanes] = planes;
        job.header[RasterHeader::kWordBitsPerPixel] = bits;
        QCOMPARE(job.completeFileSize(), size);
    }

    void readsLittleEndianSignedWords()
    {
        QVector<qint32> words;
        for (int i = 0; i < RasterHeader::kWordCount; ++i)
            words << (i % 2 ? -i * 1000003 : i * 7919);
        // Body bytes follow the header, so a read that ran past the header would show up in the
        // device position.
        QByteArray bytes = headerBytes(words) + QByteArray("body");
        QBuffer device(&bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        RasterHeader::Words read {};
        QVERIFY(RasterHeader::read(device, read));
        for (int i = 0; i < RasterHeader::kWordCount; ++i)
            QCOMPARE(read[size_t(i)], words[i]);
        // The read stops exactly at the end of the 84-byte header.
        QCOMPARE(device.pos(), qint64(84));
    }

    void shortHeaderReadsAsZero()
    {
        // One byte short of a full header.
        QByteArray bytes = headerBytes({ 1, 2, 3, 4, 5, 6, 7, 8 }).left(83);
        QBuffer device(&bytes);
        QVERIFY(device.open(QIODevice::ReadOnly));
        qint32 words[RasterHeader::kWordCount];
        // Filling the array with 99 first shows that a failed read sets every word to 0 instead of
        // leaving earlier values in place.
        std::fill(std::begin(words), std::end(words), 99);
        QVERIFY(!RasterHeader::read(device, words));
        for (qint32 w : words)
            QCOMPARE(w, 0);
    }

    void fileStateFromHeader()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString complete = dir.filePath(QStringLiteral("a.prn"));
        const QString shortFile = dir.filePath(QStringLiteral("short.prn"));
        // Words 6 and 7 hold 720 and 600, which come back below as the x and y resolution.
        QVERIFY(writeFile(complete, headerBytes({ 11, 12, 8, 1, 4, 1, 720, 600 })));
        // 40 bytes is less than a header, so the file can be opened but its header cannot be read
        // whole.
        QVERIFY(writeFile(shortFile, QByteArray(40, '\x7f')));

        _PRNFILE_INFO job;
        bool opened = false;
        job.file = QFileInfo(complete);
        QCOMPARE(readPrnFileHeader(job, &opened), qint32(PRN_STATE_LOADING));
        QVERIFY(opened);
        QCOMPARE(job.xResolution(), 720);
        QCOMPARE(job.yResolution(), 600);
        QCOMPARE(job.header[0], 11);

        job.file = QFileInfo(shortFile);
        // The file opened but its header was short, so the state is CANNOT_OPEN and the header is
        // zeroed even though the file's bytes were 0x7f.
        QCOMPARE(readPrnFileHeader(job, &opened), qint32(PRN_STATE_CANNOT_OPEN));
        QVERIFY(opened);
        QCOMPARE(job.xResolution(), 0); // a 0 x 0 pair is in no printer's list
        QCOMPARE(job.header[0], 0);

        job.file = QFileInfo(dir.filePath(QStringLiteral("gone.prn")));
        // A missing file is never opened, so opened is reported false.
        QCOMPARE(readPrnFileHeader(job, &opened), qint32(PRN_STATE_FILE_MISSING));
        QVERIFY(!opened);

        job.file = QFileInfo(dir.path()); // a folder is no raster file
        QCOMPARE(readPrnFileHeader(job, &opened), qint32(PRN_STATE_CANNOT_OPEN));
    }

    void recordCopiesEveryField()
    {
        _PRNFILE_INFO a;
        a.file = QFileInfo(QStringLiteral("/jobs/a.prn"));
        a.preview = QFileInfo(QStringLiteral("preview/jobs/a.png"));
        a.RIPSoft = -1;
        for (int i = 0; i < RasterHeader::kWordCount; ++i)
            a.header[i] = 0x01010101 * i - 5;
        a.state = PRN_STATE_RESOLUTION_ERROR;
        a.YCycleByCopy = true;
        a.YCycleLength = 1.5;
        a.YCycleTimes = 3;
        a.YCycleSpace = 2.25;
        a.XCycleByCopy = true;
        a.XCycleLength = 4.5;
        a.XCycleTimes = 7;
        a.XCycleSpace = 0.125;
        a.Margin = 9.75;
        a.PrintMode = 2;
        a.TotalPrinted = 12.5;
        a.LatestPrinted = 3.5;
        a.PrintDate = QStringLiteral("2026-12-12 ");
        a.PrintTime = QStringLiteral("10:11:12");
        a.ink.totals[7] = 1ull << 40;
        a.ink.counted = true;

        _PRNFILE_INFO b(a);
        _PRNFILE_INFO c;
        c = a;
        // Changing the source after the copies are made must leave both copies untouched.
        a.header[20] = 0; // copies are independent of their source
        // Checks the copy constructor and copy assignment with the same assertions.
        for (const _PRNFILE_INFO *r : { &b, &c }) {
            QCOMPARE(r->file.filePath(), QStringLiteral("/jobs/a.prn"));
            QCOMPARE(r->preview.filePath(), QStringLiteral("preview/jobs/a.png"));
            QCOMPARE(r->RIPSoft, -1);
            for (int i = 0; i < RasterHeader::kWordCount; ++i)
                QCOMPARE(r->header[i], qint32(0x01010101 * i - 5));
            QCOMPARE(r->state, qint32(PRN_STATE_RESOLUTION_ERROR));
            QVERIFY(r->YCycleByCopy && r->XCycleByCopy);
            QCOMPARE(r->YCycleLength, 1.5);
            QCOMPARE(r->YCycleTimes, 3);
            QCOMPARE(r->YCycleSpace, 2.25);
            QCOMPARE(r->XCycleLength, 4.5);
            QCOMPARE(r->XCycleTimes, 7);
            QCOMPARE(r->XCycleSpace, 0.125);
            QCOMPARE(r->Margin, 9.75);
            QCOMPARE(r->PrintMode, 2);
            QCOMPARE(r->TotalPrinted, 12.5);
            QCOMPARE(r->LatestPrinted, 3.5);
            QCOMPARE(r->PrintDate, QStringLiteral("2026-12-12 "));
            QCOMPARE(r->PrintTime, QStringLiteral("10:11:12"));
            QCOMPARE(r->ink.totals[7], 1ull << 40);
        }
    }

    void planeRoles_data()
    {
        QTest::addColumn<int>("planes");
        QTest::addColumn<QVector<int>>("cmykw");
        QTest::addColumn<QVector<int>>("extra");
        QTest::newRow("4") << 4 << QVector<int> { 0, 1, 2, 3, -1 } << QVector<int> { -1, -1, -1, -1 };
        QTest::newRow("5") << 5 << QVector<int> { 0, 1, 2, 3, 4 } << QVector<int> { -1, -1, -1, -1 };
        // With 8 planes the colour roles go to planes 6, 1, 3 and 7, the four extra roles to
        // planes 0, 2, 5 and 4, and white gets no plane.
        QTest::newRow("8") << 8 << QVector<int> { 6, 1, 3, 7, -1 } << QVector<int> { 0, 2, 5, 4 };
        // A count of 6 gets the same roles as 4 planes; -1 marks a role that has no plane.
        QTest::newRow("6 as 4") << 6 << QVector<int> { 0, 1, 2, 3, -1 } << QVector<int> { -1, -1, -1, -1 };
    }
    void planeRoles()
    {
        QFETCH(int, planes);
        QFETCH(QVector<int>, cmykw);
        QFETCH(QVector<int>, extra);
        const RasterPlanes::Roles r = RasterPlanes::roles(planes);
        QCOMPARE((QVector<int> { r.cyan, r.magenta, r.yellow, r.black, r.white }), cmykw);
        QCOMPARE((QVector<int> { r.extra[0], r.extra[1], r.extra[2], r.extra[3] }), extra);
    }
};

QTEST_GUILESS_MAIN(TestRasterHeader)
#include "tst_rasterheader.moc"
