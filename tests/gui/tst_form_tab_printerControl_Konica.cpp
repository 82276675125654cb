// The motion-control page's form: the arrow cross, the height control and
// the two groups that ship disabled.
#include "FormTestSupport.h"
#include "ui_tab_printerControl_Konica.h"

#include <QSet>
#include <QtTest>

using namespace FormTest;

namespace {

// In the order the page's form creates them.
const Placement kPlacements[] = {
    { "layoutWidget", "QWidget", "tab_printerControl_Konica", kFree, 0, 1, 1 },
    { "verticalLayout_3", "QVBoxLayout", "layoutWidget", kSetOnWidget, 0, 1, 1 },
    { "horizontalLayout", "QHBoxLayout", "verticalLayout_3", 0, -1, 1, 1 },
    { "q_fmStepControl", "QGroupBox", "horizontalLayout", 0, -1, 1, 1 },
    { "gridLayout_7", "QGridLayout", "q_fmStepControl", kSetOnWidget, 0, 1, 1 },
    { "q_btBack", "QPushButton", "gridLayout_7", 0, 1, 1, 1 },
    { "q_btMoveStop", "QPushButton", "gridLayout_7", 0, 2, 1, 1 },
    { "verticalLayout_9", "QVBoxLayout", "gridLayout_7", 0, 3, 3, 1 },
    { "verticalLayout_8", "QVBoxLayout", "verticalLayout_9", 1, -1, 1, 1 },
    { "q_lbCurHeight_2", "QLabel", "verticalLayout_8", 0, -1, 1, 1 },
    { "q_lnMoveLength", "QLineEdit", "verticalLayout_8", 1, -1, 1, 1 },
    { "q_btLeft", "QPushButton", "gridLayout_7", 1, 0, 1, 1 },
    { "q_sbMoveSpeedLevel", "QSpinBox", "gridLayout_7", 1, 1, 1, 1 },
    { "q_btRight", "QPushButton", "gridLayout_7", 1, 2, 1, 1 },
    { "q_btForward", "QPushButton", "gridLayout_7", 2, 1, 1, 1 },
    { "groupBox_3", "QGroupBox", "horizontalLayout", 1, -1, 1, 1 },
    { "verticalLayout_4", "QVBoxLayout", "groupBox_3", kSetOnWidget, 0, 1, 1 },
    { "horizontalLayout_4", "QHBoxLayout", "verticalLayout_4", 0, -1, 1, 1 },
    { "q_btMoveup", "QPushButton", "horizontalLayout_4", 1, -1, 1, 1 },
    { "q_lbCurHeight", "QLabel", "verticalLayout_4", 1, -1, 1, 1 },
    { "q_sbCarHeightSpeed", "QSpinBox", "verticalLayout_4", 2, -1, 1, 1 },
    { "q_lbFineTune_2", "QLabel", "verticalLayout_4", 3, -1, 1, 1 },
    { "q_sbMoveLen", "QDoubleSpinBox", "verticalLayout_4", 4, -1, 1, 1 },
    { "horizontalLayout_5", "QHBoxLayout", "verticalLayout_4", 5, -1, 1, 1 },
    { "q_btMovedown", "QPushButton", "horizontalLayout_5", 1, -1, 1, 1 },
    { "groupBox_MeasureWidth", "QGroupBox", "horizontalLayout", 2, -1, 1, 1 },
    { "verticalLayout_10", "QVBoxLayout", "groupBox_MeasureWidth", kSetOnWidget, 0, 1, 1 },
    { "gridLayout_11", "QGridLayout", "verticalLayout_10", 1, -1, 1, 1 },
    { "q_labInkPumpSpeed_3", "QLabel", "gridLayout_11", 0, 3, 1, 1 },
    { "q_labInkPumpSpeed_4", "QLabel", "gridLayout_11", 1, 0, 1, 1 },
    { "q_labInkPumpSpeed_5", "QLabel", "gridLayout_11", 1, 3, 1, 1 },
    { "q_labInkPumpSpeed_2", "QLabel", "gridLayout_11", 0, 0, 1, 1 },
    { "q_editMargin", "QLineEdit", "gridLayout_11", 0, 4, 1, 1 },
    { "q_editPagerHeader", "QLineEdit", "gridLayout_11", 1, 4, 1, 1 },
    { "q_editCarHeight", "QLineEdit", "gridLayout_11", 0, 1, 1, 1 },
    { "q_editMediumThickness", "QLineEdit", "gridLayout_11", 1, 1, 1, 1 },
    { "horizontalLayout_2", "QHBoxLayout", "verticalLayout_10", 2, -1, 1, 1 },
    { "q_btMeasureMedium", "QPushButton", "horizontalLayout_2", 1, -1, 1, 1 },
    { "groupBox_Others", "QGroupBox", "horizontalLayout", 3, -1, 1, 1 },
    { "verticalLayout_2", "QVBoxLayout", "groupBox_Others", kSetOnWidget, 0, 1, 1 },
    { "verticalLayout", "QVBoxLayout", "verticalLayout_2", 0, -1, 1, 1 },
    { "horizontalLayout_3", "QHBoxLayout", "verticalLayout", 0, -1, 1, 1 },
    { "q_btUpdateBoard", "QPushButton", "horizontalLayout_3", 0, -1, 1, 1 },
};

// Spacers the form puts into layouts, one row each, naming the layout, the item's index (plus a
// column, or -1 outside grids, as in kPlacements), its size hint, a direction flag and its growth;
// the spacers test passes only when spacerProblems returns an empty report.
const SpacerPlacement kSpacers[] = {
    { "verticalLayout_3", 1, -1, 20, 40, false, Growth::Expanding },
    { "horizontalLayout", 4, -1, 40, 20, true, Growth::Expanding },
    { "verticalLayout_9", 0, -1, 20, 40, false, Growth::Expanding },
    { "verticalLayout_9", 2, -1, 20, 40, false, Growth::Expanding },
    { "horizontalLayout_4", 0, -1, 18, 20, true, Growth::Expanding },
    { "horizontalLayout_4", 2, -1, 18, 20, true, Growth::Expanding },
    { "horizontalLayout_5", 0, -1, 13, 20, true, Growth::Expanding },
    { "horizontalLayout_5", 2, -1, 13, 20, true, Growth::Expanding },
    { "verticalLayout_10", 0, -1, 20, 40, false, Growth::Expanding },
    { "verticalLayout_10", 3, -1, 20, 40, false, Growth::Expanding },
    { "gridLayout_11", 0, 2, 20, 20, true, Growth::Expanding },
    { "horizontalLayout_2", 0, -1, 40, 20, true, Growth::Expanding },
    { "horizontalLayout_2", 2, -1, 40, 20, true, Growth::Expanding },
    { "verticalLayout_2", 1, -1, 20, 40, false, Growth::Expanding },
    { "horizontalLayout_3", 1, -1, 40, 20, true, Growth::Expanding },
};

// Wraps plain tooltip words in the rich-text shell the form's tooltips carry, so rows can list
// only the words; tip("Stop") yields "<html><head/><body><p>Stop</p></body></html>". The text goes
// in as Latin-1, so only plain ASCII belongs here.
QString tip(const char *text)
{
    return QStringLiteral("<html><head/><body><p>%1</p></body></html>").arg(QLatin1String(text));
}

} // namespace

// Every test slot works on a freshly built page from init that is deleted in cleanup, so slots
// that change widget state (stepping spin boxes, re-enabling a group) cannot leak into later
// slots.
class tst_form_tab_printerControl_Konica : public QObject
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
    void textsAndTooltips_data();
    void textsAndTooltips();
    void textsTranslatedInTheFormContext();
    void buttonSheets_data();
    void buttonSheets();
    void buttonSizes();
    void speedLevelsRunFromOneToTen();
    void zMoveLengthStepsByPointTwo();
    void shippedDisabledGroups();
    void measureFieldsRefuseDrops();

private:
    // Owns the page under test; null between test functions.
    QWidget *m_top = nullptr;
    // Filled by setupUi with pointers into m_top's children, so they are valid only while m_top
    // lives.
    Ui_tab_printerControl_Konica m_ui;
};

// QtTest runs init before every test function, and before each data row of the data-driven slots.
void tst_form_tab_printerControl_Konica::init()
{
    m_top = new QWidget;
    // The fresh QWidget has no name, so the page gets the form's own name here, which topWidget
    // checks.
    m_ui.setupUi(m_top);
}

void tst_form_tab_printerControl_Konica::cleanup()
{
    // Deleting the top also deletes every child the form created; the pointers left in m_ui dangle
    // until the next init refills them.
    delete m_top;
    m_top = nullptr;
}

void tst_form_tab_printerControl_Konica::topWidget()
{
    QCOMPARE(m_top->objectName(), QStringLiteral("tab_printerControl_Konica"));
    QCOMPARE(m_top->size(), QSize(1000, 730));
    QCOMPARE(m_top->minimumSize(), QSize(929, 700));
    QCOMPARE(m_top->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(m_top->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(m_top->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(m_top->font().pointSize(), 10);
    QCOMPARE(m_top->windowTitle(), QStringLiteral("QPrinterControl"));

    // The page has no layout of its own: one placed child carries everything.
    QVERIFY(!m_top->layout());
    // With no layout on the page, this child is positioned only by the fixed geometry checked
    // next.
    QCOMPARE(m_ui.layoutWidget->parentWidget(), m_top);
    QCOMPARE(m_ui.layoutWidget->geometry(), QRect(10, 22, 980, 299));
    QCOMPARE(m_ui.verticalLayout_3->contentsMargins(), QMargins(0, 0, 0, 0));
    // The groups sit in layouts below verticalLayout_3, and those layouts make them children of
    // the widget the outer layout is installed on.
    for (QGroupBox *group :
        { m_ui.q_fmStepControl, m_ui.groupBox_3, m_ui.groupBox_MeasureWidth, m_ui.groupBox_Others })
        QCOMPARE(group->parentWidget(), m_ui.layoutWidget);
}

void tst_form_tab_printerControl_Konica::objectNameIsSetOnlyWhenUnnamed()
{
    // Builds the form onto a top widget that already has a name, which setupUi must keep instead
    // of overwriting with the form's name.
    SetUpForm<Ui_tab_printerControl_Konica> named(QStringLiteral("motionPage"));
    QCOMPARE(named.top.objectName(), QStringLiteral("motionPage"));
    QCOMPARE(named.ui.layoutWidget->parentWidget(), &named.top);
}

void tst_form_tab_printerControl_Konica::widgetsAndPlacement_data()
{
    // One data row per kPlacements entry, so each widget or layout is reported as its own failure.
    addPlacementRows(kPlacements);
}

void tst_form_tab_printerControl_Konica::widgetsAndPlacement()
{
    verifyPlacementRow(m_top, kPlacements);
}

void tst_form_tab_printerControl_Konica::noUnexpectedNamedWidgets()
{
    // Any named child missing from kPlacements shows up in the returned text, so an empty string
    // means the table covers the whole page.
    QCOMPARE(unexpectedNames(m_top, kPlacements), QString());
}

void tst_form_tab_printerControl_Konica::creationOrderFollowsTheForm()
{
    // Relies on kPlacements being listed in the form's creation order, as its comment states.
    QCOMPARE(creationOrderProblems(m_top, kPlacements), QString());
}

void tst_form_tab_printerControl_Konica::spacers()
{
    QCOMPARE(spacerProblems(m_top, kSpacers), QString());
}

void tst_form_tab_printerControl_Konica::textsAndTooltips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");
    // A null text marks a spin box, whose caption is not compared; it and "" both become empty
    // strings, which QString treats as equal.
    const struct
    {
        const char *name;
        const char *text;
        QString toolTip;
    } rows[] = {
        { "q_btBack", "", tip("Double click to move continuously. ") },
        { "q_btMoveStop", "", tip("Stop") },
        { "q_lbCurHeight_2", "Move Length", QString() },
        { "q_lnMoveLength", "", QString() },
        { "q_btLeft", "", tip("Move left") },
        { "q_sbMoveSpeedLevel", nullptr, tip("Speed level") },
        { "q_btRight", "", tip("Move right") },
        { "q_btForward", "", tip("Double click to move continuously") },
        { "q_btMoveup", "", tip("Up") },
        { "q_lbCurHeight", "Car Lift Speed:", QString() },
        { "q_sbCarHeightSpeed", nullptr, tip("Speed level") },
        { "q_lbFineTune_2", "Z Move Length:", QString() },
        { "q_btMovedown", "", tip("Down") },
        { "q_labInkPumpSpeed_3", "Margin:", QString() },
        { "q_labInkPumpSpeed_4", "Medium thickness:", QString() },
        { "q_labInkPumpSpeed_5", "Pager Header", QString() },
        { "q_labInkPumpSpeed_2", "Car Height:", QString() },
        { "q_editMargin", "", QString() },
        { "q_editPagerHeader", "", QString() },
        { "q_editCarHeight", "", QString() },
        { "q_editMediumThickness", "", QString() },
        { "q_btMeasureMedium", "Measure medium", QString() },
        { "q_btUpdateBoard", "Upgrade Board", QString() },
    };
    // The widget name doubles as the data tag, so a failure names its widget.
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name)
                                << (row.text ? QString::fromUtf8(row.text) : QString()) << row.toolTip;
    // Group boxes add rows whose expected text is their title and whose tooltip is empty.
    const auto group = [](const char *name, const char *title) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(title) << QString();
    };
    group("q_fmStepControl", "Move Control");
    group("groupBox_3", "Height Control");
    group("groupBox_MeasureWidth", "Measure medium");
    group("groupBox_Others", "Others");
}

void tst_form_tab_printerControl_Konica::textsAndTooltips()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);
    auto *widget = m_top->findChild<QWidget *>(name);
    QVERIFY(widget);
    // Spin boxes have no caption to compare, so only their tooltip is checked.
    if (!qobject_cast<QAbstractSpinBox *>(widget))
        QCOMPARE(captionOf(widget), text);
    // Exact comparison, so the trailing space in q_btBack's tooltip, which q_btForward lacks, is
    // pinned as well.
    QCOMPARE(widget->toolTip(), toolTip);
}

void tst_form_tab_printerControl_Konica::textsTranslatedInTheFormContext()
{
    RecordingTranslator translator;
    QVERIFY(recordTranslations<Ui_tab_printerControl_Konica>(translator));

    // Every recorded translation must use the single context named after the form's class,
    // whatever widget it belongs to.
    QCOMPARE(translator.contexts, QSet<QString> { QStringLiteral("tab_printerControl_Konica") });
    // The samples cover the window title, a group title, a button text and a full rich-text
    // tooltip, showing that tooltips are translated together with their markup.
    for (const QString &source : { QStringLiteral("QPrinterControl"), QStringLiteral("Height Control"),
             QStringLiteral("Upgrade Board"), tip("Double click to move continuously. ") })
        QVERIFY2(translator.sourceTexts.contains(source), qPrintable(source));
    // Style sheets are not operator texts.
    for (const QString &source : translator.sourceTexts)
        QVERIFY2(!source.contains(QLatin1String("border-image")), qPrintable(source));
}

// face is the image base name in the button's style sheet; hasDisabledLook holds only for the
// shared bt2 buttons, which also carry a disabled image.
void tst_form_tab_printerControl_Konica::buttonSheets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("hasDisabledLook");
    QTest::newRow("back") << QStringLiteral("q_btBack") << QStringLiteral("back") << false;
    QTest::newRow("left") << QStringLiteral("q_btLeft") << QStringLiteral("left") << false;
    QTest::newRow("right") << QStringLiteral("q_btRight") << QStringLiteral("right") << false;
    QTest::newRow("forward") << QStringLiteral("q_btForward") << QStringLiteral("forward") << false;
    for (const char *name :
        { "q_btMoveStop", "q_btMoveup", "q_btMovedown", "q_btMeasureMedium", "q_btUpdateBoard" })
        QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("bt2") << true;
}

void tst_form_tab_printerControl_Konica::buttonSheets()
{
    QFETCH(QString, name);
    QFETCH(QString, face);
    QFETCH(bool, hasDisabledLook);
    auto *button = m_top->findChild<QPushButton *>(name);
    QVERIFY(button);
    const QString sheet = button->styleSheet();
    // Each face needs normal, hover and pressed images; for face "left" and "_hover" the expected
    // fragment is "url(:/background/left_hover.png)".
    for (const QString &suffix : { QString(), QStringLiteral("_hover"), QStringLiteral("_press") })
        QVERIFY2(sheet.contains(QStringLiteral("url(:/background/%1%2.png)").arg(face, suffix)),
            qPrintable(suffix));
    // The four arrow buttons must have no :disabled rule, while every bt2 button must have one
    // that uses bt2_disable.png.
    QCOMPARE(sheet.contains(QLatin1String(":disabled")), hasDisabledLook);
    QCOMPARE(sheet.contains(QLatin1String("url(:/background/bt2_disable.png)")), hasDisabledLook);
    // Every listed button, arrow or bt2, shares this colour in its sheet.
    QVERIFY(sheet.contains(QLatin1String("#00CC00")));
}

void tst_form_tab_printerControl_Konica::buttonSizes()
{
    const struct
    {
        QPushButton *button;
        QSize minimum;
        QSize maximum;
    } rows[] = {
        { m_ui.q_btBack, { 48, 48 }, { 48, 48 } },
        { m_ui.q_btMoveStop, { 48, 48 }, { 48, 48 } },
        { m_ui.q_btLeft, { 48, 48 }, { 48, 48 } },
        { m_ui.q_btRight, { 48, 48 }, { 48, 48 } },
        { m_ui.q_btForward, { 48, 48 }, { 48, 48 } },
        { m_ui.q_btMoveup, { 75, 42 }, { 75, 48 } },
        { m_ui.q_btMovedown, { 75, 42 }, { 75, 42 } },
        { m_ui.q_btMeasureMedium, { 100, 48 }, { QWIDGETSIZE_MAX, QWIDGETSIZE_MAX } },
        // The maximum is narrower than the minimum, set in that order.
        { m_ui.q_btUpdateBoard, { 100, 48 }, { 100, 48 } },
    };
    // q_btMoveup may grow from 42 to 48 pixels high while q_btMovedown is fixed at 42, so the two
    // are checked separately, not as a pair.
    for (const auto &row : rows) {
        QCOMPARE(row.button->minimumSize(), row.minimum);
        QCOMPARE(row.button->maximumSize(), row.maximum);
    }
    // These seven buttons show icons at 32x32, while the measure and upgrade buttons are left out
    // of this check.
    for (QPushButton *iconButton : { m_ui.q_btBack, m_ui.q_btMoveStop, m_ui.q_btLeft, m_ui.q_btRight,
             m_ui.q_btForward, m_ui.q_btMoveup, m_ui.q_btMovedown })
        QCOMPARE(iconButton->iconSize(), QSize(32, 32));
    // The stop button sends its context-menu requests as a signal instead of a default menu.
    QCOMPARE(m_ui.q_btMoveStop->contextMenuPolicy(), Qt::CustomContextMenu);
    QVERIFY(!m_ui.q_btMoveStop->isCheckable());
}

void tst_form_tab_printerControl_Konica::speedLevelsRunFromOneToTen()
{
    const struct
    {
        QSpinBox *spin;
        int arrowHeight;
    } rows[] = { { m_ui.q_sbMoveSpeedLevel, 22 }, { m_ui.q_sbCarHeightSpeed, 15 } };
    // Both speed spin boxes share the same range and behaviour and differ only in the arrow height
    // their sheets set.
    for (const auto &row : rows) {
        QSpinBox *spin = row.spin;
        QCOMPARE(spin->minimum(), 1);
        QCOMPARE(spin->maximum(), 10);
        QCOMPARE(spin->value(), 1);
        QCOMPARE(spin->alignment(), Qt::AlignCenter);
        // From 1, stepping down three clamps at the minimum rather than wrapping to the top.
        spin->stepBy(-3);
        QCOMPARE(spin->value(), 1);
        // Stepping up twenty from 1 clamps at 10.
        spin->stepBy(20);
        QCOMPARE(spin->value(), 10);
        // Setting a value below the range is clamped to 1, not rejected.
        spin->setValue(0);
        QCOMPARE(spin->value(), 1);
        const QString height = QStringLiteral("height: %1px;").arg(row.arrowHeight);
        // The height must occur exactly twice, consistent with one rule each for the up and down
        // buttons checked next.
        QCOMPARE(spin->styleSheet().count(height), 2);
        QVERIFY(spin->styleSheet().contains(QLatin1String("::up-button")));
        QVERIFY(spin->styleSheet().contains(QLatin1String("::down-button")));
        QCOMPARE(spin->font().pointSize(), 10);
    }
}

void tst_form_tab_printerControl_Konica::zMoveLengthStepsByPointTwo()
{
    QDoubleSpinBox *length = m_ui.q_sbMoveLen;
    // QCOMPARE on doubles is fuzzy, so 0.2 and the other limits compare despite binary rounding.
    QCOMPARE(length->singleStep(), 0.2);
    QCOMPARE(length->decimals(), 2);
    QCOMPARE(length->minimum(), 0.0);
    QCOMPARE(length->maximum(), 99.99);
    // Two decimals make the starting value display as "0.00".
    QCOMPARE(length->text(), QStringLiteral("0.00"));
    // Three steps of 0.2 from 0 give 0.6; comparing the displayed "0.60" avoids depending on the
    // exact sum of the binary steps.
    length->stepBy(3);
    QCOMPARE(length->text(), QStringLiteral("0.60"));
    // 250 is above the maximum and is clamped to 99.99.
    length->setValue(250);
    QCOMPARE(length->value(), 99.99);
}

void tst_form_tab_printerControl_Konica::shippedDisabledGroups()
{
    // Widgets that the form disables by themselves, as opposed to those disabled only through a
    // disabled parent.
    const QSet<QString> forced { QStringLiteral("groupBox_MeasureWidth"), QStringLiteral("groupBox_Others"),
        QStringLiteral("q_labInkPumpSpeed_3"), QStringLiteral("q_labInkPumpSpeed_5"),
        QStringLiteral("q_editMargin"), QStringLiteral("q_editPagerHeader") };
    for (const Placement &p : kPlacements) {
        auto *widget = findUnique<QWidget>(m_top, p.name);
        // Entries without a single matching widget are skipped here.
        if (!widget)
            continue;
        const QString name = QLatin1String(p.name);
        // Qt sets WA_ForceDisabled only on widgets that had setEnabled(false) called on them,
        // never on those disabled through an ancestor, so this separates the two causes.
        QVERIFY2(widget->testAttribute(Qt::WA_ForceDisabled) == forced.contains(name), p.name);
        // A widget must be disabled exactly when it lies in one of the two groups or was forced;
        // q_editCarHeight, for example, is disabled only because groupBox_MeasureWidth is.
        const bool insideDisabledGroup = m_ui.groupBox_MeasureWidth->isAncestorOf(widget)
            || m_ui.groupBox_Others->isAncestorOf(widget) || forced.contains(name);
        QVERIFY2(widget->isEnabled() != insideDisabledGroup, p.name);
    }

    // The page may enable the group later; these four stay disabled.
    m_ui.groupBox_MeasureWidth->setEnabled(true);
    // Re-enabling the group re-enables children that were disabled only through it.
    QVERIFY(m_ui.q_editCarHeight->isEnabled());
    QVERIFY(m_ui.q_btMeasureMedium->isEnabled());
    // Forced widgets keep WA_ForceDisabled, so enabling their parent leaves them disabled.
    for (QWidget *widget : std::initializer_list<QWidget *> {
             m_ui.q_labInkPumpSpeed_3, m_ui.q_labInkPumpSpeed_5, m_ui.q_editMargin, m_ui.q_editPagerHeader })
        QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
}

void tst_form_tab_printerControl_Konica::measureFieldsRefuseDrops()
{
    for (QLineEdit *edit :
        { m_ui.q_editMargin, m_ui.q_editPagerHeader, m_ui.q_editCarHeight, m_ui.q_editMediumThickness }) {
        // The four measurement edits refuse drops and have a fixed 21-pixel height, with widths
        // between 80 and 100.
        QVERIFY2(!edit->acceptDrops(), qPrintable(edit->objectName()));
        QCOMPARE(edit->minimumSize(), QSize(80, 21));
        QCOMPARE(edit->maximumSize(), QSize(100, 21));
    }
    // The move-length edit keeps a line edit's default of accepting drops, in contrast to the
    // measurement fields.
    QVERIFY(m_ui.q_lnMoveLength->acceptDrops());
}

// Creates the application object the widgets need, then runs each private slot in order; the moc
// include that follows is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_form_tab_printerControl_Konica)
#include "tst_form_tab_printerControl_Konica.moc"
