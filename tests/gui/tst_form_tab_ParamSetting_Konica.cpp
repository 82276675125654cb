// The calibration page's form: calibration printing, head offsets, step
// calibration and the vertical and overlap tables.
#include "FormTestSupport.h"
#include "ui_tab_ParamSetting_Konica.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QtTest>

using namespace FormTest;

namespace {

// Entries with two numbers after the parent are grid cells given as row and column. Entries with
// four are row, column, row span and column span; for example, horizontalLayout_2 sits in row 1,
// column 0 across two columns. The gaps in horizontalLayout_3 at 2, 5 and 8 hold its spacers.
const Placement kPlacements[] = {
    { "verticalLayout", "QVBoxLayout", "tab_ParamSetting_Konica", kSetOnWidget },
    { "q_gbOffset_4", "QGroupBox", "verticalLayout", 0 },
    { "gridLayout_3", "QGridLayout", "q_gbOffset_4", kSetOnWidget },
    { "q_lbCaliPrintStatus", "QLabel", "gridLayout_3", 0, 0 },
    { "q_lbCaliPrint", "QLabel", "gridLayout_3", 0, 1 },
    { "horizontalLayout_2", "QHBoxLayout", "gridLayout_3", 1, 0, 1, 2 },
    { "q_comboCalibration", "QComboBox", "horizontalLayout_2", 0 },
    { "q_btnCaliPrint", "QPushButton", "horizontalLayout_2", 1 },
    { "q_lbCaliPercent", "QLabel", "horizontalLayout_2", 2 },
    { "q_gbOffset", "QGroupBox", "verticalLayout", 1 },
    { "gridLayout_2", "QGridLayout", "q_gbOffset", kSetOnWidget },
    { "horizontalLayout", "QHBoxLayout", "gridLayout_2", 0, 0, 1, 2 },
    { "q_lbOffsetStatus", "QLabel", "horizontalLayout", 0 },
    { "q_lbOffset", "QLabel", "horizontalLayout", 1 },
    { "horizontalLayout_3", "QHBoxLayout", "gridLayout_2", 1, 0 },
    { "q_lbBidirection", "QLabel", "horizontalLayout_3", 0 },
    { "q_lnTwoWay", "QLineEdit", "horizontalLayout_3", 1 },
    { "q_comboCaliDpiSpeed", "QComboBox", "horizontalLayout_3", 3 },
    { "q_comboCaliType", "QComboBox", "horizontalLayout_3", 4 },
    { "q_lbColor", "QLabel", "horizontalLayout_3", 6 },
    { "q_comboCaliColor", "QComboBox", "horizontalLayout_3", 7 },
    { "q_lbLineWidth", "QLabel", "horizontalLayout_3", 9 },
    { "q_sbLineWidth", "QDoubleSpinBox", "horizontalLayout_3", 10 },
    { "q_tableOffset", "QTableWidget", "gridLayout_2", 2, 0, 1, 2 },
    { "horizontalLayout_6", "QHBoxLayout", "verticalLayout", 2 },
    { "q_gbStepCali", "QGroupBox", "horizontalLayout_6", 0 },
    { "gridLayout", "QGridLayout", "q_gbStepCali", kSetOnWidget },
    { "q_comboCurrentPass", "QComboBox", "gridLayout", 0, 2, 1, 3 },
    { "label_4", "QLabel", "gridLayout", 1, 0 },
    { "q_sbStepFineTune", "QDoubleSpinBox", "gridLayout", 1, 2 },
    { "q_btnCaliStep", "QPushButton", "gridLayout", 1, 4, 1, 2 },
    { "q_lbMargin_4", "QLabel", "gridLayout", 1, 6 },
    { "q_lnStepLength", "QLineEdit", "gridLayout", 1, 7 },
    { "q_lbMargin_5", "QLabel", "gridLayout", 1, 9 },
    { "q_lnStandardStep", "QLineEdit", "gridLayout", 1, 10 },
    { "horizontalLayout_4", "QHBoxLayout", "verticalLayout", 3 },
    { "q_gbBidirOffset", "QGroupBox", "horizontalLayout_4", 0 },
    { "gridLayout_4", "QGridLayout", "q_gbBidirOffset", kSetOnWidget },
    { "q_tableVertical", "QTableWidget", "gridLayout_4", 0, 0 },
    { "q_gbOverlap", "QGroupBox", "horizontalLayout_4", 1 },
    { "gridLayout_5", "QGridLayout", "q_gbOverlap", kSetOnWidget },
    { "q_tableOverlap", "QTableWidget", "gridLayout_5", 0, 0 },
};

// For grid layouts the second and third fields are row and column; for box layouts they are an
// index and -1. gridLayout's spacers at (0,0), (0,5), (1,3) and (1,8) fill the holes between the
// pass combo and the adjustment row's controls. Only the last entry, at index 4 of verticalLayout,
// has the flag false.
const SpacerPlacement kSpacers[] = {
    { "horizontalLayout_2", 3, -1, 28, 20, true },
    { "horizontalLayout_3", 2, -1, 40, 20, true },
    { "horizontalLayout_3", 5, -1, 40, 20, true },
    { "horizontalLayout_3", 8, -1, 40, 20, true },
    { "gridLayout_2", 1, 1, 240, 10, true },
    { "gridLayout", 0, 0, 122, 20, true },
    { "gridLayout", 0, 5, 87, 20, true },
    { "gridLayout", 1, 3, 40, 20, true },
    { "gridLayout", 1, 8, 60, 20, true },
    { "horizontalLayout_6", 1, -1, 422, 20, true },
    { "horizontalLayout_4", 2, -1, 422, 41, true },
    { "verticalLayout", 4, -1, 20, 69, false },
};

} // namespace

class tst_form_tab_ParamSetting_Konica : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test, so values written by the spin-box tests never carry over into later
    // ones.
    void init()
    {
        m_top.reset(new QWidget);
        m_ui.setupUi(m_top.get());
    }

    void objectNameOnlyForUnnamedTop_data()
    {
        addObjectNameRows(QStringLiteral("tab_ParamSetting_Konica"), QStringLiteral("calibrationPage"));
    }
    void objectNameOnlyForUnnamedTop()
    {
        compareObjectNameRow<Ui_tab_ParamSetting_Konica>();
    }

    void widgetsAndLayouts()
    {
        // An empty string from either helper means it found nothing to report.
        QCOMPARE(placementProblems(m_top.get(), kPlacements), QString());
        QCOMPARE(spacerProblems(m_top.get(), kSpacers), QString());
        // horizontalLayout_2 uses its own margins: 2 pixels left and right, 1 pixel top and
        // bottom.
        QCOMPARE(m_ui.horizontalLayout_2->contentsMargins(), QMargins(2, 1, 2, 1));
    }

    void page()
    {
        // The page starts at 1000x730, and its minimum lets it narrow to 929 but not shrink below
        // 730 high.
        QCOMPARE(m_top->size(), QSize(1000, 730));
        QCOMPARE(m_top->minimumSize(), QSize(929, 730));
        QCOMPARE(m_top->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(m_top->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(m_top->font().pointSize(), 10);
        QCOMPARE(m_top->windowTitle(), QStringLiteral("QPrinterControl"));
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // Each row pairs an object name with its expected text. An empty string marks a label that
        // is left blank in the form.
        QTest::newRow("printing group") << "q_gbOffset_4"
                                        << "Calibration Printing";
        QTest::newRow("offset group") << "q_gbOffset"
                                      << "Head Offset";
        QTest::newRow("step group") << "q_gbStepCali"
                                    << "Step Calibration";
        QTest::newRow("vertical group") << "q_gbBidirOffset"
                                        << "Vertical";
        QTest::newRow("overlap group") << "q_gbOverlap"
                                       << "Overlap";
        QTest::newRow("print") << "q_btnCaliPrint"
                               << "Print";
        QTest::newRow("percent") << "q_lbCaliPercent"
                                 << "";
        QTest::newRow("print status") << "q_lbCaliPrint"
                                      << "";
        QTest::newRow("offset status") << "q_lbOffset"
                                       << "";
        QTest::newRow("bidirection") << "q_lbBidirection"
                                     << "Bidirection:";
        QTest::newRow("color") << "q_lbColor"
                               << "Color:";
        QTest::newRow("line width") << "q_lbLineWidth"
                                    << "Line Width:";
        QTest::newRow("adjustment") << "label_4"
                                    << "Adjustment Value:";
        QTest::newRow("step button") << "q_btnCaliStep"
                                     << "=>";
        QTest::newRow("step") << "q_lbMargin_4"
                              << "Step:";
        QTest::newRow("standard step") << "q_lbMargin_5"
                                       << "Standard Step:";
    }
    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QObject *obj = m_top->findChild<QObject *>(name);
        // QVERIFY stops the row at once if the name is not found, before captionOf would receive a
        // null pointer.
        QVERIFY(obj);
        QCOMPARE(captionOf(obj), text);
    }

    void groupsUseReadoutFont()
    {
        // The explicit initializer_list type lets group boxes, labels, tables and spin boxes share
        // one loop, because braces alone could not deduce a common element type. All of them must
        // use the same non-bold 10-point family.
        for (QWidget *w : std::initializer_list<QWidget *> { m_ui.q_gbOffset_4, m_ui.q_gbOffset,
                 m_ui.q_gbStepCali, m_ui.q_gbBidirOffset, m_ui.q_gbOverlap, m_ui.q_lbCaliPrint,
                 m_ui.q_lbOffset, m_ui.q_tableOffset, m_ui.q_tableVertical, m_ui.q_tableOverlap,
                 m_ui.q_sbLineWidth, m_ui.q_sbStepFineTune }) {
            QCOMPARE(w->font().family(), QStringLiteral("Miriam Fixed"));
            QCOMPARE(w->font().pointSize(), 10);
            QVERIFY(!w->font().bold());
        }
    }

    void statusLines()
    {
        // Both status lines are held at exactly 25 pixels high. Only fragments of their style
        // sheets are checked, so other rules in those sheets can change without failing this test.
        for (QLabel *status : { m_ui.q_lbCaliPrint, m_ui.q_lbOffset }) {
            QCOMPARE(status->minimumHeight(), 25);
            QCOMPARE(status->maximumHeight(), 25);
            QVERIFY(status->styleSheet().contains(QLatin1String("1px solid gray")));
            QVERIFY(status->styleSheet().contains(QLatin1String("Silver")));
        }
        QCOMPARE(m_ui.q_lbCaliPrint->minimumWidth(), 728);
        QCOMPARE(m_ui.q_lbOffset->minimumWidth(), 480);
        // The two info icons are at least 24x24 and must show the same picture from the resource
        // file.
        for (QLabel *info : { m_ui.q_lbCaliPrintStatus, m_ui.q_lbOffsetStatus }) {
            QCOMPARE(info->minimumSize(), QSize(24, 24));
            QVERIFY(samePicture(info->pixmap(Qt::ReturnByValue), QStringLiteral(":/icon/lable_info.png")));
        }
    }

    void comboItems_data()
    {
        QTest::addColumn<QString>("name");
        // Items are compared as one whole list, so text, count and order must all match, trailing
        // blanks included.
        QTest::addColumn<QStringList>("items");
        // three patterns keep their trailing blank
        QTest::newRow("patterns") << "q_comboCalibration"
                                  << QStringList { "Nozzle Check", "Mechanical Angle Check",
                                         "Mechanical Vertical Check ", "Left horizontal Calibration",
                                         "Right horizontal Calibration", "Bidirection horizontal Calibration",
                                         "Vertical Calibration ", "Nozzle All Check",
                                         "Check Overlap Vertical", "Eng Step Calibration ",
                                         "Mechanical Cross Head Check" };
        QTest::newRow("dpi and speed")
            << "q_comboCaliDpiSpeed"
            << QStringList { "720DPI_Height Speed", "720DPI_Medium Speed", "720DPI_Low Speed",
                   "360DPI_Height Speed", "360DPI_Medium Speed", "360DPI_Low Speed" };
        QTest::newRow("type") << "q_comboCaliType" << QStringList { "All Cali", "Color Cali", "Fast Cali" };
        QTest::newRow("color") << "q_comboCaliColor" << QStringList { "K", "C", "M", "Y" };
        // The 30 pass entries are built by the countingUp helper from the count and the word
        // rather than listed by hand.
        QTest::newRow("pass") << "q_comboCurrentPass" << countingUp(30, QStringLiteral("Pass"));
    }
    void comboItems()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        auto *combo = m_top->findChild<QComboBox *>(name);
        QVERIFY(combo);
        QCOMPARE(itemsOf(combo), items);
        // Every combo must start on its first entry.
        QCOMPARE(combo->currentIndex(), 0);
    }

    void patternListShowsAllWithoutScrolling()
    {
        // With 11 patterns and up to 13 visible items, the drop-down shows the whole list at once.
        QCOMPARE(m_ui.q_comboCalibration->count(), 11);
        QCOMPARE(m_ui.q_comboCalibration->maxVisibleItems(), 13);
        QVERIFY(m_ui.q_comboCalibration->count() <= m_ui.q_comboCalibration->maxVisibleItems());
    }

    void fineTuneTakesTwoDecimals()
    {
        // QDoubleSpinBox rounds each value to its decimals and then keeps it within its range,
        // here -100 to 100. So 100.01 and -100.5 end up at the limits, 1.234 becomes 1.23, and
        // -0.016 becomes -0.02.
        QDoubleSpinBox *fine = m_ui.q_sbStepFineTune;
        QCOMPARE(fine->decimals(), 2);
        fine->setValue(-100.0);
        QCOMPARE(fine->value(), -100.0);
        fine->setValue(100.0);
        QCOMPARE(fine->value(), 100.0);
        fine->setValue(100.01);
        QCOMPARE(fine->value(), 100.0);
        fine->setValue(-100.5);
        QCOMPARE(fine->value(), -100.0);
        fine->setValue(1.234);
        QCOMPARE(fine->value(), 1.23);
        fine->setValue(-0.016);
        QCOMPARE(fine->value(), -0.02);
    }

    void lineWidthTakesWholeNumbers()
    {
        // With zero decimals the box holds whole numbers from 0 to 100. -1 and 101 end up at the
        // limits, and 12.6 rounds up to 13.
        QDoubleSpinBox *width = m_ui.q_sbLineWidth;
        QCOMPARE(width->decimals(), 0);
        QCOMPARE(width->singleStep(), 1.0);
        QVERIFY(width->inputMethodHints() & Qt::ImhDigitsOnly);
        width->setValue(-1);
        QCOMPARE(width->value(), 0.0);
        width->setValue(101);
        QCOMPARE(width->value(), 100.0);
        width->setValue(12.6);
        QCOMPARE(width->value(), 13.0);
        // text() includes any prefix and suffix, so a result of "13" also shows that the box has
        // neither.
        QCOMPARE(width->text(), QStringLiteral("13"));
    }

    void tables()
    {
        // The twelve columns are three numbered groups of C, M, Y and K, set against two rows for
        // left and right offset.
        QCOMPARE(m_ui.q_tableOffset->columnCount(), 12);
        QCOMPARE(m_ui.q_tableOffset->rowCount(), 2);
        QCOMPARE(headerItemTexts(m_ui.q_tableOffset, Qt::Horizontal),
            (QStringList { "C1", "M1", "Y1", "K1", "C2", "M2", "Y2", "K2", "C3", "M3", "Y3", "K3" }));
        QCOMPARE(headerItemTexts(m_ui.q_tableOffset, Qt::Vertical),
            (QStringList { "Left Offset", "Right Offset" }));
        // Twelve 80-pixel columns make 960 pixels, more than the 800-pixel minimum width, so the
        // table can scroll horizontally pixel by pixel.
        QCOMPARE(m_ui.q_tableOffset->horizontalScrollMode(), QAbstractItemView::ScrollPerPixel);
        QCOMPARE(m_ui.q_tableOffset->horizontalHeader()->defaultSectionSize(), 80);
        QCOMPARE(m_ui.q_tableOffset->horizontalHeader()->minimumSectionSize(), 30);
        QCOMPARE(m_ui.q_tableOffset->verticalHeader()->defaultSectionSize(), 25);
        QCOMPARE(m_ui.q_tableOffset->verticalHeader()->minimumSectionSize(), 20);
        QCOMPARE(m_ui.q_tableOffset->minimumSize(), QSize(800, 50));
        QCOMPARE(m_ui.q_tableOffset->maximumHeight(), 150);

        QCOMPARE(headerItemTexts(m_ui.q_tableVertical, Qt::Horizontal), (QStringList { "C", "M", "Y", "K" }));
        QCOMPARE(headerItemTexts(m_ui.q_tableVertical, Qt::Vertical), QStringList { "Vertical" });
        QCOMPARE(headerItemTexts(m_ui.q_tableOverlap, Qt::Horizontal), (QStringList { "C", "M", "Y", "K" }));
        // the second row header exists but has no text
        QCOMPARE(headerItemTexts(m_ui.q_tableOverlap, Qt::Vertical), (QStringList { "Head", "" }));

        // No cell has an item yet, and item() returns null for every cell. Code that writes values
        // into these tables has to create the QTableWidgetItem first.
        for (QTableWidget *table : { m_ui.q_tableOffset, m_ui.q_tableVertical, m_ui.q_tableOverlap })
            for (int row = 0; row < table->rowCount(); ++row)
                for (int column = 0; column < table->columnCount(); ++column)
                    QVERIFY(!table->item(row, column));
    }

    void buttons()
    {
        // Both buttons are fixed at 96x26 by an equal minimum and maximum size. Only the step
        // button carries a background picture through its style sheet.
        QCOMPARE(m_ui.q_btnCaliPrint->minimumSize(), QSize(96, 26));
        QCOMPARE(m_ui.q_btnCaliPrint->maximumSize(), QSize(96, 26));
        QCOMPARE(m_ui.q_btnCaliPrint->contextMenuPolicy(), Qt::DefaultContextMenu);
        QCOMPARE(m_ui.q_btnCaliStep->minimumSize(), QSize(96, 26));
        QCOMPARE(m_ui.q_btnCaliStep->maximumSize(), QSize(96, 26));
        QVERIFY(m_ui.q_btnCaliStep->styleSheet().contains(QLatin1String("url(:/background/bt2.png)")));
    }

    void membersInCreationOrder()
    {
// Offsets rise with declaration order, so the sorted check fixes this exact sequence. It differs
// from the layout order: horizontalLayout is declared after q_tableOffset although it sits in row
// 0 of gridLayout_2, and q_lnStandardStep comes before q_lbMargin_5.
#define MEMBER(m) offsetof(Ui_tab_ParamSetting_Konica, m)
        const size_t order[] = { MEMBER(verticalLayout), MEMBER(q_gbOffset_4), MEMBER(gridLayout_3),
            MEMBER(q_lbCaliPrintStatus), MEMBER(q_lbCaliPrint), MEMBER(horizontalLayout_2),
            MEMBER(q_comboCalibration), MEMBER(q_btnCaliPrint), MEMBER(q_lbCaliPercent), MEMBER(q_gbOffset),
            MEMBER(gridLayout_2), MEMBER(horizontalLayout_3), MEMBER(q_lbBidirection), MEMBER(q_lnTwoWay),
            MEMBER(q_comboCaliDpiSpeed), MEMBER(q_comboCaliType), MEMBER(q_lbColor), MEMBER(q_comboCaliColor),
            MEMBER(q_lbLineWidth), MEMBER(q_sbLineWidth), MEMBER(q_tableOffset), MEMBER(horizontalLayout),
            MEMBER(q_lbOffsetStatus), MEMBER(q_lbOffset), MEMBER(horizontalLayout_6), MEMBER(q_gbStepCali),
            MEMBER(gridLayout), MEMBER(q_comboCurrentPass), MEMBER(q_btnCaliStep), MEMBER(label_4),
            MEMBER(q_lnStandardStep), MEMBER(q_lbMargin_5), MEMBER(q_lbMargin_4), MEMBER(q_lnStepLength),
            MEMBER(q_sbStepFineTune), MEMBER(horizontalLayout_4), MEMBER(q_gbBidirOffset),
            MEMBER(gridLayout_4), MEMBER(q_tableVertical), MEMBER(q_gbOverlap), MEMBER(gridLayout_5),
            MEMBER(q_tableOverlap) };
#undef MEMBER
        QVERIFY(std::is_sorted(std::begin(order), std::end(order)));
    }

    void showsWithoutStyleSheetWarnings()
    {
        // The list the helper returns must be empty.
        QCOMPARE(styleSheetWarningsWhenShown<Ui_tab_ParamSetting_Konica>(), QStringList());
    }

private:
    // Owns the page; the reset in init deletes the old widget tree before setupUi builds a new
    // one.
    std::unique_ptr<QWidget> m_top;
    Ui_tab_ParamSetting_Konica m_ui;
};

// QTEST_MAIN supplies main. The .moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(tst_form_tab_ParamSetting_Konica)
#include "tst_form_tab_ParamSetting_Konica.moc"
