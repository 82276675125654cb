/*
 * Checks that RasterFileWriter writes files whose header words and length follow the plane-row
 * size rule, and that its test pattern gives each plane its own band of pixels. It also checks
 * that unprintableReason refuses plane counts, bit depths and resolutions outside the accepted
 * sets with a message naming them, that those resolutions match the shipped printer settings, and
 * that heightForSize returns the smallest height whose file reaches a target size. Each slot fills
 * in only the RasterFormat fields it tests.
 */
#include "RasterFileWriter.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

class TestRasterFileWriter : public QObject
{
    Q_OBJECT
private slots:
    void fileMatchesHeaderAndSizeRule_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("planes");
        QTest::addColumn<int>("bpp");
        QTest::newRow("4 planes 1 bit") << 100 << 70 << 4 << 1;
        // At 2 bits, 37 pixels are 74 bits, which round up to 10 bytes per plane row, so the body
        // is 5 × 33 × 10 = 1650 bytes.
        QTest::newRow("5 planes 2 bit, odd width") << 37 << 33 << 5 << 2;
        QTest::newRow("8 planes 1 bit") << 64 << 1 << 8 << 1;
        // A height of 0 leaves only the 84-byte header, with no body.
        QTest::newRow("no lines") << 16 << 0 << 4 << 1;
    }
    void fileMatchesHeaderAndSizeRule()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, planes);
        QFETCH(int, bpp);
        RasterFormat format;
        format.width = width;
        format.height = height;
        format.planes = planes;
        format.bitsPerPixel = bpp;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.prn"));
        QVERIFY(RasterFileWriter::write(path, format));

        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Reads the i-th little-endian 32-bit header word; words 2 to 5 hold width, height, planes
        // and bits per pixel.
        const auto word = [&](int i) { return qFromLittleEndian<qint32>(bytes.constData() + 4 * i); };
        QCOMPARE(word(2), width);
        QCOMPARE(word(3), height);
        QCOMPARE(word(4), planes);
        QCOMPARE(word(5), bpp);
        // Rows round up to whole bytes: 100 pixels at 1 bit gives (100 + 7) >> 3 = 13 bytes.
        const qint64 bytesPerRow = (qint64(bpp) * width + 7) >> 3;
        // For the first row this is 84 + 4 × 70 × 13 = 3724 bytes.
        QCOMPARE(qint64(bytes.size()), 84 + qint64(planes) * height * bytesPerRow);
        // fileSize() must predict the same length as the file actually written.
        QCOMPARE(qint64(bytes.size()), format.fileSize());
    }

    void patternPutsEachPlaneInItsOwnBand()
    {
        RasterFormat format;
        format.width = 256;
        format.planes = 4;
        format.bitsPerPixel = 2;
        // Plane 1 owns pixels 64..127; on line 0 its first square (64..95) is on.
        const QByteArray row = RasterFileWriter::planeRow(format, 1, 0);
        // 256 pixels at 2 bits are 512 bits, or 64 bytes, with 4 pixels in each byte.
        QCOMPARE(row.size(), 64);
        QCOMPARE(quint8(row[15]), quint8(0x00)); // pixels 60..63 belong to plane 0
        QCOMPARE(quint8(row[16]), quint8(0xFF)); // pixels 64..67, two bits each
        QCOMPARE(quint8(row[24]), quint8(0x00)); // pixels 96..99: next square is off
        QCOMPARE(RasterFileWriter::planeRow(format, 1, 32)[24], char(0xFF)); // and on 32 lines later
    }

    // What the program does not print is refused with what it accepts.
    void unprintableFormatsAreRefused_data()
    {
        QTest::addColumn<int>("planes");
        QTest::addColumn<int>("bpp");
        QTest::addColumn<int>("xDpi");
        QTest::addColumn<int>("yDpi");
        QTest::addColumn<QString>("refusal"); // empty: printed
        // These three rows are exactly the three accepted resolutions, so each one must give an
        // empty refusal.
        QTest::newRow("4 planes 720x600") << 4 << 1 << 720 << 600 << QString();
        QTest::newRow("5 planes 2 bits 360x600") << 5 << 2 << 360 << 600 << QString();
        QTest::newRow("8 planes 720x1200") << 8 << 1 << 720 << 1200 << QString();
        QTest::newRow("3 planes") << 3 << 1 << 720 << 600
                                  << QStringLiteral("3 colour planes are not printed; accepted: 4, 5 or 8");
        QTest::newRow("6 planes") << 6 << 1 << 720 << 600
                                  << QStringLiteral("6 colour planes are not printed; accepted: 4, 5 or 8");
        QTest::newRow("4 bits") << 4 << 4 << 720 << 600
                                << QStringLiteral("4 bits per pixel are not printed; accepted: 1 or 2");
        QTest::newRow("600x600")
            << 4 << 1 << 600 << 600
            << QStringLiteral(
                   "600x600 dpi is not offered by the printer; accepted: 720x600, 360x600 or 720x1200");
        // The pair is matched in order, so 600x720 is refused even though 720x600 is accepted.
        QTest::newRow("swapped 600x720")
            << 4 << 1 << 600 << 720
            << QStringLiteral(
                   "600x720 dpi is not offered by the printer; accepted: 720x600, 360x600 or 720x1200");
    }

    void unprintableFormatsAreRefused()
    {
        QFETCH(int, planes);
        QFETCH(int, bpp);
        QFETCH(int, xDpi);
        QFETCH(int, yDpi);
        QFETCH(QString, refusal);
        RasterFormat format;
        format.planes = planes;
        format.bitsPerPixel = bpp;
        format.xDpi = xDpi;
        format.yDpi = yDpi;
        QCOMPARE(RasterFileWriter::unprintableReason(format), refusal);
    }

    // The resolutions accepted are the ones the shipped printer's settings offer.
    void acceptedResolutionsAreTheShippedOnes()
    {
        // The path is put together at compile time from the source-directory macro, so the test
        // reads the settings file from the source tree, not from an installed copy.
        QSettings ini(
            QStringLiteral(KDVEXLOR_SOURCE_DIR "/data/ini/ZUVuvero/printerH0.ini"), QSettings::IniFormat);
        QStringList offered;
        // Counts groups resolution0, resolution1 and so on until the first missing index, so a gap
        // in the numbering ends the list.
        for (int i = 0; ini.childGroups().contains(QStringLiteral("resolution%1").arg(i)); ++i)
            offered << QStringLiteral("%1x%2").arg(
                ini.value(QStringLiteral("resolution%1/XDPI").arg(i)).toString(),
                ini.value(QStringLiteral("resolution%1/YDPI").arg(i)).toString());
        // At least two entries are needed for the comma list plus the final "or".
        QVERIFY(offered.size() > 1);
        // For example, 720x600, 360x600 and 720x1200 join to "720x600, 360x600 or 720x1200".
        const QString last = offered.takeLast();
        QCOMPARE(RasterFileWriter::acceptedResolutions(),
            offered.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last);
    }

    void heightForSizeReachesTheRequestedSize()
    {
        RasterFormat format;
        format.width = 1000;
        format.planes = 5;
        // 85 is one byte past the header, so at least one line is needed; 3 << 30 is past the
        // range of a 32-bit int.
        for (const qint64 target : { qint64(85), qint64(65536) * 2 + 1, qint64(3) << 30 }) {
            format.height = RasterFileWriter::heightForSize(format, target);
            QVERIFY(format.fileSize() >= target);
            // One line fewer must fall short of the target, which shows that the returned height
            // is the smallest that reaches it.
            --format.height;
            QVERIFY(format.fileSize() < target);
        }
    }
};

QTEST_GUILESS_MAIN(TestRasterFileWriter)
#include "tst_rasterfilewriter.moc"
