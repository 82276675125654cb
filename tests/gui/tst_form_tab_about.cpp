// The about page's form: the error-log table with its buttons, the printer
// list, the current printer's panel and the version read-outs.
#include "FormTestSupport.h"
#include "ui_tab_about.h"

#include <QHeaderView>
#include <QListView>
#include <QTableWidget>
#include <QtTest>

using namespace FormTest;

namespace {

// horizontalLayout_3 splits the page into the error-log column, a divider line and the printer
// column. The printer list spans two rows and one column of gridLayout_10. The gaps at indices 0
// and 2 of horizontalLayout_2 and at index 1 of verticalLayout hold spacers.
const Placement kPlacements[] = {
    { "horizontalLayout_3", "QHBoxLayout", "tab_about", kSetOnWidget },
    { "verticalLayout_2", "QVBoxLayout", "horizontalLayout_3", 0 },
    { "horizontalLayout_2", "QHBoxLayout", "verticalLayout_2", 0 },
    { "label_4", "QLabel", "horizontalLayout_2", 1 },
    { "q_btnAlarmMGT", "QPushButton", "horizontalLayout_2", 3 },
    { "q_btnClearErrLogs", "QPushButton", "horizontalLayout_2", 4 },
    { "q_tabWidgetAlarmList", "QTableWidget", "verticalLayout_2", 1 },
    { "line", "QFrame", "horizontalLayout_3", 1 },
    { "verticalLayout", "QVBoxLayout", "horizontalLayout_3", 2 },
    { "gridLayout_2", "QGridLayout", "verticalLayout", 0 },
    { "groupBox_7", "QGroupBox", "gridLayout_2", 0, 0 },
    { "gridLayout_10", "QGridLayout", "groupBox_7", kSetOnWidget },
    { "q_listviewPrinter", "QListView", "gridLayout_10", 0, 0, 2, 1 },
    { "groupBox_8", "QGroupBox", "gridLayout_2", 0, 1 },
    { "verticalLayout_9", "QVBoxLayout", "groupBox_8", kSetOnWidget },
    { "q_lbPrinterName", "QLabel", "verticalLayout_9", 0 },
    { "q_lbPrinterPixmap", "QLabel", "verticalLayout_9", 1 },
    { "frame_4", "QFrame", "verticalLayout_9", 2 },
    { "horizontalLayout_7", "QHBoxLayout", "frame_4", kSetOnWidget },
    { "q_lbPrinterCharact", "QLabel", "horizontalLayout_7", 0 },
    { "q_lbSetupResult", "QLabel", "horizontalLayout_7", 1 },
    { "q_btnSetupPrinter", "QPushButton", "gridLayout_2", 1, 0 },
    { "horizontalLayout", "QHBoxLayout", "verticalLayout", 2 },
    { "gridLayout", "QGridLayout", "horizontalLayout", 1 },
    { "label", "QLabel", "gridLayout", 0, 0 },
    { "q_lbSystemVersion", "QLabel", "gridLayout", 0, 1 },
    { "label_3", "QLabel", "gridLayout", 1, 0 },
    { "q_lbPeripheralVersion", "QLabel", "gridLayout", 1, 1 },
    { "label_2", "QLabel", "gridLayout", 2, 0 },
    { "q_lbTotalPrintedLen", "QLabel", "gridLayout", 2, 1 },
    { "label_11", "QLabel", "gridLayout", 3, 0 },
    { "q_btnOperlogogExport", "QPushButton", "gridLayout", 3, 1 },
};

// horizontalLayout_2 and horizontalLayout each have spacers at indices 0 and 2, and verticalLayout
// has one at index 1. Only the verticalLayout spacer has the flag false.
const SpacerPlacement kSpacers[] = {
    { "horizontalLayout_2", 0, -1, 40, 20, true },
    { "horizontalLayout_2", 2, -1, 40, 20, true },
    { "verticalLayout", 1, -1, 20, 20, false },
    { "horizontalLayout", 0, -1, 40, 20, true },
    { "horizontalLayout", 2, -1, 40, 20, true },
};

} // namespace

class tst_form_tab_about : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each one gets a newly built page.
    void init()
    {
        m_top.reset(new QWidget);
        m_ui.setupUi(m_top.get());
    }

    void objectNameOnlyForUnnamedTop_data()
    {
        addObjectNameRows(QStringLiteral("tab_about"), QStringLiteral("aboutPage"));
    }
    void objectNameOnlyForUnnamedTop()
    {
        compareObjectNameRow<Ui_tab_about>();
    }

    void widgetsAndLayouts()
    {
        QCOMPARE(placementProblems(m_top.get(), kPlacements), QString());
        QCOMPARE(spacerProblems(m_top.get(), kSpacers), QString());
        // These two named spacers must report a Preferred horizontal policy.
        QCOMPARE(m_ui.horizontalSpacer_3->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(m_ui.horizontalSpacer_4->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        // The casts give the braced list one element type, because the three layouts are of
        // different classes. Each of them uses 5-pixel spacing and 5-pixel margins on every side.
        for (QLayout *tight :
            { static_cast<QLayout *>(m_ui.gridLayout_10), static_cast<QLayout *>(m_ui.verticalLayout_9),
                static_cast<QLayout *>(m_ui.horizontalLayout_7) }) {
            QCOMPARE(tight->spacing(), 5);
            QCOMPARE(tight->contentsMargins(), QMargins(5, 5, 5, 5));
        }
        // The line must be a sunken vertical divider.
        QCOMPARE(m_ui.line->frameShape(), QFrame::VLine);
        QCOMPARE(m_ui.line->frameShadow(), QFrame::Sunken);
    }

    void page()
    {
        QCOMPARE(m_top->size(), QSize(1529, 731));
        QCOMPARE(m_top->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(m_top->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
        QCOMPARE(m_top->font().pointSize(), 10);
        QCOMPARE(m_top->windowTitle(), QStringLiteral("QAbout"));
    }

    // What the page shows before it fills anything in.
    void textsBeforeFilling_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        // The version and length labels still carry "TextLabel" here. The rows with an empty
        // string are labels that have no text in the form.
        QTest::newRow("error logs") << "label_4"
                                    << "Error Logs";
        QTest::newRow("export alarms") << "q_btnAlarmMGT"
                                       << "Export";
        QTest::newRow("clear alarms") << "q_btnClearErrLogs"
                                      << "Clear";
        QTest::newRow("printer list") << "groupBox_7"
                                      << "Printer List";
        QTest::newRow("current printer") << "groupBox_8"
                                         << "Current Printer";
        QTest::newRow("printer name") << "q_lbPrinterName"
                                      << "No Printer";
        QTest::newRow("printer picture") << "q_lbPrinterPixmap"
                                         << "";
        QTest::newRow("characteristics") << "q_lbPrinterCharact"
                                         << "";
        QTest::newRow("set-up result") << "q_lbSetupResult"
                                       << "";
        QTest::newRow("setup") << "q_btnSetupPrinter"
                               << "Setup";
        QTest::newRow("software") << "label"
                                  << "Software:";
        QTest::newRow("software version") << "q_lbSystemVersion"
                                          << "TextLabel";
        QTest::newRow("hardware") << "label_3"
                                  << "Hardware:";
        QTest::newRow("hardware version") << "q_lbPeripheralVersion"
                                          << "";
        QTest::newRow("printed") << "label_2"
                                 << "Printed:";
        QTest::newRow("printed length") << "q_lbTotalPrintedLen"
                                        << "TextLabel";
        QTest::newRow("system log") << "label_11"
                                    << "System Log:";
        QTest::newRow("export logs") << "q_btnOperlogogExport"
                                     << "Export";
    }
    void textsBeforeFilling()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QObject *obj = m_top->findChild<QObject *>(name);
        // QVERIFY stops the row if the name is absent, before captionOf would receive a null
        // pointer.
        QVERIFY(obj);
        QCOMPARE(captionOf(obj), text);
    }

    void setupButtonStartsDisabled()
    {
        // Only the setup button starts disabled; the two error-log buttons are enabled from the
        // start.
        QVERIFY(!m_ui.q_btnSetupPrinter->isEnabled());
        QCOMPARE(m_ui.q_btnSetupPrinter->minimumSize(), QSize(88, 26));
        QVERIFY(m_ui.q_btnAlarmMGT->isEnabled());
        QVERIFY(m_ui.q_btnClearErrLogs->isEnabled());
    }

    void alarmTable()
    {
        QTableWidget *table = m_ui.q_tabWidgetAlarmList;
        // The table starts with four headed columns and no rows. Each header item is checked for
        // existence before its text is read.
        QCOMPARE(table->columnCount(), 4);
        QCOMPARE(table->rowCount(), 0);
        const QStringList headers = { QStringLiteral("No."), QStringLiteral("Date"), QStringLiteral("Time"),
            QStringLiteral("Contents") };
        for (int column = 0; column < 4; ++column) {
            QVERIFY(table->horizontalHeaderItem(column));
            QCOMPARE(table->horizontalHeaderItem(column)->text(), headers.at(column));
        }
        // Headers do not highlight with the selection, and the row-number header is hidden.
        QVERIFY(!table->horizontalHeader()->highlightSections());
        QVERIFY(table->verticalHeader()->isHidden());
        QCOMPARE(table->minimumWidth(), 400);
        QCOMPARE(table->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(table->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    }

    void printerList()
    {
        QListView *list = m_ui.q_listviewPrinter;
        QCOMPARE(list->minimumSize(), QSize(180, 390));
        // The list can range in width only from 180 to 200 pixels.
        QCOMPARE(list->maximumWidth(), 200);
        QCOMPARE(list->font().family(), QStringLiteral("Arial Unicode MS"));
        QCOMPARE(list->font().pointSize(), 10);
        QVERIFY(!list->font().bold());
        QVERIFY(list->styleSheet().contains(QLatin1String("1px solid gray")));
        const QPalette palette = list->palette();
        // WindowText, Text and ButtonText must be white in all three colour groups, which makes
        // nine checks.
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
                QCOMPARE(palette.color(group, role), QColor(Qt::white));
        }
        // The base colour is fully transparent white while the list is active or inactive, but
        // opaque light grey (240,240,240) when it is disabled.
        QCOMPARE(palette.color(QPalette::Active, QPalette::Base), QColor(255, 255, 255, 0));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::Base), QColor(255, 255, 255, 0));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base), QColor(240, 240, 240));
    }

    void currentPrinterPanel()
    {
        // The printer name is an 18-point bold label, centred in a box frame and at least 260x80.
        QLabel *name = m_ui.q_lbPrinterName;
        QCOMPARE(name->font().family(), QStringLiteral("Arial Unicode MS"));
        QCOMPARE(name->font().pointSize(), 18);
        QVERIFY(name->font().bold());
        QCOMPARE(name->alignment(), Qt::AlignCenter);
        QCOMPARE(name->frameShape(), QFrame::Box);
        QCOMPARE(name->minimumSize(), QSize(260, 80));

        QLabel *picture = m_ui.q_lbPrinterPixmap;
        QCOMPARE(picture->frameShape(), QFrame::Panel);
        QCOMPARE(picture->alignment(), Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(picture->minimumSize(), QSize(260, 150));
        QCOMPARE(m_ui.q_lbPrinterCharact->indent(), 3);
        QCOMPARE(m_ui.q_lbPrinterCharact->minimumSize(), QSize(190, 130));
        QCOMPARE(m_ui.q_lbSetupResult->minimumSize(), QSize(50, 128));
        QCOMPARE(m_ui.groupBox_7->minimumSize(), QSize(180, 428));
        // An equal minimum and maximum width fix the current-printer group at 270 pixels.
        QCOMPARE(m_ui.groupBox_8->minimumSize(), QSize(270, 428));
        QCOMPARE(m_ui.groupBox_8->maximumWidth(), 270);
    }

    void membersInCreationOrder()
    {
#define MEMBER(m) offsetof(Ui_tab_about, m)
        // Sorted offsets prove the members are declared in this sequence, which here matches the
        // kPlacements order entry for entry.
        const size_t order[] = { MEMBER(horizontalLayout_3), MEMBER(verticalLayout_2),
            MEMBER(horizontalLayout_2), MEMBER(label_4), MEMBER(q_btnAlarmMGT), MEMBER(q_btnClearErrLogs),
            MEMBER(q_tabWidgetAlarmList), MEMBER(line), MEMBER(verticalLayout), MEMBER(gridLayout_2),
            MEMBER(groupBox_7), MEMBER(gridLayout_10), MEMBER(q_listviewPrinter), MEMBER(groupBox_8),
            MEMBER(verticalLayout_9), MEMBER(q_lbPrinterName), MEMBER(q_lbPrinterPixmap), MEMBER(frame_4),
            MEMBER(horizontalLayout_7), MEMBER(q_lbPrinterCharact), MEMBER(q_lbSetupResult),
            MEMBER(q_btnSetupPrinter), MEMBER(horizontalLayout), MEMBER(gridLayout), MEMBER(label),
            MEMBER(q_lbSystemVersion), MEMBER(label_3), MEMBER(q_lbPeripheralVersion), MEMBER(label_2),
            MEMBER(q_lbTotalPrintedLen), MEMBER(label_11), MEMBER(q_btnOperlogogExport) };
#undef MEMBER
        QVERIFY(std::is_sorted(std::begin(order), std::end(order)));
    }

    void showsWithoutStyleSheetWarnings()
    {
        QCOMPARE(styleSheetWarningsWhenShown<Ui_tab_about>(), QStringList());
    }

private:
    // Owns the page; setupUi refreshes m_ui's pointers on each init.
    std::unique_ptr<QWidget> m_top;
    Ui_tab_about m_ui;
};

// QTEST_MAIN supplies main. The .moc include is needed because the Q_OBJECT class is defined in
// this .cpp file.
QTEST_MAIN(tst_form_tab_about)
#include "tst_form_tab_about.moc"
