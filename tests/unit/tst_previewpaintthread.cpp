/*
 * Tests for the preview worker QPreviewPaintThread. Each test writes raster files whose header
 * comes from RasterFileWriter, hands them to the worker as job records read with
 * readPrnFileHeader, and checks the answered record: its state, the PNG preview paths and the ink
 * totals. These results are compared with references computed here pixel by pixel and bit by bit.
 * Every test runs in a fresh TestAppDir made the current directory, so relative "preview" folders
 * land inside it. The global g_nPrinterId is changed around the worker's construction and request
 * and restored in cleanup. Further tests cover the geometry, drop-size classes, vector counting
 * paths, where images may be written, and queued requests on a thread.
 */
#include "GlobalTables.h"
#include "LogCapture.h"
#include "PreviewGeometry.h"
#include "QPreviewPaintThread.h"
#include "RasterCounting.h"
#include "RasterFileWriter.h"
#include "TestAppDir.h"

#include <QDirIterator>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <log4cplus/logger.h>

#include <cstring>
#include <memory>

#include <sys/stat.h>

namespace {

// An in-memory raster file: header fields plus a body laid out line by line, each line holding one
// row of rowBytes() bytes per plane, in plane order.
struct Raster
{
    // bits is bits per pixel; the tests use 1 and 2 and only feed other values to the state
    // checks.
    qint32 width, height, planes, bits, xDpi, yDpi;
    QByteArray body;

    // Bytes per plane row, rounded up to whole bytes: width 37 at 2 bits gives (74 + 7) >> 3 = 10.
    qint64 rowBytes() const { return (qint64(width) * bits + 7) >> 3; }
    uchar at(qint64 line, int plane, qint64 byte) const
    {
        return uchar(body[int((line * planes + plane) * rowBytes() + byte)]);
    }
    QByteArray header() const
    {
        RasterFormat f;
        f.width = width;
        f.height = height;
        f.planes = planes;
        f.bitsPerPixel = bits;
        f.xDpi = xDpi;
        f.yDpi = yDpi;
        QByteArray h = RasterFileWriter::header(f);
        // Overwriting the first four bytes means no result here can depend on what the writer puts
        // there.
        qToLittleEndian<qint32>(0x600DF00D, h.data()); // a word nobody interprets
        return h;
    }
};

// Random raster data; density (0..256) is the chance of a set bit in 256.
Raster randomRaster(qint32 w, qint32 h, qint32 planes, qint32 bits, qint32 x, qint32 y, quint32 seed,
    int density = 96, QVector<int> emptyPlanes = {})
{
    Raster r { w, h, planes, bits, x, y, {} };
    // Seeded generator: a given seed always yields the same raster, so a failing case repeats
    // exactly.
    QRandomGenerator rng(seed);
    // Body size is rowBytes * planes * height with no padding between rows.
    r.body.resize(int(r.rowBytes() * planes * h));
    for (qint64 line = 0; line < h; ++line)
        for (int p = 0; p < planes; ++p)
            for (qint64 b = 0; b < r.rowBytes(); ++b) {
                uchar v = 0;
                for (int bit = 0; bit < 8; ++bit)
                    v = uchar(v << 1 | (int(rng.bounded(256)) < density ? 1 : 0));
                // Planes in emptyPlanes are zeroed only after their bits are drawn, so the random
                // stream is used the same way and the other planes keep the bytes they would have
                // without emptyPlanes.
                r.body[int((line * planes + p) * r.rowBytes() + b)] = char(emptyPlanes.contains(p) ? 0 : v);
            }
    return r;
}

// The counts of one byte worked out bit by bit, not through the program's tables.
int fieldSum(uchar v, int bits)
{
    int s = 0;
    for (int shift = 0; shift < 8; shift += bits)
        s += (v >> shift) & ((1 << bits) - 1);
    return s;
}
// Counts the 2-bit fields equal to value; 0xE4 holds exactly one field of each level 0 to 3.
int fieldsEqual(uchar v, int value)
{
    int n = 0;
    for (int shift = 0; shift < 8; shift += 2)
        n += ((v >> shift) & 3) == value;
    return n;
}

// The preview worked out pixel by pixel straight from the formulas.
QImage referencePreview(const Raster &r, bool whitePlane)
{
    const PreviewGeometry g = PreviewGeometry::compute(r.width, r.height, r.xDpi, r.yDpi, r.bits);
    QImage image(int(g.previewWidth), int(g.previewHeight), QImage::Format_RGB888);
    // Planes read as cyan, magenta, yellow and black: 6, 1, 3, 7 with 8 planes, else 0, 1, 2, 3;
    // with 5 planes plane 4 is the white image's source, and planes 0, 2, 4 and 5 of 8 are mixed
    // in below.
    const int c = r.planes == 8 ? 6 : 0, m = 1, yl = r.planes == 8 ? 3 : 2, k = r.planes == 8 ? 7 : 3;
    const int p = g.pixelsPerByte;
    for (qint64 row = 0; row < g.previewHeight; ++row) {
        for (qint64 i = 0; i < g.previewWidth; ++i) {
            qint64 S[5] = {}; // C M Y K W
            // Index of the first raster line behind this preview row.
            const qint64 first = row * g.yStep;
            // For 300 x 20 at 1440 x 360 the preview has 80 rows of step 1, so rows 20 to 79 take
            // this branch.
            if (first + g.yStep > r.height) { // rows past the body stay white
                image.setPixelColor(int(i), int(row), Qt::white);
                continue;
            }
            // With an X step of 1 each preview pixel is one raster pixel taken from the first line
            // only; nothing is summed and the 8-plane extras are not mixed in.
            if (g.xStep == 1) {
                // Pixels sit most significant first: at 2 bits, 4 pixels per byte, pixel i with i
                // % 4 == 0 is shifted down by 6.
                const int shift = int((p - 1) - i % p) * r.bits;
                const auto raw
                    = [&](int plane) { return (r.at(first, plane, i / p) >> shift) & ((1 << r.bits) - 1); };
                S[0] = raw(c), S[1] = raw(m), S[2] = raw(yl), S[3] = raw(k);
                if (r.planes == 5)
                    S[4] = raw(4);
            } else {
                // Otherwise each preview pixel sums its yStep lines and byteStep bytes per plane.
                for (qint64 l = first; l < first + g.yStep; ++l)
                    for (qint64 b = i * g.byteStep; b < (i + 1) * g.byteStep; ++b) {
                        S[0] += fieldSum(r.at(l, c, b), r.bits);
                        S[1] += fieldSum(r.at(l, m, b), r.bits);
                        S[2] += fieldSum(r.at(l, yl, b), r.bits);
                        S[3] += fieldSum(r.at(l, k, b), r.bits);
                        if (r.planes == 5)
                            S[4] += fieldSum(r.at(l, 4, b), r.bits);
                        if (r.planes == 8) {
                            const int t0 = fieldSum(r.at(l, 0, b), r.bits),
                                      t2 = fieldSum(r.at(l, 2, b), r.bits);
                            const int t5 = fieldSum(r.at(l, 5, b), r.bits),
                                      t4 = fieldSum(r.at(l, 4, b), r.bits);
                            // Extra planes of 8 add to the four sums with fixed weights, each
                            // product truncated: t0 = 3 adds int(2.1) = 2 to magenta and int(2.7)
                            // = 2 to yellow.
                            S[1] += int(0.7 * t0) + t2 + int(0.73 * t5);
                            S[2] += int(0.9 * t0) + t2;
                            S[0] += int(0.94 * t5);
                            S[3] += int(0.5 * t4);
                        }
                    }
            }
            const double full = double(g.full);
            // Sums are capped at full, the value of a fully inked block, so the extra planes can
            // never push a channel below zero.
            for (qint64 &s : S)
                s = std::min<qint64>(s, g.full);
            const double kk = full - double(S[3]);
            // Each channel is the uninked share scaled to 255, then dimmed by the black share:
            // with full 64, no ink gives 255, black at 64 gives 0, and a sum of 32 without black
            // gives 127.
            const auto ch = [&](qint64 s) { return int(((full - double(s)) * 255.0 / full) * kk / full); };
            // The white image is a grey level proportional to the white sum, so more white ink
            // gives a lighter pixel.
            const int grey = int(double(S[4]) * 255.0 / full);
            image.setPixelColor(int(i), int(row),
                whitePlane ? QColor(grey, grey, grey) : QColor(ch(S[0]), ch(S[1]), ch(S[2])));
        }
    }
    return image;
}

// Ink per plane over the whole body: at 1 bit each set bit costs drops[0]; at 2 bits levels 1, 2
// and 3 cost drops[0], drops[1] and drops[2]; entries past the plane count stay 0.
std::array<quint64, 8> referenceInk(const Raster &r, const int drops[3])
{
    std::array<quint64, 8> ink {};
    for (qint64 l = 0; l < r.height; ++l)
        for (int p = 0; p < std::min(r.planes, 8); ++p)
            for (qint64 b = 0; b < r.rowBytes(); ++b) {
                const uchar v = r.at(l, p, b);
                ink[size_t(p)] += r.bits == 1
                    ? quint64(fieldSum(v, 1) * drops[0])
                    : quint64(fieldsEqual(v, 1) * drops[0] + fieldsEqual(v, 2) * drops[1]
                        + fieldsEqual(v, 3) * drops[2]);
            }
    return ink;
}

QImage loadRgb(const QString &path)
{
    // Both sides of an image comparison are brought to RGB888, the reference's format; a missing
    // file gives a null image.
    return QImage(path).convertToFormat(QImage::Format_RGB888);
}

} // namespace

// Each test gets a new application directory as current directory; cleanup restores the directory
// and the printer id.
class TestPreviewPaintThread : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestAppDir> m_app;
    std::unique_ptr<LogCapture> m_quietLog; // gives the error lines somewhere to go
    // Working directory and printer id saved before a test and put back in cleanup.
    QString m_previousCwd;
    int m_previousPrinterId = 0;

    // truncateTo cuts the whole file including the 84-byte header, so a value of 60 ends inside
    // the header; a failed write stops the run through qFatal.
    QString writeRaster(const QString &name, const Raster &r, qint64 truncateTo = -1)
    {
        const QString path = m_app->filePath(QStringLiteral("jobs/") + name);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        QByteArray bytes = r.header() + r.body;
        if (truncateTo >= 0)
            bytes.truncate(int(truncateTo));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // A job as the job page hands it over: header read from the file.
    static _PRNFILE_INFO jobFor(const QString &path)
    {
        _PRNFILE_INFO job;
        job.file = QFileInfo(path);
        // The header is read here, as for a job added to the list; a missing file still yields a
        // record whose state the worker then handles.
        job.state = readPrnFileHeader(job);
        return job;
    }

    // One request handled on the calling thread; returns the answered record.
    static _PRNFILE_INFO request(QPreviewPaintThread &worker, _PRNFILE_INFO job)
    {
        // The slot is called directly, so the request is handled before this returns; the spy
        // checks there was one answer carrying the address of this local copy, and the caller's
        // record stays unchanged.
        QSignalSpy answers(&worker, &QPreviewPaintThread::signal_PreviewUpdateResult);
        worker.slot_updatePreviewInfo(&job);
        if (answers.size() != 1 || answers[0][0].value<_PRNFILE_INFO *>() != &job)
            qFatal("a request must be answered exactly once with its own record");
        return job;
    }

    // Writes the resolution settings; the "resolution" row of states shows a header of 720 x 720
    // is refused at the defaults, so tests with other resolutions call this first.
    void setResolution(int x, int y)
    {
        QVERIFY(m_app->setSetting(QStringLiteral("resolution0"), QStringLiteral("XDPI"), QString::number(x)));
        QVERIFY(m_app->setSetting(QStringLiteral("resolution0"), QStringLiteral("YDPI"), QString::number(y)));
    }

private slots:
    void initTestCase()
    {
        // LogCapture reads the "log" logger, which the worker's error lines go to.
        g_logger = log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("log"));
        m_quietLog = std::make_unique<LogCapture>();
        // Saved once; cleanup puts it back after every test.
        m_previousPrinterId = g_nPrinterId;
    }
    void init()
    {
        // A new directory per test keeps previews of one test from being reused in the next.
        m_app = std::make_unique<TestAppDir>();
        QVERIFY(m_app->isValid());
        m_previousCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_app->path()));
    }
    void cleanup()
    {
        // The working directory is restored before the application directory is deleted, since
        // that directory is current until then.
        g_nPrinterId = m_previousPrinterId;
        QDir::setCurrent(m_previousCwd);
        m_app.reset();
    }

    void geometry_data()
    {
        // Geometry is fed from columns so each row states its inputs and every expected field.
        QTest::addColumn<QVector<qint64>>("in"); // W H X Y bits
        QTest::addColumn<QVector<qint64>>("out"); // xStep yStep byteStep width height full long heightLimited
        // 1000 one-bit pixels at step 8 give 125 columns and rows, one byte per step and full 64 =
        // 8 x 8 pixels.
        QTest::newRow("1000 square at 720")
            << QVector<qint64> { 1000, 1000, 720, 720, 1 } << QVector<qint64> { 8, 8, 1, 125, 125, 64, 0, 0 };
        // A raster narrower than the width limit keeps step 1 and byteStep 0, where pixels are
        // read one by one.
        QTest::newRow("width limited, narrow")
            << QVector<qint64> { 400, 300, 720, 720, 1 } << QVector<qint64> { 1, 1, 0, 400, 300, 1, 0, 0 };
        // Height side limited although only 350 lines: X step still 8.
        QTest::newRow("height limited, short")
            << QVector<qint64> { 300, 350, 720, 300, 2 } << QVector<qint64> { 8, 3, 2, 37, 105, 30, 0, 1 };
        QTest::newRow("height limited, 2 bit") << QVector<qint64> { 1440, 3000, 720, 720, 2 }
                                               << QVector<qint64> { 8, 8, 2, 180, 375, 192, 0, 1 };
        // Physical aspect 50: the shorter side (width) gets the 400 limit.
        QTest::newRow("long image") << QVector<qint64> { 2000, 100000, 720, 720, 1 }
                                    << QVector<qint64> { 8, 8, 1, 250, 12500, 64, 1, 0 };
        // The preview height 75 is 1000 / 13.33 while the whole-number Y step is 13;
        // remainingLinesCountedOnce uses this case.
        QTest::newRow("Y step not whole") << QVector<qint64> { 1000, 1000, 720, 1200, 1 }
                                          << QVector<qint64> { 8, 13, 1, 125, 75, 104, 0, 0 };
        // Y step below 1: more preview rows than raster lines.
        QTest::newRow("Y step below 1")
            << QVector<qint64> { 300, 20, 1440, 360, 2 } << QVector<qint64> { 1, 1, 0, 300, 80, 1, 1, 0 };
    }
    void geometry()
    {
        QFETCH(QVector<qint64>, in);
        QFETCH(QVector<qint64>, out);
        const PreviewGeometry g = PreviewGeometry::compute(in[0], in[1], in[2], in[3], int(in[4]));
        // Packed in the order of the out column so one comparison checks every field.
        const QVector<qint64> got { g.xStep, g.yStep, g.byteStep, g.previewWidth, g.previewHeight, g.full,
            g.longImage ? 1 : 0, g.heightLimited ? 1 : 0 };
        QCOMPARE(got, out);
    }

    // Each preview pixel against the formulas, for 1 and 2 bits and 4, 5
    // and 8 planes; the ink totals against a count made bit by bit.
    void pixelsAndInk_data()
    {
        // Rows cover step 8 and step 1, both bit depths and 4, 5 and 8 planes.
        QTest::addColumn<QVector<qint32>>("format"); // W H planes bits X Y
        QTest::newRow("4 planes, 1 bit, X step 8") << QVector<qint32> { 1000, 64, 4, 1, 720, 600 };
        QTest::newRow("4 planes, 2 bit, X step 1") << QVector<qint32> { 37, 23, 4, 2, 720, 600 };
        QTest::newRow("5 planes, 2 bit, height limited") << QVector<qint32> { 600, 1200, 5, 2, 720, 1200 };
        QTest::newRow("5 planes, 1 bit, long") << QVector<qint32> { 1203, 90, 5, 1, 360, 600 };
        QTest::newRow("8 planes, 1 bit") << QVector<qint32> { 900, 40, 8, 1, 720, 600 };
        QTest::newRow("8 planes, 2 bit") << QVector<qint32> { 850, 33, 8, 2, 720, 1200 };
    }
    void pixelsAndInk()
    {
        QFETCH(QVector<qint32>, format);
        // The worker is built with id 110; the id in force during the request decides the drop
        // sizes, and 3 gives 7, 14, 21 as dropSizeClasses checks.
        g_nPrinterId = 110;
        QPreviewPaintThread worker;
        g_nPrinterId = 3; // drop sizes 7, 14, 21
        const Raster r = randomRaster(format[0], format[1], format[2], format[3], format[4], format[5], 77);
        const _PRNFILE_INFO done = request(worker, jobFor(writeRaster(QStringLiteral("r.prn"), r)));
        QCOMPARE(done.state, qint32(PRN_STATE_PREVIEW_READY));
        // The preview is named after the raster's full file name plus ".png".
        QCOMPARE(done.preview.fileName(), QStringLiteral("r.prn.png"));
        const QImage want = referencePreview(r, false);
        QVERIFY(!want.isNull());
        QCOMPARE(loadRgb(done.preview.filePath()), want);
        const QString whitePath = done.preview.path() + QStringLiteral("/r.prn_W.png");
        // A white image is made only for 5-plane rasters.
        QCOMPARE(QFileInfo::exists(whitePath), r.planes == 5);
        if (r.planes == 5)
            QCOMPARE(loadRgb(whitePath), referencePreview(r, true));

        const int drops[3] = { 7, 14, 21 };
        const std::array<quint64, 8> ink = referenceInk(r, drops);
        // Ink must be counted, complete and priced with defined drop sizes before totals mean
        // anything.
        QVERIFY(done.ink.counted && done.ink.complete && done.ink.dropSizesDefined);
        for (int p = 0; p < 8; ++p)
            QCOMPARE(done.ink.totals[p], ink[size_t(p)]);
    }

    // A hand-made fixture: 16 x 2 pixels, every plane of the left half set.
    void knownColours()
    {
        // Sixteen 1-bit pixels make 2 bytes per plane row, so each line holds four hex words, one
        // for each of C, M, Y and K.
        Raster r { 16, 2, 4, 1, 720, 600, {} };
        r.body = QByteArray::fromHex("F000"
                                     "0000"
                                     "00F0"
                                     "0000" // C on 0-3, Y on 8-11 of line 0
                                     "FFFF"
                                     "FFFF"
                                     "FFFF"
                                     "FFFF");
        QPreviewPaintThread worker;
        const _PRNFILE_INFO done = request(worker, jobFor(writeRaster(QStringLiteral("k.prn"), r)));
        const QImage image = loadRgb(done.preview.filePath());
        QCOMPARE(image.size(), QSize(16, 2)); // X step 1, Ys = 1 / 1.2: 2 / Ys = 2.4 rows
        QCOMPARE(image.pixelColor(0, 0), QColor(0, 255, 255)); // cyan
        QCOMPARE(image.pixelColor(5, 0), QColor(255, 255, 255)); // no ink
        // Yellow's 0xF0 in the second byte covers pixels 8 to 11.
        QCOMPARE(image.pixelColor(9, 0), QColor(255, 255, 0)); // yellow
        QCOMPARE(image.pixelColor(15, 1), QColor(0, 0, 0)); // every plane
    }

    void states_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVector<qint32>>("format"); // W H planes bits X Y written to the file
        QTest::addColumn<qint64>("truncateTo"); // -1: whole file
        QTest::addColumn<bool>("deleteFile");
        QTest::addColumn<int>("state");
        const QVector<qint32> ok { 64, 8, 4, 1, 720, 600 };
        // The missing row copies the full header into the record before deleting the file, so only
        // the file's absence is tested.
        QTest::newRow("missing") << "a.prn" << ok << qint64(-1) << true << int(PRN_STATE_FILE_MISSING);
        QTest::newRow("resolution") << "a.prn" << QVector<qint32> { 64, 8, 4, 1, 720, 720 } << qint64(-1)
                                    << false << int(PRN_STATE_RESOLUTION_ERROR);
        QTest::newRow("short header") << "a.prn" << ok << qint64(60) << false << int(PRN_STATE_CANNOT_OPEN);
        QTest::newRow("zero width") << "a.prn" << QVector<qint32> { 0, 8, 4, 1, 720, 600 } << qint64(-1)
                                    << false << int(PRN_STATE_CANNOT_OPEN);
        QTest::newRow("negative height") << "a.prn" << QVector<qint32> { 64, -8, 4, 1, 720, 600 }
                                         << qint64(-1) << false << int(PRN_STATE_CANNOT_OPEN);
        QTest::newRow("3 bits") << "a.prn" << QVector<qint32> { 64, 8, 4, 3, 720, 600 } << qint64(-1) << false
                                << int(PRN_STATE_CANNOT_OPEN);
        QTest::newRow("zero planes") << "a.prn" << QVector<qint32> { 64, 8, 0, 1, 720, 600 } << qint64(-1)
                                     << false << int(PRN_STATE_CANNOT_OPEN);
        QTest::newRow("one plane") << "a.prn" << QVector<qint32> { 64, 8, 1, 1, 720, 600 } << qint64(-1)
                                   << false << int(PRN_STATE_PREVIEW_READY);
        // Width 2000000000 at 2 bits promises 500000000 bytes per plane row on a file of 200
        // bytes.
        QTest::newRow("line beyond any buffer")
            << "a.prn" << QVector<qint32> { 2000000000, 1, 8, 2, 720, 600 } << qint64(200) << false
            << int(PRN_STATE_CANNOT_OPEN);
        // A header promising 5 GiB on a file of a few bytes: read what is there.
        QTest::newRow("shorter than header says")
            << "a.prn" << QVector<qint32> { 80000, 40000, 4, 2, 720, 600 } << qint64(5000) << false
            << int(PRN_STATE_PREVIEW_READY);
    }
    void states()
    {
        QFETCH(QString, name);
        QFETCH(QVector<qint32>, format);
        QFETCH(qint64, truncateTo);
        QFETCH(bool, deleteFile);
        QFETCH(int, state);
        // Body filled with a fixed byte, as long as the header promises or as truncateTo when
        // given.
        Raster r { format[0], format[1], format[2], format[3], format[4], format[5], {} };
        r.body = QByteArray(
            truncateTo >= 0 ? int(truncateTo) : int(std::max<qint64>(0, r.rowBytes() * r.planes * r.height)),
            '\x5a');
        const QString path = writeRaster(name, r, truncateTo);
        _PRNFILE_INFO job = jobFor(path);
        if (truncateTo >= 0 && truncateTo < 84) // the header as read when the job was added
            std::memcpy(job.header, r.header().constData(), 84);
        if (deleteFile) {
            // Header set before the removal, so the worker meets a good header for a file no
            // longer there.
            std::memcpy(job.header, r.header().constData(), 84);
            QVERIFY(QFile::remove(path));
        }
        QPreviewPaintThread worker;
        QElapsedTimer clock;
        clock.start();
        const _PRNFILE_INFO done = request(worker, job);
        QCOMPARE(done.state, qint32(state));
        // Even a header promising a huge body must be answered within ten seconds.
        QVERIFY(clock.elapsed() < 10000);
    }

    void sizeLimitSwitchesPreviewOff()
    {
        // At this threshold the 64 x 8 file is over the limit, as the expected state shows.
        QVERIFY(m_app->setSetting(
            QStringLiteral("ZR"), QStringLiteral("previewthreshold"), QStringLiteral("0.9")));
        const QString path = writeRaster(QStringLiteral("big.prn"), randomRaster(64, 8, 4, 1, 720, 600, 1));
        {
            // Scoped so this worker is gone before the setting changes and a new one is built
            // afterwards.
            QPreviewPaintThread worker;
            QCOMPARE(request(worker, jobFor(path)).state, qint32(PRN_STATE_PREVIEW_OFF)); // 0.9 GiB cut to 0
        }
        QVERIFY(
            m_app->setSetting(QStringLiteral("ZR"), QStringLiteral("previewautooff"), QStringLiteral("0")));
        QPreviewPaintThread unlimited;
        QCOMPARE(request(unlimited, jobFor(path)).state, qint32(PRN_STATE_PREVIEW_READY));
    }

    // The file is cut after the header was checked: the rows read are kept,
    // the rest stays white, and the ink count says it is incomplete.
    void truncatedBodyKeepsRowsRead()
    {
        // Density 256 sets every bit, so every inked preview pixel is black.
        const Raster r = randomRaster(1000, 64, 4, 1, 720, 600, 5, 256);
        // 84 header bytes plus 6 lines x 4 planes x 125 bytes is 3084; the file ends 100 bytes
        // into the second block.
        const qint64 oneBlock = 84 + 6 * 4 * r.rowBytes(); // Ys = 8 / 1.2: blocks of 6 lines
        g_nPrinterId = 110;
        QPreviewPaintThread worker;
        g_nPrinterId = 3;
        const _PRNFILE_INFO done
            = request(worker, jobFor(writeRaster(QStringLiteral("t.prn"), r, oneBlock + 100)));
        QCOMPARE(done.state, qint32(PRN_STATE_PREVIEW_READY));
        QVERIFY(done.ink.counted && !done.ink.complete);
        // Plane 0 gets 6 lines x 125 bytes x 8 set bits x drop 7 = 42000; the 100 bytes of the
        // partial line count for nothing.
        QCOMPARE(done.ink.totals[0], quint64(6 * r.rowBytes() * 8 * 7)); // only whole lines are counted
        const QImage image = loadRgb(done.preview.filePath());
        // 1000 / 8 gives 125 columns; 64 lines at a Y step of 8 / 1.2 give 9 rows.
        QCOMPARE(image.size(), QSize(125, 9));
        QCOMPARE(image.pixelColor(3, 0), QColor(0, 0, 0));
        // Row 1 had no whole block of data and stays white.
        QCOMPARE(image.pixelColor(3, 1), QColor(255, 255, 255));
    }

    // When the Y step is not whole, the lines after the last block are more
    // than one block; every line is still counted once.
    void remainingLinesCountedOnce_data()
    {
        QTest::addColumn<QVector<qint32>>("format");
        QTest::newRow("Y step 13.33, remainder above a block")
            << QVector<qint32> { 1000, 1000, 4, 1, 720, 1200 };
        QTest::newRow("Y step below 1") << QVector<qint32> { 300, 20, 4, 2, 1440, 360 };
    }
    void remainingLinesCountedOnce()
    {
        QFETCH(QVector<qint32>, format);
        // The header's resolution is made the configured one so the job is accepted.
        setResolution(format[4], format[5]);
        g_nPrinterId = 110;
        QPreviewPaintThread worker;
        g_nPrinterId = 101; // class 4
        const Raster r = randomRaster(format[0], format[1], format[2], format[3], format[4], format[5], 9);
        const _PRNFILE_INFO done = request(worker, jobFor(writeRaster(QStringLiteral("y.prn"), r)));
        const int drops[3] = { 7, 14, 21 };
        const auto ink = referenceInk(r, drops);
        // Every line must be counted once for the totals to match the bit-by-bit count.
        QVERIFY(done.ink.complete);
        for (int p = 0; p < 4; ++p)
            QCOMPARE(done.ink.totals[p], ink[size_t(p)]);
    }

    // Counting straight from mapped windows of the file and reading it give
    // the same images, ink, state and log lines: with the default windows,
    // with windows so small that blocks cross many of their ends (the file
    // no multiple of any), and read; for a body cut short and for drop
    // sizes that are undefined (one log line per piece) too.
    void mappedAndReadBodiesAgree_data()
    {
        QTest::addColumn<QVector<qint32>>("format"); // W H planes bits X Y
        QTest::addColumn<qint64>("truncateTo"); // -1: whole file
        QTest::addColumn<int>("printerId");
        // printerId 3 and 101 give defined drop sizes, 110 undefined ones.
        QTest::newRow("4 planes, 1 bit") << QVector<qint32> { 1000, 1000, 4, 1, 720, 600 } << qint64(-1) << 3;
        QTest::newRow("5 planes, 2 bit, long")
            << QVector<qint32> { 3001, 150, 5, 2, 360, 600 } << qint64(-1) << 101;
        QTest::newRow("8 planes, 2 bit") << QVector<qint32> { 850, 333, 8, 2, 720, 600 } << qint64(-1) << 3;
        // The body is cut 77 bytes past 300000, inside a line.
        QTest::newRow("body cut short")
            << QVector<qint32> { 1000, 1000, 4, 1, 720, 600 } << qint64(84 + 300000 + 77) << 3;
        QTest::newRow("drop sizes undefined")
            << QVector<qint32> { 1000, 1000, 4, 1, 720, 600 } << qint64(-1) << 110;
    }
    void mappedAndReadBodiesAgree()
    {
        QFETCH(QVector<qint32>, format);
        QFETCH(qint64, truncateTo);
        QFETCH(int, printerId);
        setResolution(format[4], format[5]);
        const Raster r = randomRaster(format[0], format[1], format[2], format[3], format[4], format[5], 21);
        const QString path = writeRaster(QStringLiteral("m.prn"), r, truncateTo);
        // Everything one run produces, kept for comparison between the reading modes.
        struct Outcome
        {
            qint32 state;
            QByteArray colour, white;
            PrnInkCount ink;
            QStringList log;
        };
        const auto run = [&](const RasterBodyReader::Options &options) {
            // Removing earlier previews forces each run to render; a reused picture would leave
            // the ink uncounted, as filesOfOneBaseNameHaveTheirOwnPreviews shows.
            QDir(QStringLiteral("preview")).removeRecursively(); // no earlier preview to reuse
            g_nPrinterId = 110; // the shipped model's settings
            QPreviewPaintThread worker;
            // Options are given as mapped or not and window size; read options replace the
            // defaults before the request.
            worker.setReadOptions(options);
            g_nPrinterId = printerId;
            LogCapture log;
            const _PRNFILE_INFO done = request(worker, jobFor(path));
            const auto bytes = [](const QString &file) {
                QFile f(file);
                return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
            };
            return Outcome { done.state, bytes(done.preview.filePath()),
                bytes(done.preview.path() + QStringLiteral("/m.prn_W.png")), done.ink,
                log.messages(QStringLiteral("log")) };
        };
        // Plain reading is the baseline the mapped runs must reproduce.
        const Outcome read = run({ false, 0 });
        QCOMPARE(read.state, qint32(PRN_STATE_PREVIEW_READY));
        QVERIFY(!read.colour.isEmpty());
        QCOMPARE(!read.white.isEmpty(), r.planes == 5);
        // Ink is complete only for a whole body with defined drop sizes.
        QCOMPARE(read.ink.complete, truncateTo < 0 && printerId != 110);
        // The default window and a 1-byte window, which makes blocks cross window ends on every
        // line.
        for (const qint64 window : { RasterBodyReader::Options().windowBytes, qint64(1) }) {
            const Outcome mapped = run({ true, window });
            QCOMPARE(mapped.state, read.state);
            // PNG files are compared byte for byte.
            QVERIFY(mapped.colour == read.colour);
            QVERIFY(mapped.white == read.white);
            QCOMPARE(mapped.log, read.log);
            QCOMPARE(mapped.ink.counted, read.ink.counted);
            QCOMPARE(mapped.ink.complete, read.ink.complete);
            for (int p = 0; p < 8; ++p)
                QCOMPARE(mapped.ink.totals[p], read.ink.totals[p]);
        }
    }

    void previewBelowOneLineStepStopsAtTheBody()
    {
        QVERIFY(
            m_app->setSetting(QStringLiteral("resolution0"), QStringLiteral("XDPI"), QStringLiteral("1440")));
        QVERIFY(
            m_app->setSetting(QStringLiteral("resolution0"), QStringLiteral("YDPI"), QStringLiteral("360")));
        // Every bit set: the 20 rendered rows are black, so any row past the body shows as white.
        const Raster r = randomRaster(300, 20, 4, 2, 1440, 360, 3, 256);
        LogCapture log;
        QPreviewPaintThread worker;
        const _PRNFILE_INFO done = request(worker, jobFor(writeRaster(QStringLiteral("s.prn"), r)));
        const QImage image = loadRgb(done.preview.filePath());
        QCOMPARE(image.size(), QSize(300, 80));
        QCOMPARE(image.pixelColor(0, 19), QColor(0, 0, 0)); // line 19 rendered
        QCOMPARE(image.pixelColor(0, 20), QColor(255, 255, 255)); // no line 20
        // The worker must stop at the last line rather than try to read past the body.
        QVERIFY(!log.messages(QStringLiteral("log")).join('\n').contains(QStringLiteral("failed to read")));
    }

    void eightPlanesWithEmptyExtrasMatchTheirFour()
    {
        // Planes 0, 2, 4 and 5 are empty, so the extra mix adds nothing.
        const Raster eight = randomRaster(900, 48, 8, 2, 720, 600, 11, 100, { 0, 2, 4, 5 });
        Raster four { 900, 48, 4, 2, 720, 600, {} };
        for (qint64 l = 0; l < four.height; ++l)
            for (int p : { 6, 1, 3, 7 })
                four.body += eight.body.mid(int((l * 8 + p) * eight.rowBytes()), int(eight.rowBytes()));
        QPreviewPaintThread worker;
        const _PRNFILE_INFO a = request(worker, jobFor(writeRaster(QStringLiteral("eight.prn"), eight)));
        const _PRNFILE_INFO b = request(worker, jobFor(writeRaster(QStringLiteral("four.prn"), four)));
        QCOMPARE(a.state, qint32(PRN_STATE_PREVIEW_READY));
        const QImage image = loadRgb(a.preview.filePath());
        QCOMPARE(image, loadRgb(b.preview.filePath()));
        QVERIFY(image != QImage(image.size(), image.format()).convertToFormat(image.format()));
    }

    // Each raster file has its own picture, also beside a file of the same
    // base name; a second request for a file reuses its own picture.
    void filesOfOneBaseNameHaveTheirOwnPreviews()
    {
        const Raster four = randomRaster(64, 8, 4, 1, 720, 600, 1);
        const Raster five = randomRaster(64, 8, 5, 1, 720, 600, 2);
        const QString prn = writeRaster(QStringLiteral("same.prn"), four);
        // Same base name, different suffix: one 4-plane and one 5-plane raster.
        const QString prt = writeRaster(QStringLiteral("same.prt"), five);
        // What an earlier run left under the base name alone is no preview of either.
        const QString folder
            = QStringLiteral("preview") + QFileInfo(QFileInfo(prn).path()).canonicalFilePath();
        QVERIFY(QDir().mkpath(folder));
        QImage stale(4, 4, QImage::Format_RGB888);
        stale.fill(Qt::red);
        // A red picture under the bare base name, which neither request may take as its preview.
        QVERIFY(stale.save(folder + QStringLiteral("/same.png"), "PNG"));

        QPreviewPaintThread worker;
        const _PRNFILE_INFO a = request(worker, jobFor(prn));
        const _PRNFILE_INFO b = request(worker, jobFor(prt));
        QCOMPARE(a.state, qint32(PRN_STATE_PREVIEW_READY));
        QCOMPARE(b.state, qint32(PRN_STATE_PREVIEW_READY));
        // Both counted means both were rendered rather than taken from the red picture.
        QVERIFY(a.ink.counted && b.ink.counted); // both rendered from their own files
        QCOMPARE(loadRgb(a.preview.filePath()), referencePreview(four, false));
        QCOMPARE(loadRgb(b.preview.filePath()), referencePreview(five, false));
        QCOMPARE(a.preview.filePath(), folder + QStringLiteral("/same.prn.png"));
        QCOMPARE(b.preview.filePath(), folder + QStringLiteral("/same.prt.png"));
        // Only the 5-plane .prt file gets a white image.
        QVERIFY(QFileInfo(folder + QStringLiteral("/same.prt_W.png")).isFile());
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/same.prn_W.png")));

        const _PRNFILE_INFO again = request(worker, jobFor(prt));
        QCOMPARE(again.state, qint32(PRN_STATE_PREVIEW_READY));
        QCOMPARE(again.preview.filePath(), b.preview.filePath());
        // The second request finds its own picture and returns without counting ink.
        QVERIFY(!again.ink.counted); // reused, not rendered again
    }

    void previewFolderFollowsTheRasterFolder()
    {
        _PRNFILE_INFO job;
        job.file = QFileInfo(m_app->filePath(QStringLiteral("jobs/week1/a.prn")));
        QPreviewPaintThread worker;
        // On success the record's preview points at the folder, which now exists.
        QVERIFY(worker.makePreviewDir(&job));
        const QString expected
            = QDir::cleanPath(QStringLiteral("preview/") + QFileInfo(job.file).absolutePath());
        QCOMPARE(job.preview.filePath(), expected);
        QVERIFY(QDir(m_app->path()).exists(expected));

        // A folder that cannot be made: no change, and no image in the working directory.
        QVERIFY(QDir::setCurrent(m_app->filePath(QStringLiteral("ini"))));
        // A plain file named preview in the new working directory makes the preview folder
        // impossible to create.
        QFile blocker(QStringLiteral("preview"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        _PRNFILE_INFO other
            = jobFor(writeRaster(QStringLiteral("b.prn"), randomRaster(64, 8, 4, 1, 720, 600, 1)));
        QVERIFY(!worker.makePreviewDir(&other));
        // A failed makePreviewDir leaves the preview path empty.
        QVERIFY(other.preview.filePath().isEmpty());
        const _PRNFILE_INFO done = request(worker, other);
        // The job still ends ready, without a preview path and without writing images into the
        // working directory.
        QCOMPARE(done.state, qint32(PRN_STATE_PREVIEW_READY));
        QVERIFY(done.preview.filePath().isEmpty());
        QVERIFY(QDir::current().entryList({ QStringLiteral("*.png") }).isEmpty());
    }

    // Whatever the job's path holds, every image lands inside preview/ of
    // the working directory; one that would leave it through a link is not
    // written, and the job ends as after a failed save.
    void previewStaysInsideThePreviewFolder_data()
    {
        QTest::addColumn<QString>("attack");
        QTest::addColumn<bool>("imageMade");
        // Two path spellings that must still end inside the folder, and two link layouts that must
        // be refused.
        QTest::newRow("climbing above the root") << QStringLiteral("climb") << true;
        QTest::newRow("dots and doubled separators") << QStringLiteral("dots") << true;
        QTest::newRow("link in the preview folder") << QStringLiteral("folder link") << false;
        QTest::newRow("links as the images") << QStringLiteral("image links") << false;
    }
    void previewStaysInsideThePreviewFolder()
    {
        QFETCH(QString, attack);
        QFETCH(bool, imageMade);
        const QString raster = writeRaster(
            QStringLiteral("a.prn"), randomRaster(64, 8, 5, 1, 720, 600, 3)); // 5 planes: two images
        const QString realFolder = QFileInfo(QFileInfo(raster).path()).canonicalFilePath();
        const QString previewFolder = QStringLiteral("preview") + realFolder;
        QTemporaryDir outside;
        QVERIFY(outside.isValid());
        const QString victim = outside.filePath(QStringLiteral("victim.png"));
        // An empty file in a separate directory; it must stay empty and alone there.
        QVERIFY(QFile(victim).open(QIODevice::WriteOnly));

        QString spelled = raster;
        if (attack == QLatin1String("climb")) {
            // One ".." more than the working directory is deep: an unchecked
            // path puts the images beside the raster file.
            const int depth = QDir::currentPath().count(QLatin1Char('/'));
            // Each separator of the working directory counts one level; the extra ".." stays at
            // the root, so the path still names the raster file.
            spelled = QStringLiteral("/") + QStringLiteral("../").repeated(depth + 1) + raster.mid(1);
        } else if (attack == QLatin1String("dots")) {
            // Doubled separators and "." and ".." parts that resolve to the raster file.
            spelled = m_app->path() + QStringLiteral("//jobs/./none/../a.prn");
        } else if (attack == QLatin1String("folder link")) {
            QVERIFY(QDir().mkpath(QStringLiteral("preview")));
            // The first component of the raster folder, linked inside preview to the outside
            // directory.
            const QString first = realFolder.section(QLatin1Char('/'), 1, 1);
            QVERIFY(QFile::link(outside.path(), QStringLiteral("preview/") + first));
        } else {
            QVERIFY(QDir().mkpath(previewFolder));
            // Both image names are links, one to the existing file outside, one to a name that
            // does not exist there.
            QVERIFY(QFile::link(victim, previewFolder + QStringLiteral("/a.prn.png")));
            QVERIFY(QFile::link(
                outside.filePath(QStringLiteral("w.png")), previewFolder + QStringLiteral("/a.prn_W.png")));
        }

        LogCapture log;
        QPreviewPaintThread worker;
        _PRNFILE_INFO job = jobFor(spelled);
        // The job is accepted whatever its spelling or links.
        QCOMPARE(job.state, qint32(PRN_STATE_LOADING));
        const _PRNFILE_INFO done = request(worker, job);
        // Refused images do not change the final state.
        QCOMPARE(done.state, qint32(PRN_STATE_PREVIEW_READY));

        // Nothing new may appear outside, not even the linked-to w.png.
        QCOMPARE(QDir(outside.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            QStringList { QStringLiteral("victim.png") });
        QCOMPARE(QFileInfo(victim).size(), 0);
        const QString previewRoot
            = QFileInfo(QStringLiteral("preview")).canonicalFilePath() + QLatin1Char('/');
        QDirIterator files(
            m_app->path(), { QStringLiteral("*.png") }, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo image(files.next());
            QVERIFY2(image.isSymLink() || image.canonicalFilePath().startsWith(previewRoot),
                qPrintable(image.filePath()));
        }
        if (imageMade) {
            QCOMPARE(done.preview.filePath(), previewFolder + QStringLiteral("/a.prn.png"));
            QVERIFY(QFileInfo(previewFolder + QStringLiteral("/a.prn_W.png")).isFile());
        } else {
            QVERIFY(!done.preview.filePath().endsWith(QStringLiteral(".png")));
            QVERIFY2(log.messages(QStringLiteral("log"))
                         .filter(QStringLiteral("outside the preview folder"))
                         .size()
                    >= 1,
                qPrintable(log.messages(QStringLiteral("log")).join(QLatin1Char('\n'))));
        }
    }

    // A pipe in place of a preview picture would hold the worker in its save
    // for good, and the program's end with it: it is not written, and the
    // job ends as after a failed save.
    void aPipeAsAPreviewIsNotWritten()
    {
        const QString raster = writeRaster(
            QStringLiteral("p.prn"), randomRaster(64, 8, 5, 1, 720, 600, 3)); // 5 planes: two images
        const QString folder
            = QStringLiteral("preview") + QFileInfo(QFileInfo(raster).path()).canonicalFilePath();
        QVERIFY(QDir().mkpath(folder));
        const QStringList pictures { folder + QStringLiteral("/p.prn.png"),
            folder + QStringLiteral("/p.prn_W.png") };
        for (const QString &picture : pictures)
            QCOMPARE(::mkfifo(QFile::encodeName(picture).constData(), 0600), 0);

        LogCapture log;
        QPreviewPaintThread worker;
        const _PRNFILE_INFO done = request(worker, jobFor(raster));
        QCOMPARE(done.state, qint32(PRN_STATE_PREVIEW_READY));
        QVERIFY(!done.preview.filePath().endsWith(QStringLiteral(".png")));
        for (const QString &picture : pictures) {
            struct stat status;
            // Both names are still pipes: the worker neither wrote through them nor replaced them.
            QVERIFY(
                ::lstat(QFile::encodeName(picture).constData(), &status) == 0 && S_ISFIFO(status.st_mode));
        }
        QCOMPARE(
            log.messages(QStringLiteral("log")).filter(QStringLiteral("cannot save the preview")).size(), 2);
    }

    void undefinedDropSizeStillMakesThePreview()
    {
        // With 110 in force during the request the drop sizes are undefined.
        g_nPrinterId = 110;
        LogCapture log;
        QPreviewPaintThread worker;
        const _PRNFILE_INFO done = request(
            worker, jobFor(writeRaster(QStringLiteral("u.prn"), randomRaster(1000, 40, 4, 1, 720, 600, 4))));
        // The preview is made even though ink cannot be priced.
        QCOMPARE(done.state, qint32(PRN_STATE_PREVIEW_READY));
        QVERIFY(QFileInfo(done.preview.filePath()).isFile());
        QVERIFY(!done.ink.dropSizesDefined);
        // Ys = 8 / 1.2: six blocks of 6 lines, then the 4 lines after them.
        QCOMPARE(
            log.messages(QStringLiteral("log")).count(QStringLiteral("[UI]Error: drop size is undefined.")),
            7);
    }

    void dropSizeClasses_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QVector<int>>("drops");
        // -1 in each slot means undefined; the ids are grouped by the three sizes they must yield.
        const QVector<int> none { -1, -1, -1 }, big { 7, 14, 21 }, small { 5, 7, 12 };
        for (int id : { 0, 2, 54, 55, 14, 110, 11, 251, -1 })
            QTest::addRow("id %d", id) << id << none;
        for (int id : { 3, 7, 10, 13, 56, 58, 101, 202, 206, 250 })
            QTest::addRow("id %d", id) << id << big;
        for (int id : { 100, 102, 105 })
            QTest::addRow("id %d", id) << id << small;
    }
    void dropSizeClasses()
    {
        QFETCH(int, id);
        QFETCH(QVector<int>, drops);
        int got[3];
        // dropSizes is static and fills all three entries.
        QPreviewPaintThread::dropSizes(id, got);
        QCOMPARE((QVector<int> { got[0], got[1], got[2] }), drops);
    }

    // Each vector path against the plain table walk: counts and coverage,
    // with row lengths and covered lengths around the vector widths.
    void fastPathsMatchTheTables_data()
    {
        // Each row names a vector path; rows skip on processors without it.
        QTest::addColumn<int>("path");
        QTest::newRow("AVX2") << int(RasterCounting::Path::Avx2);
        QTest::newRow("AVX-512") << int(RasterCounting::Path::Avx512);
    }
    void fastPathsMatchTheTables()
    {
        QFETCH(int, path);
        const auto fastPath = RasterCounting::Path(path);
        if (!RasterCounting::pathAvailable(fastPath))
            QSKIP("not on this processor");
        QRandomGenerator rng(42);
        quint8 share[16];
        // The same 0.73 weight as in the 8-plane mix, truncated per level.
        for (int t = 0; t < 16; ++t)
            share[t] = quint8(int(0.73 * t));
        for (int bits : { 1, 2 })
            for (qint64 bytes : { 1, 31, 32, 33, 63, 64, 65, 95, 130, 1000, 5000 })
                for (qint64 cover : { bytes - bytes / 3, bytes, qint64(0) }) {
                    QByteArray row(int(bytes), Qt::Uninitialized);
                    for (char &c : row)
                        c = char(rng.bounded(256));
                    // The first byte is fully set, so every row has ink.
                    row[0] = char(0xFF);
                    // Accumulators start at 7 so any write past the covered length shows up.
                    std::vector<quint16> fastAcc(size_t(bytes), 7), plainAcc(size_t(bytes), 7);
                    std::vector<quint16> fastShared(size_t(bytes), 0), plainShared(size_t(bytes), 0);
                    const RasterCounting::CoverageTarget fastTargets[]
                        = { { fastAcc.data(), nullptr }, { fastShared.data(), share } };
                    const RasterCounting::CoverageTarget plainTargets[]
                        = { { plainAcc.data(), nullptr }, { plainShared.data(), share } };
                    RasterCounting::RowCounts fast, plain;
                    const auto *d = reinterpret_cast<const uchar *>(row.constData());
                    for (int repeat = 0; repeat < 40; ++repeat) { // enough to carry the per-byte sums over
                        // Both paths run over the same bytes and targets with identical starting
                        // sums.
                        RasterCounting::countAndCoverOn(
                            fastPath, d, bytes, bits, fast, cover, fastTargets, 2);
                        RasterCounting::countAndCoverPlain(d, bytes, bits, plain, cover, plainTargets, 2);
                    }
                    QCOMPARE(fast.ones, plain.ones);
                    QCOMPARE(fast.twos, plain.twos);
                    QCOMPARE(fast.threes, plain.threes);
                    QVERIFY(fastAcc == plainAcc);
                    QVERIFY(fastShared == plainShared);
                    if (cover < bytes)
                        QCOMPARE(fastAcc[size_t(cover)], quint16(7)); // nothing beyond the covered bytes
                }
    }

    void calcuInkCostChecksItsInput()
    {
        QPreviewPaintThread worker;
        uchar data[8] = { 0xFF, 0x0F, 0, 0, 0xE4, 0, 0, 0 };
        int undefined[3] = { -1, -1, -1 }, drops[3] = { 5, 7, 12 };
        LogCapture log;
        // Zero lines succeeds even with undefined drop sizes.
        QVERIFY(worker.calcuInkCost(data, 2, 0, 4, undefined, 1)); // no lines: nothing to do
        // One line with undefined drop sizes fails.
        QVERIFY(!worker.calcuInkCost(data, 2, 1, 4, undefined, 1));
        // A last argument of 3 is refused and logged as an invalid grey level.
        QVERIFY(!worker.calcuInkCost(data, 2, 1, 4, drops, 3));
        QVERIFY(log.messages(QStringLiteral("log"))
                    .contains(QStringLiteral("[UI]Error: grey level is invalid, 3")));
        QVERIFY(worker.calcuInkCost(data, 2, 1, 4, drops, 2));
        // 0xFF: four 3s; 0x0F: two 3s; 0xE4 = 11 10 01 00: one each of 3, 2, 1.
        QCOMPARE(worker.inkTotals()[0], quint64(6 * 12));
        // One field each of levels 3, 2 and 1 at drops 12, 7 and 5 gives 24.
        QCOMPARE(worker.inkTotals()[2], quint64(12 + 7 + 5));
    }

    // On its own thread, driven by queued requests: every request is
    // answered once, in order, with its own record.
    void answersEveryQueuedRequestOnce()
    {
        QThread thread;
        thread.setObjectName(QStringLiteral("preview"));
        // Raw pointer: once moved to the thread, the worker is deleted through deleteLater when
        // the thread finishes.
        auto *worker = new QPreviewPaintThread;
        worker->moveToThread(&thread);
        connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.start();
        QList<_PRNFILE_INFO *> answered;
        // With this as context the lambda runs on the test thread, so answered is only touched
        // here.
        connect(worker, &QPreviewPaintThread::signal_PreviewUpdateResult, this,
            [&](_PRNFILE_INFO *job) { answered << job; });
        const QString good = writeRaster(QStringLiteral("g.prn"), randomRaster(500, 50, 5, 2, 720, 600, 8));
        std::vector<std::unique_ptr<_PRNFILE_INFO>> jobs;
        for (int i = 0; i < 30; ++i) {
            // Every third request, starting with the first, names a file that does not exist.
            auto job = std::make_unique<_PRNFILE_INFO>(
                jobFor(i % 3 ? good : m_app->filePath(QStringLiteral("none"))));
            // Queued calls run on the worker's thread in the order they were posted.
            QMetaObject::invokeMethod(
                worker, "slot_updatePreviewInfo", Qt::QueuedConnection, Q_ARG(_PRNFILE_INFO *, job.get()));
            jobs.push_back(std::move(job));
        }
        // Waits until 30 answers arrive, then a little longer to catch any extra answer.
        QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 30, 20000);
        QTest::qWait(50);
        QCOMPARE(answered.size(), 30);
        for (int i = 0; i < 30; ++i)
            QCOMPARE(answered[i], jobs[size_t(i)].get());
        // A missing file is read as a 0 x 0 header, which fails the resolution check.
        QCOMPARE(jobs[0]->state, qint32(PRN_STATE_RESOLUTION_ERROR)); // missing file: 0 x 0 header
        QCOMPARE(jobs[1]->state, qint32(PRN_STATE_PREVIEW_READY));
        // The thread must stop and be waited for before the records and thread object are
        // destroyed.
        thread.quit();
        QVERIFY(thread.wait(5000));
    }
};

QTEST_GUILESS_MAIN(TestPreviewPaintThread)
#include "tst_previewpaintthread.moc"
