/*
 * Tests how PrinterSettingBlocks turns the values of a PrinterSettingStore into the fixed-layout
 * byte blocks sent to the driver, and how RealTimeHeadBuffer reads and writes its per-head fields.
 * Each check fills a block with a marker byte first, runs fillPrinterSetting, and then compares
 * little-endian bytes at given offsets. This shows both what was written and which bytes were left
 * alone. One store instance is loaded in initTestCase from a copy of the shipped ini under a
 * temporary application folder. Every test shares and changes that instance, so a test that alters
 * a count must set it back.
 */
#include "PrinterSettingBlocks.h"
#include "PrinterSettingStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

namespace {

// Marker value for bytes the code under test must not write. It only needs to differ from every
// value the tests expect there.
constexpr unsigned char kUntouched = 0xEE;

// Returns a block with every byte set to the marker, so any byte that is later not the marker was
// written by the fill.
SPrinterSetting untouchedBlock()
{
    SPrinterSetting block;
    block.bytes.fill(kUntouched);
    return block;
}

// Copies length bytes from data + offset for comparison. The caller must keep offset + length
// inside the block.
QByteArray bytesAt(const unsigned char *data, int offset, int length)
{
    return QByteArray(reinterpret_cast<const char *>(data) + offset, length);
}

// Encodes v as four little-endian bytes, the order the expected block fields use. For example, -77
// becomes B3 FF FF FF.
QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// Reinterprets the float's bits as a 32-bit integer and encodes them little-endian, matching how a
// float field sits in the block.
QByteArray leFloat(float f)
{
    quint32 bits;
    std::memcpy(&bits, &f, 4);
    return le32(qint32(bits));
}

// Checks the half-open byte range [from, to), so to == from always passes.
bool allUntouched(const SPrinterSetting &block, int from, int to)
{
    return std::all_of(block.bytes.begin() + from, block.bytes.begin() + to,
        [](unsigned char b) { return b == kUntouched; });
}

} // namespace

class TestPrinterSettingBlocks : public QObject
{
    Q_OBJECT
private:
    // Holds the copied ini for the whole run. The store reads its path through KDVEXLOR_APPDIR, so
    // this folder must outlive the store.
    QTemporaryDir m_appDir;
    // The one instance shared by every test. It is released only in cleanupTestCase, so changes
    // made by one test stay visible to later ones.
    PrinterSettingStore *m_store = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY(m_appDir.isValid());
        // The store looks for the file under ini/ZUVuvero in the application folder, so the folder
        // must exist before the copy.
        QVERIFY(QDir(m_appDir.path()).mkpath(QStringLiteral("ini/ZUVuvero")));
        const QString target = m_appDir.filePath(QStringLiteral("ini/ZUVuvero/printerH0.ini"));
        QVERIFY(QFile::copy(QStringLiteral(KDVEXLOR_SOURCE_DIR "/data/ini/ZUVuvero/printerH0.ini"), target));
        // The copy from the source tree may be read-only; the setters below rewrite the file, so
        // it is made writable for the owner.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        // The variable must be set before getInstance, which is the first point where the store
        // resolves its file path.
        qputenv("KDVEXLOR_APPDIR", m_appDir.path().toUtf8());
        int err = -1;
        m_store = PrinterSettingStore::getInstance(&err, 0);
        QVERIFY2(m_store, qPrintable(QString::number(err)));

        // Recognisable calibration tables, shared by the cases below. Values
        // beyond a byte must keep their low byte.
        for (int i = 0; i < 64; ++i) {
            // Each index gets a distinct value (i + 1, 100 + i, -i), so a byte read back shows
            // which table and which index it came from.
            QVERIFY(m_store->set_XLeftArray(i, i + 1));
            QVERIFY(m_store->set_XRightArray(i, 100 + i));
            QVERIFY(m_store->set_nVerticalArray(i, -i));
        }
        // Index 3 of the left table and index 5 of the right table hold values that do not fit a
        // byte. The record checks expect 0xFF and 0xFE there.
        QVERIFY(m_store->set_XLeftArray(3, 0x1FF));
        QVERIFY(m_store->set_XRightArray(5, -2));
        // Fills all 108 pass-step slots with 7000 + index, so slot k of the block must hold 7000 +
        // k.
        for (int i = 0; i < 108; ++i)
            QVERIFY(m_store->set_nPassStepArray(i, 7000 + i));
    }

    void cleanupTestCase()
    {
        if (m_store)
            m_store->release();
    }

    // Each row maps a current DPI/speed index to the record the fill must write. The row names
    // give the (dpi, speed) pair, and the record is 4 * dpi + speed: index 3 gives (1,0), which is
    // record 4. Indexes 7 and -1 fall back to (0,0).
    void currentDpiAndSpeedWritesOnlyItsRecord_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("record");
        QTest::newRow("0 -> (0,0)") << 0 << 0;
        QTest::newRow("1 -> (0,1)") << 1 << 1;
        QTest::newRow("2 -> (0,2)") << 2 << 2;
        QTest::newRow("3 -> (1,0)") << 3 << 4;
        QTest::newRow("4 -> (1,1) at 1376") << 4 << 5;
        QTest::newRow("5 -> (1,2)") << 5 << 6;
        QTest::newRow("7 -> (0,0)") << 7 << 0;
        QTest::newRow("-1 -> (0,0)") << -1 << 0;
    }

    void currentDpiAndSpeedWritesOnlyItsRecord()
    {
        QFETCH(int, current);
        QFETCH(int, record);
        // dpiAndSpeed gives the pair whose bidirectional correction is set next, so the -12345
        // marker lands in the record under test.
        const auto sel = PrinterSettingBlocks::dpiAndSpeed(current);
        QVERIFY(m_store->set_CurrentDpiAndSpeed(current));
        QVERIFY(m_store->set_BidirRevise(sel.dpi, sel.speed, -12345));

        SPrinterSetting block = untouchedBlock();
        PrinterSettingBlocks::fillPrinterSetting(block, *m_store);

        // Each record is 132 bytes from 716. For index 4 the record is 5, so 716 + 5 * 132 = 1376,
        // which is what the row name claims.
        const int offset = 716 + 132 * record;
        if (current == 4)
            QCOMPARE(offset, 1376);
        // The record starts with the 64 left entries, one byte each: entry 0 holds 0 + 1 = 1, and
        // entry 3 holds the low byte of 0x1FF.
        QCOMPARE(int(block.bytes[offset + 0]), 1);
        QCOMPARE(int(block.bytes[offset + 3]), 0xFF);
        QCOMPARE(int(block.bytes[offset + 63]), 64);
        // Right entries start 64 bytes in. Entry 5 holds -2 truncated to one byte.
        QCOMPARE(int(block.bytes[offset + 64]), 100);
        QCOMPARE(int(block.bytes[offset + 64 + 5]), 0xFE);
        QCOMPARE(bytesAt(block.data(), offset + 128, 4), le32(-12345));
        // Only the selected record may change. The area holds 16 records, up to 716 + 132 * 16.
        QVERIFY2(allUntouched(block, 716, offset), "records before the selected one are kept");
        QVERIFY2(
            allUntouched(block, offset + 132, 716 + 132 * 16), "records after the selected one are kept");
    }

    void passStepGoesToItsOwnSlot_data()
    {
        QTest::addColumn<int>("pass");
        // The slot offset is 20 + 4 * (pass - 1), so pass 108 lands at 448. A pass of 0, 109 or
        // more writes no slot.
        QTest::addColumn<int>("offset"); // -1: no entry is written
        QTest::newRow("1") << 1 << 20;
        QTest::newRow("2 at 24") << 2 << 24;
        QTest::newRow("108") << 108 << 448;
        QTest::newRow("0 has no slot") << 0 << -1;
        QTest::newRow("109 has no slot") << 109 << -1;
        QTest::newRow("huge has no slot") << 100000 << -1;
    }

    void passStepGoesToItsOwnSlot()
    {
        QFETCH(int, pass);
        QFETCH(int, offset);
        QVERIFY(m_store->set_nStepPerHead(4321));
        QVERIFY(m_store->set_nPass(pass));

        SPrinterSetting block = untouchedBlock();
        PrinterSettingBlocks::fillPrinterSetting(block, *m_store);

        QCOMPARE(bytesAt(block.data(), 16, 4), le32(4321));
        // Walks all 108 slots, from 20 to 452. Only the slot for the current pass holds a value,
        // taken from pass-step index pass - 1; every other slot keeps the marker.
        for (int at = 20; at < 452; at += 4) {
            if (at == offset)
                QCOMPARE(bytesAt(block.data(), at, 4), le32(7000 + pass - 1));
            else
                QVERIFY2(allUntouched(block, at, at + 4), qPrintable(QStringLiteral("offset %1").arg(at)));
        }
        // The vertical table follows the slots, as 64 four-byte entries from 452 holding the -i
        // values seeded earlier.
        for (int i = 0; i < 64; ++i)
            QCOMPARE(bytesAt(block.data(), 452 + 4 * i, 4), le32(-i));
        // The pass count is also sent as a single byte, so large values keep only their low 8
        // bits.
        QCOMPARE(int(block.bytes[2889]), pass & 0xFF);
    }

    void layerAreaIsRebuiltOnEveryFill()
    {
        // Each field gets a distinct value, and the multi-byte fields use distinct bytes, so the
        // byte order in the record can be read off.
        LayerSettingRecord layer;
        layer.curYinterleaveNum = 1;
        layer.YContinueHead = 2;
        layer.curLayerType = 3;
        layer.layerYOffset = 1.5f;
        layer.subLayerNum = 0x0405;
        layer.printColor = 0x0A0B0C0D;
        layer.nlayersource = 0x0607;
        layer.ndataSource = 8;
        layer.columnNum = 9;
        layer.EnableColumn = 10;
        layer.nEnableLine = 0x0B0C;
        // The store must already have room for layer 1; set_LayerSetting refuses indexes beyond
        // the current layer count.
        QVERIFY(m_store->get_layerNum() >= 2);
        QVERIFY(m_store->set_LayerSetting(1, layer));
        QVERIFY(m_store->set_nEnablelayer(0x55));
        QVERIFY(m_store->set_baseLayerIndex(1));

        SPrinterSetting block = untouchedBlock();
        PrinterSettingBlocks::fillPrinterSetting(block, *m_store);
        QCOMPARE(int(block.bytes[3988]), m_store->get_layerNum());
        QCOMPARE(int(block.bytes[3989]), 1);
        // Layer records are 60 bytes from 3992, so layer 1 starts at 4052. Byte 3988 holds the
        // layer count and 3989 the base layer index.
        const int second = 3992 + 60;
        QCOMPARE(bytesAt(block.data(), second, 4), QByteArray::fromHex("01020300"));
        QCOMPARE(bytesAt(block.data(), second + 4, 4), leFloat(1.5f));
        QCOMPARE(bytesAt(block.data(), second + 8, 8), QByteArray::fromHex("050400000d0c0b0a"));
        QCOMPARE(bytesAt(block.data(), second + 16, 28), QByteArray(28, '\0'));
        QCOMPARE(
            bytesAt(block.data(), second + 44, 16), QByteArray::fromHex("070608000000000000000000090a0c0b"));
        // The area has room for four records, up to 4232. Records past the layer count are written
        // as zeros, not left untouched.
        QCOMPARE(bytesAt(block.data(), 3992 + 120, 120), QByteArray(120, '\0'));
        QCOMPARE(bytesAt(block.data(), 4232, 4), le32(0x55));

        // With no layers the whole record area is zero, even where an
        // earlier fill had written records, and nEnablelayer is still sent.
        QVERIFY(m_store->set_layerNum(0));
        // Refills the same block that already holds the layer records, to show the area is cleared
        // rather than kept.
        PrinterSettingBlocks::fillPrinterSetting(block, *m_store);
        QCOMPARE(int(block.bytes[3988]), 0);
        QCOMPARE(bytesAt(block.data(), 3992, 4232 - 3992), QByteArray(4232 - 3992, '\0'));
        QCOMPARE(bytesAt(block.data(), 4232, 4), le32(0x55));
        // Everything after nEnablelayer up to the end of the block is left alone.
        QVERIFY(allUntouched(block, 4236, kDriverPrinterSettingSize));
        // Restores the count so later tests still see two layers.
        QVERIFY(m_store->set_layerNum(2));
    }

    void measureSpeedZIsTruncatedTowardZero_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<int>("sent");
        // The value is truncated toward zero and kept to 16 bits: 65537 becomes 1, and -1.5
        // becomes -1, which is sent as 0xFFFF.
        QTest::newRow("3.9") << 3.9 << 3;
        QTest::newRow("0.99") << 0.99 << 0;
        QTest::newRow("65535.7") << 65535.7 << 65535;
        QTest::newRow("65537 keeps low bits") << 65537.0 << 1;
        QTest::newRow("-1.5 truncates to -1") << -1.5 << 0xFFFF;
    }

    void measureSpeedZIsTruncatedTowardZero()
    {
        QFETCH(double, speed);
        QFETCH(int, sent);
        QVERIFY(m_store->set_fMeasureSpeedZ(speed));
        SPrinterSetting block = untouchedBlock();
        PrinterSettingBlocks::fillPrinterSetting(block, *m_store);
        QCOMPARE(bytesAt(block.data(), 3976, 2), le16(quint16(sent)));
        // The two bytes after the 16-bit field up to 3984 are not written.
        QVERIFY(allUntouched(block, 3978, 3984));
    }

    void narrowingIsDefinedForEveryValue()
    {
        using namespace PrinterSettingBlocks;
        // lowByte and low16 keep the low bits for any int, negatives included: -1 gives 0xFF, and
        // INT_MIN gives 0 for the low 16 bits.
        QCOMPARE(int(lowByte(0x1FF)), 0xFF);
        QCOMPARE(int(lowByte(-1)), 0xFF);
        QCOMPARE(int(low16(0x12345)), 0x2345);
        QCOMPARE(int(low16(std::numeric_limits<int>::min())), 0);
        QCOMPARE(toFloat(2.5), 2.5f);
        // Doubles beyond the float range become signed infinity and NaN stays NaN, with no
        // undefined conversion.
        QCOMPARE(toFloat(1e300), std::numeric_limits<float>::infinity());
        QCOMPARE(toFloat(-1e300), -std::numeric_limits<float>::infinity());
        QVERIFY(std::isnan(toFloat(std::numeric_limits<double>::quiet_NaN())));
        QCOMPARE(int(truncatedU16(std::numeric_limits<double>::quiet_NaN())), 0);
        // Far outside any integer range the speed saturates to a multiple of
        // 65536 and is sent as 0, never as whatever an undefined conversion gives.
        QCOMPARE(int(truncatedU16(1e300)), 0);
        QCOMPARE(int(truncatedU16(-std::numeric_limits<double>::infinity())), 0);
    }

    void eachSubBlockLandsAtItsOffset()
    {
        // One setter call, and the bytes it must produce at one offset.
        struct Case
        {
            const char *key;
            std::function<bool(PrinterSettingStore &)> set;
            int offset;
            QByteArray expected;
        };
        // Values are chosen so truncation shows: 0x12345 becomes 0x2345, 0x1FE becomes FE, 0x10005
        // becomes 5, 258 becomes 2, and a calibration count of 5 is sent as the flag 1.
        const QList<Case> cases {
            { "nStepPerHead", [](PrinterSettingStore &s) { return s.set_nStepPerHead(-77); }, 16, le32(-77) },
            { "nVerticalArray63", [](PrinterSettingStore &s) { return s.set_nVerticalArray(63, 99); }, 704,
                le32(99) },
            { "nSprayFireInterval", [](PrinterSettingStore &s) { return s.set_nSprayFireInterval(1000); },
                2856, le32(1000) },
            { "bSprayWhileIdle", [](PrinterSettingStore &s) { return s.set_bSprayWhileIdle(true); }, 2868,
                QByteArray(1, '\1') },
            { "nPauseTimeAfterCleaning",
                [](PrinterSettingStore &s) { return s.set_nPauseTimeAfterCleaning(0x12345); }, 2872,
                le16(0x2345) },
            { "nZMoveSpeed", [](PrinterSettingStore &s) { return s.set_nZMoveSpeed(0x1FE); }, 2878,
                QByteArray(1, '\xFE') },
            { "nResolutionY", [](PrinterSettingStore &s) { return s.set_nResolutionY(1200); }, 2884,
                le32(1200) },
            { "fXOrigin", [](PrinterSettingStore &s) { return s.set_fXOrigin(2.5); }, 2900, leFloat(2.5f) },
            { "fStepTime", [](PrinterSettingStore &s) { return s.set_fStepTime(0.1); }, 2936, leFloat(0.1f) },
            { "nSpotColor2Mask", [](PrinterSettingStore &s) { return s.set_nSpotColor2Mask(0x10005); }, 2994,
                le16(5) },
            { "StripePosition", [](PrinterSettingStore &s) { return s.set_StripePosition(-3); }, 2980,
                le32(-3) },
            { "SBaseSetting bReversePrint",
                [](PrinterSettingStore &s) { return s.set_SBaseSetting_bReversePrint(true); }, 3018,
                QByteArray(1, '\1') },
            { "multipleInk", [](PrinterSettingStore &s) { return s.set_multipleInk(258); }, 3019,
                QByteArray(1, '\2') },
            { "FlatSpaceY", [](PrinterSettingStore &s) { return s.set_FlatSpaceY(7.25); }, 3084,
                leFloat(7.25f) },
            // A line width above 1 reaches the driver whole, not as a flag.
            { "LineWidth", [](PrinterSettingStore &s) { return s.set_LineWidth(200); }, 3090,
                QByteArray(1, '\xC8') },
            { "ManualSprayTime", [](PrinterSettingStore &s) { return s.set_ManualSprayTime(300); }, 3094,
                le16(300) },
            { "nCalibrationNum", [](PrinterSettingStore &s) { return s.set_nCalibrationNum(5); }, 3276,
                QByteArray(1, '\1') },
            { "iLeftRightMask", [](PrinterSettingStore &s) { return s.set_iLeftRightMask(3); }, 3940,
                le32(3) },
            { "fMesureCoor", [](PrinterSettingStore &s) { return s.set_fMesureCoor(12.75); }, 3984,
                leFloat(12.75f) },
            { "nEnablelayer", [](PrinterSettingStore &s) { return s.set_nEnablelayer(9); }, 4232, le32(9) },
        };
        // The setters change the shared store for good. Each case fills a fresh marker block, so
        // only its own bytes are checked.
        for (const Case &c : cases) {
            QVERIFY2(c.set(*m_store), c.key);
            SPrinterSetting block = untouchedBlock();
            PrinterSettingBlocks::fillPrinterSetting(block, *m_store);
            QVERIFY2(bytesAt(block.data(), c.offset, c.expected.size()) == c.expected, c.key);
        }

        // Bytes the program never writes keep what the library last left there.
        SPrinterSetting block = untouchedBlock();
        PrinterSettingBlocks::fillPrinterSetting(block, *m_store);
        // Half-open ranges that no field covers. Together with the case table they mark the block
        // layout the fill must keep.
        const QList<QPair<int, int>> gaps { { 0, 16 }, { 708, 716 }, { 2828, 2844 }, { 2860, 2868 },
            { 2874, 2876 }, { 2890, 2892 }, { 2961, 2964 }, { 2985, 2988 }, { 3008, 3012 }, { 3020, 3084 },
            { 3088, 3090 }, { 3096, 3206 }, { 3207, 3251 }, { 3252, 3257 }, { 3259, 3273 }, { 3274, 3276 },
            { 3278, 3928 }, { 3944, 3956 }, { 3978, 3984 }, { 4236, 4252 } };
        for (const auto &gap : gaps)
            QVERIFY2(allUntouched(block, gap.first, gap.second),
                qPrintable(QStringLiteral("%1..%2").arg(gap.first).arg(gap.second)));
        // ... except the reserved words the block always sends as zero.
        QCOMPARE(bytesAt(block.data(), 3000, 8), QByteArray(8, '\0'));
        QCOMPARE(bytesAt(block.data(), 3012, 4), QByteArray(4, '\0'));
    }

    void jobAndServiceBlocks()
    {
        // The job block is built from the store each call. The expected bytes put Yorg's low byte
        // at byte 1, with the rest of the first 12 bytes zero.
        QVERIFY(m_store->set_Yorg(0x1234));
        const SJobSetting job = PrinterSettingBlocks::makeJobSetting(*m_store);
        QCOMPARE(bytesAt(job.data(), 0, 12), QByteArray::fromHex("003400000000000000000000"));

        QVERIFY(m_store->set_unColorMask(0xF));
        QVERIFY(m_store->set_unPassMask(-1));
        QVERIFY(m_store->set_nCalibrationHeadIndex(2));
        const SSeviceSetting service = PrinterSettingBlocks::makeServiceSetting(*m_store);
        // The service block starts with three 32-bit words in this order: colour mask, pass mask
        // and calibration head index.
        QCOMPARE(bytesAt(service.data(), 0, 12), le32(0xF) + le32(-1) + le32(2));
    }

    void realTimeBufferFieldsAndBounds()
    {
        // Each of the 16 heads has a 364-byte record. The set point is at 60, piece voltages at
        // 156 + 4 * piece, and the name at 348. Base voltages for head 0 are at 220 + 4 * index.
        RealTimeHeadBuffer buffer;
        buffer.setSetPoint(2, 41.5f);
        buffer.setVoltage(15, 3, 19.25f);
        buffer.setBaseVoltage(0, 15, 7.0f);
        QCOMPARE(bytesAt(buffer.data(), 2 * 364 + 60, 4), leFloat(41.5f));
        QCOMPARE(bytesAt(buffer.data(), 15 * 364 + 156 + 12, 4), leFloat(19.25f));
        QCOMPARE(bytesAt(buffer.data(), 220 + 60, 4), leFloat(7.0f));
        QCOMPARE(buffer.setPoint(2), 41.5f);
        QCOMPARE(buffer.voltage(15, 3), 19.25f);

        // Indexes outside the buffer neither read nor write anything.
        const auto before
            = QByteArray(reinterpret_cast<const char *>(buffer.data()), kDriverRealTimeBufferSize);
        buffer.setSetPoint(16, 1.0f);
        buffer.setSetPoint(-1, 1.0f);
        buffer.setVoltage(0, 16, 1.0f);
        buffer.setBaseVoltage(0, -1, 1.0f);
        QCOMPARE(
            QByteArray(reinterpret_cast<const char *>(buffer.data()), kDriverRealTimeBufferSize), before);
        // Reads with a bad index return zero or an empty value instead of touching memory.
        QCOMPARE(buffer.temperature(16), 0.0f);
        QCOMPARE(buffer.pieces(-1), 0);

        // A name fills at most its 16 bytes, even without a terminating NUL.
        std::memcpy(buffer.data() + 364 + 348, "KM1024i-HEAD-001XYZ", 16);
        QCOMPARE(buffer.name(1), QStringLiteral("KM1024i-HEAD-001"));
        // A NUL inside the 16 bytes ends the name there.
        std::memcpy(buffer.data() + 348, "C1\0junk", 7);
        QCOMPARE(buffer.name(0), QStringLiteral("C1"));
        QCOMPARE(buffer.name(16), QString());
    }
};

QTEST_GUILESS_MAIN(TestPrinterSettingBlocks)
#include "tst_printersettingblocks.moc"
