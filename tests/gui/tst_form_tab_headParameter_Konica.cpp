// The print-head page's form: the temperature and voltage tables with their
// status lines and buttons, as the page finds them before it fills them.
#include "FormTestSupport.h"
#include "ui_tab_headParameter_Konica.h"

#include <QSet>
#include <QtTest>

using namespace FormTest;

namespace {

// In the order the page's form creates them.
const Placement kPlacements[] = {
    { "verticalLayout_2", "QVBoxLayout", "tab_headParameter_Konica", kSetOnWidget, 0, 1, 1 },
    { "q_gbOffset", "QGroupBox", "verticalLayout_2", 0, -1, 1, 1 },
    { "gridLayout", "QGridLayout", "q_gbOffset", kSetOnWidget, 0, 1, 1 },
    { "q_tableTemperature", "QTableWidget", "gridLayout", 1, 0, 2, 1 },
    { "q_lbTemperature", "QLabel", "gridLayout", 0, 0, 1, 1 },
    { "verticalLayout", "QVBoxLayout", "gridLayout", 0, 2, 3, 1 },
    { "q_btnReadTemp", "QPushButton", "verticalLayout", 0, -1, 1, 1 },
    { "q_btnWriteTemp", "QPushButton", "verticalLayout", 1, -1, 1, 1 },
    { "q_gbOffset_2", "QGroupBox", "verticalLayout_2", 1, -1, 1, 1 },
    { "gridLayout_2", "QGridLayout", "q_gbOffset_2", kSetOnWidget, 0, 1, 1 },
    { "q_lbVoltage", "QLabel", "gridLayout_2", 0, 0, 1, 1 },
    { "verticalLayout_3", "QVBoxLayout", "gridLayout_2", 0, 1, 2, 1 },
    { "q_btnReadVoltage", "QPushButton", "verticalLayout_3", 0, -1, 1, 1 },
    { "q_btnWriteVoltage", "QPushButton", "verticalLayout_3", 1, -1, 1, 1 },
    { "q_tableVoltage", "QTableWidget", "gridLayout_2", 1, 0, 1, 1 },
};

// All vertical, in box layouts.
const SpacerPlacement kSpacers[] = {
    { "verticalLayout", 2, -1, 20, 40, false, Growth::Expanding },
    { "verticalLayout_3", 2, -1, 20, 40, false, Growth::Expanding },
    { "verticalLayout_2", 2, -1, 20, 213, false, Growth::Expanding },
};

// Horizontal headers shared by both tables: four letters, each repeated with the suffixes 1 to 3,
// giving twelve entries to match columnCount.
const QStringList kColumns
    = { QStringLiteral("C1"), QStringLiteral("M1"), QStringLiteral("Y1"), QStringLiteral("K1"),
          QStringLiteral("C2"), QStringLiteral("M2"), QStringLiteral("Y2"), QStringLiteral("K2"),
          QStringLiteral("C3"), QStringLiteral("M3"), QStringLiteral("Y3"), QStringLiteral("K3") };

} // namespace

class tst_form_tab_headParameter_Konica : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void topWidget();
    void objectNameIsSetOnlyWhenUnnamed();
    void widgetsAndPlacement_data();
    void widgetsAndPlacement();
    void noUnexpectedNamedWidgets();
    void creationOrderFollowsTheForm();
    void spacers();
    void texts();
    void textsTranslatedInTheFormContext();
    void temperatureTableHasEditableEmptyCells();
    void voltageTableHasHeadersButNoCells();
    void statusLinesAndButtons();

private:
    // Recreated before and deleted after every test function, so cell edits made in one test never
    // reach the next.
    QWidget *m_top = nullptr;
    // Member pointers into m_top's children, valid only between init and cleanup.
    Ui_tab_headParameter_Konica m_ui;
};

void tst_form_tab_headParameter_Konica::init()
{
    m_top = new QWidget;
    // setupUi also creates the table cells and header items, which the table tests read straight
    // after.
    m_ui.setupUi(m_top);
}

void tst_form_tab_headParameter_Konica::cleanup()
{
    // Deleting the top widget deletes the tables, their items and every other child of the form.
    delete m_top;
    m_top = nullptr;
}

void tst_form_tab_headParameter_Konica::topWidget()
{
    QCOMPARE(m_top->objectName(), QStringLiteral("tab_headParameter_Konica"));
    QCOMPARE(m_top->size(), QSize(1464, 730));
    QCOMPARE(m_top->minimumSize(), QSize(929, 730));
    QCOMPARE(m_top->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(m_top->font().pointSize(), 10);
    QCOMPARE(m_top->windowTitle(), QStringLiteral("QPrinterControl"));
    // Both groups set an explicit font, checked field by field so that a change of family, size,
    // bold or italic fails here.
    for (QGroupBox *group : { m_ui.q_gbOffset, m_ui.q_gbOffset_2 }) {
        QCOMPARE(group->font().family(), QStringLiteral("Miriam Fixed"));
        QCOMPARE(group->font().pointSize(), 10);
        QVERIFY(!group->font().bold());
        QVERIFY(!group->font().italic());
        // The contents inherit the group's font.
        QCOMPARE(group->findChild<QPushButton *>()->font().family(), QStringLiteral("Miriam Fixed"));
    }
    // The temperature group is capped at 170 high, and its table's minimum of 105 fits inside that
    // cap.
    QCOMPARE(m_ui.q_gbOffset->maximumHeight(), 170);
    QCOMPARE(m_ui.q_gbOffset_2->minimumSize(), QSize(800, 350));
    QCOMPARE(m_ui.q_tableTemperature->minimumHeight(), 105);
    QCOMPARE(m_ui.q_tableVoltage->minimumHeight(), 270);
}

void tst_form_tab_headParameter_Konica::objectNameIsSetOnlyWhenUnnamed()
{
    // The name given to SetUpForm survives because setupUi names the top widget only when it is
    // unnamed.
    SetUpForm<Ui_tab_headParameter_Konica> named(QStringLiteral("headPage"));
    QCOMPARE(named.top.objectName(), QStringLiteral("headPage"));
    QCOMPARE(named.ui.q_gbOffset->parentWidget(), &named.top);
}

void tst_form_tab_headParameter_Konica::widgetsAndPlacement_data()
{
    // One data row per kPlacements entry; the same table feeds the name and order tests below.
    addPlacementRows(kPlacements);
}

void tst_form_tab_headParameter_Konica::widgetsAndPlacement()
{
    verifyPlacementRow(m_top, kPlacements);
}

void tst_form_tab_headParameter_Konica::noUnexpectedNamedWidgets()
{
    QCOMPARE(unexpectedNames(m_top, kPlacements), QString());
}

void tst_form_tab_headParameter_Konica::creationOrderFollowsTheForm()
{
    QCOMPARE(creationOrderProblems(m_top, kPlacements), QString());
}

void tst_form_tab_headParameter_Konica::spacers()
{
    // Three vertical spacers, each at index 2 of its box layout, after the two items placed before
    // it.
    QCOMPARE(spacerProblems(m_top, kSpacers), QString());
}

void tst_form_tab_headParameter_Konica::texts()
{
    // Exact compare, so the voltage title keeps its trailing space.
    QCOMPARE(m_ui.q_gbOffset->title(), QStringLiteral("Temperature"));
    QCOMPARE(m_ui.q_gbOffset_2->title(), QStringLiteral("Voltage "));
    // The two read buttons share a caption, as do the two write buttons, so each pair is checked
    // in one loop.
    for (QPushButton *read : { m_ui.q_btnReadTemp, m_ui.q_btnReadVoltage })
        QCOMPARE(read->text(), QStringLiteral("Read"));
    for (QPushButton *set : { m_ui.q_btnWriteTemp, m_ui.q_btnWriteVoltage })
        QCOMPARE(set->text(), QStringLiteral("Set"));
}

void tst_form_tab_headParameter_Konica::textsTranslatedInTheFormContext()
{
    RecordingTranslator translator;
    QVERIFY(recordTranslations<Ui_tab_headParameter_Konica>(translator));

    // All texts, table headers included, must be translated under the form's class name as the
    // only context.
    QCOMPARE(translator.contexts, QSet<QString> { QStringLiteral("tab_headParameter_Konica") });
    // The sample reaches into both tables: "K3" is a column header and the other three are row
    // headers.
    for (const QString &source : { QStringLiteral("QPrinterControl"), QStringLiteral("Voltage "),
             QStringLiteral("K3"), QStringLiteral("Set Temperature"), QStringLiteral("Adjust Voltage"),
             QStringLiteral("Base Voltage") })
        QVERIFY2(translator.sourceTexts.contains(source), qPrintable(source));
}

void tst_form_tab_headParameter_Konica::temperatureTableHasEditableEmptyCells()
{
    QTableWidget *table = m_ui.q_tableTemperature;
    QCOMPARE(table->columnCount(), 12);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(headerItemTexts(table, Qt::Horizontal), kColumns);
    QCOMPARE(headerItemTexts(table, Qt::Vertical),
        (QStringList { QStringLiteral("Temperature"), QStringLiteral("Set Temperature") }));
    // Any trigger other than NoEditTriggers lets the user edit cells.
    QVERIFY(table->editTriggers() != QAbstractItemView::NoEditTriggers);
    QVERIFY(!table->isSortingEnabled());
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 12; ++column) {
            // Every cell already holds an item when the form is built. A missing item fails with
            // its row and column as the message.
            const QTableWidgetItem *item = table->item(row, column);
            QVERIFY2(item, qPrintable(QStringLiteral("%1,%2").arg(row).arg(column)));
            QVERIFY(item->text().isEmpty());
            // Each item is editable, which matches the edit triggers checked above.
            QVERIFY(item->flags() & Qt::ItemIsEditable);
        }
    }
}

void tst_form_tab_headParameter_Konica::voltageTableHasHeadersButNoCells()
{
    QTableWidget *table = m_ui.q_tableVoltage;
    QCOMPARE(table->columnCount(), 12);
    // Eight rows, of which only rows 0 and 4 have a caption.
    QCOMPARE(table->rowCount(), 8);
    QCOMPARE(headerItemTexts(table, Qt::Horizontal), kColumns);
    // Rows without a caption show nothing rather than their row number.
    const QStringList rows { QStringLiteral("Adjust Voltage"), QString(), QString(), QString(),
        QStringLiteral("Base Voltage"), QString(), QString(), QString() };
    QCOMPARE(headerItemTexts(table, Qt::Vertical), rows);
    for (int row = 0; row < 8; ++row) {
        // Header items must exist even for the blank rows. This is checked separately because an
        // empty text in the list above does not by itself show that an item exists.
        QVERIFY(table->verticalHeaderItem(row));
        for (int column = 0; column < 12; ++column)
            QVERIFY(!table->item(row, column));
    }
}

void tst_form_tab_headParameter_Konica::statusLinesAndButtons()
{
    for (QLabel *status : { m_ui.q_lbTemperature, m_ui.q_lbVoltage }) {
        // Both status lines start with no text.
        QVERIFY(status->text().isEmpty());
        QCOMPARE(status->minimumSize(), QSize(700, 25));
        const QString sheet = status->styleSheet();
        // Only fragments of the style sheet are checked. Reformatting the sheet keeps the test
        // passing, while removing the border, the colour or the rounding fails it.
        QVERIFY(sheet.contains(QLatin1String("1px solid gray")));
        QVERIFY(sheet.contains(QLatin1String("Silver")));
        QVERIFY(sheet.contains(QLatin1String("border-radius: 4px")));
    }
    for (QPushButton *button :
        { m_ui.q_btnReadTemp, m_ui.q_btnWriteTemp, m_ui.q_btnReadVoltage, m_ui.q_btnWriteVoltage }) {
        QCOMPARE(button->minimumSize(), QSize(60, 25));
        const QString sheet = button->styleSheet();
        // Each of the four button pictures must be referenced under the :/background/ resource
        // prefix; a failure message names the picture.
        for (const char *picture : { "bt2.png", "bt2_hover.png", "bt2_press.png", "bt2_disable.png" })
            QVERIFY2(
                sheet.contains(QStringLiteral("url(:/background/%1)").arg(QLatin1String(picture))), picture);
        QVERIFY(sheet.contains(QLatin1String("#00CC00")));
    }
}

// QTEST_MAIN creates the application object and runs the slots. The moc include builds the
// meta-object for the class declared in this file.
QTEST_MAIN(tst_form_tab_headParameter_Konica)
#include "tst_form_tab_headParameter_Konica.moc"
