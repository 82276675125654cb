// The main window's form: the status column, the Quick Print page with its
// quick settings, job buttons, job table and thumbnail view.
#include "FormTestSupport.h"
#include "QFolderView.h"
#include "ui_KDVexlorClass.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLCDNumber>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

using namespace FormTest;

namespace {

// Under a grid, two numbers give a cell and four add a span. q_fmStepControl_2 covers both columns
// of gridLayout_11, above verticalLayout at (1,0) and frame_6 at (1,1). horizontalLayout_9 covers
// two rows of gridLayout_8's first column, beside the spacer at (0,1) and q_chkCentered at (1,1).
// Under a box layout, one number is the item's index there. The ink labels fill one row of
// gridLayout_6, columns 0 to 7.
const Placement kPlacements[] = {
    { "centralWidget", "QWidget", "KDVexlorClass", kFree },
    { "gridLayout_10", "QGridLayout", "centralWidget", kSetOnWidget },
    { "q_MainTabWidget", "QTabWidget", "gridLayout_10", 0, 0 },
    { "verticalLayout_10", "QVBoxLayout", "gridLayout_10", 0, 1 },
    // status column
    { "q_lbPrinterNameShow", "QLabel", "verticalLayout_10", 0 },
    { "frame_11", "QFrame", "verticalLayout_10", 1 },
    { "q_textMessage", "QTextEdit", "verticalLayout_10", 2 },
    { "frame", "QFrame", "verticalLayout_10", 3 },
    { "verticalLayout_11", "QVBoxLayout", "frame_11", kSetOnWidget },
    { "horizontalLayout_4", "QHBoxLayout", "verticalLayout_11", 0 },
    { "q_lbStatusPixmap", "QLabel", "horizontalLayout_4", 0 },
    { "q_lbStatusOnOff", "QLabel", "horizontalLayout_4", 2 },
    { "q_lbPrinterStatus", "QLabel", "verticalLayout_11", 1 },
    { "frame_8", "QFrame", "verticalLayout_11", 2 },
    { "gridLayout_16", "QGridLayout", "frame_8", kSetOnWidget },
    { "verticalLayout_12", "QVBoxLayout", "gridLayout_16", 0, 0 },
    { "q_lbNegPress", "QLabel", "verticalLayout_12", 0 },
    { "gridLayout_5", "QGridLayout", "verticalLayout_12", 1 },
    { "q_lbColor", "QLabel", "gridLayout_5", 0, 0 },
    { "q_lbWhite", "QLabel", "gridLayout_5", 0, 1, 1, 2 },
    { "q_lcdCurNegPressure_MColor", "QLCDNumber", "gridLayout_5", 1, 0 },
    { "q_lcdCurNegPressure_MWhite", "QLCDNumber", "gridLayout_5", 1, 1 },
    { "verticalLayout_13", "QVBoxLayout", "gridLayout_16", 0, 1 },
    { "horizontalLayout_14", "QHBoxLayout", "verticalLayout_13", 0 },
    { "q_lbHeater", "QLabel", "horizontalLayout_14", 0 },
    { "gridLayout_17", "QGridLayout", "verticalLayout_13", 1 },
    { "q_lbInkBoxHeater", "QLabel", "gridLayout_17", 0, 0 },
    { "q_lbMediaHeater", "QLabel", "gridLayout_17", 0, 1 },
    { "q_lcdInkBoxHeater", "QLCDNumber", "gridLayout_17", 1, 0 },
    { "q_lcdMediaHeater", "QLCDNumber", "gridLayout_17", 1, 1 },
    { "gridLayout_6", "QGridLayout", "frame", kSetOnWidget },
    { "q_labInkStatus", "QLabel", "gridLayout_6", 0, 0 },
    { "q_labInkStatus2", "QLabel", "gridLayout_6", 0, 1 },
    { "q_labInkStatus3", "QLabel", "gridLayout_6", 0, 2 },
    { "q_labInkStatus4", "QLabel", "gridLayout_6", 0, 3 },
    { "q_labInkStatus5", "QLabel", "gridLayout_6", 0, 4 },
    { "q_labInkStatus6", "QLabel", "gridLayout_6", 0, 5 },
    { "q_labInkStatus7", "QLabel", "gridLayout_6", 0, 6 },
    { "q_labInkStatus8", "QLabel", "gridLayout_6", 0, 7 },
    // Quick Print page
    { "tab_QuickPrint", "QWidget", "q_MainTabWidget", kTabPage, 0 },
    { "gridLayout_11", "QGridLayout", "tab_QuickPrint", kSetOnWidget },
    { "q_fmStepControl_2", "QGroupBox", "gridLayout_11", 0, 0, 1, 2 },
    { "verticalLayout", "QVBoxLayout", "gridLayout_11", 1, 0 },
    { "frame_6", "QFrame", "gridLayout_11", 1, 1 },
    { "horizontalLayout_19", "QHBoxLayout", "q_fmStepControl_2", kSetOnWidget },
    { "verticalLayout_25", "QVBoxLayout", "horizontalLayout_19", 0 },
    { "horizontalLayout_10", "QHBoxLayout", "verticalLayout_25", 0 },
    { "verticalLayout_22", "QVBoxLayout", "horizontalLayout_10", 0 },
    { "q_lbPrinted_4", "QLabel", "verticalLayout_22", 0 },
    { "q_lbDirection_3", "QLabel", "verticalLayout_22", 1 },
    { "verticalLayout_24", "QVBoxLayout", "horizontalLayout_10", 1 },
    { "q_comBoxCarSpeed", "QComboBox", "verticalLayout_24", 0 },
    { "q_comBoxPrintDirection", "QComboBox", "verticalLayout_24", 1 },
    { "gridLayout_8", "QGridLayout", "horizontalLayout_19", 1 },
    { "horizontalLayout_9", "QHBoxLayout", "gridLayout_8", 0, 0, 2, 1 },
    { "verticalLayout_26", "QVBoxLayout", "horizontalLayout_9", 0 },
    { "q_lbPrinted_3", "QLabel", "verticalLayout_26", 0 },
    { "q_lbPrinted_7", "QLabel", "verticalLayout_26", 1 },
    { "verticalLayout_28", "QVBoxLayout", "horizontalLayout_9", 1 },
    { "q_editPagerHeader", "QLineEdit", "verticalLayout_28", 0 },
    { "q_editMargin_Konica", "QLineEdit", "verticalLayout_28", 1 },
    { "q_chkCentered", "QCheckBox", "gridLayout_8", 1, 1 },
    { "horizontalLayout_18", "QHBoxLayout", "horizontalLayout_19", 2 },
    { "horizontalLayout_16", "QHBoxLayout", "horizontalLayout_18", 0 },
    { "verticalLayout_21", "QVBoxLayout", "horizontalLayout_16", 0 },
    { "q_lbPrinted_6", "QLabel", "verticalLayout_21", 0 },
    { "q_lbStep", "QLabel", "verticalLayout_21", 1 },
    { "verticalLayout_23", "QVBoxLayout", "horizontalLayout_16", 1 },
    { "q_comBoxPass", "QComboBox", "verticalLayout_23", 0 },
    { "q_editStep", "QLineEdit", "verticalLayout_23", 1 },
    { "verticalLayout_27", "QVBoxLayout", "horizontalLayout_18", 2 },
    { "q_chkIsUseFileSet", "QCheckBox", "verticalLayout_27", 0 },
    { "q_chkIsReturnToYOrigin", "QCheckBox", "verticalLayout_27", 1 },
    { "horizontalLayout_6", "QHBoxLayout", "verticalLayout", 0 },
    { "q_btnAddFile", "QPushButton", "horizontalLayout_6", 0 },
    { "q_btnDeleteFile", "QPushButton", "horizontalLayout_6", 1 },
    { "q_chkAutoDelete", "QCheckBox", "horizontalLayout_6", 2 },
    { "q_labelProgress", "QLabel", "horizontalLayout_6", 4 },
    { "q_btnStartPrint", "QPushButton", "horizontalLayout_6", 5 },
    { "q_btnStopPrint", "QPushButton", "horizontalLayout_6", 6 },
    { "q_btnPrintHistory", "QPushButton", "horizontalLayout_6", 7 },
    { "q_tabWidtPrtFilesList", "QTableWidget", "verticalLayout", 1 },
    { "verticalLayout_18", "QVBoxLayout", "frame_6", kSetOnWidget },
    { "frame_2", "QFrame", "verticalLayout_18", 0 },
    { "verticalLayout_2", "QVBoxLayout", "frame_2", kSetOnWidget },
    { "q_FolderView", "QFolderView", "verticalLayout_2", 0 },
    { "horizontalLayout_2", "QHBoxLayout", "verticalLayout_2", 1 },
    { "label_3", "QLabel", "horizontalLayout_2", 0 },
    { "q_lbPrnInfo", "QLabel", "horizontalLayout_2", 1 },
    { "horizontalLayout_7", "QHBoxLayout", "verticalLayout_18", 1 },
    { "verticalLayout_5", "QVBoxLayout", "horizontalLayout_7", 0 },
    { "label_6", "QLabel", "verticalLayout_5", 0 },
    { "label_12", "QLabel", "verticalLayout_5", 1 },
    { "label_9", "QLabel", "verticalLayout_5", 2 },
    { "label_8", "QLabel", "verticalLayout_5", 3 },
    { "label_10", "QLabel", "verticalLayout_5", 4 },
    { "verticalLayout_8", "QVBoxLayout", "horizontalLayout_7", 1 },
    { "q_lbPassNum", "QLabel", "verticalLayout_8", 0 },
    { "q_lbMediaType", "QLabel", "verticalLayout_8", 1 },
    { "q_lbPrintHeight", "QLabel", "verticalLayout_8", 2 },
    { "q_lbCarSpeed", "QLabel", "verticalLayout_8", 3 },
    { "q_lbProductivity", "QLabel", "verticalLayout_8", 4 },
};

// Each row names a layout and the index the spacer takes in it, with a column for the one grid row
// and -1 otherwise, then two sizes and a flag. The indices fill the gaps kPlacements leaves. For
// example, index 1 of horizontalLayout_4 lies between q_lbStatusPixmap at 0 and q_lbStatusOnOff at
// 2. Index 3 of horizontalLayout_6 lies between q_chkAutoDelete and q_labelProgress.
const SpacerPlacement kSpacers[] = {
    { "horizontalLayout_4", 1, -1, 40, 20, true },
    { "horizontalLayout_10", 2, -1, 40, 20, true },
    { "gridLayout_8", 0, 1, 40, 20, true },
    { "verticalLayout_21", 2, -1, 20, 40, false },
    { "verticalLayout_23", 2, -1, 20, 40, false },
    { "horizontalLayout_18", 1, -1, 40, 20, true },
    { "horizontalLayout_19", 3, -1, 18, 20, true },
    { "horizontalLayout_6", 3, -1, 40, 20, true },
    { "verticalLayout_18", 2, -1, 104, 16, false },
};

} // namespace

// The top level here is a QMainWindow rather than a dialog, so the form's content hangs below its
// central widget.
class tst_form_KDVexlorClass : public QObject
{
    Q_OBJECT

private slots:
    // Builds a new main window before each test, so no test sees another's changes.
    void init()
    {
        m_top.reset(new QMainWindow);
        m_ui.setupUi(m_top.get());
    }

    void objectNameOnlyForUnnamedTop_data()
    {
        // The form's top-level name and the alternative name supplied here become the rows for the
        // object-name test below.
        addObjectNameRows(QStringLiteral("KDVexlorClass"), QStringLiteral("mainWindow"));
    }
    void objectNameOnlyForUnnamedTop()
    {
        compareObjectNameRow<Ui_KDVexlorClass, QMainWindow>();
    }

    void widgetsAndLayouts()
    {
        // QMainWindow's own accessor proves setupUi installed centralWidget as the central widget,
        // so its placement row is skipped in the loop.
        QCOMPARE(m_top->centralWidget(), m_ui.centralWidget);
        for (const Placement &p : kPlacements) {
            if (QLatin1String(p.name) == QLatin1String("centralWidget"))
                continue; // the central widget, checked above
            // Rows are checked one at a time so that QVERIFY2 reports the first failing row's
            // problem text. The dialog tests pass the whole table to placementProblems instead.
            const QString problem = checkPlacement(m_top.get(), p);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
        // The spacers are compared as a whole: any reported problem text fails, and only an empty
        // string passes.
        QCOMPARE(spacerProblems(m_top.get(), kSpacers), QString());
    }

    void layoutSpacingAndMargins()
    {
        QCOMPARE(m_ui.gridLayout_10->spacing(), 6);
        QCOMPARE(m_ui.gridLayout_10->contentsMargins(), QMargins(11, 11, 11, 11));
        // verticalLayout_10, the status column, has no margin of its own, while verticalLayout_11
        // inside frame_11 keeps 5 on every side.
        QCOMPARE(m_ui.verticalLayout_10->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(m_ui.verticalLayout_11->contentsMargins(), QMargins(5, 5, 5, 5));
        QCOMPARE(m_ui.horizontalLayout_19->spacing(), 20);
        // QMargins takes left, top, right and bottom in that order. (2, 6, 2, 4) means 2 pixels at
        // each side, 6 above and 4 below, with 20 between the quick-setting groups.
        QCOMPARE(m_ui.horizontalLayout_19->contentsMargins(), QMargins(2, 6, 2, 4));
        QCOMPARE(m_ui.verticalLayout_21->contentsMargins(), QMargins(0, 6, 0, 0));
        // verticalLayout_2 and horizontalLayout_2 pack the thumbnail view and the Name line with
        // no spacing, and verticalLayout_2 also has no margin.
        QCOMPARE(m_ui.verticalLayout_2->spacing(), 0);
        QCOMPARE(m_ui.verticalLayout_2->contentsMargins(), QMargins(0, 0, 0, 0));
        QCOMPARE(m_ui.horizontalLayout_2->spacing(), 0);
        QCOMPARE(m_ui.horizontalLayout_6->spacing(), 6);
    }

    void mainWindow()
    {
        // The starting size lies above the minimum in both directions: 104 pixels wider and 43
        // taller.
        QCOMPARE(m_top->size(), QSize(1384, 743));
        QCOMPARE(m_top->minimumSize(), QSize(1280, 700));
        QCOMPARE(m_top->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(m_top->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
        // The window has no sheet of its own, so the job buttons carry their images in their own
        // sheets. In the height dialog, by contrast, the sheet sits on the dialog.
        QCOMPARE(m_top->styleSheet(), QString());
        QVERIFY(!m_top->windowIcon().isNull());
        // The isNull check first tells a missing icon apart from a different one. sameIcon then
        // compares against the resource path.
        QVERIFY(sameIcon(m_top->windowIcon(), QStringLiteral(":/KDVexlor/Resources/Quillane.ico")));
        // no menu bar, tool bar or status bar
        QVERIFY(!m_top->findChild<QMenuBar *>());
        // findChild searches all descendants, so a bar anywhere in the window fails these checks.
        QVERIFY(!m_top->findChild<QToolBar *>());
        QVERIFY(!m_top->findChild<QStatusBar *>());
    }

    void statusColumn()
    {
        // The printer name starts empty. Its height is fixed at 56 pixels while its width may grow
        // from 260 to 410.
        QLabel *name = m_ui.q_lbPrinterNameShow;
        QCOMPARE(name->text(), QString());
        QCOMPARE(name->font().family(), QStringLiteral("Arial Unicode MS"));
        QCOMPARE(name->font().pointSize(), 26);
        QVERIFY(name->font().bold());
        QVERIFY(name->styleSheet().contains(QLatin1String("qradialgradient")));
        QVERIFY(name->styleSheet().contains(QLatin1String("GoldenRod")));
        // The sheet must hold a radial gradient in GoldenRod and no bottom-left corner radius, so
        // adding that radius fails the test.
        QVERIFY(!name->styleSheet().contains(QLatin1String("border-bottom-left-radius")));
        QCOMPARE(name->minimumSize(), QSize(260, 56));
        QCOMPARE(name->maximumSize(), QSize(410, 56));

        // The status texts start as Offline and Idle, matching the Offline picture checked on
        // q_lbStatusPixmap below.
        QCOMPARE(m_ui.q_lbStatusOnOff->text(), QStringLiteral("Offline"));
        QCOMPARE(m_ui.q_lbStatusOnOff->font().pointSize(), 12);
        QCOMPARE(m_ui.q_lbPrinterStatus->text(), QStringLiteral("Idle"));
        QCOMPARE(m_ui.q_lbPrinterStatus->font().pointSize(), 16);
        QCOMPARE(m_ui.q_lbPrinterStatus->frameShape(), QFrame::StyledPanel);
        QCOMPARE(m_ui.q_lbPrinterStatus->frameShadow(), QFrame::Sunken);
        // Qt::ReturnByValue selects the pixmap overload that returns a QPixmap instead of a
        // pointer.
        QVERIFY(samePicture(
            m_ui.q_lbStatusPixmap->pixmap(Qt::ReturnByValue), QStringLiteral(":/background/Offline.png")));
        QCOMPARE(m_ui.q_lbNegPress->text(), QStringLiteral("Neg.Pressure"));
        // The heater caption carries the degrees Celsius sign, built with fromUtf8 so the
        // character compares exactly.
        QCOMPARE(m_ui.q_lbHeater->text(), QString::fromUtf8("Heater(\u2103)"));
        QCOMPARE(m_ui.q_lbInkBoxHeater->text(), QStringLiteral("Ink Box:"));
        QCOMPARE(m_ui.q_lbMediaHeater->text(), QStringLiteral("Media:"));
        // q_lbColor and q_lbWhite hold rich text, an inline image followed by a caption. Only the
        // img tag and the caption are looked for, not the whole markup.
        QVERIFY(m_ui.q_lbColor->text().contains(QLatin1String("<img src=\":/icon/colorModule.png\"")));
        QVERIFY(m_ui.q_lbColor->text().contains(QLatin1String("Colors:")));
        QVERIFY(m_ui.q_lbWhite->text().contains(QLatin1String("<img src=\":/icon/whitemodule.png\"")));
        QVERIFY(m_ui.q_lbWhite->text().contains(QLatin1String("White:")));
        QCOMPARE(m_ui.frame_11->font().family(), QStringLiteral("Miriam Fixed"));
        // frame_11 has its own font and a vertical stretch of 1 within the status column.
        QCOMPARE(m_ui.frame_11->sizePolicy().verticalStretch(), 1);
    }

    void readouts()
    {
        // All four readouts share one setup: at least 60 by 26 with a fixed width, a raised box
        // frame one pixel wide, and four flat decimal digits with a small decimal point. Each
        // holds the value 0 as built.
        for (QLCDNumber *lcd : { m_ui.q_lcdCurNegPressure_MColor, m_ui.q_lcdCurNegPressure_MWhite,
                 m_ui.q_lcdInkBoxHeater, m_ui.q_lcdMediaHeater }) {
            QCOMPARE(lcd->minimumSize(), QSize(60, 26));
            QCOMPARE(lcd->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            QCOMPARE(lcd->frameShape(), QFrame::Box);
            QCOMPARE(lcd->frameShadow(), QFrame::Raised);
            QCOMPARE(lcd->lineWidth(), 1);
            QVERIFY(lcd->smallDecimalPoint());
            QCOMPARE(lcd->digitCount(), 4);
            QCOMPARE(lcd->mode(), QLCDNumber::Dec);
            QCOMPARE(lcd->segmentStyle(), QLCDNumber::Flat);
            QCOMPARE(lcd->value(), 0.0);
            QCOMPARE(lcd->font().family(), QStringLiteral("Miriam Fixed"));
        }
    }

    void messageLog()
    {
        QTextEdit *log = m_ui.q_textMessage;
        QVERIFY(log->isReadOnly());
        QVERIFY(!log->isUndoRedoEnabled());
        QVERIFY(!log->tabChangesFocus());
        QCOMPARE(log->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(log->frameShape(), QFrame::StyledPanel);
        QCOMPARE(log->toPlainText(), QString());
        // An empty QTextDocument still holds one block, so 1 means nothing has been added. The
        // Miriam Fixed family still appears in toHtml's output with no text.
        QCOMPARE(log->document()->blockCount(), 1);
        QVERIFY(log->toHtml().contains(QLatin1String("Miriam Fixed")));
        QCOMPARE(log->minimumSize(), QSize(320, 300));
        // The log may grow from 320 by 300 up to 410 by 800. It is read-only with undo off, and
        // its horizontal scroll bar is always off.
        QCOMPARE(log->maximumSize(), QSize(410, 800));
    }

    void inkStatusSlots()
    {
        // The eight ink slots in gridLayout_6's single row must each be unframed, centred,
        // text-free and show null.bmp. Each is at most 76 pixels wide, so the row of labels takes
        // at most 608 pixels before spacing.
        const QList<QLabel *> tanks
            = { m_ui.q_labInkStatus, m_ui.q_labInkStatus2, m_ui.q_labInkStatus3, m_ui.q_labInkStatus4,
                  m_ui.q_labInkStatus5, m_ui.q_labInkStatus6, m_ui.q_labInkStatus7, m_ui.q_labInkStatus8 };
        for (QLabel *slot : tanks) {
            QCOMPARE(slot->text(), QString());
            QVERIFY(samePicture(slot->pixmap(Qt::ReturnByValue), QStringLiteral(":/background/null.bmp")));
            QCOMPARE(slot->maximumWidth(), 76);
            QCOMPARE(slot->frameShape(), QFrame::NoFrame);
            QCOMPARE(slot->alignment(), Qt::AlignCenter);
        }
        QCOMPARE(m_ui.frame->minimumHeight(), 100);
    }

    void tabWidget()
    {
        QTabWidget *tabs = m_ui.q_MainTabWidget;
        // The tab widget has a single page, Quick Print, and it is already the current one.
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Quick Print"));
        QCOMPARE(tabs->minimumSize(), QSize(910, 700));
        // A horizontal stretch of 1 on the tab widget, with a minimum of 910 by 700, is what the
        // checks below expect.
        QCOMPARE(tabs->sizePolicy().horizontalStretch(), 1);
        QCOMPARE(tabs->font().pointSize(), 10);
        QVERIFY(!tabs->font().kerning());
        QCOMPARE(m_ui.q_fmStepControl_2->title(), QStringLiteral("Quick Setting"));
        QCOMPARE(m_ui.q_fmStepControl_2->maximumSize(), QSize(166667, 92));
    }

    void quickSettingCombos_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("car speed") << "q_comBoxCarSpeed"
                                   << QStringList { "Height Speed", "Medium Speed", "Low Speed" };
        QTest::newRow("direction") << "q_comBoxPrintDirection"
                                   << QStringList { "Uni-Forward", "Bidi-Forward", "Uni-Reverse",
                                          "Bidi-Reverse" };
        // The pass list is built by countingUp from the count 30 and the word Pass rather than
        // spelled out.
        QTest::newRow("pass") << "q_comBoxPass" << countingUp(30, QStringLiteral("Pass"));
    }
    void quickSettingCombos()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, items);
        auto *combo = m_top->findChild<QComboBox *>(name);
        QVERIFY(combo);
        QCOMPARE(itemsOf(combo), items);
        // Each combo starts on its first entry as the form builds it.
        QCOMPARE(combo->currentIndex(), 0);
    }

    void quickSettingTexts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("car speed") << "q_lbPrinted_4"
                                   << "Car Speed:";
        QTest::newRow("direction") << "q_lbDirection_3"
                                   << "Print Direction:";
        QTest::newRow("header") << "q_lbPrinted_3"
                                << "Pager Header:";
        QTest::newRow("margin") << "q_lbPrinted_7"
                                << "Margin:";
        QTest::newRow("centre") << "q_chkCentered"
                                << "Center";
        QTest::newRow("pass") << "q_lbPrinted_6"
                              << "Pass:";
        QTest::newRow("step") << "q_lbStep"
                              << "Step:";
        // The trailing spaces in the two check-box texts belong to the expected caption, since the
        // comparison is exact.
        QTest::newRow("file settings") << "q_chkIsUseFileSet"
                                       << "Use File Settings ";
        QTest::newRow("y origin") << "q_chkIsReturnToYOrigin"
                                  << "Return to Y origin ";
        QTest::newRow("auto delete") << "q_chkAutoDelete"
                                     << "Delete After Print";
        // An empty but non-null string means the progress label, file-info label and value labels
        // must start blank.
        QTest::newRow("progress") << "q_labelProgress"
                                  << "";
        QTest::newRow("name") << "label_3"
                              << "Name:";
        QTest::newRow("file info") << "q_lbPrnInfo"
                                   << "";
        QTest::newRow("pass caption") << "label_6"
                                      << "Pass:";
        QTest::newRow("media caption") << "label_12"
                                       << "Media:";
        QTest::newRow("height caption") << "label_9"
                                        << "Height:";
        QTest::newRow("speed caption") << "label_8"
                                       << "Speed:";
        QTest::newRow("productivity caption") << "label_10"
                                              << "Productivity:";
        QTest::newRow("pass value") << "q_lbPassNum"
                                    << "";
        QTest::newRow("media value") << "q_lbMediaType"
                                     << "";
        QTest::newRow("height value") << "q_lbPrintHeight"
                                      << "";
        QTest::newRow("speed value") << "q_lbCarSpeed"
                                     << "";
        QTest::newRow("productivity value") << "q_lbProductivity"
                                            << "";
    }
    void quickSettingTexts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // findChild<QObject *> is used because the rows mix QLabel and QCheckBox. Finding any
        // object with the name passes the lookup, and the caption check decides the rest.
        QObject *obj = m_top->findChild<QObject *>(name);
        QVERIFY(obj);
        QCOMPARE(captionOf(obj), text);
    }

    void editsRefuseDrops()
    {
        // The three line edits take no drops and keep a fixed 21-pixel height, with a width
        // anywhere from 70 to 100.
        for (QLineEdit *edit : { m_ui.q_editPagerHeader, m_ui.q_editMargin_Konica, m_ui.q_editStep }) {
            QVERIFY(!edit->acceptDrops());
            QCOMPARE(edit->minimumSize(), QSize(70, 21));
            QCOMPARE(edit->maximumSize(), QSize(100, 21));
        }
    }

    void jobButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("icon");
        // Each row gives the object name, the caption and the resource path the button's icon must
        // match. The history icon's path uses a different prefix from the other four.
        QTest::newRow("add") << "q_btnAddFile"
                             << "Add"
                             << ":/icon/Add.png";
        QTest::newRow("delete") << "q_btnDeleteFile"
                                << "Del"
                                << ":/icon/delete.png";
        QTest::newRow("print") << "q_btnStartPrint"
                               << "Print"
                               << ":/icon/print_disabeld.png";
        QTest::newRow("stop") << "q_btnStopPrint"
                              << "Stop"
                              << ":/icon/stop_disabled.png";
        QTest::newRow("history") << "q_btnPrintHistory"
                                 << "History"
                                 << ":/XQVexlor/Resources/icon/TXT.png";
    }
    void jobButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        auto *button = m_top->findChild<QPushButton *>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), text);
        QVERIFY(sameIcon(button->icon(), icon));
        // The height is fixed at 48 while the width may range from 80 to 100. Icons are drawn at
        // 32 by 32.
        QCOMPARE(button->iconSize(), QSize(32, 32));
        QCOMPARE(button->minimumSize(), QSize(80, 48));
        QCOMPARE(button->maximumSize(), QSize(100, 48));
        QCOMPARE(button->font().pointSize(), 10);
        // Only fragments of each button's sheet are looked for: the normal and hover images.
        QVERIFY(button->styleSheet().contains(QLatin1String("url(:/background/bt2.png)")));
        QVERIFY(button->styleSheet().contains(QLatin1String("url(:/background/bt2_hover.png)")));
    }

    void jobTableBeforeAnyJob()
    {
        QTableWidget *table = m_ui.q_tabWidtPrtFilesList;
        // This table has six columns against five in the history dialog's table. As there, 50 rows
        // exist before any job is added, and all 300 cells must be empty.
        QCOMPARE(table->columnCount(), 6);
        QCOMPARE(table->rowCount(), 50);
        for (int row = 0; row < table->rowCount(); ++row)
            for (int column = 0; column < table->columnCount(); ++column)
                QVERIFY(!table->item(row, column));
        // Column 0 has a header item with empty text. Captions start at column 1 and are read from
        // headers at column - 1, so column 5 reads "Progress".
        QVERIFY(table->horizontalHeaderItem(0));
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QString());
        const QStringList headers = { QStringLiteral("File Name"), QStringLiteral("Dimensions(m)"),
            QStringLiteral("Resolution"), QStringLiteral("Colors"), QStringLiteral("Progress") };
        for (int column = 1; column <= 5; ++column) {
            QTableWidgetItem *item = table->horizontalHeaderItem(column);
            QVERIFY(item);
            QCOMPARE(item->text(), headers.at(column - 1));
            QCOMPARE(item->textAlignment(), int(Qt::AlignCenter));
            QCOMPARE(item->font().pointSize(), 10);
        }
    }

    void jobTableBehaviour()
    {
        QTableWidget *table = m_ui.q_tabWidtPrtFilesList;
        QVERIFY(table->isEnabled());
        QCOMPARE(table->minimumWidth(), 400);
        QCOMPARE(table->font().pointSize(), 10);
        // CustomContextMenu makes a right-click emit customContextMenuRequested instead of showing
        // a default menu, so the menu depends on whatever slot is connected to that signal.
        QCOMPARE(table->contextMenuPolicy(), Qt::CustomContextMenu);
        QVERIFY(table->hasAutoScroll());
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(table->dragEnabled()); // the job page reorders jobs by dragging rows
        // Drag and drop are both on here, whereas the history dialog's table reports DropOnly with
        // dragging off.
        QCOMPARE(table->dragDropMode(), QAbstractItemView::DragDrop);
        QVERIFY(table->showGrid());
        QVERIFY(!table->isSortingEnabled());
        QVERIFY(table->wordWrap());
        QVERIFY(table->isCornerButtonEnabled());
        QVERIFY(!table->horizontalHeader()->isHidden());
        QVERIFY(!table->horizontalHeader()->cascadingSectionResizes());
        // Like the history table, this one has 120-pixel default columns with the last column
        // stretched and no sort indicator.
        QCOMPARE(table->horizontalHeader()->defaultSectionSize(), 120);
        QVERIFY(!table->horizontalHeader()->isSortIndicatorShown());
        QVERIFY(table->horizontalHeader()->stretchLastSection());
        QVERIFY(!table->verticalHeader()->cascadingSectionResizes());
        QVERIFY(!table->verticalHeader()->isSortIndicatorShown());
        QVERIFY(!table->verticalHeader()->stretchLastSection());
    }

    void thumbnailView()
    {
        QFolderView *view = m_ui.q_FolderView;
        // The view sits inside frame_2 through verticalLayout_2, not directly in frame_6.
        QCOMPARE(view->parentWidget(), m_ui.frame_2);
        // qobject_cast succeeds only if QFolderView's meta-object inherits QGraphicsView, so the
        // frame, scroll-bar and palette checks below apply to a graphics view.
        QVERIFY(qobject_cast<QGraphicsView *>(view));
        QCOMPARE(view->minimumSize(), QSize(220, 250));
        QCOMPARE(view->maximumSize(), QSize(280, 300));
        QCOMPARE(view->sizePolicy().horizontalStretch(), 2);
        QCOMPARE(view->frameShape(), QFrame::Box);
        QCOMPARE(view->frameShadow(), QFrame::Sunken);
        QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(view->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        const QPalette palette = view->palette();
        // Base is white with alpha 0 in the active and inactive groups, while the disabled group
        // keeps an opaque light grey.
        QCOMPARE(palette.color(QPalette::Active, QPalette::Base), QColor(255, 255, 255, 0));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Base), QColor(255, 255, 255, 0));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base), QColor(240, 240, 240));
        // The info label beside the Name caption takes rich text and wraps it.
        QCOMPARE(m_ui.q_lbPrnInfo->textFormat(), Qt::RichText);
        QVERIFY(m_ui.q_lbPrnInfo->wordWrap());
    }

    void membersInCreationOrder()
    {
#define MEMBER(m) offsetof(Ui_KDVexlorClass, m)
        // Declaration order differs from layout order in places. The two heater readouts come
        // before their captions, q_lbMediaHeater before q_lbInkBoxHeater, and the ink slots run
        // q_labInkStatus, then 6, 4, 3, 5, 2, 7, 8. Reordering the members to match the layout
        // makes is_sorted fail.
        const size_t order[] = { MEMBER(centralWidget), MEMBER(gridLayout_10), MEMBER(verticalLayout_10),
            MEMBER(q_lbPrinterNameShow), MEMBER(frame_11), MEMBER(verticalLayout_11),
            MEMBER(horizontalLayout_4), MEMBER(q_lbStatusPixmap), MEMBER(q_lbStatusOnOff),
            MEMBER(q_lbPrinterStatus), MEMBER(frame_8), MEMBER(gridLayout_16), MEMBER(verticalLayout_12),
            MEMBER(q_lbNegPress), MEMBER(gridLayout_5), MEMBER(q_lbColor), MEMBER(q_lbWhite),
            MEMBER(q_lcdCurNegPressure_MColor), MEMBER(q_lcdCurNegPressure_MWhite), MEMBER(verticalLayout_13),
            MEMBER(horizontalLayout_14), MEMBER(q_lbHeater), MEMBER(gridLayout_17), MEMBER(q_lcdInkBoxHeater),
            MEMBER(q_lcdMediaHeater), MEMBER(q_lbMediaHeater), MEMBER(q_lbInkBoxHeater),
            MEMBER(q_textMessage), MEMBER(frame), MEMBER(gridLayout_6), MEMBER(q_labInkStatus),
            MEMBER(q_labInkStatus6), MEMBER(q_labInkStatus4), MEMBER(q_labInkStatus3),
            MEMBER(q_labInkStatus5), MEMBER(q_labInkStatus2), MEMBER(q_labInkStatus7),
            MEMBER(q_labInkStatus8), MEMBER(q_MainTabWidget), MEMBER(tab_QuickPrint), MEMBER(gridLayout_11),
            MEMBER(q_fmStepControl_2), MEMBER(horizontalLayout_19), MEMBER(verticalLayout_25),
            MEMBER(horizontalLayout_10), MEMBER(verticalLayout_22), MEMBER(q_lbPrinted_4),
            MEMBER(q_lbDirection_3), MEMBER(verticalLayout_24), MEMBER(q_comBoxCarSpeed),
            MEMBER(q_comBoxPrintDirection), MEMBER(gridLayout_8), MEMBER(horizontalLayout_9),
            MEMBER(verticalLayout_26), MEMBER(q_lbPrinted_3), MEMBER(q_lbPrinted_7),
            MEMBER(verticalLayout_28), MEMBER(q_editPagerHeader), MEMBER(q_editMargin_Konica),
            MEMBER(q_chkCentered), MEMBER(horizontalLayout_18), MEMBER(horizontalLayout_16),
            MEMBER(verticalLayout_21), MEMBER(q_lbPrinted_6), MEMBER(q_lbStep), MEMBER(verticalLayout_23),
            MEMBER(q_comBoxPass), MEMBER(q_editStep), MEMBER(verticalLayout_27), MEMBER(q_chkIsUseFileSet),
            MEMBER(q_chkIsReturnToYOrigin), MEMBER(verticalLayout), MEMBER(horizontalLayout_6),
            MEMBER(q_btnAddFile), MEMBER(q_btnDeleteFile), MEMBER(q_chkAutoDelete), MEMBER(q_labelProgress),
            MEMBER(q_btnStartPrint), MEMBER(q_btnStopPrint), MEMBER(q_btnPrintHistory),
            MEMBER(q_tabWidtPrtFilesList), MEMBER(frame_6), MEMBER(verticalLayout_18), MEMBER(frame_2),
            MEMBER(verticalLayout_2), MEMBER(q_FolderView), MEMBER(horizontalLayout_2), MEMBER(label_3),
            MEMBER(q_lbPrnInfo), MEMBER(horizontalLayout_7), MEMBER(verticalLayout_5), MEMBER(label_6),
            MEMBER(label_12), MEMBER(label_9), MEMBER(label_8), MEMBER(label_10), MEMBER(verticalLayout_8),
            MEMBER(q_lbPassNum), MEMBER(q_lbMediaType), MEMBER(q_lbPrintHeight), MEMBER(q_lbCarSpeed),
            MEMBER(q_lbProductivity) };
#undef MEMBER
        QVERIFY(std::is_sorted(std::begin(order), std::end(order)));
    }

    void showsWithoutStyleSheetWarnings()
    {
        // The parentheses again keep the template's comma out of QCOMPARE's argument split. The
        // top level named is QMainWindow, as in init.
        QCOMPARE((styleSheetWarningsWhenShown<Ui_KDVexlorClass, QMainWindow>()), QStringList());
    }

private:
    // Owns the main window, and so every widget and layout that m_ui points at.
    std::unique_ptr<QMainWindow> m_top;
    Ui_KDVexlorClass m_ui;
};

// Expands to main, which creates the application object and runs each private slot in declaration
// order.
QTEST_MAIN(tst_form_KDVexlorClass)
#include "tst_form_KDVexlorClass.moc"
