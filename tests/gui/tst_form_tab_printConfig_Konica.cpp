// The print-configuration page's form: every widget where the page expects
// it, with the ranges, items and start states the page relies on.
#include "FormTestSupport.h"
#include "ui_tab_printConfig_Konica.h"

#include <QSet>
#include <QtTest>

using namespace FormTest;

namespace {

// In the order the page's form creates them.
const Placement kPlacements[] = {
    { "verticalLayout", "QVBoxLayout", "tab_printConfig_Konica", kSetOnWidget, 0, 1, 1 },
    { "horizontalLayout_3", "QHBoxLayout", "verticalLayout", 0, -1, 1, 1 },
    { "q_gbApplicatorRoller_2", "QGroupBox", "horizontalLayout_3", 0, -1, 1, 1 },
    { "gridLayout_2", "QGridLayout", "q_gbApplicatorRoller_2", kSetOnWidget, 0, 1, 1 },
    { "q_sbCycle", "QDoubleSpinBox", "gridLayout_2", 13, 2, 1, 1 },
    { "q_lbFineHeight_13", "QLabel", "gridLayout_2", 13, 0, 1, 1 },
    { "q_sbFrequency", "QDoubleSpinBox", "gridLayout_2", 12, 2, 1, 1 },
    { "q_lbCleanSprayInterval", "QLabel", "gridLayout_2", 5, 0, 1, 1 },
    { "q_lbAutoCleanSpray", "QLabel", "gridLayout_2", 1, 0, 1, 1 },
    { "q_lbFineHeight_6", "QLabel", "gridLayout_2", 0, 0, 1, 3 },
    { "q_lbFineHeight_14", "QLabel", "gridLayout_2", 12, 0, 1, 1 },
    { "q_lbFineHeight_7", "QLabel", "gridLayout_2", 11, 0, 1, 3 },
    { "q_ckIdleStrongClean", "QCheckBox", "gridLayout_2", 9, 0, 1, 3 },
    { "line", "QFrame", "gridLayout_2", 10, 0, 1, 3 },
    { "q_ckCleanSprayBoforePrint", "QCheckBox", "gridLayout_2", 8, 0, 1, 3 },
    { "q_ckIdleCleanSpray", "QCheckBox", "gridLayout_2", 7, 0, 1, 3 },
    { "q_lnAutoCleanSpray", "QLineEdit", "gridLayout_2", 1, 2, 1, 1 },
    { "q_sbCleanTimeBeforePrint", "QDoubleSpinBox", "gridLayout_2", 6, 2, 1, 1 },
    { "q_sbCleanSprayInterval", "QDoubleSpinBox", "gridLayout_2", 5, 2, 1, 1 },
    { "q_lbCleanSprayTime", "QLabel", "gridLayout_2", 6, 0, 1, 2 },
    { "q_gbApplicatorRoller", "QGroupBox", "horizontalLayout_3", 1, -1, 1, 1 },
    { "gridLayout", "QGridLayout", "q_gbApplicatorRoller", kSetOnWidget, 0, 1, 1 },
    { "horizontalLayout_6", "QHBoxLayout", "gridLayout", 3, 1, 3, 1 },
    { "q_comBoxEclosionType", "QComboBox", "horizontalLayout_6", 0, -1, 1, 1 },
    { "q_lnAdFeatherPercent", "QLineEdit", "horizontalLayout_6", 2, -1, 1, 1 },
    { "q_lbDirection_2", "QLabel", "gridLayout", 6, 0, 1, 1 },
    { "q_sbPictureSpace", "QDoubleSpinBox", "gridLayout", 2, 1, 1, 1 },
    { "q_lbDirection", "QLabel", "gridLayout", 4, 0, 1, 1 },
    { "horizontalLayout_8", "QHBoxLayout", "gridLayout", 6, 1, 3, 1 },
    { "q_comBoxEclosionIntensity", "QComboBox", "horizontalLayout_8", 0, -1, 1, 1 },
    { "q_lnFeatherPercent", "QLineEdit", "horizontalLayout_8", 1, -1, 1, 1 },
    { "q_lbMultipleInk", "QLabel", "gridLayout", 13, 0, 1, 1 },
    { "q_comBoxMultipleInk", "QComboBox", "gridLayout", 13, 1, 1, 1 },
    { "q_lbFineHeight_2", "QLabel", "gridLayout", 2, 0, 1, 1 },
    { "q_ckYContinuePrint", "QCheckBox", "gridLayout", 0, 1, 1, 1 },
    { "q_sbFilterWhiteTime", "QDoubleSpinBox", "gridLayout", 1, 1, 1, 1 },
    { "q_ckFilterWhite", "QCheckBox", "gridLayout", 0, 0, 1, 1 },
    { "q_lbFineHeight", "QLabel", "gridLayout", 1, 0, 1, 1 },
    { "gridLayout_3", "QGridLayout", "gridLayout", 14, 0, 2, 2 },
    { "q_ckEcloisonBetweenNozzle", "QCheckBox", "gridLayout_3", 1, 1, 1, 1 },
    { "q_ckDirectionPrint", "QCheckBox", "gridLayout_3", 0, 1, 1, 1 },
    { "q_ckConstantEclosion", "QCheckBox", "gridLayout_3", 1, 0, 1, 1 },
    { "q_ckMirrorPrint", "QCheckBox", "gridLayout_3", 0, 0, 1, 1 },
    { "q_ckStepWhite", "QCheckBox", "gridLayout_3", 2, 0, 1, 1 },
    { "q_ckFineEclosion", "QCheckBox", "gridLayout_3", 2, 1, 1, 1 },
    { "q_gbWhiteAndVarnish", "QGroupBox", "horizontalLayout_3", 2, -1, 1, 1 },
    { "gridLayout_12", "QGridLayout", "q_gbWhiteAndVarnish", kSetOnWidget, 0, 1, 1 },
    { "horizontalLayout_9", "QHBoxLayout", "gridLayout_12", 1, 0, 1, 1 },
    { "q_rdbWhite", "QRadioButton", "horizontalLayout_9", 0, -1, 1, 1 },
    { "q_rdbVarnish", "QRadioButton", "horizontalLayout_9", 1, -1, 1, 1 },
    { "horizontalLayout_7", "QHBoxLayout", "gridLayout_12", 5, 0, 1, 2 },
    { "q_lbInkDensity_11", "QLabel", "horizontalLayout_7", 0, -1, 1, 1 },
    { "q_comBoxInkLevel", "QComboBox", "horizontalLayout_7", 1, -1, 1, 1 },
    { "q_frmPrintMode", "QFrame", "gridLayout_12", 4, 0, 1, 1 },
    { "gridLayout_9", "QGridLayout", "q_frmPrintMode", kSetOnWidget, 0, 1, 1 },
    { "horizontalLayout_4", "QHBoxLayout", "gridLayout_9", 5, 0, 3, 1 },
    { "q_ckTakeInverse", "QCheckBox", "horizontalLayout_4", 0, -1, 1, 1 },
    { "q_ckIntersection", "QCheckBox", "horizontalLayout_4", 1, -1, 1, 1 },
    { "q_listColorsChoose", "QListWidget", "gridLayout_9", 4, 0, 1, 1 },
    { "horizontalLayout_5", "QHBoxLayout", "gridLayout_9", 0, 0, 1, 1 },
    { "q_rdbFullGraph", "QRadioButton", "horizontalLayout_5", 0, -1, 1, 1 },
    { "q_sbFullGraph", "QDoubleSpinBox", "horizontalLayout_5", 1, -1, 1, 1 },
    { "q_rdbRip", "QRadioButton", "gridLayout_9", 1, 0, 1, 1 },
    { "q_rdbPicture", "QRadioButton", "gridLayout_9", 2, 0, 1, 1 },
    { "q_gbMultilayerPrint", "QGroupBox", "horizontalLayout_3", 3, -1, 1, 1 },
    { "gridLayout_10", "QGridLayout", "q_gbMultilayerPrint", kSetOnWidget, 0, 1, 1 },
    { "q_comBoxLayerNumber", "QComboBox", "gridLayout_10", 0, 2, 1, 1 },
    { "q_lbInkDensity_10", "QLabel", "gridLayout_10", 0, 0, 1, 2 },
    { "line_2", "QFrame", "gridLayout_10", 2, 0, 1, 3 },
    { "q_twMultiLayerPrt", "QTableWidget", "gridLayout_10", 1, 0, 1, 3 },
    { "q_ckPrintOnlyOneLayerAtATime", "QCheckBox", "gridLayout_10", 5, 0, 1, 3 },
    { "horizontalLayout_2", "QHBoxLayout", "verticalLayout", 1, -1, 1, 1 },
    { "q_gbApplicatorRoller_4", "QGroupBox", "horizontalLayout_2", 0, -1, 1, 1 },
    { "gridLayout_4", "QGridLayout", "q_gbApplicatorRoller_4", kSetOnWidget, 0, 1, 1 },
    { "q_lbFineHeight_17", "QLabel", "gridLayout_4", 0, 1, 1, 1 },
    { "q_lbFineHeight_18", "QLabel", "gridLayout_4", 0, 3, 1, 1 },
    { "q_lbFineHeight_19", "QLabel", "gridLayout_4", 1, 0, 1, 1 },
    { "q_ckRightDirL", "QCheckBox", "gridLayout_4", 1, 1, 1, 1 },
    { "q_ckRightDirR", "QCheckBox", "gridLayout_4", 1, 3, 1, 1 },
    { "q_lbFineHeight_20", "QLabel", "gridLayout_4", 2, 0, 1, 1 },
    { "q_ckLeftDirL", "QCheckBox", "gridLayout_4", 2, 1, 1, 1 },
    { "q_ckLeftDirR", "QCheckBox", "gridLayout_4", 2, 3, 1, 1 },
    { "q_lbFineHeight_38", "QLabel", "gridLayout_4", 3, 0, 1, 1 },
    { "q_comBoxUVLampIntensityL", "QComboBox", "gridLayout_4", 3, 1, 1, 2 },
    { "q_comBoxUVLampIntensityR", "QComboBox", "gridLayout_4", 3, 3, 1, 1 },
    { "q_lbFineHeight_16", "QLabel", "gridLayout_4", 4, 0, 1, 2 },
    { "q_sbLToNozzleDistance", "QDoubleSpinBox", "gridLayout_4", 4, 2, 1, 2 },
    { "q_lbFineHeight_21", "QLabel", "gridLayout_4", 5, 0, 1, 2 },
    { "q_sbRToNozzleDistance", "QDoubleSpinBox", "gridLayout_4", 5, 2, 1, 2 },
    { "q_lbFineHeight_30", "QLabel", "gridLayout_4", 6, 0, 1, 2 },
    { "q_sbShutterAheadOn", "QDoubleSpinBox", "gridLayout_4", 6, 2, 1, 2 },
    { "q_gbApplicatorRoller_5", "QGroupBox", "horizontalLayout_2", 1, -1, 1, 1 },
    { "gridLayout_5", "QGridLayout", "q_gbApplicatorRoller_5", kSetOnWidget, 0, 1, 1 },
    { "q_lbFineHeight_23", "QLabel", "gridLayout_5", 3, 0, 1, 1 },
    { "q_lbFineHeight_22", "QLabel", "gridLayout_5", 1, 0, 1, 1 },
    { "q_sbDoubleYRatio", "QDoubleSpinBox", "gridLayout_5", 3, 1, 1, 1 },
    { "q_sbMaximumTolerancePosition", "QDoubleSpinBox", "gridLayout_5", 1, 1, 1, 1 },
    { "q_ckCorrectionBias", "QCheckBox", "gridLayout_5", 0, 0, 1, 2 },
    { "q_gbApplicatorRoller_6", "QGroupBox", "horizontalLayout_2", 2, -1, 1, 1 },
    { "gridLayout_6", "QGridLayout", "q_gbApplicatorRoller_6", kSetOnWidget, 0, 1, 1 },
    { "q_lbFineHeight_25", "QLabel", "gridLayout_6", 1, 0, 1, 1 },
    { "q_lbFineHeight_27", "QLabel", "gridLayout_6", 3, 0, 1, 1 },
    { "q_sbMediumLength", "QDoubleSpinBox", "gridLayout_6", 3, 1, 1, 1 },
    { "q_sbMediumX", "QDoubleSpinBox", "gridLayout_6", 0, 1, 1, 1 },
    { "q_sbMediumY", "QDoubleSpinBox", "gridLayout_6", 2, 1, 1, 1 },
    { "q_lbFineHeight_26", "QLabel", "gridLayout_6", 2, 0, 1, 1 },
    { "q_sbMediumWidth", "QDoubleSpinBox", "gridLayout_6", 1, 1, 1, 1 },
    { "q_lbFineHeight_24", "QLabel", "gridLayout_6", 0, 0, 1, 1 },
    { "q_gbApplicatorRoller_7", "QGroupBox", "horizontalLayout_2", 3, -1, 1, 1 },
    { "gridLayout_7", "QGridLayout", "q_gbApplicatorRoller_7", kSetOnWidget, 0, 1, 1 },
    { "q_lbInkDensity_5", "QLabel", "gridLayout_7", 2, 0, 1, 1 },
    { "q_ckEquivalentToImage", "QCheckBox", "gridLayout_7", 5, 0, 1, 2 },
    { "q_lbFineHeight_29", "QLabel", "gridLayout_7", 1, 0, 1, 1 },
    { "q_comBoxBarPosition", "QComboBox", "gridLayout_7", 2, 1, 1, 1 },
    { "q_sbBarWidth", "QDoubleSpinBox", "gridLayout_7", 1, 1, 1, 1 },
    { "q_sbBarDistance", "QDoubleSpinBox", "gridLayout_7", 0, 1, 1, 1 },
    { "q_lbFineHeight_28", "QLabel", "gridLayout_7", 0, 0, 1, 1 },
    { "q_ckColorOver", "QCheckBox", "gridLayout_7", 4, 0, 1, 1 },
    { "q_ckBarOrdinary", "QCheckBox", "gridLayout_7", 3, 0, 1, 2 },
    { "q_gbApplicatorRoller_8", "QGroupBox", "horizontalLayout_2", 4, -1, 1, 1 },
    { "gridLayout_8", "QGridLayout", "q_gbApplicatorRoller_8", kSetOnWidget, 0, 1, 1 },
    { "q_listCMYK", "QListWidget", "gridLayout_8", 0, 0, 1, 2 },
    { "q_lbInkDensity_6", "QLabel", "gridLayout_8", 1, 0, 1, 1 },
    { "q_comBoxStandardColor", "QComboBox", "gridLayout_8", 1, 1, 1, 1 },
};

// Spacers are not objects; each is found by its cell and checked by its hint.
const SpacerPlacement kSpacers[] = {
    { "verticalLayout", 2, -1, 20, 20, false, Growth::Expanding },
    { "horizontalLayout_3", 4, -1, 40, 20, true, Growth::Expanding },
    { "horizontalLayout_2", 5, -1, 40, 20, true, Growth::Expanding },
    { "horizontalLayout_6", 1, -1, 40, 20, true, Growth::Expanding },
    { "gridLayout", 16, 0, 20, 40, false, Growth::Expanding },
    { "horizontalLayout_7", 2, -1, 40, 20, true, Growth::Expanding },
    { "horizontalLayout_5", 2, -1, 40, 20, true, Growth::Expanding },
    { "gridLayout_10", 8, 0, 20, 40, false, Growth::Expanding },
    { "gridLayout_4", 7, 1, 200, 20, false, Growth::Expanding },
    { "gridLayout_5", 4, 0, 20, 40, false, Growth::Expanding },
    { "gridLayout_6", 4, 1, 20, 40, false, Growth::Expanding },
    { "gridLayout_7", 6, 0, 20, 40, false, Growth::Expanding },
};

// Expected setup of one spin box, compared field by field in spinRanges. The start value is also
// expected to equal minimum.
struct SpinRange
{
    const char *name;
    // Digits after the decimal point. Values passed to setValue are rounded to this many, as
    // doubleYRatioStepsAndClamps and mediumLimits show.
    int decimals;
    double minimum;
    double maximum;
    // Amount that one stepUp or stepDown adds or subtracts. Only the double Y ratio uses a
    // fractional step.
    double step;
};

// One row per spin box of the form, and spinRanges compares the count, so a new spin box needs a
// row here. The double Y ratio row is the only one with a non-zero minimum: 0.9 to 1.1 in steps of
// 0.1 allows exactly three values.
const SpinRange kSpinRanges[] = {
    { "q_sbCycle", 0, 0, 100, 1 },
    { "q_sbFrequency", 0, 0, 100, 1 },
    { "q_sbCleanTimeBeforePrint", 1, 0, 100, 1 },
    { "q_sbCleanSprayInterval", 0, 0, 100, 1 },
    { "q_sbPictureSpace", 1, 0, 100, 1 },
    { "q_sbFilterWhiteTime", 1, 0, 100, 1 },
    { "q_sbFullGraph", 0, 0, 100, 1 },
    { "q_sbLToNozzleDistance", 1, 0, 100, 1 },
    { "q_sbRToNozzleDistance", 1, 0, 100, 1 },
    { "q_sbShutterAheadOn", 1, 0, 100, 1 },
    { "q_sbDoubleYRatio", 1, 0.9, 1.1, 0.1 },
    { "q_sbMaximumTolerancePosition", 1, 0, 100, 1 },
    { "q_sbMediumLength", 1, 0, 1200, 1 },
    { "q_sbMediumX", 1, 0, 2500, 1 },
    { "q_sbMediumY", 1, 0, 1200, 1 },
    { "q_sbMediumWidth", 1, 0, 2500, 1 },
    { "q_sbBarWidth", 1, 0, 100, 1 },
    { "q_sbBarDistance", 1, 0, 100, 1 },
};

// Widgets the form disables directly, as opposed to widgets disabled only because the group above
// them is. The group itself is listed, and the combo box and check box inside it are disabled on
// their own as well.
const char *const kExplicitlyDisabled[]
    = { "q_gbMultilayerPrint", "q_comBoxLayerNumber", "q_ckPrintOnlyOneLayerAtATime" };

// Texts of the items in both colour lists and in the base-colour combo, in this order. The
// comparisons are positional, so the order matters.
const QStringList kCmyk = { QStringLiteral("Black"), QStringLiteral("Cyan"), QStringLiteral("Magenta"),
    QStringLiteral("Yellow") };

} // namespace

class tst_form_tab_printConfig_Konica : public QObject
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
    void colourListsStartUnchecked();
    void spinRanges();
    void doubleYRatioStepsAndClamps();
    void mediumLimits();
    void onlyTheMultilayerGroupIsDisabled();
    void startStates();
    void radioButtonsFormTwoGroups();
    void layerTableIsEmpty();

private:
    // Rebuilt before and deleted after every test function, so radio choices and spin values set
    // by one test never carry into the next.
    QWidget *m_top = nullptr;
    // Member pointers into m_top's children, valid only between init and cleanup.
    Ui_tab_printConfig_Konica m_ui;
};

void tst_form_tab_printConfig_Konica::init()
{
    m_top = new QWidget;
    m_ui.setupUi(m_top);
}

void tst_form_tab_printConfig_Konica::cleanup()
{
    delete m_top;
    m_top = nullptr;
}

void tst_form_tab_printConfig_Konica::topWidget()
{
    QCOMPARE(m_top->objectName(), QStringLiteral("tab_printConfig_Konica"));
    // Unlike the other two pages, this form also sets a maximum of 1200 by 720, so the page can
    // widen only from 929 to 1200.
    QCOMPARE(m_top->size(), QSize(1008, 720));
    QCOMPARE(m_top->minimumSize(), QSize(929, 700));
    QCOMPARE(m_top->maximumSize(), QSize(1200, 720));
    // The Expanding horizontal policy lets the page take spare width up to that maximum.
    QCOMPARE(m_top->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(m_top->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(m_top->font().pointSize(), 10);
    QCOMPARE(m_top->windowTitle(), QStringLiteral("QPrinterControl"));
    // The outer vertical layout must be the top widget's own layout, which the placement table
    // marks with kSetOnWidget.
    QCOMPARE(m_top->layout(), static_cast<QLayout *>(m_ui.verticalLayout));
    // The font is checked here on one spin box only; spinRanges checks the family on all of them.
    QCOMPARE(m_ui.q_sbMediumX->font().family(), QStringLiteral("Miriam Fixed"));
    QCOMPARE(m_ui.q_sbMediumX->font().pointSize(), 10);
}

void tst_form_tab_printConfig_Konica::objectNameIsSetOnlyWhenUnnamed()
{
    SetUpForm<Ui_tab_printConfig_Konica> named(QStringLiteral("printConfigPage"));
    QCOMPARE(named.top.objectName(), QStringLiteral("printConfigPage"));
    // q_sbCycle sits in gridLayout_2 on the clean-spray group box, so its grandparent widget must
    // be the named top.
    QCOMPARE(named.ui.q_sbCycle->parentWidget()->parentWidget(), &named.top);
}

void tst_form_tab_printConfig_Konica::widgetsAndPlacement_data()
{
    // Rows come from kPlacements in creation order, which is not visual order. gridLayout_2's
    // cells, for example, start with q_sbCycle at row 13 before any earlier row.
    addPlacementRows(kPlacements);
}

void tst_form_tab_printConfig_Konica::widgetsAndPlacement()
{
    verifyPlacementRow(m_top, kPlacements);
}

void tst_form_tab_printConfig_Konica::noUnexpectedNamedWidgets()
{
    QCOMPARE(unexpectedNames(m_top, kPlacements), QString());
}

void tst_form_tab_printConfig_Konica::creationOrderFollowsTheForm()
{
    // Siblings are created in the form's order, which is also the order of
    // the generated members.
    QCOMPARE(creationOrderProblems(m_top, kPlacements), QString());
}

void tst_form_tab_printConfig_Konica::spacers()
{
    // Twelve spacers. The one in gridLayout_4 at row 7, column 1 is the widest, at 200 by 20.
    QCOMPARE(spacerProblems(m_top, kSpacers), QString());
}

void tst_form_tab_printConfig_Konica::texts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("text");
    // Group boxes expose their caption as "title", while labels, buttons and line edits use
    // "text", so each row names the property to read.
    const auto title = QStringLiteral("title");
    const auto text = QStringLiteral("text");
    const struct
    {
        const char *name;
        QString property;
        QString text;
    } rows[] = {
        { "q_gbApplicatorRoller_2", title, QStringLiteral("Clean Spray") },
        { "q_lbFineHeight_13", text, QStringLiteral("Period: ") },
        { "q_lbCleanSprayInterval", text, QStringLiteral("Clean Spray Interval:") },
        { "q_lbAutoCleanSpray", text, QStringLiteral("Auto Clean Spray:") },
        { "q_lbFineHeight_6", text, QStringLiteral("Auto Clean Spray Configuration:") },
        { "q_lbFineHeight_14", text, QStringLiteral("Frequency:") },
        { "q_lbFineHeight_7", text, QStringLiteral("Manual Clean Spray Configuration:") },
        { "q_ckIdleStrongClean", text, QStringLiteral("Idle Spray Use Strong Param") },
        { "q_ckCleanSprayBoforePrint", text, QStringLiteral("Clean Spray Before Printing") },
        { "q_ckIdleCleanSpray", text, QStringLiteral("Idle Clean Spray") },
        { "q_lnAutoCleanSpray", text, QString() },
        { "q_lbCleanSprayTime", text, QStringLiteral("Spray Time Before Print: ") },
        { "q_gbApplicatorRoller", title, QStringLiteral("Print Configuration") },
        { "q_lbDirection_2", text, QStringLiteral("Feather:") },
        { "q_lbDirection", text, QStringLiteral("Feather Type:") },
        { "q_lbMultipleInk", text, QString::fromUtf8("Multiple Ink\xef\xbc\x9a") },
        { "q_lbFineHeight_2", text, QStringLiteral("Picture Space: ") },
        { "q_ckYContinuePrint", text, QStringLiteral("Y Continue Print") },
        { "q_ckFilterWhite", text, QStringLiteral("Skip White") },
        { "q_lbFineHeight", text, QStringLiteral("Skip White Time:") },
        { "q_ckEcloisonBetweenNozzle", text, QStringLiteral("Joint Feather") },
        { "q_ckDirectionPrint", text, QStringLiteral("Direction Print") },
        { "q_ckConstantEclosion", text, QStringLiteral("Constant Step") },
        { "q_ckMirrorPrint", text, QStringLiteral("Mirror Print") },
        { "q_ckStepWhite", text, QStringLiteral("One Pass Skip") },
        { "q_ckFineEclosion", text, QStringLiteral("Exquisite Feather") },
        { "q_gbWhiteAndVarnish", title, QStringLiteral("White Ink and Oil Gloss") },
        { "q_rdbWhite", text, QStringLiteral("White") },
        { "q_rdbVarnish", text, QStringLiteral("Varnish") },
        { "q_lbInkDensity_11", text, QStringLiteral("Ink Level:") },
        { "q_ckTakeInverse", text, QStringLiteral("Inverse") },
        { "q_ckIntersection", text, QStringLiteral("Intersect") },
        { "q_rdbFullGraph", text, QStringLiteral("Full") },
        { "q_rdbRip", text, QStringLiteral("Rip") },
        { "q_rdbPicture", text, QStringLiteral("Picture") },
        { "q_gbMultilayerPrint", title, QStringLiteral("Multilayer Print") },
        { "q_lbInkDensity_10", text, QStringLiteral("Layer Number:") },
        { "q_ckPrintOnlyOneLayerAtATime", text, QStringLiteral("Print only one layer\nat a time ") },
        { "q_gbApplicatorRoller_4", title, QStringLiteral("UV Light Shutter Setting") },
        { "q_lbFineHeight_17", text, QStringLiteral("L Lmap") },
        { "q_lbFineHeight_18", text, QStringLiteral("R Lmap") },
        { "q_lbFineHeight_19", text, QStringLiteral("Right Dir") },
        { "q_lbFineHeight_20", text, QStringLiteral("Left Dir") },
        { "q_ckRightDirL", text, QString() },
        { "q_ckRightDirR", text, QString() },
        { "q_ckLeftDirL", text, QString() },
        { "q_ckLeftDirR", text, QString() },
        { "q_lbFineHeight_38", text, QStringLiteral("Power:") },
        { "q_lbFineHeight_16", text, QStringLiteral("L to Nozzle Dis:") },
        { "q_lbFineHeight_21", text, QStringLiteral("R to Nozzle Dis:") },
        { "q_lbFineHeight_30", text, QStringLiteral("Shutter ahead ON:") },
        { "q_gbApplicatorRoller_5", title, QStringLiteral("Double Y Axis") },
        { "q_lbFineHeight_23", text, QStringLiteral("Double Y Ratio: ") },
        { "q_lbFineHeight_22", text, QStringLiteral("Max Deviation Pos:") },
        { "q_ckCorrectionBias", text, QStringLiteral("Correction Bias") },
        { "q_gbApplicatorRoller_6", title, QStringLiteral("Medium") },
        { "q_lbFineHeight_25", text, QStringLiteral("Width: ") },
        { "q_lbFineHeight_27", text, QStringLiteral("Medium Length: ") },
        { "q_lbFineHeight_26", text, QStringLiteral("Y: ") },
        { "q_lbFineHeight_24", text, QStringLiteral("X:") },
        { "q_gbApplicatorRoller_7", title, QStringLiteral("Bar") },
        { "q_lbInkDensity_5", text, QStringLiteral("Position:") },
        { "q_ckEquivalentToImage", text, QStringLiteral("Equivalent to Image") },
        { "q_lbFineHeight_29", text, QStringLiteral("Width: ") },
        { "q_lbFineHeight_28", text, QStringLiteral("Distance:") },
        { "q_ckColorOver", text, QStringLiteral("Color Overlap") },
        { "q_ckBarOrdinary", text, QStringLiteral("Ordinary") },
        { "q_gbApplicatorRoller_8", title, QStringLiteral("Service") },
        { "q_lbInkDensity_6", text, QStringLiteral("Base Color:") },
    };
    // Row tags are the object names. The caption of q_lbMultipleInk holds non-ASCII characters and
    // is built with fromUtf8, and the translation sample below uses the same bytes.
    for (const auto &row : rows)
        QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.property << row.text;
}

void tst_form_tab_printConfig_Konica::texts()
{
    QFETCH(QString, name);
    QFETCH(QString, property);
    QFETCH(QString, text);
    // A QObject lookup is enough because the property is read by name at run time, which works for
    // group boxes, labels, check boxes, radio buttons and line edits alike.
    QObject *object = m_top->findChild<QObject *>(name);
    QVERIFY(object);
    // The property name is converted to Latin-1 bytes for property(), and QVariant::toString gives
    // the text compared. The compare is exact, so trailing spaces and the newline in the
    // multilayer check box must match.
    QCOMPARE(object->property(property.toLatin1().constData()).toString(), text);
}

void tst_form_tab_printConfig_Konica::textsTranslatedInTheFormContext()
{
    RecordingTranslator translator;
    QVERIFY(recordTranslations<Ui_tab_printConfig_Konica>(translator));

    QCOMPARE(translator.contexts, QSet<QString> { QStringLiteral("tab_printConfig_Konica") });
    // The samples cover combo items, a multi-line check box caption, a caption with non-ASCII
    // characters and a group title, all expected under the one form context.
    for (const QString &source : { QStringLiteral("QPrinterControl"), QStringLiteral("Gradual Change "),
             QStringLiteral("Close"), QStringLiteral("Both Sides"), QStringLiteral("Magenta"),
             QStringLiteral("Print only one layer\nat a time "),
             QString::fromUtf8("Multiple Ink\xef\xbc\x9a"), QStringLiteral("Service") })
        QVERIFY2(translator.sourceTexts.contains(source), qPrintable(source));
}

void tst_form_tab_printConfig_Konica::comboItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("items");
    // Each row gives the combo's name and its items in order. Item text is compared exactly,
    // trailing spaces included.
    QTest::newRow("feather type") << QStringLiteral("q_comBoxEclosionType")
                                  << QStringList { QStringLiteral("Gradual Change "),
                                         QStringLiteral("Uniformity "), QStringLiteral("Wave"),
                                         QStringLiteral("Advanced"), QStringLiteral("UV") };
    QTest::newRow("feather intensity")
        << QStringLiteral("q_comBoxEclosionIntensity")
        << QStringList { QStringLiteral("Close"), QStringLiteral("Weak"), QStringLiteral("Middle"),
               QStringLiteral("Strong"), QStringLiteral("Custom") };
    QTest::newRow("multiple ink") << QStringLiteral("q_comBoxMultipleInk") << countingUp(8);
    QTest::newRow("ink level") << QStringLiteral("q_comBoxInkLevel") << countingUp(8);
    QTest::newRow("layer number") << QStringLiteral("q_comBoxLayerNumber") << countingUp(8);
    // Both lamp combos offer the same three items, so one list serves both rows.
    const QStringList lamp { QStringLiteral("Close"), QStringLiteral("60%"), QStringLiteral("100%") };
    QTest::newRow("left lamp") << QStringLiteral("q_comBoxUVLampIntensityL") << lamp;
    QTest::newRow("right lamp") << QStringLiteral("q_comBoxUVLampIntensityR") << lamp;
    QTest::newRow("bar position") << QStringLiteral("q_comBoxBarPosition")
                                  << QStringList { QStringLiteral("Both Sides"), QStringLiteral("Left"),
                                         QStringLiteral("Right"), QStringLiteral("No Bar") };
    // The base-colour combo shares kCmyk with the two colour lists.
    QTest::newRow("base colour") << QStringLiteral("q_comBoxStandardColor") << kCmyk;
}

void tst_form_tab_printConfig_Konica::comboItems()
{
    QFETCH(QString, name);
    QFETCH(QStringList, items);
    // The lookup is typed, so a widget of that name that is not a combo box gives null and fails
    // the QVERIFY.
    auto *combo = m_top->findChild<QComboBox *>(name);
    QVERIFY(combo);
    QCOMPARE(itemsOf(combo), items);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), items.first());
    // No combo is editable, so only the listed items can be chosen.
    QVERIFY(!combo->isEditable());
}

// Both list widgets are checked the same way, since they hold the same colours.
void tst_form_tab_printConfig_Konica::colourListsStartUnchecked()
{
    for (QListWidget *list : { m_ui.q_listColorsChoose, m_ui.q_listCMYK }) {
        // Both lists hold exactly the four kCmyk items.
        QCOMPARE(list->count(), kCmyk.size());
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem *item = list->item(i);
            QCOMPARE(item->text(), kCmyk.at(i));
            QVERIFY(item->flags() & Qt::ItemIsUserCheckable);
            // The check state must be set (not merely absent) for a box to show.
            QCOMPARE(item->data(Qt::CheckStateRole), QVariant(int(Qt::Unchecked)));
        }
        // Sorting stays off, so the items keep kCmyk's order.
        QVERIFY(!list->isSortingEnabled());
    }
}

// Walks kSpinRanges and compares every field, plus the start value and the font family.
void tst_form_tab_printConfig_Konica::spinRanges()
{
    // Counts the table rows actually checked, for the total compared below.
    int doubleSpinBoxes = 0;
    for (const SpinRange &r : kSpinRanges) {
        auto *spin = findUnique<QDoubleSpinBox>(m_top, r.name);
        QVERIFY2(spin, r.name);
        QCOMPARE(spin->decimals(), r.decimals);
        QCOMPARE(spin->minimum(), r.minimum);
        QCOMPARE(spin->maximum(), r.maximum);
        QCOMPARE(spin->singleStep(), r.step);
        // Every spin box starts at its minimum: the double Y ratio starts at 0.9 and the others at
        // 0.
        QCOMPARE(spin->value(), r.minimum);
        QCOMPARE(spin->font().family(), QStringLiteral("Miriam Fixed"));
        ++doubleSpinBoxes;
    }
    // Every spin box of the form is in the table above.
    QCOMPARE(m_top->findChildren<QDoubleSpinBox *>().size(), doubleSpinBoxes);
    // QDoubleSpinBox is not a QSpinBox subclass, so this separately rules out integer spin boxes.
    QVERIFY(m_top->findChildren<QSpinBox *>().isEmpty());
}

// Traces stepping and setValue on the one spin box with a non-zero minimum and a fractional step.
void tst_form_tab_printConfig_Konica::doubleYRatioStepsAndClamps()
{
    QDoubleSpinBox *ratio = m_ui.q_sbDoubleYRatio;
    // Starts at its minimum of 0.9.
    QCOMPARE(ratio->value(), 0.9);
    ratio->stepUp();
    // One step of 0.1 gives 0.9 + 0.1 = 1.0. The value is rounded to one decimal and QCOMPARE on
    // doubles is fuzzy, so floating-point error in the sum does not fail it.
    QCOMPARE(ratio->value(), 1.0);
    ratio->stepUp();
    QCOMPARE(ratio->value(), 1.1);
    ratio->stepUp();
    // A third step would reach 1.2, above the maximum, so the value stays at 1.1.
    QCOMPARE(ratio->value(), 1.1);
    ratio->stepBy(-5);
    // Five steps down from 1.1 would reach 0.6, below the minimum, so the value clamps to 0.9.
    QCOMPARE(ratio->value(), 0.9);

    ratio->setValue(2.5);
    // Out-of-range values passed to setValue clamp the same way: 2.5 becomes 1.1 and 0.0 becomes
    // 0.9.
    QCOMPARE(ratio->value(), 1.1);
    ratio->setValue(0.0);
    QCOMPARE(ratio->value(), 0.9);
    ratio->setValue(1.04);
    // With one decimal, 1.04 rounds to 1.0 and is shown as "1.0".
    QCOMPARE(ratio->value(), 1.0);
    QCOMPARE(ratio->text(), QStringLiteral("1.0"));
}

// Traces setValue past and inside the largest limits on the page, those of the medium spin boxes.
void tst_form_tab_printConfig_Konica::mediumLimits()
{
    const struct
    {
        QDoubleSpinBox *spin;
        // Expected text when the value is clamped at the maximum, with the one decimal these spin
        // boxes show.
        QString shownAtLimit;
    } rows[] = { { m_ui.q_sbMediumX, QStringLiteral("2500.0") },
        { m_ui.q_sbMediumWidth, QStringLiteral("2500.0") }, { m_ui.q_sbMediumY, QStringLiteral("1200.0") },
        { m_ui.q_sbMediumLength, QStringLiteral("1200.0") } };
    for (const auto &row : rows) {
        // 99999.99 is above both limits, 2500 for X and width and 1200 for Y and length, so each
        // spin box clamps to its maximum.
        row.spin->setValue(99999.99);
        QCOMPARE(row.spin->text(), row.shownAtLimit);
        row.spin->setValue(12.34);
        // 12.34 is in range but rounds to one decimal, giving 12.3.
        QCOMPARE(row.spin->text(), QStringLiteral("12.3"));
    }
}

// Builds the set of names expected to be disabled directly. It then checks every placed widget for
// both the forced flag and its effective enabled state.
void tst_form_tab_printConfig_Konica::onlyTheMultilayerGroupIsDisabled()
{
    QSet<QString> disabled;
    for (const char *name : kExplicitlyDisabled)
        disabled.insert(QLatin1String(name));
    for (const Placement &p : kPlacements) {
        // Entries that yield no widget, the layouts among them, are skipped.
        auto *widget = findUnique<QWidget>(m_top, p.name);
        if (!widget)
            continue;
        // Qt sets WA_ForceDisabled only on a widget whose own setEnabled(false) was called. This
        // separates directly disabled widgets from ones disabled through their group.
        const bool forced = widget->testAttribute(Qt::WA_ForceDisabled);
        QVERIFY2(forced == disabled.contains(QLatin1String(p.name)), p.name);
        const bool insideMultilayer
            = widget == m_ui.q_gbMultilayerPrint || m_ui.q_gbMultilayerPrint->isAncestorOf(widget);
        // Exactly the group and everything inside it must be disabled. For example,
        // q_comBoxLayerNumber is forced and inside the group, and q_lbInkDensity_10 is inside but
        // not forced, so both are disabled. q_sbCycle is neither, so it is enabled.
        QVERIFY2(widget->isEnabled() != insideMultilayer, p.name);
    }
    // Enabling the group later still leaves its disabled members disabled.
    m_ui.q_gbMultilayerPrint->setEnabled(true);
    // The label was disabled only through the group, so enabling the group enables it, while the
    // two force-disabled members stay disabled.
    QVERIFY(m_ui.q_lbInkDensity_10->isEnabled());
    QVERIFY(!m_ui.q_comBoxLayerNumber->isEnabled());
    QVERIFY(!m_ui.q_ckPrintOnlyOneLayerAtATime->isEnabled());
}

void tst_form_tab_printConfig_Konica::startStates()
{
    const auto checkBoxes = m_top->findChildren<QCheckBox *>();
    // 22 check boxes in all. checkState is compared rather than isChecked, so a partially checked
    // box also fails.
    QCOMPARE(checkBoxes.size(), 22);
    for (QCheckBox *box : checkBoxes)
        QVERIFY2(box->checkState() == Qt::Unchecked, qPrintable(box->objectName()));
    const auto radioButtons = m_top->findChildren<QRadioButton *>();
    // Five radio buttons, none of them checked at start.
    QCOMPARE(radioButtons.size(), 5);
    for (QRadioButton *radio : radioButtons)
        QVERIFY2(!radio->isChecked(), qPrintable(radio->objectName()));
    QCOMPARE(m_ui.q_lnAutoCleanSpray->text(), QString());
    QCOMPARE(m_ui.q_lnAdFeatherPercent->text(), QString());
    QCOMPARE(m_ui.q_lnFeatherPercent->text(), QString());
}

void tst_form_tab_printConfig_Konica::radioButtonsFormTwoGroups()
{
    // q_rdbWhite and q_rdbVarnish share q_gbWhiteAndVarnish as parent, while q_rdbFullGraph,
    // q_rdbRip and q_rdbPicture share q_frmPrintMode. Auto-exclusive radio buttons exclude only
    // siblings, so checking Rip leaves White checked.
    m_ui.q_rdbWhite->setChecked(true);
    m_ui.q_rdbRip->setChecked(true);
    QVERIFY(m_ui.q_rdbWhite->isChecked());

    m_ui.q_rdbVarnish->setChecked(true);
    // Varnish unchecks White in its own group but leaves Rip alone.
    QVERIFY(!m_ui.q_rdbWhite->isChecked());
    QVERIFY(m_ui.q_rdbRip->isChecked());

    m_ui.q_rdbPicture->setChecked(true);
    // Picture unchecks Rip and leaves Full unchecked in the print-mode group, while Varnish in the
    // other group stays checked.
    QVERIFY(!m_ui.q_rdbRip->isChecked());
    QVERIFY(!m_ui.q_rdbFullGraph->isChecked());
    QVERIFY(m_ui.q_rdbVarnish->isChecked());
}

void tst_form_tab_printConfig_Konica::layerTableIsEmpty()
{
    // The layer table starts with no rows and no columns.
    QCOMPARE(m_ui.q_twMultiLayerPrt->rowCount(), 0);
    QCOMPARE(m_ui.q_twMultiLayerPrt->columnCount(), 0);
}

// QTEST_MAIN creates the application object and runs the slots. The moc include builds the
// meta-object for the class declared in this file.
QTEST_MAIN(tst_form_tab_printConfig_Konica)
#include "tst_form_tab_printConfig_Konica.moc"
