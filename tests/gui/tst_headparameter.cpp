/*
 * Exercises QHeadparameter_Konica over a temporary application directory holding a settings file,
 * with head records supplied by a scripted driver library loaded through QLibrary. Each test first
 * scripts the records with playRecords. makePage then rewrites chosen settings and builds and
 * initializes the page, which sizes its temperature and voltage tables from those records. Tests
 * then read cells and labels, click buttons and capture signal_maintainRequest, pass answer blocks
 * to MaintainResponse, or set cell data as an editor would and compare the settings file. The
 * driver's exports are resolved once in initTestCase and must be in place before any playRecords,
 * masks or failMask call.
 */
#include "PrinterSettingBlocks.h"
#include "PrinterVocabulary.h"
#include "QErrorString.h"
#include "QHeadparameter_Konica.h"
#include "TransParam.h"
#include "support/TestAppDir.h"

#include <QHeaderView>
#include <QLibrary>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

// The print-head page over a real settings file, with head records played
// back by a scripted driver library: how it builds its tables, the requests
// its buttons send, how it shows the answers and what cell edits store.
class TestHeadparameter : public QObject
{
    Q_OBJECT

    struct Head
    {
        // Copied into the record's name field, cut to kNameSize bytes.
        QByteArray name;
        // The temperature and the four adjust and base voltages are written at their record
        // offsets as little-endian floats.
        float temperature = 0;
        float adjust[4] = {};
        float base[4] = {};
    };

    struct Fixture
    {
        // Declared before page, so the page is destroyed first and never outlives the directory
        // whose settings it uses.
        TestAppDir appDir;
        std::unique_ptr<QHeadparameter_Konica> page;
        // Stays -1 only if Initialize never ran; makePage returns null before that point when
        // setup fails.
        int initResult = -1;
    };

    using SetRecords = void (*)(const unsigned char *, int, int);
    using Masks = int (*)(int *, int);
    using FailMask = void (*)(int);

    QLibrary m_driver { QStringLiteral(KDV_SCRIPTED_DRIVER) };
    SetRecords m_setRecords = nullptr;
    Masks m_masks = nullptr;
    FailMask m_failMask = nullptr;

    // qToLittleEndian fixes the byte order whatever the host, matching what the page reads from
    // the buffer.
    static void putFloat(QByteArray &bytes, int offset, float value)
    {
        qToLittleEndian(value, bytes.data() + offset);
    }

    // The driver reports these records, with `count` as its record count.
    void playRecords(const QList<Head> &heads, int count, int result = 1)
    {
        // The whole driver buffer starts zeroed, and record h begins at h × kRecordSize, so record
        // 2 starts at 2 × kRecordSize.
        QByteArray bytes(kDriverRealTimeBufferSize, '\0');
        for (int h = 0; h < heads.size(); ++h) {
            const int at = h * RealTimeHeadBuffer::kRecordSize;
            const Head &head = heads.at(h);
            // Fields the page does not read are not zero on a real board.
            memset(bytes.data() + at, 'Z', RealTimeHeadBuffer::kPiecesOffset);
            putFloat(bytes, at + RealTimeHeadBuffer::kTemperatureOffset, head.temperature);
            for (int p = 0; p < 4; ++p) {
                putFloat(bytes, at + RealTimeHeadBuffer::kVoltageOffset + 4 * p, head.adjust[p]);
                putFloat(bytes, at + RealTimeHeadBuffer::kBaseVoltageOffset + 4 * p, head.base[p]);
            }
            // At most kNameSize bytes are copied and no terminator is added, so a name that fills
            // the field runs straight into the next record's bytes.
            memcpy(bytes.data() + at + RealTimeHeadBuffer::kNameOffset, head.name.constData(),
                size_t(qMin(head.name.size(), RealTimeHeadBuffer::kNameSize)));
        }
        // The count is passed apart from heads.size(), so a test can report more, fewer or
        // negative records than it filled; result is the driver's return code.
        m_setRecords(reinterpret_cast<const unsigned char *>(bytes.constData()), count, result);
    }

    QList<int> masks() const
    {
        int values[8] = {};
        // The driver reports how many read masks it recorded; that many entries become the list.
        const int n = m_masks(values, 8);
        return QList<int>(values, values + n);
    }

    // The two heads use distinct values, so a swapped column or piece shows; 35.04 displays as
    // "35.0" and 41.26 as "41.3".
    static QList<Head> twoHeads()
    {
        Head a { "KM1024-A", 35.04f, { 21.0f, 21.5f, 22.0f, 22.5f }, { 18.0f, 18.5f, 19.0f, 19.5f } };
        Head b { "KM1024-B", 41.26f, { 23.0f, 23.5f, 24.0f, 24.5f }, { 20.0f, 20.5f, 21.0f, 21.5f } };
        return { a, b };
    }

    // A page over the shipped settings (bounds: temperature 25..55, adjust
    // voltage 15..30, base voltage 15..30) with some keys rewritten first.
    static std::unique_ptr<Fixture> makePage(const QList<QPair<QString, QString>> &settings = {})
    {
        auto fixture = std::make_unique<Fixture>();
        // Returns null rather than failing here, so the caller's QVERIFY reports the failure.
        if (!fixture->appDir.isValid())
            return nullptr;
        for (const auto &setting : settings) {
            // PieceOfHead goes under ZR, m_nColorNum under SBoardSetting, and every other key
            // under SRealTimeCurrentInfo.
            const QString section = setting.first == QLatin1String("PieceOfHead") ? QStringLiteral("ZR")
                : setting.first == QLatin1String("m_nColorNum") ? QStringLiteral("SBoardSetting")
                                                                : QStringLiteral("SRealTimeCurrentInfo");
            if (!fixture->appDir.setSetting(section, setting.first, setting.second))
                return nullptr;
        }
        // Settings are rewritten before the page exists, so Initialize reads the rewritten values.
        fixture->page = std::make_unique<QHeadparameter_Konica>();
        fixture->initResult = fixture->page->Initialize();
        return fixture;
    }

    static QString cell(const QTableWidget *table, int row, int column)
    {
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    // Types into a cell as the table's editor does when the operator commits.
    static void type(QTableWidget *table, int row, int column, const QString &text)
    {
        // Going through the model with EditRole takes the same path as a committed editor, so
        // whatever reacts to item changes runs.
        table->model()->setData(table->model()->index(row, column), text, Qt::EditRole);
    }

    static _stuTransParam *doubles(const QVector<double> &values)
    {
        // The caller owns the returned block and releases it with freeTransParam.
        _stuTransParam *block = allocTransParam(TRANSPARAM_DOUBLE, values.size());
        for (int i = 0; i < values.size(); ++i)
            transParamDoubles(block)[i] = values.at(i);
        return block;
    }

    static QString errorText(int code)
    {
        // Expected texts come from the same shared QErrorString the page uses; the instance is
        // released after each lookup.
        QErrorString *texts = QErrorString::getInstance();
        const QString text = texts->GetErrorString(code);
        texts->release();
        return text;
    }

private slots:
    void initTestCase()
    {
        // Set before any page is built, naming the same library this test loads.
        qputenv("KDVEXLOR_DRIVER", KDV_SCRIPTED_DRIVER);
        QVERIFY2(m_driver.load(), qPrintable(m_driver.errorString()));
        m_setRecords = reinterpret_cast<SetRecords>(m_driver.resolve("ScriptedHeadDriver_setRecords"));
        m_masks = reinterpret_cast<Masks>(m_driver.resolve("ScriptedHeadDriver_masks"));
        m_failMask = reinterpret_cast<FailMask>(m_driver.resolve("ScriptedHeadDriver_failMask"));
        // All three exports must resolve, because later tests call them without checking.
        QVERIFY(m_setRecords && m_masks && m_failMask);
    }

    void tablesHaveOneColumnPerRecord()
    {
        QList<Head> heads = twoHeads();
        // A name that fills its 16 bytes has no NUL: the next record's bytes must not show.
        heads.insert(1, Head { "ABCDEFGHIJKLMNOPQRS", 30.0f, {}, {} });
        playRecords(heads, 3);
        // Head 1's stored set point becomes 45.25, so its Set cell shows "45.3" while head 0 keeps
        // "40.0".
        auto fixture = makePage({ { QStringLiteral("cTemperatureSet1"), QStringLiteral("45.25") } });
        QVERIFY(fixture);
        QCOMPARE(fixture->initResult, 0);
        // One read each, for set points and for both voltage kinds.
        QCOMPARE(masks(), (QList<int> { 32, 12 }));
        // The column count follows the reported record count, 3 here.
        QCOMPARE(fixture->page->headColumnCount(), 3);

        const QStringList headers { QStringLiteral("0(KM1024-A)"), QStringLiteral("1(ABCDEFGHIJKLMNOP)"),
            QStringLiteral("2(KM1024-B)") };
        const auto &ui = fixture->page->form();
        for (QTableWidget *table : { ui.q_tableTemperature, ui.q_tableVoltage }) {
            QCOMPARE(table->columnCount(), 3);
            QHeaderView *header = table->horizontalHeader();
            for (int c = 0; c < 3; ++c) {
                QCOMPARE(table->horizontalHeaderItem(c)->text(), headers.at(c));
                // 65 pixels, or as wide as the head's name needs.
                QCOMPARE(table->columnWidth(c), std::max(65, header->sectionSizeHint(c)));
                QVERIFY(table->columnWidth(c) > header->fontMetrics().horizontalAdvance(headers.at(c)));
            }
            QCOMPARE(header->sectionResizeMode(0), QHeaderView::ResizeToContents);
            QCOMPARE(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
        }
        // The row-label columns get fixed minimum widths: 98 for temperature, 60 for voltage.
        QCOMPARE(ui.q_tableTemperature->verticalHeader()->minimumWidth(), 98);
        QCOMPARE(ui.q_tableVoltage->verticalHeader()->minimumWidth(), 60);

        QTableWidget *temperature = ui.q_tableTemperature;
        QCOMPARE(temperature->rowCount(), 2);
        QCOMPARE(temperature->verticalHeaderItem(0)->text(), QStringLiteral("Read"));
        QCOMPARE(temperature->verticalHeaderItem(1)->text(), QStringLiteral("Set"));
        // The Read row shows readings to one decimal and is not editable; the Set row shows stored
        // set points and is editable.
        QCOMPARE(cell(temperature, 0, 0), QStringLiteral("35.0"));
        QCOMPARE(cell(temperature, 0, 2), QStringLiteral("41.3"));
        QVERIFY(!(temperature->item(0, 0)->flags() & Qt::ItemIsEditable));
        QCOMPARE(cell(temperature, 1, 0), QStringLiteral("40.0"));
        QCOMPARE(cell(temperature, 1, 1), QStringLiteral("45.3"));
        QVERIFY(temperature->item(1, 1)->flags() & Qt::ItemIsEditable);

        QTableWidget *voltage = ui.q_tableVoltage;
        QCOMPARE(voltage->rowCount(), 8);
        QCOMPARE(voltage->verticalHeaderItem(0)->text(), QStringLiteral("Adjust Voltage"));
        QCOMPARE(voltage->verticalHeaderItem(4)->text(), QStringLiteral("Base Voltage"));
        // Only rows 0 and 4 carry labels, one above each group of four pieces.
        QCOMPARE(voltage->verticalHeaderItem(5)->text(), QString());
        // Column 2 is head B: adjust voltages 23.0 to 24.5 in rows 0–3, base voltages 20.0 to 21.5
        // in rows 4–7.
        const QStringList column1 { QStringLiteral("23.0"), QStringLiteral("23.5"), QStringLiteral("24.0"),
            QStringLiteral("24.5"), QStringLiteral("20.0"), QStringLiteral("20.5"), QStringLiteral("21.0"),
            QStringLiteral("21.5") };
        for (int r = 0; r < 8; ++r) {
            QCOMPARE(cell(voltage, r, 2), column1.at(r));
            QVERIFY(voltage->item(r, 2)->flags() & Qt::ItemIsEditable);
        }
    }

    void unusableReadingsShowDashes()
    {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        // NaN, both infinities, 1e30 and 3e9 must all show as "--", while a usable neighbour such
        // as 22.0 still shows normally.
        QList<Head> heads { Head { "a", nan, { inf, 22.0f, 22.0f, 22.0f }, { 1e30f, 20.0f, 20.0f, 20.0f } },
            Head { "b", -inf, {}, {} }, Head { "c", 3.0e9f, {}, {} } };
        playRecords(heads, 3);
        auto fixture = makePage();
        QVERIFY(fixture);
        const auto &ui = fixture->page->form();
        for (int c = 0; c < 3; ++c)
            QCOMPARE(cell(ui.q_tableTemperature, 0, c), QStringLiteral("--"));
        QCOMPARE(cell(ui.q_tableVoltage, 0, 0), QStringLiteral("--"));
        QCOMPARE(cell(ui.q_tableVoltage, 4, 0), QStringLiteral("--"));
        QCOMPARE(cell(ui.q_tableVoltage, 1, 0), QStringLiteral("22.0"));
    }

    void tablesStayEmptyWhenTheyCannotBeBuilt_data()
    {
        QTest::addColumn<int>("driverResult");
        QTest::addColumn<int>("reportedCount");
        QTest::addColumn<QString>("colours");
        QTest::addColumn<int>("buildResult");
        QTest::addColumn<int>("columns");
        // A failing driver gives 200 and no columns, nine colours gives 202, eight still builds. A
        // count of 40 is capped at 16 columns, and -3 gives none.
        QTest::newRow("head data fails") << 0 << 2 << "4" << 200 << 0;
        QTest::newRow("nine colours") << 1 << 2 << "9" << 202 << 0;
        QTest::newRow("eight colours") << 1 << 2 << "8" << 0 << 2;
        // A count beyond the buffer's sixteen records, or below zero.
        QTest::newRow("count 40") << 1 << 40 << "4" << 0 << 16;
        QTest::newRow("count -3") << 1 << -3 << "4" << 0 << 0;
    }

    void tablesStayEmptyWhenTheyCannotBeBuilt()
    {
        QFETCH(int, driverResult);
        QFETCH(int, reportedCount);
        QFETCH(QString, colours);
        QFETCH(int, buildResult);
        QFETCH(int, columns);

        playRecords(twoHeads(), reportedCount, driverResult);
        auto fixture = makePage({ { QStringLiteral("m_nColorNum"), colours } });
        QVERIFY(fixture);
        // Initialize returns 0 regardless; InitTemperatureTable and InitVoltageTable are called
        // again to get the build code.
        QCOMPARE(fixture->initResult, 0); // the page starts whatever its tables
        QCOMPARE(fixture->page->form().q_tableTemperature->columnCount(), columns);
        QCOMPARE(fixture->page->form().q_tableVoltage->columnCount(), columns);
        QCOMPARE(fixture->page->InitTemperatureTable(), buildResult);
        QCOMPARE(fixture->page->InitVoltageTable(), buildResult);

        // Still usable: the buttons send their requests.
        QSignalSpy requests(fixture->page.get(), &QHeadparameter_Konica::signal_maintainRequest);
        QTest::mouseClick(fixture->page->form().q_btnReadTemp, Qt::LeftButton);
        QCOMPARE(requests.size(), 1);
        // The block travels with the signal and this test frees it.
        freeTransParam(requests.at(0).at(1).value<_stuTransParam *>());
    }

    void setPointsStayEditableWhenOnlyTheVoltageReadFails()
    {
        playRecords(twoHeads(), 2);
        // Fails the read made with mask 12, so the voltage table stays empty while the temperature
        // table builds and set-point edits still store.
        m_failMask(12);
        auto fixture = makePage();
        QVERIFY(fixture);
        const auto &ui = fixture->page->form();
        QCOMPARE(ui.q_tableTemperature->columnCount(), 2);
        QCOMPARE(ui.q_tableVoltage->columnCount(), 0);
        type(ui.q_tableTemperature, 1, 1, QStringLiteral("44"));
        // "44" is shown as "44.0" and stored under head 1's key, cTemperatureSet1.
        QCOMPARE(cell(ui.q_tableTemperature, 1, 1), QStringLiteral("44.0"));
        QCOMPARE(fixture->appDir
                     .setting(QStringLiteral("SRealTimeCurrentInfo"), QStringLiteral("cTemperatureSet1"))
                     .toDouble(),
            44.0);
    }

    void buttonsSendTheirCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("temperatureLabel");
        QTest::addColumn<QString>("text");
        // HeadCount 6 and PieceOfHead 4 in the shipped settings.
        QTest::newRow("read temperature") << "q_btnReadTemp" << 25 << 6 << true << "Reading temperature...";
        QTest::newRow("write temperature") << "q_btnWriteTemp" << 26 << 6 << true << "Writing temperature...";
        QTest::newRow("read voltage")
            << "q_btnReadVoltage" << 33 << 24 << false << "Reading Voltage offset...";
        QTest::newRow("write voltage")
            << "q_btnWriteVoltage" << 34 << 6 << false << "Writing Voltage adjust value...";
    }

    void buttonsSendTheirCommands()
    {
        QFETCH(QString, button);
        QFETCH(int, command);
        QFETCH(int, count);
        QFETCH(bool, temperatureLabel);
        QFETCH(QString, text);

        playRecords(twoHeads(), 2);
        auto fixture = makePage();
        QVERIFY(fixture);
        QSignalSpy requests(fixture->page.get(), &QHeadparameter_Konica::signal_maintainRequest);
        QTest::mouseClick(fixture->page->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).toInt(), command);
        auto *block = requests.at(0).at(1).value<_stuTransParam *>();
        QCOMPARE(block->nKind, int(TRANSPARAM_DOUBLE));
        QCOMPARE(block->nCount, count);
        QCOMPARE(block->nResult, 0);
        for (int i = 0; i < count; ++i)
            QCOMPARE(transParamDoubles(block)[i], 0.0);
        freeTransParam(block);
        const auto &ui = fixture->page->form();
        QCOMPARE((temperatureLabel ? ui.q_lbTemperature : ui.q_lbVoltage)->text(), text);
        QVERIFY((temperatureLabel ? ui.q_lbVoltage : ui.q_lbTemperature)->text().isEmpty());
    }

    void temperatureAnswers_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QString>("status");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const QString good = QStringLiteral("Temperature reading is successfully.");
        const QString abnormal = QStringLiteral("some heads temperature is abnormal!");
        const QString shortAnswer
            = QStringLiteral("Temperature reading is failed! --return Value is abnormal!");
        const QString was = QStringLiteral("was");

        // Bounds 25..55 are inclusive. Any value outside them, or NaN, shows "--" and turns the
        // status to abnormal, even when later values are good.
        QTest::newRow("in bounds") << 0 << 0 << QVector<double> { 35.04, 40.0, 41.26 }
                                   << QStringList { "35.0", "40.0", "41.3" } << good;
        QTest::newRow("bounds inclusive") << 0 << 0 << QVector<double> { 25.0, 55.0, 40.0 }
                                          << QStringList { "25.0", "55.0", "40.0" } << good;
        QTest::newRow("one out, later good") << 0 << 0 << QVector<double> { 55.01, 40.0, 40.0 }
                                             << QStringList { "--", "40.0", "40.0" } << abnormal;
        QTest::newRow("below and not a number") << 0 << 0 << QVector<double> { 24.99, nan, 30.0 }
                                                << QStringList { "--", "--", "30.0" } << abnormal;
        // With fewer values than columns, the cells without a value keep "was", and the status
        // reports an abnormal return value.
        QTest::newRow("fewer values than columns")
            << 0 << 0 << QVector<double> { 30.0, 31.0 } << QStringList { "30.0", "31.0", was } << shortAnswer;
        QTest::newRow("out of bounds, then too few")
            << 0 << 0 << QVector<double> { 60.0 } << QStringList { "--", was, was } << shortAnswer;
        // An int32 block writes no cell even with three values.
        QTest::newRow("integers, not doubles")
            << 0 << 1 << QVector<double> { 30.0, 31.0, 32.0 } << QStringList { was, was, was } << shortAnswer;
        // A nonzero result writes no cell; the status is the failure prefix followed by the error
        // text for that code, or "unknown error code" for 110 and 4020.
        QTest::newRow("code 7") << 7 << 0 << QVector<double> { 30.0, 31.0, 32.0 }
                                << QStringList { was, was, was }
                                << QStringLiteral("Temperature reading is failed!--") + errorText(7);
        QTest::newRow("code 109") << 109 << 0 << QVector<double> {} << QStringList { was, was, was }
                                  << QStringLiteral("Temperature reading is failed!--\n--");
        QTest::newRow("code 110") << 110 << 0 << QVector<double> {} << QStringList { was, was, was }
                                  << QStringLiteral("Temperature reading is failed!--unknown error code");
        QTest::newRow("device 4020") << 4020 << 0 << QVector<double> {} << QStringList { was, was, was }
                                     << QStringLiteral("Temperature reading is failed!--unknown error code");
    }

    void temperatureAnswers()
    {
        QFETCH(int, result);
        QFETCH(int, kind);
        QFETCH(QVector<double>, values);
        QFETCH(QStringList, cells);
        QFETCH(QString, status);

        QList<Head> heads = twoHeads();
        // A third head gives three columns. The "was" text in the Read row then marks which cells
        // the answer wrote.
        heads.append(Head { "c", 0.0f, {}, {} });
        playRecords(heads, 3);
        auto fixture = makePage();
        QVERIFY(fixture);
        QTableWidget *table = fixture->page->form().q_tableTemperature;
        for (int c = 0; c < 3; ++c)
            table->item(0, c)->setText(QStringLiteral("was"));
        const QByteArray before = fixture->appDir.settingsBytes();

        _stuTransParam *block
            = kind == 0 ? doubles(values) : allocTransParam(TRANSPARAM_INT32, values.size());
        block->nResult = result;
        fixture->page->MaintainResponse(HAL_CMD_READ_TEMPERATURES, block);
        // The page leaves the block to the caller with its count unchanged.
        QCOMPARE(block->nCount, values.size()); // read, not freed or changed
        freeTransParam(block);

        for (int c = 0; c < 3; ++c)
            QCOMPARE(cell(table, 0, c), cells.at(c));
        QCOMPARE(fixture->page->form().q_lbTemperature->text(), status);
        QVERIFY(fixture->page->form().q_lbVoltage->text().isEmpty());
        QCOMPARE(fixture->appDir.settingsBytes(), before); // a reading is never stored
    }

    void baseVoltageAnswers_data()
    {
        QTest::addColumn<QVector<double>>("values");
        QTest::addColumn<QStringList>("column0");
        QTest::addColumn<QStringList>("column1");
        QTest::addColumn<QString>("status");
        const QString was = QStringLiteral("was");
        // The eight values fill the base rows head by head: values 0–3 go to column 0 and values
        // 4–7 to column 1; 16.04 shows as "16.0".
        QTest::newRow("two heads") << QVector<double> { 15.0, 16.04, 17.0, 18.0, 19.0, 20.0, 21.0, 30.0 }
                                   << QStringList { "15.0", "16.0", "17.0", "18.0" }
                                   << QStringList { "19.0", "20.0", "21.0", "30.0" }
                                   << QStringLiteral("Voltage reading is successfully.");
        // 14.9 and 30.1 fall outside 15..30 and show "--", and the status reports that some heads
        // could not be read.
        QTest::newRow("out of bounds")
            << QVector<double> { 14.9, 16.0, 17.0, 18.0, 19.0, 20.0, 21.0, 30.1 }
            << QStringList { "--", "16.0", "17.0", "18.0" } << QStringList { "19.0", "20.0", "21.0", "--" }
            << QStringLiteral("Some heads voltage can't be read! --return Value is abnormal!");
        // Five values fill head 0 and the first piece of head 1; the rest keep "was" and the
        // status reports failure.
        QTest::newRow("too few") << QVector<double> { 15.0, 16.0, 17.0, 18.0, 19.0 }
                                 << QStringList { "15.0", "16.0", "17.0", "18.0" }
                                 << QStringList { "19.0", was, was, was }
                                 << QStringLiteral("Voltage reading is failed, --return Value is abnormal!");
    }

    void baseVoltageAnswers()
    {
        QFETCH(QVector<double>, values);
        QFETCH(QStringList, column0);
        QFETCH(QStringList, column1);
        QFETCH(QString, status);

        playRecords(twoHeads(), 2);
        auto fixture = makePage();
        QVERIFY(fixture);
        QTableWidget *table = fixture->page->form().q_tableVoltage;
        for (int r = 4; r < 8; ++r)
            for (int c = 0; c < 2; ++c)
                table->item(r, c)->setText(QStringLiteral("was"));
        const QStringList adjust0 { "21.0", "21.5", "22.0", "22.5" };

        _stuTransParam *block = doubles(values);
        fixture->page->MaintainResponse(HAL_CMD_READ_VOLTAGES, block);
        freeTransParam(block);
        for (int p = 0; p < 4; ++p) {
            QCOMPARE(cell(table, 4 + p, 0), column0.at(p));
            QCOMPARE(cell(table, 4 + p, 1), column1.at(p));
            QCOMPARE(cell(table, p, 0), adjust0.at(p)); // adjust rows untouched
        }
        QCOMPARE(fixture->page->form().q_lbVoltage->text(), status);
    }

    void writeAnswers_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("temperatureText");
        QTest::addColumn<QString>("voltageText");
        // Command 26 writes only the temperature label, 33 and 34 only the voltage label, and 41
        // neither. A failure appends the code's error text.
        QTest::newRow("26 ok") << 26 << 0 << "Temperature writing is successfully."
                               << "";
        QTest::newRow("26 failed") << 26 << 44
                                   << QStringLiteral("Temperature writing is failed!--") + errorText(44)
                                   << "";
        QTest::newRow("34 ok") << 34 << 0 << ""
                               << "Voltage writing is successfully.";
        QTest::newRow("34 failed") << 34 << 4020 << ""
                                   << "Voltage writing is failed!--unknown error code";
        QTest::newRow("33 failed") << 33 << 1 << ""
                                   << QStringLiteral("Voltage reading is failed!--") + errorText(1);
        QTest::newRow("other command") << 41 << 3 << ""
                                       << "";
    }

    void writeAnswers()
    {
        QFETCH(int, command);
        QFETCH(int, result);
        QFETCH(QString, temperatureText);
        QFETCH(QString, voltageText);

        playRecords(twoHeads(), 2);
        auto fixture = makePage();
        QVERIFY(fixture);
        // An empty block carrying only a result code is enough for these answers.
        _stuTransParam *block = allocTransParam(TRANSPARAM_DOUBLE, 0);
        block->nResult = result;
        fixture->page->MaintainResponse(command, block);
        freeTransParam(block);
        QCOMPARE(fixture->page->form().q_lbTemperature->text(), temperatureText);
        QCOMPARE(fixture->page->form().q_lbVoltage->text(), voltageText);
    }

    void setPointEdits_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored"); // empty: the file is unchanged
        // Stored set point of head 1: 40.
        QTest::newRow("whole number") << 1 << "45"
                                      << "45.0"
                                      << "45";
        QTest::newRow("lower bound") << 1 << "25"
                                     << "25.0"
                                     << "25";
        QTest::newRow("upper bound") << 1 << "55"
                                     << "55.0"
                                     << "55";
        QTest::newRow("rounded display") << 1 << "41.26"
                                         << "41.3"
                                         << "41.26";
        // "40.00" equals the stored 40, so nothing is written.
        QTest::newRow("same value") << 1 << "40.00"
                                    << "40.0"
                                    << "";
        // Out-of-range, non-numeric, empty, NaN and infinite input all restore the stored "40.0"
        // and leave the file unchanged.
        QTest::newRow("above") << 1 << "55.1"
                               << "40.0"
                               << "";
        QTest::newRow("below") << 1 << "24.9"
                               << "40.0"
                               << "";
        QTest::newRow("letters") << 1 << "hot"
                                 << "40.0"
                                 << "";
        QTest::newRow("empty") << 1 << ""
                               << "40.0"
                               << "";
        QTest::newRow("nan") << 1 << "nan"
                             << "40.0"
                             << "";
        QTest::newRow("inf") << 1 << "inf"
                             << "40.0"
                             << "";
        // The Read row is not validated or stored; the typed text simply stays.
        QTest::newRow("reading row") << 0 << "45"
                                     << "45"
                                     << "";
    }

    void setPointEdits()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);

        playRecords(twoHeads(), 2);
        auto fixture = makePage();
        QVERIFY(fixture);
        const QByteArray before = fixture->appDir.settingsBytes();
        QTableWidget *table = fixture->page->form().q_tableTemperature;
        type(table, row, 1, typed);
        QCOMPARE(cell(table, row, 1), shown);
        if (stored.isEmpty()) {
            QCOMPARE(fixture->appDir.settingsBytes(), before);
        } else {
            QCOMPARE(fixture->appDir
                         .setting(QStringLiteral("SRealTimeCurrentInfo"), QStringLiteral("cTemperatureSet1"))
                         .toDouble(),
                stored.toDouble());
            // Head 0's set point stays 40, so only the edited head's key is written.
            QCOMPARE(fixture->appDir
                         .setting(QStringLiteral("SRealTimeCurrentInfo"), QStringLiteral("cTemperatureSet0"))
                         .toDouble(),
                40.0);
        }
    }

    void voltageEdits_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("key"); // empty: the file is unchanged
        QTest::addColumn<double>("stored");
        // Adjust voltages are indexed piece + 4 x head; all stored as 22, bounds 15..30.
        QTest::newRow("piece 2 of head 1") << 2 << "25.5"
                                           << "25.5"
                                           << "cVoltage6" << 25.5;
        QTest::newRow("upper bound") << 0 << "30"
                                     << "30.0"
                                     << "cVoltage4" << 30.0;
        QTest::newRow("above") << 3 << "30.5"
                               << "22.0"
                               << "" << 0.0;
        QTest::newRow("letters") << 3 << "volt"
                                 << "22.0"
                                 << "" << 0.0;
        QTest::newRow("nan") << 3 << "nan"
                             << "22.0"
                             << "" << 0.0;
        // Base rows keep whatever is typed and store nothing.
        QTest::newRow("base voltage") << 5 << "25"
                                      << "25"
                                      << "" << 0.0;
        QTest::newRow("base voltage letters") << 7 << "x"
                                              << "x"
                                              << "" << 0.0;
    }

    void voltageEdits()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, key);
        QFETCH(double, stored);

        playRecords(twoHeads(), 2);
        auto fixture = makePage();
        QVERIFY(fixture);
        const QByteArray before = fixture->appDir.settingsBytes();
        QTableWidget *table = fixture->page->form().q_tableVoltage;
        type(table, row, 1, typed);
        QCOMPARE(cell(table, row, 1), shown);
        if (key.isEmpty())
            QCOMPARE(fixture->appDir.settingsBytes(), before);
        else
            QCOMPARE(fixture->appDir.setting(QStringLiteral("SRealTimeCurrentInfo"), key).toDouble(), stored);
    }

    // Heads of other than four pieces: the row count and the answer's
    // placement follow the setting, the labels and the adjust/base split stay
    // at four, and nothing lands outside the table or on another head.
    void otherPieceCounts_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("requestCount");
        QTest::addColumn<QStringList>("column1");
        // Rows are 2 × pieces, and the read request asks for 6 heads × pieces doubles (12 for two,
        // 48 for eight). Zero pieces leaves no rows and an empty request.
        QTest::newRow("none") << 0 << 0 << 0 << QStringList {};
        // Rows 2 and 3 name no piece; base rows 4 and 5 do not exist.
        QTest::newRow("two") << 2 << 4 << 12 << QStringList { "23.0", "23.5", "", "" };
        // With eight pieces, head 1's answer values 8 to 15 land in base rows 4–11. Rows 12–15
        // stay empty, and rows 0–3 keep the record's adjust voltages.
        QTest::newRow("eight") << 8 << 16 << 48
                               << QStringList { "23.0", "23.5", "24.0", "24.5", "8.0", "9.0", "10.0", "11.0",
                                      "12.0", "13.0", "14.0", "15.0", "", "", "", "" };
    }

    void otherPieceCounts()
    {
        QFETCH(int, pieces);
        QFETCH(int, rows);
        QFETCH(int, requestCount);
        QFETCH(QStringList, column1);

        playRecords(twoHeads(), 2);
        auto fixture = makePage({ { QStringLiteral("PieceOfHead"), QString::number(pieces) },
            { QStringLiteral("MinVoltageBase"), QStringLiteral("0") } });
        QVERIFY(fixture);
        QTableWidget *table = fixture->page->form().q_tableVoltage;
        QCOMPARE(table->rowCount(), rows);

        QSignalSpy requests(fixture->page.get(), &QHeadparameter_Konica::signal_maintainRequest);
        QTest::mouseClick(fixture->page->form().q_btnReadVoltage, Qt::LeftButton);
        auto *request = requests.at(0).at(1).value<_stuTransParam *>();
        QCOMPARE(request->nCount, requestCount);
        freeTransParam(request);

        QVector<double> values;
        // Values run 0 .. 2 × pieces − 1, head 0's pieces first, so each cell shows which answer
        // index landed there.
        for (int i = 0; i < 2 * pieces; ++i)
            values << double(i);
        _stuTransParam *block = doubles(values);
        fixture->page->MaintainResponse(HAL_CMD_READ_VOLTAGES, block);
        freeTransParam(block);
        QCOMPARE(
            fixture->page->form().q_lbVoltage->text(), QStringLiteral("Voltage reading is successfully."));
        for (int r = 0; r < rows; ++r)
            QCOMPARE(cell(table, r, 1), column1.at(r));

        // An adjust row edit stores at piece + pieces x head, and only for a piece the heads have.
        const QByteArray before = fixture->appDir.settingsBytes();
        // Rows from pieces up to the fourth row name no piece. Typing there leaves the cell empty
        // and stores nothing; with two pieces these are rows 2 and 3.
        for (int r = pieces; r < qMin(rows, 4); ++r) {
            type(table, r, 1, QStringLiteral("25"));
            QCOMPARE(cell(table, r, 1), QString());
        }
        QCOMPARE(fixture->appDir.settingsBytes(), before);
        if (pieces > 1) {
            type(table, 1, 1, QStringLiteral("25"));
            // Piece 1 of head 1 is stored at 1 + pieces × 1, so cVoltage3 for two pieces and
            // cVoltage9 for eight.
            const QString key = QStringLiteral("cVoltage%1").arg(1 + pieces);
            QCOMPARE(fixture->appDir.setting(QStringLiteral("SRealTimeCurrentInfo"), key).toDouble(), 25.0);
        }
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot, each
// _data row as a separate case.
QTEST_MAIN(TestHeadparameter)
#include "tst_headparameter.moc"
