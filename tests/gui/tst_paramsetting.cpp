/*
 * Exercises the calibration page QPrinterParamSetting_Konica against a temporary settings file and
 * a recording driver library. initTestCase sets KDVEXLOR_DRIVER to that library and loads it to
 * resolve three test hooks: one sets the step answer, one reads back the last revision block, and
 * one counts aborts. Each test builds a Fixture with makePage, which writes "section/key" settings
 * before Initialize, then drives widgets through the page's form, spies its signals and checks
 * single keys or the whole file's bytes. Calibration requests carry a heap _JOB_INFO inside a
 * _stuTransParam, which the test frees with freeCalibrationRequest. Driver state lasts across
 * tests, so abort counts are compared as differences.
 */
#include "DriverApi.h"
#include "JobInfo.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "QPrinterParamSetting_Konica.h"
#include "TransParam.h"
#include "support/TestAppDir.h"

#include <QHeaderView>
#include <QLibrary>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <memory>

// The calibration page over a real settings file, with a driver library that
// records step revisions and aborts: the tables it builds from the head
// arrangement, what its fields and cells store, the pass link, the step
// revision and the calibration print with its status answers.
class TestParamSetting : public QObject
{
    Q_OBJECT

    using Settings = QList<QPair<QString, QString>>; // "section/key", value

    // appDir is declared before page, so the page is destroyed while its settings directory still
    // exists.
    struct Fixture
    {
        TestAppDir appDir;
        std::unique_ptr<QPrinterParamSetting_Konica> page;
        const Ui_tab_ParamSetting_Konica &ui() const { return page->form(); }
        QString setting(const QString &section, const QString &key) const
        {
            return appDir.setting(section, key);
        }
    };

    // Loaded once for the whole test object. The three function pointers stay null until
    // initTestCase resolves them.
    QLibrary m_driver { QStringLiteral(KDV_RECORDING_DRIVER) };
    void (*m_setStepAnswer)(int) = nullptr;
    // Fills the block buffer, the fine-tune value, the pass and the standard-step flag from the
    // last recorded revision. The test requires a positive return.
    int (*m_lastRevision)(unsigned char *, float *, int *, int *) = nullptr;
    // The count builds up over the whole run, so only its change within a test means anything.
    int (*m_abortCount)() = nullptr;

    // A key that cannot be set stops the whole run with qFatal, so a mistyped key never leaves a
    // row quietly testing the shipped value.
    static std::unique_ptr<Fixture> makePage(const Settings &settings = {})
    {
        auto fixture = std::make_unique<Fixture>();
        if (!fixture->appDir.isValid())
            return nullptr;
        for (const auto &setting : settings) {
            // Expects exactly one slash, splitting the text into section and key.
            const QStringList where = setting.first.split(QLatin1Char('/'));
            if (!fixture->appDir.setSetting(where.at(0), where.at(1), setting.second))
                qFatal("no key %s", qPrintable(setting.first));
        }
        fixture->page = std::make_unique<QPrinterParamSetting_Konica>();
        // Nonzero from Initialize means failure. The page is never shown, so widget checks use
        // isHidden and isEnabledTo.
        if (fixture->page->Initialize() != 0)
            return nullptr;
        return fixture;
    }

    // A missing header item adds an empty string, so the list always has one entry per row or
    // column.
    static QStringList headerTexts(const QTableWidget *table, Qt::Orientation orientation)
    {
        QStringList texts;
        const int count = orientation == Qt::Horizontal ? table->columnCount() : table->rowCount();
        for (int i = 0; i < count; ++i) {
            const QTableWidgetItem *item = orientation == Qt::Horizontal ? table->horizontalHeaderItem(i)
                                                                         : table->verticalHeaderItem(i);
            texts << (item ? item->text() : QString());
        }
        return texts;
    }

    static QString cell(const QTableWidget *table, int row, int column)
    {
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    static void finishLineEdit(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        // Delete after selecting everything empties the edit, so a row with empty text really
        // submits an empty field.
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Answers the height question the way an operator would.
    static void answerHeightDialog(QPrinterParamSetting_Konica *page, bool accept, int *asked)
    {
        // The page is the context object, and the connection is direct within one thread, so ok is
        // set before the emit returns and the page reads the answer at once.
        QObject::connect(
            page, &QPrinterParamSetting_Konica::signal_ShowMeasureHeightDlg, page, [accept, asked](bool &ok) {
                ++*asked;
                ok = accept;
            });
    }

    // Each request's first pointer entry is a _JOB_INFO allocated with new. It is deleted before
    // the block itself is freed, and this runs once per spy.
    static void freeCalibrationRequest(const QSignalSpy &requests)
    {
        for (const QList<QVariant> &args : requests) {
            auto *block = qvariant_cast<_stuTransParam *>(args.at(1));
            delete static_cast<_JOB_INFO *>(transParamPointerAt(block, 0));
            freeTransParam(block);
        }
    }

private slots:
    void initTestCase()
    {
        // Set before the library is loaded and before any page is built.
        qputenv("KDVEXLOR_DRIVER", KDV_RECORDING_DRIVER);
        QVERIFY2(m_driver.load(), qPrintable(m_driver.errorString()));
        m_setStepAnswer = reinterpret_cast<void (*)(int)>(m_driver.resolve("Test_SetStepAnswer"));
        m_lastRevision = reinterpret_cast<int (*)(unsigned char *, float *, int *, int *)>(
            m_driver.resolve("Test_LastRevision"));
        m_abortCount = reinterpret_cast<int (*)()>(m_driver.resolve("Test_AbortCount"));
        // All three hooks must resolve, or no later test could read the driver.
        QVERIFY(m_setStepAnswer && m_lastRevision && m_abortCount);
    }

    void fillsTheFieldsFromTheStore()
    {
        // nPass 3 selects combo index 2, so the step field shows nPassStepArray2. CalibrateType 1
        // is the per-colour kind, which shows the colour combo.
        auto fixture = makePage(
            { { "SExtensionSetting/LineWidth", "5" }, { "SCalibrationSetting/nStepPerHead", "1010" },
                { "SFrequencySetting/nPass", "3" }, { "SCalibrationSetting/nPassStepArray2", "345" },
                { "ZR/CalibrateType", "1" }, { "ColorOfChannel/channel2", "9" } });
        QVERIFY(fixture);
        const Ui_tab_ParamSetting_Konica &ui = fixture->ui();
        QCOMPARE(ui.q_sbLineWidth->value(), 5.0); // a byte, not a flag
        QCOMPARE(ui.q_sbLineWidth->minimum(), 1.0);
        QCOMPARE(ui.q_sbLineWidth->maximum(), 255.0);
        QCOMPARE(ui.q_lnStandardStep->text(), QStringLiteral("1010"));
        // One entry for each pass count, from 1pass to 108pass; the index is the pass count minus
        // one.
        QCOMPARE(ui.q_comboCurrentPass->count(), 108);
        QCOMPARE(ui.q_comboCurrentPass->itemText(0), QStringLiteral("1pass"));
        QCOMPARE(ui.q_comboCurrentPass->itemText(107), QStringLiteral("108pass"));
        QCOMPARE(ui.q_comboCurrentPass->currentIndex(), 2);
        QCOMPARE(ui.q_lnStepLength->text(), QStringLiteral("345"));
        QCOMPARE(ui.q_sbStepFineTune->minimum(), -1000.0);
        QCOMPARE(ui.q_sbStepFineTune->maximum(), 1000.0);
        // One colour per colour channel, named by its colour code.
        QStringList colours;
        for (int i = 0; i < ui.q_comboCaliColor->count(); ++i)
            colours << ui.q_comboCaliColor->itemText(i);
        QCOMPARE(colours, (QStringList { "C", "M", "Lk", "K" }));
        QCOMPARE(ui.q_comboCaliType->currentIndex(), 1);
        QVERIFY(!ui.q_comboCaliColor->isHidden());
        QVERIFY(!ui.q_lbColor->isHidden());
    }

    // The rows fit section BidirReviseDpi(value/3) and key SpdRevise(value%3); for example, 5
    // gives BidirReviseDpi1/SpdRevise2. Values outside the choices fall back to the first pair.
    void bidirectionalCorrectionFollowsResolutionAndSpeed_data()
    {
        QTest::addColumn<QString>("dpiSpeed");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::newRow("0: 720 dpi, high speed") << "0"
                                                << "BidirReviseDpi0"
                                                << "SpdRevise0";
        QTest::newRow("2: 720 dpi, low speed") << "2"
                                               << "BidirReviseDpi0"
                                               << "SpdRevise2";
        QTest::newRow("4: 360 dpi, medium speed") << "4"
                                                  << "BidirReviseDpi1"
                                                  << "SpdRevise1";
        QTest::newRow("5: 360 dpi, low speed") << "5"
                                               << "BidirReviseDpi1"
                                               << "SpdRevise2";
        QTest::newRow("7 is no choice: the first") << "7"
                                                   << "BidirReviseDpi0"
                                                   << "SpdRevise0";
        QTest::newRow("-1 is no choice: the first") << "-1"
                                                    << "BidirReviseDpi0"
                                                    << "SpdRevise0";
    }

    void bidirectionalCorrectionFollowsResolutionAndSpeed()
    {
        QFETCH(QString, dpiSpeed);
        QFETCH(QString, section);
        QFETCH(QString, key);
        // The same -17 written under the selected key must be the one the field shows.
        auto fixture = makePage({ { "ZR/CurrentDpiAndSpeed", dpiSpeed }, { section + "/" + key, "-17" } });
        QVERIFY(fixture);
        QLineEdit *twoWay = fixture->ui().q_lnTwoWay;
        QCOMPARE(twoWay->text(), QStringLiteral("-17"));
        finishLineEdit(twoWay, QStringLiteral("23"));
        QCOMPARE(fixture->setting(section, key), QStringLiteral("23"));

        const QByteArray before = fixture->appDir.settingsBytes();
        // Letters, empty text, nan, inf, a fraction and a number beyond int must all be rejected.
        // The whole-file comparison catches a write to any key.
        for (const char *bad : { "x1", "", "nan", "inf", "1.5", "99999999999" })
            finishLineEdit(twoWay, QLatin1String(bad));
        QCOMPARE(fixture->appDir.settingsBytes(), before);
    }

    void choosingAResolutionAndSpeedShowsItsCorrection()
    {
        auto fixture = makePage({ { "ZR/CurrentDpiAndSpeed", "0" }, { "BidirReviseDpi1/SpdRevise1", "31" } });
        QVERIFY(fixture);
        // Choosing index 4 stores the choice and reloads the field from
        // BidirReviseDpi1/SpdRevise1.
        fixture->ui().q_comboCaliDpiSpeed->setCurrentIndex(4);
        QCOMPARE(fixture->setting("ZR", "CurrentDpiAndSpeed"), QStringLiteral("4"));
        QCOMPARE(fixture->ui().q_lnTwoWay->text(), QStringLiteral("31"));
    }

    void horizontalTableFollowsTheHeads_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<int>("kind"); // chosen in the kind combo; -1 keeps the stored one
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("key"); // -1: the column has no key

        // The shipped arrangement: 6 heads (4 colour, white, varnish), 4
        // pieces each; channels C M Y K W1 V1.
        QTest::newRow("per piece, column 5 is piece 2 of head 1")
            << Settings {} << -1 << 0 << 24 << 5 << "6(M)" << 5;
        QTest::newRow("per piece, last column") << Settings {} << -1 << 0 << 24 << 23 << "24(V1)" << 23;
        QTest::newRow("per colour, colour 2, column 3") << Settings {} << 1 << 2 << 4 << 3 << "12(Y)" << 11;
        QTest::newRow("per head, column 2 is the last piece of head 2")
            << Settings {} << 2 << 0 << 6 << 2 << "12(Y)" << 11;
        QTest::newRow("unknown colour code")
            << Settings { { "ColorOfChannel/channel1", "40" } } << -1 << 0 << 24 << 5 << "6(?)" << 5;
        QTest::newRow("more heads than keys: 64 columns")
            << Settings { { "ZR/HeadCount", "100000" } } << -1 << 0 << 64 << 63 << "64(C)" << 63;
        QTest::newRow("per head beyond the keys")
            << Settings { { "ZR/HeadCount", "20" } } << 2 << 0 << 20 << 16 << "?" << -1;
    }

    void horizontalTableFollowsTheHeads()
    {
        QFETCH(Settings, settings);
        QFETCH(int, kind);
        QFETCH(int, colour);
        QFETCH(int, columns);
        QFETCH(int, column);
        QFETCH(QString, title);
        QFETCH(int, key);

        // Keys are seeded only for columns that have one, with left 17 and right -9, so each cell
        // shows which key it reads.
        Settings all = settings;
        if (key >= 0)
            all << qMakePair(
                QStringLiteral("SCalibrationHorizonSetting/XLeftArray%1").arg(key), QStringLiteral("17"))
                << qMakePair(QStringLiteral("SCalibrationHorizonSetting/XRightArray%1").arg(key),
                       QStringLiteral("-9"));
        auto fixture = makePage(all);
        QVERIFY(fixture);
        const Ui_tab_ParamSetting_Konica &ui = fixture->ui();
        // Kind -1 keeps the stored kind. The colour is chosen after the kind, because it applies
        // only to the per-colour kind.
        if (kind >= 0) {
            ui.q_comboCaliType->setCurrentIndex(kind);
            ui.q_comboCaliColor->setCurrentIndex(colour);
        }
        QTableWidget *table = ui.q_tableOffset;
        QCOMPARE(table->columnCount(), columns);
        QCOMPARE(headerTexts(table, Qt::Vertical), (QStringList { "Left Offset", "Right Offset" }));
        QCOMPARE(headerTexts(table, Qt::Horizontal).at(column), title);
        // 50 pixels, or as wide as the title needs.
        QHeaderView *header = table->horizontalHeader();
        // Each column is 50 pixels, or wider when the title's size hint needs more.
        QCOMPARE(table->columnWidth(column), std::max(50, header->sectionSizeHint(column)));
        QVERIFY(table->columnWidth(column) > header->fontMetrics().horizontalAdvance(title));
        QCOMPARE(header->sectionResizeMode(column), QHeaderView::ResizeToContents);
        QCOMPARE(table->verticalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
        if (key >= 0) {
            QCOMPARE(cell(table, 0, column), QStringLiteral("17"));
            QCOMPARE(cell(table, 1, column), QStringLiteral("-9"));
        } else {
            QCOMPARE(cell(table, 0, column), QString());
            // A column without a key has an empty cell that cannot be edited.
            QVERIFY(!(table->item(0, column)->flags() & Qt::ItemIsEditable));
        }
    }

    void kindChoiceIsStoredAndShowsTheColourOnlyPerColour()
    {
        auto fixture = makePage();
        QVERIFY(fixture);
        const Ui_tab_ParamSetting_Konica &ui = fixture->ui();
        // The shipped kind hides the colour combo. Choosing per colour stores "1", shows the combo
        // and leaves 4 columns, one for each piece of the chosen head. Per head hides the label
        // and shows 6 columns.
        QVERIFY(ui.q_comboCaliColor->isHidden());
        ui.q_comboCaliType->setCurrentIndex(1);
        QCOMPARE(fixture->setting("ZR", "CalibrateType"), QStringLiteral("1"));
        QVERIFY(!ui.q_comboCaliColor->isHidden());
        QCOMPARE(ui.q_tableOffset->columnCount(), 4);
        ui.q_comboCaliType->setCurrentIndex(2);
        QVERIFY(ui.q_lbColor->isHidden());
        QCOMPARE(ui.q_tableOffset->columnCount(), 6);
    }

    void verticalAndOverlapTables_data()
    {
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("overlapRows");
        QTest::addColumn<int>("overlapRow");
        QTest::addColumn<int>("overlapKey"); // of the cell (overlapRow, 1)

        // The overlap cell in row r, column c reads key channels×(r+1)+c. With 6 channels, (0,1)
        // is key 7; with 5 channels it is key 6; with three head rows, (1,1) is key 13.
        QTest::newRow("shipped: 4 colours, white, varnish")
            << Settings {} << QStringList { "0(Y)", "1(M)", "2(C)", "3(K)", "4(W1)", "5(W2)" }
            << QStringList { "Group1-2  " } << 0 << 7;
        QTest::newRow("no white, one varnish")
            << Settings { { "ZR/WhiteNum", "0" } } << QStringList { "0(Y)", "1(M)", "2(C)", "3(K)", "6(V1)" }
            << QStringList { "Group1-2  " } << 0 << 6;
        QTest::newRow("three head rows") << Settings { { "ZR/HeadRows", "3" } }
                                         << QStringList { "0(Y)", "1(M)", "2(C)", "3(K)", "4(W1)", "5(W2)" }
                                         << QStringList { "Group1-2  ", "Group2-3" } << 1 << 13;
    }

    void verticalAndOverlapTables()
    {
        QFETCH(Settings, settings);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, overlapRows);
        QFETCH(int, overlapRow);
        QFETCH(int, overlapKey);

        Settings all = settings;
        // Vertical column c reads nVerticalArray c, so 44 appears in column 4.
        all << qMakePair(QStringLiteral("SCalibrationSetting/nVerticalArray4"), QStringLiteral("44"))
            << qMakePair(QStringLiteral("SCalibrationSetting/nVerticalArray%1").arg(overlapKey),
                   QStringLiteral("-21"));
        auto fixture = makePage(all);
        QVERIFY(fixture);
        QTableWidget *vertical = fixture->ui().q_tableVertical;
        QCOMPARE(headerTexts(vertical, Qt::Horizontal), titles);
        QCOMPARE(headerTexts(vertical, Qt::Vertical), QStringList { "Vertical" });
        QCOMPARE(cell(vertical, 0, 4), QStringLiteral("44"));

        QTableWidget *overlap = fixture->ui().q_tableOverlap;
        QCOMPARE(headerTexts(overlap, Qt::Horizontal), titles);
        QCOMPARE(headerTexts(overlap, Qt::Vertical), overlapRows);
        QCOMPARE(cell(overlap, overlapRow, 1), QStringLiteral("-21"));
    }

    // A hand-edited arrangement shows a usable page: no division by zero, no
    // index outside the stored arrays, no table for more than 8 channels.
    void unusableArrangementsLeaveTablesEmpty_data()
    {
        // A zero or negative piece count empties the offset table but leaves 6 vertical columns. A
        // colour count that takes the channel total past 8, or that overflows, empties both
        // tables.
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<int>("offsetColumns");
        QTest::addColumn<int>("verticalColumns");
        QTest::newRow("no pieces per head") << Settings { { "ZR/PieceOfHead", "0" } } << 0 << 6;
        QTest::newRow("negative pieces") << Settings { { "ZR/PieceOfHead", "-3" } } << 0 << 6;
        QTest::newRow("more than 8 channels") << Settings { { "SBoardSetting/m_nColorNum", "7" } } << 0 << 0;
        QTest::newRow("negative heads") << Settings { { "ZR/HeadCount", "-2" } } << 0 << 6;
        QTest::newRow("channel sum beyond int")
            << Settings { { "SBoardSetting/m_nColorNum", "2147483647" } } << 0 << 0;
        QTest::newRow("head rows at the int minimum")
            << Settings { { "ZR/HeadRows", "-2147483648" } } << 24 << 6;
        QTest::newRow("huge colour count")
            << Settings { { "SBoardSetting/m_nColorNum", "2000000000" } } << 0 << 0;
    }

    void unusableArrangementsLeaveTablesEmpty()
    {
        QFETCH(Settings, settings);
        QFETCH(int, offsetColumns);
        QFETCH(int, verticalColumns);
        auto fixture = makePage(settings);
        QVERIFY(fixture);
        const Ui_tab_ParamSetting_Konica &ui = fixture->ui();
        QCOMPARE(ui.q_tableOffset->columnCount(), offsetColumns);
        QCOMPARE(ui.q_tableVertical->columnCount(), verticalColumns);
        // Every kind rebuilds the offset table, and each rebuild must keep the same column count.
        for (int kind : { 1, 2, 0 })
            ui.q_comboCaliType->setCurrentIndex(kind);
        QCOMPARE(ui.q_tableOffset->columnCount(), offsetColumns);
    }

    void overlapRowsBeyondTheKeysHaveNoCells()
    {
        // 1000 head rows are capped at 63 overlap rows.
        auto fixture = makePage({ { "ZR/HeadRows", "1000" } });
        QVERIFY(fixture);
        QTableWidget *overlap = fixture->ui().q_tableOverlap;
        QCOMPARE(overlap->rowCount(), 63);
        // Row 9 of 6 channels starts at key 60: its fifth cell is key 64.
        QVERIFY(overlap->item(9, 3)->flags() & Qt::ItemIsEditable);
        QCOMPARE(cell(overlap, 9, 4), QString());
        QVERIFY(!(overlap->item(9, 4)->flags() & Qt::ItemIsEditable));
    }

    void cellEditsStoreOnlyValidNumbers_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("key"); // "section/key"
        QTest::addColumn<QString>("shown"); // and stored; "5" is the stored value

        // Offsets are accepted from -64 to 64. A rejected edit puts the stored "5" back into the
        // cell, and " 7 " is trimmed to 7 before it is stored.
        const QString left = QStringLiteral("SCalibrationHorizonSetting/XLeftArray5");
        const QString right = QStringLiteral("SCalibrationHorizonSetting/XRightArray5");
        QTest::newRow("left offset") << "q_tableOffset" << 0 << 5 << "12" << left << "12";
        QTest::newRow("right offset at the minimum") << "q_tableOffset" << 1 << 5 << "-64" << right << "-64";
        QTest::newRow("above the maximum") << "q_tableOffset" << 0 << 5 << "65" << left << "5";
        QTest::newRow("letters") << "q_tableOffset" << 0 << 5 << "ab" << left << "5";
        QTest::newRow("empty") << "q_tableOffset" << 1 << 5 << "" << right << "5";
        QTest::newRow("fraction") << "q_tableOffset" << 0 << 5 << "1.5" << left << "5";
        QTest::newRow("spaces kept out") << "q_tableOffset" << 0 << 5 << " 7 " << left << "7";
        QTest::newRow("vertical") << "q_tableVertical" << 0 << 2 << "-8"
                                  << "SCalibrationSetting/nVerticalArray2"
                                  << "-8";
        QTest::newRow("overlap") << "q_tableOverlap" << 0 << 1 << "33"
                                 << "SCalibrationSetting/nVerticalArray7"
                                 << "33";
        QTest::newRow("overlap too large") << "q_tableOverlap" << 0 << 1 << "99999999999"
                                           << "SCalibrationSetting/nVerticalArray7"
                                           << "5";
    }

    void cellEditsStoreOnlyValidNumbers()
    {
        QFETCH(QString, table);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, key);
        QFETCH(QString, shown);

        auto fixture = makePage({ { key, "5" } });
        QVERIFY(fixture);
        auto *widget = fixture->page->findChild<QTableWidget *>(table);
        // setText fires the table's item change, which the page handles before this call returns.
        widget->item(row, column)->setText(typed);
        QCOMPARE(cell(widget, row, column), shown);
        const QStringList where = key.split(QLatin1Char('/'));
        // The cell and the store must agree, whether the edit was taken or reverted.
        QCOMPARE(fixture->setting(where.at(0), where.at(1)), shown);
    }

    void fieldsStoreTheirKeys()
    {
        auto fixture = makePage({ { "SFrequencySetting/nPass", "4" } });
        QVERIFY(fixture);
        const Ui_tab_ParamSetting_Konica &ui = fixture->ui();
        ui.q_sbLineWidth->selectAll();
        QTest::keyClicks(ui.q_sbLineWidth, QStringLiteral("5"));
        QTest::keyClick(ui.q_sbLineWidth, Qt::Key_Return);
        QCOMPARE(fixture->setting("SExtensionSetting", "LineWidth"), QStringLiteral("5"));
        finishLineEdit(ui.q_lnStandardStep, QStringLiteral("1001"));
        QCOMPARE(fixture->setting("SCalibrationSetting", "nStepPerHead"), QStringLiteral("1001"));
        finishLineEdit(ui.q_lnStepLength, QStringLiteral("260"));
        // With nPass 4, the step field writes nPassStepArray3, the pass count minus one.
        QCOMPARE(fixture->setting("SCalibrationSetting", "nPassStepArray3"), QStringLiteral("260"));

        const QByteArray before = fixture->appDir.settingsBytes();
        for (QLineEdit *edit : { ui.q_lnStandardStep, ui.q_lnStepLength })
            for (const char *bad : { "step", "", "nan", "inf", "12.5", "4294967296" })
                finishLineEdit(edit, QLatin1String(bad));
        QCOMPARE(fixture->appDir.settingsBytes(), before);
    }

    void passChoiceIsLinkedBothWays()
    {
        auto fixture = makePage(
            { { "SFrequencySetting/nPass", "4" }, { "SCalibrationSetting/nPassStepArray5", "170" } });
        QVERIFY(fixture);
        QPrinterParamSetting_Konica &page = *fixture->page;
        QSignalSpy passes(&page, &QPrinterParamSetting_Konica::signal_CurrentPassChange);

        // Index 1 stores nPass 2, shows nPassStepArray1 and sends one change with index 1.
        fixture->ui().q_comboCurrentPass->setCurrentIndex(1);
        QCOMPARE(fixture->setting("SFrequencySetting", "nPass"), QStringLiteral("2"));
        QCOMPARE(fixture->ui().q_lnStepLength->text(), QStringLiteral("512"));
        QCOMPARE(passes.size(), 1);
        QCOMPARE(passes.at(0).at(0).toInt(), 1);

        // From the job page: the combo follows, and the change is passed on
        // once; the same index again changes nothing and sends nothing.
        page.slot_updateCurrentPass(5);
        QCOMPARE(fixture->ui().q_comboCurrentPass->currentIndex(), 5);
        QCOMPARE(fixture->ui().q_lnStepLength->text(), QStringLiteral("170"));
        QCOMPARE(fixture->setting("SFrequencySetting", "nPass"), QStringLiteral("6"));
        QCOMPARE(passes.size(), 2);
        page.slot_updateCurrentPass(5);
        QCOMPARE(passes.size(), 2);

        // Indexes outside the 108 pass counts are not followed.
        for (int outside : { -1, 108, 1000 })
            page.slot_updateCurrentPass(outside);
        QCOMPARE(fixture->ui().q_comboCurrentPass->currentIndex(), 5);
        QCOMPARE(fixture->setting("SFrequencySetting", "nPass"), QStringLiteral("6"));
        QCOMPARE(passes.size(), 2);
    }

    void passCountOutsideTheListSelectsNothing()
    {
        // A stored pass count outside 1 to 108 selects no entry and leaves the step field empty.
        // Neither a step edit nor a revision may then write anything.
        for (const char *pass : { "0", "109", "-2147483648" }) {
            auto fixture = makePage({ { "SFrequencySetting/nPass", QLatin1String(pass) } });
            QVERIFY(fixture);
            QCOMPARE(fixture->ui().q_comboCurrentPass->currentIndex(), -1);
            QCOMPARE(fixture->ui().q_lnStepLength->text(), QString());
            const QByteArray before = fixture->appDir.settingsBytes();
            finishLineEdit(fixture->ui().q_lnStepLength, QStringLiteral("300"));
            QTest::mouseClick(fixture->ui().q_btnCaliStep, Qt::LeftButton);
            QCOMPARE(fixture->appDir.settingsBytes(), before);
        }
    }

    void stepRevisionSendsTheBlockAndStoresTheAnswer_data()
    {
        QTest::addColumn<int>("passIndex");
        QTest::addColumn<QString>("storedKey");
        QTest::addColumn<QString>("untouchedKey");
        // Index 0 revises nStepPerHead; any other index revises its own nPassStepArray entry.
        QTest::newRow("one pass revises the standard step") << 0 << "nStepPerHead"
                                                            << "nPassStepArray0";
        QTest::newRow("four passes revise their step") << 3 << "nPassStepArray3"
                                                       << "nStepPerHead";
    }

    void stepRevisionSendsTheBlockAndStoresTheAnswer()
    {
        QFETCH(int, passIndex);
        QFETCH(QString, storedKey);
        QFETCH(QString, untouchedKey);

        // Choice 4 picks the -6 in BidirReviseDpi1/SpdRevise1 for the block. nVerticalArray63 set
        // to 9 makes the last vertical slot nonzero, so the block's end is checked too.
        auto fixture = makePage({ { "ZR/CurrentDpiAndSpeed", "4" }, { "BidirReviseDpi1/SpdRevise1", "-6" },
            { "SCalibrationSetting/nStepPerHead", "1020" }, { "SCalibrationSetting/nPassStepArray0", "1019" },
            { "SCalibrationSetting/nPassStepArray3", "255" },
            { "SCalibrationSetting/nVerticalArray63", "9" } });
        QVERIFY(fixture);
        const Ui_tab_ParamSetting_Konica &ui = fixture->ui();
        ui.q_comboCurrentPass->setCurrentIndex(passIndex);
        ui.q_sbStepFineTune->setValue(2.5);
        const QString untouched = fixture->setting("SCalibrationSetting", untouchedKey);
        // The recording driver will answer the revision with 777.
        m_setStepAnswer(777);
        QTest::mouseClick(ui.q_btnCaliStep, Qt::LeftButton);

        QByteArray block(kDriverStepReviseBlockSize, '\0');
        float adjust = 0;
        int pass = 0;
        int standard = -1;
        QVERIFY(
            m_lastRevision(reinterpret_cast<unsigned char *>(block.data()), &adjust, &pass, &standard) > 0);
        QCOMPARE(adjust, 2.5f);
        // The pass in the block is the index plus one, and the standard flag is 1 only for the
        // first index.
        QCOMPARE(pass, passIndex + 1);
        QCOMPARE(standard, passIndex == 0 ? 1 : 0);
        // Only the standard step, the chosen pass's step, the vertical
        // offsets and the current correction are filled in.
        QByteArray expected(kDriverStepReviseBlockSize, '\0');
        auto put
            = [&expected](int offset, qint32 value) { qToLittleEndian(value, expected.data() + offset); };
        put(0, 1020);
        // At 4×pass: pass 1 puts 1019 at byte 4, and pass 4 puts 255 at byte 16.
        put(4 * pass, passIndex == 0 ? 1019 : 255);
        for (int i = 0; i < 64; ++i)
            put(436 + 4 * i,
                fixture->setting("SCalibrationSetting", QStringLiteral("nVerticalArray%1").arg(i)).toInt());
        // 4×1+1 = 5 matches BidirReviseDpi1/SpdRevise1, placing -6 at 828+132×5 = 1488.
        put(828 + 132 * (4 * 1 + 1), -6);
        QCOMPARE(block, expected);

        // The answer is stored under the revised key only, shown in its field, and the fine-tune
        // value is reset to 0.
        QCOMPARE(fixture->setting("SCalibrationSetting", storedKey), QStringLiteral("777"));
        QCOMPARE(fixture->setting("SCalibrationSetting", untouchedKey), untouched);
        QLineEdit *shown = passIndex == 0 ? ui.q_lnStandardStep : ui.q_lnStepLength;
        QCOMPARE(shown->text(), QStringLiteral("777"));
        QCOMPARE(ui.q_sbStepFineTune->value(), 0.0);
    }

    // The driver's failure value would wipe the calibrated step.
    void failedStepRevisionStoresNothing()
    {
        auto fixture = makePage();
        QVERIFY(fixture);
        QSignalSpy messages(fixture->page.get(), &QPrinterParamSetting_Konica::signal_ErrorMessage);
        fixture->ui().q_sbStepFineTune->setValue(-3);
        const QByteArray before = fixture->appDir.settingsBytes();
        // With 0 as the driver's answer, the file must stay as it was, the fine-tune value is kept
        // for a retry, and one level-2 message is emitted.
        m_setStepAnswer(0);
        QTest::mouseClick(fixture->ui().q_btnCaliStep, Qt::LeftButton);
        QCOMPARE(fixture->appDir.settingsBytes(), before);
        QCOMPARE(fixture->ui().q_sbStepFineTune->value(), -3.0);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toInt(), 2);
    }

    void cancellingTheHeightDialogChangesNothing()
    {
        auto fixture = makePage();
        QVERIFY(fixture);
        QPrinterParamSetting_Konica &page = *fixture->page;
        int asked = 0;
        answerHeightDialog(&page, false, &asked);
        QSignalSpy requests(&page, &QPrinterParamSetting_Konica::signal_calibrationRequest);
        QSignalSpy statuses(&page, &QPrinterParamSetting_Konica::signal_updatePrinterStatus);
        QSignalSpy messages(&page, &QPrinterParamSetting_Konica::signal_ErrorMessage);
        int err = 0;
        // The store is a shared instance paired with release. The runtime flag and the print type
        // are set first so that any change made by the page would show.
        PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
        QVERIFY(store);
        store->set_RuntimeFlag(true);
        store->set_CalibrationPrintType(0);
        const QByteArray before = fixture->appDir.settingsBytes();

        // Index 6 is the print chosen before the operator declines the height question.
        fixture->ui().q_comboCalibration->setCurrentIndex(6);
        QTest::mouseClick(fixture->ui().q_btnCaliPrint, Qt::LeftButton);
        QCOMPARE(asked, 1);
        QCOMPARE(fixture->ui().q_btnCaliPrint->text(), QStringLiteral("Print"));
        QVERIFY(!page.isCalibrationRunning());
        QCOMPARE(requests.size(), 0);
        QCOMPARE(statuses.size(), 0);
        QCOMPARE(messages.size(), 0);
        QVERIFY(store->get_RuntimeFlag());
        QCOMPARE(store->get_CalibrationPrintType(), 0);
        QCOMPARE(fixture->appDir.settingsBytes(), before);
        store->release();
    }

    // The height question is answered yes, so the click sends the start request.
    void printStartsStopsAndFollowsTheStatus()
    {
        auto fixture = makePage();
        QVERIFY(fixture);
        QPrinterParamSetting_Konica &page = *fixture->page;
        const Ui_tab_ParamSetting_Konica &ui = fixture->ui();
        int asked = 0;
        answerHeightDialog(&page, true, &asked);
        QSignalSpy requests(&page, &QPrinterParamSetting_Konica::signal_calibrationRequest);
        QSignalSpy statuses(&page, &QPrinterParamSetting_Konica::signal_updatePrinterStatus);
        QSignalSpy messages(&page, &QPrinterParamSetting_Konica::signal_ErrorMessage);
        int err = 0;
        PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
        QVERIFY(store);
        store->set_RuntimeFlag(true);

        ui.q_comboCalibration->setCurrentIndex(6);
        QTest::mouseClick(ui.q_btnCaliPrint, Qt::LeftButton);
        // Sent, not yet accepted: nothing is taken over, nothing more can be sent.
        QVERIFY(!page.isCalibrationRunning());
        QCOMPARE(ui.q_btnCaliPrint->text(), QStringLiteral("Print"));
        QVERIFY(!ui.q_btnCaliPrint->isEnabled());
        QCOMPARE(ui.q_lbCaliPrint->text(), QStringLiteral("Start Calibration printing..."));
        QVERIFY(store->get_RuntimeFlag());
        QCOMPARE(statuses.size(), 0);
        // The chosen print type is stored as soon as the request is sent, before any answer.
        QCOMPARE(store->get_CalibrationPrintType(), 6);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0).at(0).toInt(), 0);
        QCOMPARE(messages.at(0).at(1).toString(),
            QStringLiteral("Start to print calibration image: Vertical Calibration "));
        QCOMPARE(requests.size(), 1);
        // The request has one pointer entry, a _JOB_INFO with no file, no jobs and all sizes zero.
        QCOMPARE(requests.at(0).at(0).toInt(), int(SPOOLER_CMD_START_UNCHECKED));
        auto *block = qvariant_cast<_stuTransParam *>(requests.at(0).at(1));
        QCOMPARE(block->nKind, int(TRANSPARAM_POINTER));
        QCOMPARE(block->nCount, 1);
        const auto *job = static_cast<const _JOB_INFO *>(transParamPointerAt(block, 0));
        QVERIFY(job);
        QVERIFY(job->strFilePath.isEmpty() && job->listJobs.isEmpty());
        QCOMPARE(job->nFilePrint, 0);
        QCOMPARE(job->fMargin + job->fYOrigin + job->fYCycleLength + job->fYCycleSpace, 0.0);
        QCOMPARE(job->nPrintMode + job->nYCycleTimes, 0);
        freeCalibrationRequest(requests);

        // Only the started status marks the run and turns the button into Stop.
        page.slot_updateCalibrationStatus(CALIBRATION_STARTED);
        QVERIFY(page.isCalibrationRunning());
        QCOMPARE(ui.q_btnCaliPrint->text(), QStringLiteral("Stop"));
        QVERIFY(ui.q_btnCaliPrint->isEnabled());

        // Stop aborts through the driver at once; until the answer the
        // printer is terminating and nothing can be started here.
        const int abortsBefore = m_abortCount();
        QTest::mouseClick(ui.q_btnCaliPrint, Qt::LeftButton);
        QCOMPARE(m_abortCount(), abortsBefore + 1);
        QCOMPARE(ui.q_btnCaliPrint->text(), QStringLiteral("Print"));
        QVERIFY(!ui.q_btnCaliPrint->isEnabled());
        QCOMPARE(statuses.size(), 1);
        QCOMPARE(statuses.at(0).at(0).toInt(), int(KD_STATUS_TERMINATING));
        QCOMPARE(asked, 1);
        QCOMPARE(requests.size(), 1);
        QVERIFY(page.isCalibrationRunning());
        page.slot_updateCalibrationStatus(CALIBRATION_STOPPED);
        QVERIFY(!page.isCalibrationRunning());
        QCOMPARE(ui.q_lbCaliPrint->text(), QStringLiteral("Calibration printing was terminated."));
        QVERIFY(ui.q_btnCaliPrint->isEnabled());

        // The percent label shows the number followed by "%".
        page.slot_UpdateCalibrationPrintPercent(57);
        QCOMPARE(ui.q_lbCaliPercent->text(), QStringLiteral("57%"));
        store->release();
    }

    void statusAnswers_data()
    {
        // Each row is the sequence of statuses passed to the page after one request was sent; the
        // row names say what each sequence means. Only the first end of this page's own run sets
        // the text, and ends that arrive before the run started leave the request waiting with the
        // button disabled.
        QTest::addColumn<QList<int>>("statuses"); // after a request was sent
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("enabled");

        QTest::newRow("finished") << QList<int> { 1, 3 } << "Calibration printing is finished successfully."
                                  << false << true;
        QTest::newRow("failed") << QList<int> { 1, 5 } << "Calibration printing is failed." << false << true;
        QTest::newRow("a job print starting is not ours")
            << QList<int> { 1, 2 } << "Start Calibration printing..." << true << true;
        QTest::newRow("offline") << QList<int> { 1, 6 } << "Start Calibration printing..." << false << false;
        QTest::newRow("offline, then connected again")
            << QList<int> { 1, 6, 3 } << "Start Calibration printing..." << false << true;
        QTest::newRow("finished twice keeps the first text")
            << QList<int> { 1, 3, 5 } << "Calibration printing is finished successfully." << false << true;
        QTest::newRow("refused") << QList<int> { 7 } << "Calibration printing is failed." << false << true;
        // Another print's end while the request waits is not the request's answer.
        QTest::newRow("others' ends while waiting")
            << QList<int> { 3, 4, 5 } << "Start Calibration printing..." << false << false;
        QTest::newRow("refused once only")
            << QList<int> { 1, 7 } << "Start Calibration printing..." << true << true;
    }

    void statusAnswers()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(QString, text);
        QFETCH(bool, running);
        QFETCH(bool, enabled);

        auto fixture = makePage();
        QVERIFY(fixture);
        QPrinterParamSetting_Konica &page = *fixture->page;
        int asked = 0;
        answerHeightDialog(&page, true, &asked);
        QSignalSpy requests(&page, &QPrinterParamSetting_Konica::signal_calibrationRequest);
        // The click sends one request, whose block is freed at once because only the statuses
        // matter here.
        QTest::mouseClick(fixture->ui().q_btnCaliPrint, Qt::LeftButton);
        freeCalibrationRequest(requests);
        for (int status : statuses)
            page.slot_updateCalibrationStatus(status);
        QCOMPARE(fixture->ui().q_lbCaliPrint->text(), text);
        QCOMPARE(page.isCalibrationRunning(), running);
        QCOMPARE(fixture->ui().q_btnCaliPrint->isEnabled(), enabled);
        // When the page is idle with the button enabled, the button must read Print again.
        if (!running && enabled)
            QCOMPARE(fixture->ui().q_btnCaliPrint->text(), QStringLiteral("Print"));
    }
    void startedStatusFromTheJobPageMarksARun()
    {
        auto fixture = makePage();
        QVERIFY(fixture);
        // A started status that this page did not request still marks a run.
        fixture->page->slot_updateCalibrationStatus(1);
        QVERIFY(fixture->page->isCalibrationRunning());
        QCOMPARE(fixture->ui().q_lbCaliPrint->text(), QStringLiteral("Start Calibration printing..."));
    }

    void withoutSettingsThePageIsOff()
    {
        TestAppDir empty(false);
        QVERIFY(empty.isValid());
        QPrinterParamSetting_Konica page;
        // isEnabledTo(nullptr) checks the whole parent chain without showing the page. Pass and
        // status updates after a failed Initialize must not enable the print button.
        QVERIFY(page.Initialize() != 0);
        QVERIFY(!page.form().q_btnCaliPrint->isEnabledTo(nullptr));
        QVERIFY(!page.form().q_tableOffset->isEnabledTo(nullptr));
        page.slot_updateCurrentPass(3);
        page.slot_updateCalibrationStatus(3);
        QVERIFY(!page.form().q_btnCaliPrint->isEnabledTo(nullptr));
    }
};

// QTEST_MAIN creates the widget application the page needs.
QTEST_MAIN(TestParamSetting)
#include "tst_paramsetting.moc"
