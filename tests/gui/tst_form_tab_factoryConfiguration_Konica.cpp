// The factory-configuration page's form: head arrangement, extended machine
// settings and the adapter-board ports.
#include "FormTestSupport.h"
#include "ui_tab_factoryConfiguration_Konica.h"

#include <QSet>
#include <QtTest>

using namespace FormTest;

namespace {

// In the order the page's form creates them, which differs from the visual
// order in the "Extended Settings" grids.
const Placement kPlacements[] = {
    { "verticalLayout_7", "QVBoxLayout", "tab_factoryConfiguration_Konica", kSetOnWidget, 0, 1, 1 },
    { "horizontalLayout_7", "QHBoxLayout", "verticalLayout_7", 0, -1, 1, 1 },
    { "q_gbApplicatorRoller", "QGroupBox", "horizontalLayout_7", 0, -1, 1, 1 },
    { "gridLayout", "QGridLayout", "q_gbApplicatorRoller", kSetOnWidget, 0, 1, 1 },
    { "verticalLayout", "QVBoxLayout", "gridLayout", 0, 0, 1, 1 },
    { "q_ckUseGrateEncoder", "QRadioButton", "verticalLayout", 0, -1, 1, 1 },
    { "q_ckUseServoEncoder", "QRadioButton", "verticalLayout", 1, -1, 1, 1 },
    { "q_ckCarOnTheRight", "QCheckBox", "verticalLayout", 2, -1, 1, 1 },
    { "q_ckSupportZaxisMeasure", "QCheckBox", "verticalLayout", 3, -1, 1, 1 },
    { "horizontalLayout_6", "QHBoxLayout", "gridLayout", 0, 2, 1, 1 },
    { "verticalLayout_3", "QVBoxLayout", "horizontalLayout_6", 0, -1, 1, 1 },
    { "q_lbDirection", "QLabel", "verticalLayout_3", 0, -1, 1, 1 },
    { "q_lbDirection_2", "QLabel", "verticalLayout_3", 1, -1, 1, 1 },
    { "q_lbFineHeight", "QLabel", "verticalLayout_3", 2, -1, 1, 1 },
    { "q_lbInkDensity_2", "QLabel", "verticalLayout_3", 3, -1, 1, 1 },
    { "verticalLayout_2", "QVBoxLayout", "horizontalLayout_6", 1, -1, 1, 1 },
    { "q_comBoxColor", "QComboBox", "verticalLayout_2", 0, -1, 1, 1 },
    { "q_comBoxGroup", "QComboBox", "verticalLayout_2", 1, -1, 1, 1 },
    { "q_sbWidth", "QDoubleSpinBox", "verticalLayout_2", 2, -1, 1, 1 },
    { "q_comBoxHeadType", "QComboBox", "verticalLayout_2", 3, -1, 1, 1 },
    { "groupBox_param", "QGroupBox", "gridLayout", 0, 3, 1, 1 },
    { "layoutWidget", "QWidget", "groupBox_param", kFree, 0, 1, 1 },
    { "gridLayout_3", "QGridLayout", "layoutWidget", kSetOnWidget, 0, 1, 1 },
    { "q_lbFineHeight_2", "QLabel", "gridLayout_3", 0, 0, 1, 1 },
    { "q_sbColorSpace", "QDoubleSpinBox", "gridLayout_3", 0, 1, 1, 1 },
    { "q_lbFineHeight_4", "QLabel", "gridLayout_3", 1, 0, 1, 1 },
    { "q_sbGroupSpace", "QDoubleSpinBox", "gridLayout_3", 1, 1, 1, 1 },
    { "q_lbFineHeight_3", "QLabel", "gridLayout_3", 2, 0, 1, 1 },
    { "q_sbYSpace", "QDoubleSpinBox", "gridLayout_3", 2, 1, 1, 1 },
    { "q_lbFineHeight_7", "QLabel", "gridLayout_3", 3, 0, 1, 1 },
    { "q_sbAngle", "QDoubleSpinBox", "gridLayout_3", 3, 1, 1, 1 },
    { "q_lbFineHeight_5", "QLabel", "gridLayout_3", 4, 0, 1, 1 },
    { "q_sbWhiteNumber", "QDoubleSpinBox", "gridLayout_3", 4, 1, 1, 1 },
    { "q_lbColorNumberOfCoating", "QLabel", "gridLayout_3", 5, 0, 1, 1 },
    { "q_sbColorNumOfCoat", "QDoubleSpinBox", "gridLayout_3", 5, 1, 1, 1 },
    { "horizontalLayout_12", "QHBoxLayout", "verticalLayout_7", 1, -1, 1, 1 },
    { "q_gbApplicatorRoller_2", "QGroupBox", "horizontalLayout_12", 0, -1, 1, 1 },
    { "gridLayout_2", "QGridLayout", "q_gbApplicatorRoller_2", kSetOnWidget, 0, 1, 1 },
    { "horizontalLayout_9", "QHBoxLayout", "gridLayout_2", 0, 0, 1, 1 },
    { "gridLayout_5", "QGridLayout", "horizontalLayout_9", 0, -1, 1, 1 },
    { "q_sbPlatformDistanceX", "QDoubleSpinBox", "gridLayout_5", 1, 1, 1, 1 },
    { "q_sbPrintResolution", "QDoubleSpinBox", "gridLayout_5", 0, 1, 1, 1 },
    { "q_sbPlatformDistanceY", "QDoubleSpinBox", "gridLayout_5", 2, 1, 1, 1 },
    { "q_lbFineHeight_10", "QLabel", "gridLayout_5", 0, 0, 1, 1 },
    { "q_lbFineHeight_12", "QLabel", "gridLayout_5", 2, 0, 1, 1 },
    { "q_lbFineHeight_11", "QLabel", "gridLayout_5", 1, 0, 1, 1 },
    { "q_lbFineHeight_13", "QLabel", "gridLayout_5", 3, 0, 1, 1 },
    { "q_sbYResolution", "QDoubleSpinBox", "gridLayout_5", 3, 1, 1, 1 },
    { "gridLayout_7", "QGridLayout", "horizontalLayout_9", 2, -1, 1, 1 },
    { "q_lbFineHeight_15", "QLabel", "gridLayout_7", 2, 0, 1, 1 },
    { "q_sbMaximumDeviatonPosition", "QDoubleSpinBox", "gridLayout_7", 2, 1, 1, 1 },
    { "q_comBoxGratingResolution", "QComboBox", "gridLayout_7", 0, 1, 1, 1 },
    { "q_sbZDefaultLocation", "QDoubleSpinBox", "gridLayout_7", 1, 1, 1, 1 },
    { "q_lbInkDensity_3", "QLabel", "gridLayout_7", 0, 0, 1, 1 },
    { "q_lbFineHeight_14", "QLabel", "gridLayout_7", 1, 0, 1, 1 },
    { "gridLayout_8", "QGridLayout", "horizontalLayout_9", 4, -1, 1, 1 },
    { "q_lbFineHeight_16", "QLabel", "gridLayout_8", 0, 0, 1, 1 },
    { "q_sbOriginEndBufferDistance", "QDoubleSpinBox", "gridLayout_8", 0, 1, 1, 1 },
    { "q_lbFineHeight_17", "QLabel", "gridLayout_8", 1, 0, 1, 1 },
    { "q_sbEndBufferDistance", "QDoubleSpinBox", "gridLayout_8", 1, 1, 1, 1 },
    { "horizontalLayout_2", "QHBoxLayout", "gridLayout_2", 1, 0, 1, 1 },
    { "q_lbInkDensity_4", "QLabel", "horizontalLayout_2", 0, -1, 1, 1 },
    { "q_comBoxTopologicalMode", "QComboBox", "horizontalLayout_2", 1, -1, 1, 1 },
    { "q_lbFineHeight_18", "QLabel", "horizontalLayout_2", 3, -1, 1, 1 },
    { "q_sbHeadBoardNumber", "QDoubleSpinBox", "horizontalLayout_2", 4, -1, 1, 1 },
    { "horizontalLayout_3", "QHBoxLayout", "gridLayout_2", 2, 0, 1, 1 },
    { "q_lbInkDensity_5", "QLabel", "horizontalLayout_3", 0, -1, 1, 1 },
    { "q_ckPort1", "QCheckBox", "horizontalLayout_3", 1, -1, 1, 1 },
    { "q_ckPort2", "QCheckBox", "horizontalLayout_3", 2, -1, 1, 1 },
    { "q_ckPort3", "QCheckBox", "horizontalLayout_3", 3, -1, 1, 1 },
    { "q_ckPort4", "QCheckBox", "horizontalLayout_3", 4, -1, 1, 1 },
};

// Each entry names the layout that holds a spacer, its box index or grid row and column (column -1
// in box layouts), its size hint, a flag and its growth policy. In horizontalLayout_2, for
// example, the label and combo box take indices 0 and 1. The spacer takes 2, the head-board label
// and spin box take 3 and 4, and a second spacer closes the row at 5.
const SpacerPlacement kSpacers[] = {
    { "verticalLayout_7", 2, -1, 20, 169, false, Growth::Expanding },
    { "horizontalLayout_7", 1, -1, 40, 20, true, Growth::Expanding },
    { "horizontalLayout_12", 1, -1, 40, 20, true, Growth::Expanding },
    { "gridLayout", 0, 1, 40, 20, true, Growth::Expanding },
    { "horizontalLayout_9", 1, -1, 40, 20, true, Growth::Expanding },
    { "horizontalLayout_9", 3, -1, 40, 20, true, Growth::Expanding },
    { "horizontalLayout_9", 5, -1, 40, 20, true, Growth::Expanding },
    { "horizontalLayout_2", 2, -1, 40, 20, true, Growth::Expanding },
    { "horizontalLayout_2", 5, -1, 40, 20, true, Growth::Expanding },
    { "horizontalLayout_3", 5, -1, 40, 20, true, Growth::Expanding },
};

// Every spin box of the form: two decimals from 0, with its own maximum.
const struct
{
    // Object name of the spin box, looked up anywhere under the top widget.
    const char *name;
    // Upper limit expected from maximum(). It is also the value that setValue(1e9) clamps to,
    // shown with two decimals, so 10000 appears as "10000.00".
    double maximum;
    // Expected maximum width. The maximum height is 24 for every spin box and is checked
    // separately in spinBoxLimits.
    int maximumWidth;
} kSpinBoxes[] = {
    { "q_sbWidth", 10000, 150 },
    { "q_sbColorSpace", 100, 110 },
    { "q_sbGroupSpace", 100, 110 },
    { "q_sbYSpace", 100, 110 },
    { "q_sbAngle", 100, 110 },
    { "q_sbWhiteNumber", 100, 110 },
    { "q_sbColorNumOfCoat", 100, 110 },
    { "q_sbPlatformDistanceX", 100, 110 },
    { "q_sbPrintResolution", 100, 110 },
    { "q_sbPlatformDistanceY", 100, 110 },
    { "q_sbYResolution", 100, 110 },
    { "q_sbMaximumDeviatonPosition", 100, 110 },
    { "q_sbZDefaultLocation", 100, 110 },
    { "q_sbOriginEndBufferDistance", 500, 110 },
    { "q_sbEndBufferDistance", 500, 110 },
    { "q_sbHeadBoardNumber", 100, 110 },
};

} // namespace

// Each private slot is one QtTest test function. A slot ending in _data supplies rows to the slot
// of the same name without the suffix, and init and cleanup run around every test function.
class tst_form_tab_factoryConfiguration_Konica : public QObject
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
    void texts_data();
    void texts();
    void textsTranslatedInTheFormContext();
    void comboItems_data();
    void comboItems();
    void spinBoxLimits();
    void encoderChoiceStartsOpenAndIsExclusive();
    void nothingDisabledCheckedOrStyled();
    void parameterGridIsPlacedInItsGroup();

private:
    // Root widget the form is built on. It is created fresh before every test function and deleted
    // after it, so state that one test changes, such as checked buttons, never reaches the next.
    QWidget *m_top = nullptr;
    // Generated member pointers into widgets owned by m_top. They dangle between cleanup and the
    // next init, so they are only valid inside a test function.
    Ui_tab_factoryConfiguration_Konica m_ui;
};

void tst_form_tab_factoryConfiguration_Konica::init()
{
    m_top = new QWidget;
    // setupUi creates every child, layout and item of the form and sets the top widget's name,
    // size and title, which topWidget then checks.
    m_ui.setupUi(m_top);
}

void tst_form_tab_factoryConfiguration_Konica::cleanup()
{
    // Deleting the top widget also deletes every child the form created, since they are all
    // parented under it.
    delete m_top;
    m_top = nullptr;
}

void tst_form_tab_factoryConfiguration_Konica::topWidget()
{
    QCOMPARE(m_top->objectName(), QStringLiteral("tab_factoryConfiguration_Konica"));
    // Compared straight after setupUi, with no show or event processing in between, so this is the
    // size the form requests.
    QCOMPARE(m_top->size(), QSize(1405, 862));
    QCOMPARE(m_top->minimumSize(), QSize(929, 730));
    // QWIDGETSIZE_MAX in both directions means the page sets no maximum size.
    QCOMPARE(m_top->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(m_top->font().pointSize(), 10);
    QCOMPARE(m_top->windowTitle(), QStringLiteral("QPrinterControl"));
    // The group boxes carry their own minimum sizes, which the enclosing layouts honour.
    QCOMPARE(m_ui.q_gbApplicatorRoller->minimumSize(), QSize(20, 170));
    QCOMPARE(m_ui.groupBox_param->minimumSize(), QSize(300, 190));
}

void tst_form_tab_factoryConfiguration_Konica::objectNameIsSetOnlyWhenUnnamed()
{
    // SetUpForm is given a name for its top widget. The check that follows holds only because
    // setupUi keeps an existing name and sets its own name only on an unnamed widget.
    SetUpForm<Ui_tab_factoryConfiguration_Konica> named(QStringLiteral("factoryPage"));
    QCOMPARE(named.top.objectName(), QStringLiteral("factoryPage"));
    // The group box being a direct child of the named top widget shows that the form was built on
    // that widget.
    QCOMPARE(named.ui.q_gbApplicatorRoller->parentWidget(), &named.top);
}

void tst_form_tab_factoryConfiguration_Konica::widgetsAndPlacement_data()
{
    // The same kPlacements table feeds the placement, unexpected-name and creation-order tests, so
    // each widget or layout added to the form needs one entry there, in creation order. Each entry
    // gives the name, class and parent, then the row or box index, then the column (-1 in box
    // layouts) and the row and column spans. The index is kSetOnWidget for a widget's own layout
    // and kFree for a widget placed by geometry.
    addPlacementRows(kPlacements);
}

void tst_form_tab_factoryConfiguration_Konica::widgetsAndPlacement()
{
    verifyPlacementRow(m_top, kPlacements);
}

void tst_form_tab_factoryConfiguration_Konica::noUnexpectedNamedWidgets()
{
    // An empty string means no problem was found. Otherwise QCOMPARE fails and prints the returned
    // text.
    QCOMPARE(unexpectedNames(m_top, kPlacements), QString());
}

void tst_form_tab_factoryConfiguration_Konica::creationOrderFollowsTheForm()
{
    // For example, the table lists q_sbPlatformDistanceX (row 1) before q_sbPrintResolution (row
    // 0) in gridLayout_5, because that is the order the form creates them in.
    QCOMPARE(creationOrderProblems(m_top, kPlacements), QString());
}

void tst_form_tab_factoryConfiguration_Konica::spacers()
{
    // Spacers are not objects with names, so they are located by layout and cell from kSpacers
    // rather than by name lookup.
    QCOMPARE(spacerProblems(m_top, kSpacers), QString());
}

void tst_form_tab_factoryConfiguration_Konica::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const struct
    {
        const char *name;
        const char *text;
    } rows[] = {
        { "q_gbApplicatorRoller", "Factory Settings" },
        { "q_ckUseGrateEncoder", "Using Grating Encoder " },
        { "q_ckUseServoEncoder", "Using Servo Encoder" },
        { "q_ckCarOnTheRight", "Car on the right" },
        { "q_ckSupportZaxisMeasure", "Support Z-axis measure " },
        { "q_lbDirection", "Color:" },
        { "q_lbDirection_2", "Group:" },
        { "q_lbFineHeight", "Width:" },
        { "q_lbInkDensity_2", "Head Nozzle:" },
        { "groupBox_param", "" },
        { "q_lbFineHeight_2", "Color Space: " },
        { "q_lbFineHeight_4", "Group Space: " },
        { "q_lbFineHeight_3", "Y Space: " },
        { "q_lbFineHeight_7", "Angle:" },
        { "q_lbFineHeight_5", "White Number: " },
        { "q_lbColorNumberOfCoating", "Color Number of Coating: " },
        { "q_gbApplicatorRoller_2", "Extended Settings" },
        { "q_lbFineHeight_10", "Print Resolution: " },
        { "q_lbFineHeight_12", "Platform Distance Y: " },
        { "q_lbFineHeight_11", "Platform Distance X: " },
        { "q_lbFineHeight_13", "Y Resolution: " },
        { "q_lbFineHeight_15", "Maximum Deviation Position:" },
        { "q_lbInkDensity_3", "Grating Resolution:" },
        { "q_lbFineHeight_14", "Z Default Location:" },
        { "q_lbFineHeight_16", "Origin-End Buffer Distance :" },
        { "q_lbFineHeight_17", "End Buffer Distance : " },
        { "q_lbInkDensity_4", "Topological Mode:" },
        { "q_lbFineHeight_18", "Head Board Number: " },
        { "q_lbInkDensity_5", "Port Selection of Adapter Board:" },
        { "q_ckPort1", "Port1" },
        { "q_ckPort2", "Port2" },
        { "q_ckPort3", "Port3" },
        { "q_ckPort4", "Port4" },
    };
    // Names and texts are plain ASCII, so fromLatin1 keeps them exactly, trailing spaces included.
    // The row tag is the object name, so a failure names the widget.
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.text);
}

void tst_form_tab_factoryConfiguration_Konica::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    // findChild searches recursively by object name, so widgets nested in layout widgets and group
    // boxes are found. A missing name fails at the QVERIFY below instead of being dereferenced.
    auto *widget = m_top->findChild<QWidget *>(name);
    QVERIFY(widget);
    // The rows mix group boxes, labels, radio buttons and check boxes, so the caption is read
    // through captionOf rather than through one property. The compare is exact, so a text like
    // "Using Grating Encoder " must keep its trailing space.
    QCOMPARE(captionOf(widget), text);
}

void tst_form_tab_factoryConfiguration_Konica::textsTranslatedInTheFormContext()
{
    RecordingTranslator translator;
    QVERIFY(recordTranslations<Ui_tab_factoryConfiguration_Konica>(translator));

    // Exactly one context must appear: every translated text of the form, combo items included, is
    // looked up under the form's class name.
    QCOMPARE(translator.contexts, QSet<QString> { QStringLiteral("tab_factoryConfiguration_Konica") });
    // The check uses a sample rather than the full list. It takes the window title, a combo item,
    // a combo item with a trailing space, a label with a trailing space and a check box caption,
    // and each failure names the missing source.
    for (const QString &source : { QStringLiteral("QPrinterControl"), QStringLiteral("Kenica_KM1024A_6_26ol"),
             QStringLiteral("Two Fibers Connected to The Same Expansion Board "),
             QStringLiteral("End Buffer Distance : "), QStringLiteral("Port4") })
        QVERIFY2(translator.sourceTexts.contains(source), qPrintable(source));
}

void tst_form_tab_factoryConfiguration_Konica::comboItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("maximumWidth");
    // Each row gives the object name, the expected items in order and the expected maximum width
    // of the combo box.
    QTest::newRow("colours") << QStringLiteral("q_comBoxColor") << countingUp(8) << 130;
    QTest::newRow("groups") << QStringLiteral("q_comBoxGroup") << countingUp(8) << 130;
    // The head-type combo offers a single item, so that item is also its current one.
    QTest::newRow("head type") << QStringLiteral("q_comBoxHeadType")
                               << QStringList { QStringLiteral("Kenica_KM1024A_6_26ol") } << 196;
    QTest::newRow("grating resolution")
        << QStringLiteral("q_comBoxGratingResolution") << countingUp(3) << 130;
    // The topology items keep their trailing spaces exactly. This combo's maximum width of 384 is
    // the widest of the five rows.
    QTest::newRow("topology") << QStringLiteral("q_comBoxTopologicalMode")
                              << QStringList { QStringLiteral("An Optical Fiber Connection Expansion Board"),
                                     QStringLiteral("Two Fibers Connected to The Same Expansion Board "),
                                     QStringLiteral(
                                         "Two Optical Fibers Connecting Different Expansion Plates ") }
                              << 384;
}

void tst_form_tab_factoryConfiguration_Konica::comboItems()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    QFETCH(int, maximumWidth);
    // The lookup is typed, so a widget of that name that is not a combo box yields null and fails
    // the QVERIFY.
    auto *combo = m_top->findChild<QComboBox *>(name);
    QVERIFY(combo);
    QCOMPARE(itemsOf(combo), items);
    // Every combo starts on its first item, index 0, until the page selects another.
    QCOMPARE(combo->currentIndex(), 0);
    // Checks that the shown text agrees with the first entry of the expected list.
    QCOMPARE(combo->currentText(), items.first());
    QCOMPARE(combo->maximumWidth(), maximumWidth);
}

void tst_form_tab_factoryConfiguration_Konica::spinBoxLimits()
{
    for (const auto &expected : kSpinBoxes) {
        auto *spin = findUnique<QDoubleSpinBox>(m_top, expected.name);
        QVERIFY2(spin, expected.name);
        // Two decimals, a minimum of 0 and a step of 1 apply to every spin box; only the maximum
        // and the maximum width vary per row.
        QCOMPARE(spin->decimals(), 2);
        QCOMPARE(spin->minimum(), 0.0);
        QCOMPARE(spin->maximum(), expected.maximum);
        QCOMPARE(spin->singleStep(), 1.0);
        QCOMPARE(spin->minimumSize(), QSize(71, 22));
        QCOMPARE(spin->maximumSize(), QSize(expected.maximumWidth, 24));
        QCOMPARE(spin->font().family(), QStringLiteral("Miriam Fixed"));
        QCOMPARE(spin->font().pointSize(), 10);

        // 1e9 is above every maximum in the table, so setValue clamps it. q_sbWidth then shows
        // "10000.00" and q_sbOriginEndBufferDistance shows "500.00".
        spin->setValue(1e9);
        QCOMPARE(spin->text(), QString::number(expected.maximum, 'f', 2));
        // -5 is below the minimum of 0, so the value clamps to 0 and shows as "0.00".
        spin->setValue(-5);
        QCOMPARE(spin->text(), QStringLiteral("0.00"));
    }
    // With every table name found, an equal count means the form has no spin box that is missing
    // from kSpinBoxes.
    QCOMPARE(m_top->findChildren<QDoubleSpinBox *>().size(), int(std::size(kSpinBoxes)));
    // QDoubleSpinBox does not derive from QSpinBox, so this separately rules out integer spin
    // boxes.
    QVERIFY(m_top->findChildren<QSpinBox *>().isEmpty());
}

void tst_form_tab_factoryConfiguration_Konica::encoderChoiceStartsOpenAndIsExclusive()
{
    // Neither encoder choice is checked when the form is built.
    QVERIFY(!m_ui.q_ckUseGrateEncoder->isChecked());
    QVERIFY(!m_ui.q_ckUseServoEncoder->isChecked());
    m_ui.q_ckUseGrateEncoder->setChecked(true);
    // Both radio buttons have q_gbApplicatorRoller as their parent widget and are auto-exclusive,
    // so checking the servo encoder unchecks the grating encoder.
    m_ui.q_ckUseServoEncoder->setChecked(true);
    QVERIFY(!m_ui.q_ckUseGrateEncoder->isChecked());

    // The two check boxes beside them are independent of the encoder choice.
    m_ui.q_ckCarOnTheRight->setChecked(true);
    m_ui.q_ckSupportZaxisMeasure->setChecked(true);
    // The servo choice stays checked after the two check boxes change, because check boxes are not
    // auto-exclusive.
    QVERIFY(m_ui.q_ckUseServoEncoder->isChecked());
    QVERIFY(m_ui.q_ckCarOnTheRight->isChecked());
}

void tst_form_tab_factoryConfiguration_Konica::nothingDisabledCheckedOrStyled()
{
    // findChildren is recursive, so this covers layoutWidget and every widget nested under the
    // top.
    const auto widgets = m_top->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // isEnabled is also false when an ancestor is disabled, so one disabled group would fail
        // every widget inside it.
        QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
        // Only each widget's own style sheet is checked here.
        QVERIFY2(widget->styleSheet().isEmpty(), qPrintable(widget->objectName()));
    }
    const auto buttons = m_top->findChildren<QAbstractButton *>();
    // Covers the radio buttons and the check boxes alike through their common base class.
    for (QAbstractButton *button : buttons)
        QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
    // The four port boxes plus car-on-the-right and Z-axis-measure make six check boxes, and the
    // two encoder choices are the only radio buttons.
    QCOMPARE(m_top->findChildren<QCheckBox *>().size(), 6);
    QCOMPARE(m_top->findChildren<QRadioButton *>().size(), 2);
}

void tst_form_tab_factoryConfiguration_Konica::parameterGridIsPlacedInItsGroup()
{
    // groupBox_param has no layout; its grid sits on a placed child widget.
    QVERIFY(!m_ui.groupBox_param->layout());
    // layoutWidget is parented directly to the group box and positioned by geometry, not by a
    // layout.
    QCOMPARE(m_ui.layoutWidget->parentWidget(), m_ui.groupBox_param);
    // The rectangle fits inside the group box's 300 by 190 minimum: 20 + 261 = 281 wide and 22 +
    // 164 = 186 high.
    QCOMPARE(m_ui.layoutWidget->geometry(), QRect(20, 22, 261, 164));
    // Zero margins make the grid fill layoutWidget's rectangle exactly.
    QCOMPARE(m_ui.gridLayout_3->contentsMargins(), QMargins(0, 0, 0, 0));
}

// QTEST_MAIN creates the application object that widgets need and runs every private slot. The moc
// include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(tst_form_tab_factoryConfiguration_Konica)
#include "tst_form_tab_factoryConfiguration_Konica.moc"
