/*
 * Tests PrinterSettingStore, the reference-counted, per-printer-index store of the ini settings
 * file. It covers loading and its error codes, bounds on indexed getters and setters, setters that
 * rewrite only their own line, reloading for another printer model, and concurrent access. Each
 * test starts from an empty application folder, writes a settings file where printerIniFilePath
 * says the store will look, fetches the instance, and releases it back to zero. The next fetch
 * then reads the file again. Small text helpers edit one key line or drop one section of the
 * shipped file. An X-macro expansion of the store's own catalogue is compared with a key list kept
 * beside the tests.
 */
#include "GlobalTables.h"
#include "IniFile.h"
#include "PrinterSettingStore.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>
#include <set>
#include <thread>
#include <vector>

namespace {

// Printer model id that has a settings folder for these fixtures. Tests that change g_nPrinterId
// set it back to this value.
constexpr int kDefaultPrinterId = 110;

// Returns an empty array when the file cannot be opened, so a missing file compares equal to empty
// content.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the settings file shipped in the source tree for this printer index. The file name comes
// from g_strPrinterIniFile.
QByteArray shippedFile(int printerIndex)
{
    return readFile(
        QStringLiteral(KDVEXLOR_SOURCE_DIR "/data/ini/ZUVuvero/") + g_strPrinterIniFile[printerIndex]);
}

// Index of the line "key=..." (exact case) in section `section`, or -1.
int findKeyLine(const QList<QByteArray> &lines, const QByteArray &section, const QByteArray &key)
{
    // The header is matched exactly after trimming, so a section name that differs in case is not
    // found.
    const QByteArray header = '[' + section + ']';
    bool inSection = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        // Each header line switches the current section on or off. A key counts only while the
        // wanted section is open, and the first match wins.
        if (line.startsWith('['))
            inSection = line == header;
        else if (inSection && line.startsWith(key + '='))
            return i;
    }
    return -1;
}

// The file with the value of one key line replaced (or the line removed when
// `value` is null); fails the test when the line is not there.
QByteArray editKey(
    const QByteArray &content, const QByteArray &section, const QByteArray &key, const QByteArray &value)
{
    QList<QByteArray> lines = content.split('\n');
    const int at = findKeyLine(lines, section, key);
    // qFatal ends the whole test run, so a fixture that lacks the key cannot pass by accident.
    if (at < 0)
        qFatal("fixture has no key %s in [%s]", key.constData(), section.constData());
    // A null array removes the line, while an empty but non-null one writes "key=" with no value.
    if (value.isNull())
        lines.removeAt(at);
    else
        lines[at] = key + '=' + value;
    // Joining on '\n' restores the split exactly, so lines not edited stay byte for byte the same.
    return lines.join('\n');
}

// Removes a whole section (header to the next header).
QByteArray removeSection(const QByteArray &content, const QByteArray &section)
{
    QList<QByteArray> lines = content.split('\n');
    QList<QByteArray> kept;
    bool dropping = false;
    for (const QByteArray &line : lines) {
        // A header counts only when '[' is the first character. The dropped range runs from the
        // matching header, itself included, up to the next header.
        if (line.startsWith('['))
            dropping = line.trimmed() == '[' + section + ']';
        if (!dropping)
            kept.append(line);
    }
    return kept.join('\n');
}

// One section/key pair, compared as raw bytes in the order the keys are read.
struct CatalogueKey
{
    QByteArray section;
    QByteArray key;
};

// Every key of the shipped files in load order, as listed in the test data
// ("section key" a line), independently of the catalogue.
std::vector<CatalogueKey> listedKeys()
{
    std::vector<CatalogueKey> keys;
    // The list is kept apart from the store's catalogue, so a change to the catalogue shows up as
    // a mismatch instead of being checked against itself.
    QFile file(QStringLiteral(KDVEXLOR_TEST_DATA "/settings-keys.txt"));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the list of settings keys");
    for (const QByteArray &line : file.readAll().split('\n')) {
        // simplified() collapses runs of whitespace. Blank lines, lines of another word count and
        // lines starting with '#' are skipped.
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() == 2 && !line.startsWith('#'))
            keys.push_back({ words.at(0), words.at(1) });
    }
    return keys;
}

// Every key the store reads, expanded from the same catalogue the store uses,
// with the counts of the shipped machine for the variable-length sections.
std::vector<CatalogueKey> catalogueKeys(int layerCount, int resolutionCount)
{
    std::vector<CatalogueKey> keys;
    auto indexed = [](const char *name, int i) { return QByteArray(name) + QByteArray::number(i); };
// Each catalogue macro is defined here to push the keys the store would read, in the order the
// catalogue lists them.
#define KDV_T_KEY(section, key, name, type, access) keys.push_back({ #section, #key });
// An array expands to key0 up to key(count - 1) in one section.
#define KDV_T_ARRAY(section, key, name, count, type, access)                                                 \
    for (int i = 0; i < count; ++i)                                                                          \
        keys.push_back({ #section, indexed(#key, i) });
// A pair array interleaves its two key names per index: A0, B0, A1, B1, and so on.
#define KDV_T_ARRAY_PAIR(section, keyA, keyB, count, type)                                                   \
    for (int i = 0; i < count; ++i) {                                                                        \
        keys.push_back({ #section, indexed(#keyA, i) });                                                     \
        keys.push_back({ #section, indexed(#keyB, i) });                                                     \
    }
// A step calls the local lambda step_<name>, so each step the catalogue names needs a lambda
// defined below.
#define KDV_T_STEP(name) step_##name();
    // One section per DPI index, BidirReviseDpi<d>, holding one key per speed index, SpdRevise<s>.
    // DPI is the outer loop.
    auto step_BidirRevise = [&] {
        for (int d = 0; d < kBidirReviseDpiCount; ++d)
            for (int s = 0; s < kBidirReviseSpeedCount; ++s)
                keys.push_back({ indexed("BidirReviseDpi", d), indexed("SpdRevise", s) });
    };
    // One LayerSetting<i> section per layer, each with these 11 keys in this fixed order.
    auto step_LayerSettings = [&] {
        for (int i = 0; i < layerCount; ++i) {
            for (const char *k :
                { "curYinterleaveNum", "YContinueHead", "curLayerType", "layerYOffset", "subLayerNum",
                    "printColor", "nlayersource", "ndataSource", "columnNum", "EnableColumn", "nEnableLine" })
                keys.push_back({ indexed("LayerSetting", i), k });
        }
    };
    // One resolution<i> section per resolution, with XDPI before YDPI.
    auto step_Resolutions = [&] {
        for (int i = 0; i < resolutionCount; ++i) {
            keys.push_back({ indexed("resolution", i), "XDPI" });
            keys.push_back({ indexed("resolution", i), "YDPI" });
        }
    };
    KDV_SETTINGS_CATALOGUE(KDV_T_KEY, KDV_T_ARRAY, KDV_T_ARRAY_PAIR, KDV_T_STEP)
#undef KDV_T_KEY
#undef KDV_T_ARRAY
#undef KDV_T_ARRAY_PAIR
#undef KDV_T_STEP
    return keys;
}

} // namespace

class TestPrinterSettingStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shippedFileCarriesEveryKey_data();
    void shippedFileCarriesEveryKey();
    void failedFetch_data();
    void failedFetch();
    void referenceCounting();
    void valuesAsStored();
    void indexesOutsideTheArrays();
    void settersRewriteOnlyTheirLine();
    void setterWithoutFileLineChangesMemoryOnly();
    void roundTripOfEveryType();
    void reloadForAnotherModel();
    void readersNeverSeeHalfLoadedStore();

private:
    // Writes content where the store will look for this model and index, and returns the path.
    QString installFile(const QByteArray &content, int printerId = kDefaultPrinterId, int printerIndex = 0);

    QTemporaryDir m_appDir;
    // Text of the shipped printerH0.ini, read once and used as the valid base file for every test.
    QByteArray m_shipped;
};

void TestPrinterSettingStore::initTestCase()
{
    QVERIFY(m_appDir.isValid());
    // Set before any fetch, so each store the tests create resolves its files under the temporary
    // folder.
    qputenv("KDVEXLOR_APPDIR", m_appDir.path().toLocal8Bit());
    m_shipped = shippedFile(0);
    // An empty read means the source-tree fixture is missing, and every later comparison would be
    // meaningless.
    QVERIFY(!m_shipped.isEmpty());
}

void TestPrinterSettingStore::init()
{
    // Tests switch the model id, and a failed test may not reach the line that sets it back.
    g_nPrinterId = kDefaultPrinterId;
    // Removes the folder itself along with every installed file, so it is created again empty for
    // the next test.
    QDir(m_appDir.path()).removeRecursively();
    QDir().mkpath(m_appDir.path());
}

void TestPrinterSettingStore::cleanup()
{
    g_nPrinterId = kDefaultPrinterId;
}

QString TestPrinterSettingStore::installFile(const QByteArray &content, int printerId, int printerIndex)
{
    // An empty path means the model id has no settings folder. qFatal then stops the run before
    // any test relies on that file.
    const QString path = printerIniFilePath(printerId, printerIndex);
    if (path.isEmpty())
        qFatal("printer id %d has no settings folder", printerId);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A short write also counts as failure, so a half-written fixture is never used.
    if (!f.open(QIODevice::WriteOnly) || f.write(content) != content.size())
        qFatal("cannot install settings file");
    return path;
}

void TestPrinterSettingStore::shippedFileCarriesEveryKey_data()
{
    // Index 0 reads printerH0.ini and index 1 reads PrinterH1.ini, each fetched under the default
    // model id.
    QTest::addColumn<int>("printerIndex");
    QTest::newRow("printerH0.ini") << 0;
    QTest::newRow("PrinterH1.ini") << 1;
}

void TestPrinterSettingStore::shippedFileCarriesEveryKey()
{
    QFETCH(int, printerIndex);
    const QByteArray content = shippedFile(printerIndex);
    installFile(content, kDefaultPrinterId, printerIndex);

    int err = -1;
    PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, printerIndex);
    QVERIFY(store);
    QCOMPARE(err, 0);

    // Setters find their line with the exact case, so a load alone (which
    // ignores case) does not prove the file usable: every key of the list
    // written out beside the tests has its line in its section, with a
    // number, and the file has no key line besides.
    const QList<QByteArray> lines = content.split('\n');
    const std::vector<CatalogueKey> listed = listedKeys();
    QVERIFY(!listed.empty());
    for (const CatalogueKey &k : listed) {
        const int at = findKeyLine(lines, k.section, k.key);
        if (at < 0)
            QFAIL(qPrintable(QStringLiteral("[%1] %2 missing")
                                 .arg(QString::fromLatin1(k.section), QString::fromLatin1(k.key))));
        bool number = false;
        lines.at(at).mid(k.key.size() + 1).trimmed().toDouble(&number);
        QVERIFY2(number, lines.at(at).constData());
    }
    // Any non-empty line that is neither a ';' comment nor a header counts as a key line.
    const auto isKeyLine = [](const QByteArray &line) {
        const QByteArray text = line.trimmed();
        return !text.isEmpty() && !text.startsWith(';') && !text.startsWith('[');
    };
    // Each listed key was found above. Equal counts then also mean the file holds no key line
    // outside the list.
    QCOMPARE(size_t(std::count_if(lines.begin(), lines.end(), isKeyLine)), listed.size());

    // The store reads the same keys in the same order.
    const std::vector<CatalogueKey> read = catalogueKeys(store->get_layerNum(), store->get_cntofres());
    QCOMPARE(read.size(), listed.size());
    for (size_t i = 0; i < listed.size(); ++i)
        QCOMPARE(read[i].section + ' ' + read[i].key, listed[i].section + ' ' + listed[i].key);

    // The machine it describes.
    QCOMPARE(store->get_HeadCount(), 6); // what the board's row scan finds: one head per channel
    QCOMPARE(store->get_PieceOfHead(), 4);
    QCOMPARE(store->get_HeadRows(), 2);
    QCOMPARE(store->get_m_nColorNum(), 4);
    QCOMPARE(store->get_WhiteNum(), 1);
    QCOMPARE(store->get_VarnishNum(), 1);
    QCOMPARE(store->get_layerNum(), 2);
    QVERIFY(store->get_cntofres() >= 2);
    QCOMPARE(store->get_resolutionXDPI(0), 720);
    QCOMPARE(store->get_resolutionYDPI(0), 600);
    // Voltages are per piece, so HeadCount * PieceOfHead = 6 * 4 = 24 entries are checked against
    // the limits.
    for (int i = 0; i < store->get_HeadCount() * store->get_PieceOfHead(); ++i) {
        QVERIFY(store->get_cVoltage(i) >= store->get_MinVoltage()
            && store->get_cVoltage(i) <= store->get_MaxVoltage());
        QVERIFY(store->get_cVoltageBase(i) >= store->get_MinVoltageBase()
            && store->get_cVoltageBase(i) <= store->get_MaxVoltageBase());
    }
    for (int i = 0; i < store->get_HeadCount(); ++i) {
        QVERIFY(store->get_cTemperatureSet(i) >= store->get_MinTemperature()
            && store->get_cTemperatureSet(i) <= store->get_MaxTemperature());
    }
    QVERIFY(store->get_fPulsePerInchX() > 0 && store->get_fPulsePerInchY() > 0
        && store->get_fPulsePerInchZ() > 0);
    QVERIFY(store->get_MoveLength() > 0 && store->get_ZMoveLength() > 0);
    // release returns the number of references left, so 0 means the instance is gone and the next
    // fetch reloads.
    QCOMPARE(store->release(), 0);
}

// Each row: how the file is broken, and the error the first fetch reports.
// A failed fetch keeps nothing: the next one, with the file repaired, loads.
void TestPrinterSettingStore::failedFetch_data()
{
    QTest::addColumn<int>("printerId");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("error");

    const QByteArray &ok = m_shipped;
    // The rows show which breakages report 202 and which report 204. A missing folder or file
    // reports 204, and so does a key line with no '='.
    QTest::newRow("printer id 251") << 251 << ok << 202;
    QTest::newRow("printer id -1") << -1 << ok << 202;
    QTest::newRow("model without folder") << 20 << ok << 204;
    // A null array installs no file, so after init the file really is absent.
    QTest::newRow("missing file") << kDefaultPrinterId << QByteArray() << 204;
    // A non-null empty array writes a file of zero bytes, which fails with a different code from a
    // missing file.
    QTest::newRow("empty file") << kDefaultPrinterId << QByteArray("") << 202;
    // A line "nPass" with no '=' is put before the whole file.
    QTest::newRow("syntax error") << kDefaultPrinterId << QByteArray("[SFrequencySetting]\nnPass\n") + ok
                                  << 204;
    QTest::newRow("nJobID missing") << kDefaultPrinterId << editKey(ok, "SJobSetting", "nJobID", QByteArray())
                                    << 202;
    QTest::newRow("cVoltageBase63 missing")
        << kDefaultPrinterId << editKey(ok, "SRealTimeCurrentInfo", "cVoltageBase63", QByteArray()) << 202;
    // An integer key written as "1.0" is refused even though it is a number.
    QTest::newRow("integer written 1.0")
        << kDefaultPrinterId << editKey(ok, "SFrequencySetting", "nPass", "1.0") << 202;
    QTest::newRow("not a number") << kDefaultPrinterId << editKey(ok, "SZSetting", "fHeadToPaper", "thin")
                                  << 202;
    QTest::newRow("layer section missing") << kDefaultPrinterId << removeSection(ok, "LayerSetting1") << 202;
    // The resolution count is far above the number of resolution sections in the file.
    QTest::newRow("more resolutions than sections")
        << kDefaultPrinterId << editKey(ok, "ZR", "cntofres", "2000000000") << 202;
    QTest::newRow("negative layer count")
        << kDefaultPrinterId << editKey(ok, "SPrinterModeSetting", "layerNum", "-1") << 202;
}

void TestPrinterSettingStore::failedFetch()
{
    QFETCH(int, printerId);
    QFETCH(QByteArray, content);
    QFETCH(int, error);

    // Only rows with content install a file; the null row leaves the folder empty.
    if (!content.isNull())
        installFile(content);
    g_nPrinterId = printerId;
    int err = -1;
    // A failed fetch returns null and sets the code; no instance is left to release.
    QVERIFY(!PrinterSettingStore::getInstance(&err, 0));
    QCOMPARE(err, error);

    // Repairs the id and the file. The next fetch must load, which shows nothing from the failure
    // was kept.
    g_nPrinterId = kDefaultPrinterId;
    installFile(m_shipped);
    err = -1;
    PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
    QVERIFY(store);
    QCOMPARE(err, 0);
    // 4 is the shipped nPass, proving the repaired file was read.
    QCOMPARE(store->get_nPass(), 4);
    QCOMPARE(store->release(), 0);
}

void TestPrinterSettingStore::referenceCounting()
{
    const QString path = installFile(m_shipped);
    int err = -1;
    PrinterSettingStore *first = PrinterSettingStore::getInstance(&err, 0);
    QVERIFY(first);
    err = 12345; // a fetch that finds the instance leaves the error alone
    PrinterSettingStore *second = PrinterSettingStore::getInstance(&err, 0);
    // The second fetch returns the same object and adds a reference, so it must be released twice.
    QCOMPARE(second, first);
    QCOMPARE(err, 12345);

    // Printer 1 has an instance of its own, from its own file.
    installFile(editKey(shippedFile(1), "SFrequencySetting", "nPass", "8"), kDefaultPrinterId, 1);
    PrinterSettingStore *other = PrinterSettingStore::getInstance(&err, 1);
    QVERIFY(other && other != first);
    QCOMPARE(other->get_nPass(), 8);
    QCOMPARE(first->get_nPass(), 4);
    QCOMPARE(other->release(), 0);

    QVERIFY(!PrinterSettingStore::getInstance(&err, 2));
    // An index with no instance and no loadable file fails with 202.
    QCOMPARE(err, 202);

    // The first release leaves the reference from the second fetch. The second release destroys
    // the instance.
    QCOMPARE(first->release(), 1);
    QCOMPARE(first->release(), 0);

    // Destroyed: the next fetch reads the file anew.
    installFile(editKey(m_shipped, "SFrequencySetting", "nPass", "6"));
    PrinterSettingStore *again = PrinterSettingStore::getInstance(&err, 0);
    QVERIFY(again);
    QCOMPARE(again->get_nPass(), 6);
    QCOMPARE(again->release(), 0);
    // Releasing the last reference leaves the settings file on disk.
    QVERIFY(QFile::exists(path));
}

void TestPrinterSettingStore::valuesAsStored()
{
    QByteArray content = m_shipped;
    // A flag written as 2 loads as true.
    content = editKey(content, "SBaseSetting", "bFeatherMax", "2");
    content = editKey(content, "SBaseSetting", "bStepOnePixel", "2");
    content = editKey(content, "SBaseSetting", "bMirrorX", "256"); // low byte 0
    content = editKey(content, "SBaseSetting", "fPaperWidth", "5");
    content = editKey(content, "ZR", "VarnishNum", "2");
    content = editKey(content, "ZR", "WhiteNum", "1");
    content = editKey(content, "BidirReviseDpi2", "SpdRevise1", "77");
    content = editKey(content, "SExtensionSetting", "nCalibrationNum", "5");
    content = editKey(content, "SExtensionSetting", "LineWidth", "261"); // a byte: low byte 5
    // A byte field keeps the low 8 bits: 300 - 256 = 44.
    content = editKey(content, "LayerSetting0", "curYinterleaveNum", "300");
    content = editKey(content, "LayerSetting0", "layerYOffset", "0.125");
    // 16-bit and 32-bit layer fields keep the bits of a negative value: -1 becomes 0xFFFF, and -2
    // becomes 0xFFFFFFFE.
    content = editKey(content, "LayerSetting0", "nEnableLine", "-1");
    content = editKey(content, "LayerSetting0", "printColor", "-2");
    installFile(content);

    int err = -1;
    PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
    QVERIFY(store);
    QVERIFY(store->get_bFeatherMax());
    QVERIFY(store->get_bStepOnePixel());
    QVERIFY(!store->get_bMirrorX());
    QCOMPARE(store->get_fPaperWidth(), 5.0);
    QCOMPARE(store->get_VarnishNum(), 2);
    QCOMPARE(store->get_WhiteNum(), 1);
    QCOMPARE(store->get_BidirRevise(2, 1), 77);
    QCOMPARE(store->get_BidirRevise(1, 2), 1 * 1 + 4); // its neighbours keep their own keys
    QVERIFY(store->get_nCalibrationNum());
    QCOMPARE(store->get_LineWidth(), 5);
    const LayerSettingRecord layer = store->get_LayerSetting(0);
    QCOMPARE(int(layer.curYinterleaveNum), 44);
    QCOMPARE(layer.layerYOffset, 0.125f);
    QCOMPARE(int(layer.nEnableLine), 0xFFFF);
    QCOMPARE(layer.printColor, 0xFFFFFFFEu);
    // Layer 1 was not edited, so it keeps the shipped printColor of 16.
    QCOMPARE(store->get_LayerSetting(1).printColor, 16u);
    QCOMPARE(store->release(), 0);

    // No layers and no resolutions: nothing further to read.
    content = editKey(m_shipped, "SPrinterModeSetting", "layerNum", "0");
    content = editKey(content, "ZR", "cntofres", "0");
    for (const char *s : { "LayerSetting0", "LayerSetting1", "resolution0", "resolution1", "resolution2" })
        content = removeSection(content, s);
    installFile(content);
    store = PrinterSettingStore::getInstance(&err, 0);
    QVERIFY(store);
    QCOMPARE(err, 0);
    QCOMPARE(store->get_cntofres(), 0);
    // With no resolutions, even index 0 is out of range and returns -1.
    QCOMPARE(store->get_resolutionXDPI(0), -1);
    QCOMPARE(store->get_LayerSetting(0).printColor, 0u);
    QCOMPARE(store->release(), 0);
}

void TestPrinterSettingStore::indexesOutsideTheArrays()
{
    const QString path = installFile(m_shipped);
    int err = -1;
    PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
    QVERIFY(store);
    // The resolution count of the shipped file, used to probe the first index past the end.
    const int resolutions = store->get_cntofres();

    // Resolution getters return -1 for a bad index. The other indexed getters below return 0.
    QCOMPARE(store->get_resolutionXDPI(resolutions), -1);
    QCOMPARE(store->get_resolutionYDPI(-1), -1);
    QCOMPARE(store->get_resolutionYDPI(resolutions - 1), 1200);
    QCOMPARE(store->get_XLeftArray(64), 0);
    QCOMPARE(store->get_XRightArray(-1), 0);
    QCOMPARE(store->get_nPassStepArray(108), 0);
    // The shipped file holds 1024 / 108 in integer division, which is 9, in each pass-step slot.
    QCOMPARE(store->get_nPassStepArray(107), 1024 / 108);
    QCOMPARE(store->get_cTemperatureSet(20), 0.0);
    QCOMPARE(store->get_cVoltageBase(64), 0.0);
    QCOMPARE(store->get_ColorOfChannel(16), 0);
    QCOMPARE(store->get_ColorOfChannel(5), 6);
    QCOMPARE(store->get_BidirRevise(4, 0), 0);
    QCOMPARE(store->get_BidirRevise(0, -1), 0);
    QCOMPARE(store->get_LayerSetting(2).curLayerType, quint8(0));

    // Setters refuse bad indexes by returning false, and write neither memory nor the file.
    QVERIFY(!store->set_XLeftArray(64, 1));
    QVERIFY(!store->set_nVerticalArray(-1, 1));
    QVERIFY(!store->set_cVoltage(64, 20.0));
    QVERIFY(!store->set_BidirRevise(0, 4, 1));
    LayerSettingRecord record = store->get_LayerSetting(1);
    QVERIFY(!store->set_LayerSetting(2, record));
    // A layer count raised through its setter does not make room by itself.
    QVERIFY(store->set_layerNum(3));
    QVERIFY(!store->set_LayerSetting(2, record));
    QVERIFY(store->set_layerNum(2));
    // The file matches the shipped text again: the refused setters wrote nothing, and the layer
    // count went to 3 and back to the shipped 2.
    QCOMPARE(readFile(path), m_shipped);
    QCOMPARE(store->release(), 0);
}

void TestPrinterSettingStore::settersRewriteOnlyTheirLine()
{
    const QString path = installFile(m_shipped);
    int err = -1;
    PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
    QVERIFY(store);

    QVERIFY(store->set_fStripeWidth(3.75));
    // A double is written with four decimals, and only its own line changes.
    QCOMPARE(readFile(path), editKey(m_shipped, "SColorBarSetting", "fStripeWidth", "3.7500"));

    // bReversePrint exists in two sections. Each setter and getter is bound to its own section.
    QVERIFY(store->set_SJobSetting_bReversePrint(true));
    QByteArray expected = editKey(m_shipped, "SColorBarSetting", "fStripeWidth", "3.7500");
    expected = editKey(expected, "SJobSetting", "bReversePrint", "1");
    QCOMPARE(readFile(path), expected);
    QVERIFY(store->get_SJobSetting_bReversePrint());
    QVERIFY(!store->get_SBaseSetting_bReversePrint());

    QVERIFY(store->set_SBaseSetting_bReversePrint(true));
    expected = editKey(expected, "SBaseSetting", "bReversePrint", "1");
    QCOMPARE(readFile(path), expected);
    QCOMPARE(store->release(), 0);
}

void TestPrinterSettingStore::setterWithoutFileLineChangesMemoryOnly()
{
    // Reading ignores case, writing does not: a hand-edited "NSPEED" loads but
    // is not found by the setter.
    QByteArray content = m_shipped;
    // Only the key's case changes. The load ignores case, so the value still loads as 1.
    content.replace("\nnSpeed=1\n", "\nNSPEED=1\n");
    const QString path = installFile(content);
    int err = -1;
    PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
    QVERIFY(store);
    // The setter returns true and changes memory, yet the file is not changed.
    QVERIFY(store->set_nSpeed(3));
    QCOMPARE(store->get_nSpeed(), 3);
    QCOMPARE(readFile(path), content);

    // Every match in a comment: the write fails, memory still changes.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The real nXMoveSpeed line is removed, and a commented-out copy is placed just after the
    // section header.
    f.write(editKey(content, "SMoveSetting", "nXMoveSpeed", QByteArray())
                .replace("[SMoveSetting]\n", "[SMoveSetting]\n;nXMoveSpeed=3\n"));
    f.close();
    const QByteArray commented = readFile(path);
    // The setter reports failure because no line could be rewritten, but memory already holds 5.
    QVERIFY(!store->set_nXMoveSpeed(5));
    QCOMPARE(store->get_nXMoveSpeed(), 5);
    QCOMPARE(readFile(path), commented);
    QCOMPARE(store->release(), 0);

    // After a restart the file's value is back.
    installFile(content);
    store = PrinterSettingStore::getInstance(&err, 0);
    QVERIFY(store);
    QCOMPARE(store->get_nSpeed(), 1);
    QCOMPARE(store->release(), 0);
}

void TestPrinterSettingStore::roundTripOfEveryType()
{
    const QString path = installFile(m_shipped);
    int err = -1;
    PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
    QVERIFY(store);

    QVERIFY(store->set_nPass(6));
    QVERIFY(store->set_bMirrorX(true));
    QVERIFY(store->set_fPaperWidth(50.125));
    QVERIFY(store->set_nCalibrationNum(1));
    QVERIFY(store->set_LineWidth(200));
    QVERIFY(store->set_autodeleteprn(1));
    // autodeleteprnRef points at the stored value itself, so it shows the setter's value right
    // away.
    QCOMPARE(*store->autodeleteprnRef(), 1);
    QVERIFY(store->set_nPassStepArray(5, 99));
    QVERIFY(store->set_XRightArray(63, -3));
    QVERIFY(store->set_cVoltageBase(10, 21.5));
    QVERIFY(store->set_cTemperatureSet(19, 45.25));
    QVERIFY(store->set_BidirRevise(3, 3, -5));
    LayerSettingRecord layer = store->get_LayerSetting(1);
    layer.layerYOffset = 0.25f;
    layer.nEnableLine = 0xFFFF;
    layer.columnNum = 2;
    QVERIFY(store->set_LayerSetting(1, layer));
    // These two setters change memory only; the expected file text below has no line for them.
    QVERIFY(store->set_CalibrationPrintType(2));
    QVERIFY(store->set_RuntimeFlag(true));
    // Releasing to zero makes the next fetch reload from the rewritten file.
    QCOMPARE(store->release(), 0);

    QByteArray expected = m_shipped;
    expected = editKey(expected, "SFrequencySetting", "nPass", "6");
    expected = editKey(expected, "SBaseSetting", "bMirrorX", "1");
    // A double is written with four decimals, as "50.1250".
    expected = editKey(expected, "SBaseSetting", "fPaperWidth", "50.1250");
    expected = editKey(expected, "SExtensionSetting", "nCalibrationNum", "1");
    expected = editKey(expected, "SExtensionSetting", "LineWidth", "200");
    expected = editKey(expected, "ZR", "autodeleteprn", "1");
    expected = editKey(expected, "SCalibrationSetting", "nPassStepArray5", "99");
    expected = editKey(expected, "SCalibrationHorizonSetting", "XRightArray63", "-3");
    expected = editKey(expected, "SRealTimeCurrentInfo", "cVoltageBase10", "21.5000");
    expected = editKey(expected, "SRealTimeCurrentInfo", "cTemperatureSet19", "45.2500");
    expected = editKey(expected, "BidirReviseDpi3", "SpdRevise3", "-5");
    expected = editKey(expected, "LayerSetting1", "layerYOffset", "0.2500");
    // The 16-bit value 0xFFFF is written to the file as -1.
    expected = editKey(expected, "LayerSetting1", "nEnableLine", "-1");
    expected = editKey(expected, "LayerSetting1", "columnNum", "2");
    QCOMPARE(readFile(path), expected);

    store = PrinterSettingStore::getInstance(&err, 0);
    QVERIFY(store);
    QCOMPARE(store->get_nPass(), 6);
    QVERIFY(store->get_bMirrorX());
    QCOMPARE(store->get_fPaperWidth(), 50.125);
    QVERIFY(store->get_nCalibrationNum());
    QCOMPARE(store->get_LineWidth(), 200);
    QCOMPARE(*store->autodeleteprnRef(), 1);
    QCOMPARE(store->get_nPassStepArray(5), 99);
    QCOMPARE(store->get_XRightArray(63), -3);
    QCOMPARE(store->get_cVoltageBase(10), 21.5);
    QCOMPARE(store->get_cTemperatureSet(19), 45.25);
    QCOMPARE(store->get_BidirRevise(3, 3), -5);
    const LayerSettingRecord reread = store->get_LayerSetting(1);
    QCOMPARE(reread.layerYOffset, 0.25f);
    QCOMPARE(int(reread.nEnableLine), 0xFFFF);
    QCOMPARE(int(reread.columnNum), 2);
    // printColor was not edited, so set_LayerSetting left the shipped 16 in place.
    QCOMPARE(reread.printColor, 16u);
    // Memory-only values start afresh with a new instance.
    QCOMPARE(store->get_CalibrationPrintType(), 0);
    QVERIFY(!store->get_RuntimeFlag());
    QCOMPARE(store->release(), 0);
}

void TestPrinterSettingStore::reloadForAnotherModel()
{
    installFile(m_shipped);
    // Model 102 gets its own file with nPass 2, so a reload to that model shows in nPass.
    installFile(editKey(m_shipped, "SFrequencySetting", "nPass", "2"), 102);

    int err = -1;
    // Without an instance it fetches like getInstance, reference included.
    PrinterSettingStore *store = PrinterSettingStore::getInstanceForModel(&err, 0);
    QVERIFY(store);
    QCOMPARE(err, 0);
    QCOMPARE(store->get_nPass(), 4);

    // Same model: nothing is reloaded, no reference added.
    installFile(editKey(m_shipped, "SFrequencySetting", "nPass", "9"));
    err = 777;
    QCOMPARE(PrinterSettingStore::getInstanceForModel(&err, 0), store);
    // A call that reloads nothing leaves the error argument alone.
    QCOMPARE(err, 777);
    QCOMPARE(store->get_nPass(), 4);

    // A different model reloads the same instance in place, with no new reference.
    g_nPrinterId = 102;
    QCOMPARE(PrinterSettingStore::getInstanceForModel(&err, 0), store);
    QCOMPARE(store->get_nPass(), 2);

    // A model whose file is missing: the instance stays, emptied, without a file.
    g_nPrinterId = 103;
    err = 0;
    QCOMPARE(PrinterSettingStore::getInstanceForModel(&err, 0), store);
    QCOMPARE(err, 204);
    // The instance stays and is returned even though the reload failed.
    QCOMPARE(store->get_nPass(), 0);
    QCOMPARE(store->get_cntofres(), 0);
    QCOMPARE(store->get_XLeftArray(0), 0);
    // The setter fails because there is no file line to rewrite, but the value is kept in memory.
    QVERIFY(!store->set_nPass(3));
    QCOMPARE(store->get_nPass(), 3);

    g_nPrinterId = 251;
    QCOMPARE(PrinterSettingStore::getInstanceForModel(&err, 0), store);
    QCOMPARE(err, 202);
    // A bad model id also leaves the instance empty and reports 202.
    QCOMPARE(store->get_nPass(), 0);

    // The next call tries again.
    g_nPrinterId = kDefaultPrinterId;
    err = 0;
    QCOMPARE(PrinterSettingStore::getInstanceForModel(&err, 0), store);
    QCOMPARE(err, 0);
    // 9 is the value written for model 110 before the failed reloads.
    QCOMPARE(store->get_nPass(), 9);
    QVERIFY(store->set_nPass(5));
    QCOMPARE(store->release(), 0);

    // A failed reload empties the printer index it reports; the last release
    // must still clear printer 1's own table entry and leave printer 0's.
    installFile(shippedFile(1), kDefaultPrinterId, 1);
    PrinterSettingStore *first = PrinterSettingStore::getInstance(&err, 0);
    PrinterSettingStore *second = PrinterSettingStore::getInstance(&err, 1);
    QVERIFY(first && second);
    g_nPrinterId = 103;
    // The failed reload empties printer 1's instance.
    QCOMPARE(PrinterSettingStore::getInstanceForModel(&err, 1), second);
    QCOMPARE(err, 204);
    // Printer 1 held one reference, so this release destroys it.
    QCOMPARE(second->release(), 0);
    g_nPrinterId = kDefaultPrinterId;
    // The fetch adds a reference to printer 0's instance, and the release takes it back off,
    // leaving the original one.
    QCOMPARE(PrinterSettingStore::getInstance(&err, 0), first);
    QCOMPARE(first->release(), 1);
    err = -1;
    // Printer 1 is fetched anew from its own file. This shows its slot was cleared and printer 0's
    // was left alone.
    second = PrinterSettingStore::getInstance(&err, 1);
    QVERIFY(second);
    QCOMPARE(err, 0);
    QCOMPARE(second->get_nPass(), 4);
    QCOMPARE(second->release(), 0);
    QCOMPARE(first->release(), 0);
}

// Readers on several threads while writers store values and one thread keeps
// reloading the store for two models with the same settings: a reader must
// only ever see whole, loaded values.
void TestPrinterSettingStore::readersNeverSeeHalfLoadedStore()
{
    installFile(m_shipped);
    // Both models get identical files, so every reload restores the same values and readers may
    // expect fixed numbers.
    installFile(m_shipped, 102);
    int err = -1;
    PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
    QVERIFY(store);

    std::atomic<bool> done { false };
    std::atomic<int> badReads { 0 };
    std::atomic<int> failedWrites { 0 };
    std::vector<std::thread> threads;
    for (int r = 0; r < 4; ++r) {
        threads.emplace_back([&] {
            while (!done.load()) {
                // 0.5 is the value in the file, and 1.25 and 2.5 are the writers' values. Any
                // other value means a read saw partial data.
                const double origin = store->get_fXOrigin();
                // Expected values from the shipped file. Reloads may reset them at any moment but
                // must never expose zeros or mixed values.
                const bool ok = store->get_nPass() == 4 && store->get_resolutionXDPI(2) == 720
                    && store->get_nPassStepArray(3) == 256 && store->get_cVoltage(15) == 22.0
                    && store->get_LayerSetting(1).printColor == 16u
                    && (origin == 0.5 || origin == 1.25 || origin == 2.5);
                if (!ok)
                    ++badReads;
            }
        });
    }
    for (int w = 0; w < 2; ++w) {
        // Each writer sets a different fXOrigin and writes its own index into XLeftArray.
        threads.emplace_back([&, w] {
            for (int i = 0; i < 20; ++i) {
                if (!store->set_fXOrigin(w == 0 ? 1.25 : 2.5) || !store->set_XLeftArray(i, w))
                    ++failedWrites;
            }
        });
    }
    std::thread reloader([&] {
        for (int i = 0; i < 40; ++i) {
            // Odd rounds switch to the default model and even rounds to 102, so every round is a
            // real reload.
            g_nPrinterId = (i % 2) ? kDefaultPrinterId : 102;
            int reloadErr = 0;
            // Every reload must return the same instance and report no error; any other result
            // counts as a bad read.
            if (PrinterSettingStore::getInstanceForModel(&reloadErr, 0) != store || reloadErr != 0)
                ++badReads;
        }
        g_nPrinterId = kDefaultPrinterId;
    });
    // Readers are stopped only after the reloader and writers have finished, so they run across
    // every reload and write.
    reloader.join();
    for (size_t i = 4; i < threads.size(); ++i)
        threads[i].join();
    done = true;
    for (size_t i = 0; i < 4; ++i)
        threads[i].join();

    QCOMPARE(badReads.load(), 0);
    QCOMPARE(failedWrites.load(), 0);
    QCOMPARE(store->release(), 0);
    // Both files are still whole settings files.
    for (int id : { kDefaultPrinterId, 102 }) {
        // Concurrent rewrites must not have left either file truncated or unparsable.
        IniFile ini(printerIniFilePath(id, 0));
        QVERIFY(ini.load());
    }
}

QTEST_GUILESS_MAIN(TestPrinterSettingStore)
#include "tst_printersettingstore.moc"
