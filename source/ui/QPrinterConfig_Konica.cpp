/*
 * Fills the print settings tab from the shared printer setting store and writes the operator's
 * edits back to it. Initialize takes the store once, fills each group of fields, records what the
 * spin boxes show in m_settled, and only then connects the widgets, so filling never runs a slot.
 * Spin box slots go through storeTruncated, storeAsShown or storeLength, which write only when the
 * operator changed the field and its value differs from the one stored. Check boxes write a flag
 * or a single bit of a shared mask. Text fields are parsed and range-checked, and the stored value
 * is put back on bad input. Idle cleaning spray also sends a command through
 * signal_maintainRequest, and MaintainResponse reports the answer.
 */
#include "QPrinterConfig_Konica.h"

#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "WholeTexts.h"

#include <cmath>

namespace {

// Upper bound for the pass interval typed into the text field; the check casts to unsigned, so
// negative numbers fail it too.
constexpr int kPassIntervalMax = 254;
// Spin box ranges for the cleaning spray fields, all starting at 0; they are set before the values
// so a stored value is not clamped to the form's default range.
constexpr int kSprayIntervalMax = 100000;
constexpr int kSprayTimeBeforePrintMax = 100000;
constexpr int kManualSprayFrequencyMax = 5000;
constexpr int kManualSprayTimeMax = 50000;
// In millimetres; setUpLength converts it to the display unit before using it as a spin box
// maximum.
constexpr double kLampDistanceMaxMm = 1000.0;
// Used as the bar spin box maximum as it stands, with no unit conversion.
constexpr double kBarLengthMax = 1000.0;

// Indices of the feather type combo box; only these two types show the extra field.
constexpr int kFeatherTypeWave = 2;
constexpr int kFeatherTypeAdvanced = 3;
// Intensity combo index whose percent field the operator may edit; every other index disables the
// field.
constexpr int kFeatherIntensityCustom = 4;
constexpr int kAdvanceFeatherPercentMax = 100;
// Inclusive bounds of a typed wavelength, in millimetres, although the store keeps the wavelength
// in inches.
constexpr double kFeatherWavelengthMinMm = 9.9;
constexpr double kFeatherWavelengthMaxMm = 101.6;
constexpr int kFeatherPercentMax = 10800;
// Percent written whenever the fine feathering box is clicked.
constexpr int kExquisiteFeatherPercent = 101;

// iLeftRightMask: which lamp is on in which printing direction.
constexpr int kLeftLampRightDir = 1;
// Each lamp and direction has its own bit, so storeMaskBit can set or clear one without touching
// the other three.
constexpr int kLeftLampLeftDir = 2;
constexpr int kRightLampRightDir = 4;
constexpr int kRightLampLeftDir = 8;

// NormalStripeType: which colour bars are printed.
constexpr int kBarOrdinary = 1;
// Independent bits, like the lamp mask: any mix of the three bars can be on at once.
constexpr int kBarColorOver = 2;
constexpr int kBarEquivalentToImage = 4;

// What choosing an intensity writes to the store, looked up by combo index.
struct FeatherIntensity
{
    // Written as the feather percent and shown in the percent field.
    int percent;
    // Written through set_bFeatherMax; only the fourth entry (percent 101) sets it.
    bool max;
};

// Percent and maximum flag of each intensity ("Close" to "Custom").
constexpr FeatherIntensity kFeatherIntensities[] = {
    { 0, false },
    { 33, false },
    { 66, false },
    { 101, true },
    { 0, false },
};

// Converts a wavelength stored in inches into millimetre text with one decimal.
QString wavelengthText(double inches)
{
    return QString::number(inches * DisplayUnit::kMillimetresPerInch, 'f', 1);
}

} // namespace

// Only builds the form; no store is taken until Initialize, so every slot checks m_pSettingStore
// first.
QPrinterConfig_Konica::QPrinterConfig_Konica(QWidget *parent)
    : QWidget(parent)
{
    ui.setupUi(this);
}

QPrinterConfig_Konica::~QPrinterConfig_Konica()
{
    // A field with the focus finishes its edit while QWidget destroys the
    // children, when this part of the page is already gone.
    for (QObject *child : findChildren<QObject *>())
        disconnect(child, nullptr, this, nullptr);
    // Releases the store that Initialize took. Initialize takes it only while the pointer is null,
    // so this single release matches it.
    if (m_pSettingStore) {
        m_pSettingStore->release();
        m_pSettingStore = nullptr;
    }
}

void QPrinterConfig_Konica::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Translated items and captions may be wider than the form draws them.
    WholeTexts::fitToTexts(this);
}

int QPrinterConfig_Konica::Initialize()
{
    // Receives the store's error code, which is used only in the log line.
    int err = 0;
    // A second Initialize reuses the store it already holds rather than taking another one.
    if (!m_pSettingStore)
        m_pSettingStore = PrinterSettingStore::getInstance(&err, 0);
    if (!m_pSettingStore) {
        // The main window has already named the settings file; without it
        // there is nothing to show or store.
        KDV_LOG_ERROR(g_logger, "[UI]Print settings page: printer settings not available (%d)", err);
        // The fields are left unfilled and unconnected, so no slot runs. The function still
        // returns 0.
        disableWithoutSettings();
        return 0;
    }
    // Read once here; every length field is converted with this unit for both filling and storing.
    m_unit = DisplayUnit::fromStore(m_pSettingStore);
    fillCleaning();
    fillFeathering();
    fillPrintConfiguration();
    fillUVSetting();
    fillMediumAndBar();
    fillDoubleYAxis();
    fillLampPower();
    fillServiceColours();
    // Must follow every fill and come before any connect: the store functions ask m_settled
    // whether the operator changed a box, so leaving an untouched field writes nothing.
    m_settled.settleAll(this);

    // Connected only after filling. Otherwise the setCurrentIndex calls above would fire
    // currentIndexChanged and write the shown indices straight back to the store.
    connectCleaningAndFeathering();
    connectPrintConfiguration();
    connectLampsMediumAndBar();
    connectColours();
    return 0;
}

// Disables the eight setting groups and hides the multilayer group when no store could be taken.
void QPrinterConfig_Konica::disableWithoutSettings()
{
    for (QWidget *group :
        { static_cast<QWidget *>(ui.q_gbApplicatorRoller_2), static_cast<QWidget *>(ui.q_gbApplicatorRoller),
            static_cast<QWidget *>(ui.q_gbWhiteAndVarnish), static_cast<QWidget *>(ui.q_gbApplicatorRoller_4),
            static_cast<QWidget *>(ui.q_gbApplicatorRoller_5),
            static_cast<QWidget *>(ui.q_gbApplicatorRoller_6),
            static_cast<QWidget *>(ui.q_gbApplicatorRoller_7),
            static_cast<QWidget *>(ui.q_gbApplicatorRoller_8) })
        group->setEnabled(false);
    ui.q_gbMultilayerPrint->hide();
}

// ---- filling -------------------------------------------------------------------------

void QPrinterConfig_Konica::fillCleaning()
{
    const PrinterSettingStore &store = *m_pSettingStore;
    // Filled with the untranslated word; the slot writes the translated one.
    ui.q_lnAutoCleanSpray->setText(
        QStringLiteral("%1%2").arg(store.get_nSprayPassInterval()).arg(QStringLiteral("pass")));
    // Range before value: QDoubleSpinBox clamps setValue to its current range, which would cut a
    // large stored value down to the form's limit.
    ui.q_sbCleanSprayInterval->setRange(0, kSprayIntervalMax);
    ui.q_sbCleanSprayInterval->setValue(store.get_nSprayFireInterval());
    ui.q_sbCleanTimeBeforePrint->setRange(0, kSprayTimeBeforePrintMax);
    ui.q_sbCleanTimeBeforePrint->setValue(store.get_nPauseTimeAfterSpraying());
    ui.q_sbFrequency->setRange(0, kManualSprayFrequencyMax);
    ui.q_sbFrequency->setValue(store.get_ManualSprayFrequency());
    ui.q_sbCycle->setRange(0, kManualSprayTimeMax);
    ui.q_sbCycle->setValue(store.get_ManualSprayTime());
    ui.q_ckIdleCleanSpray->setChecked(store.get_bSprayWhileIdle());
    ui.q_ckIdleStrongClean->setChecked(store.get_idleFlashUseStrongParams());
    ui.q_ckCleanSprayBoforePrint->setChecked(store.get_bSprayBeforePrint());
}

void QPrinterConfig_Konica::fillFeathering()
{
    const PrinterSettingStore &store = *m_pSettingStore;
    const int featherType = store.get_nFeatherType();
    // Not yet connected, so this does not reach slot_EclosionTypeChange.
    ui.q_comBoxEclosionType->setCurrentIndex(featherType);
    showAdvanceFeather(featherType);
    const int intensity = store.get_FeatherIntensity();
    ui.q_comBoxEclosionIntensity->setCurrentIndex(intensity);
    ui.q_lnFeatherPercent->setText(QString::number(store.get_nFeatherPercent()));
    // Only the custom intensity lets the operator type a percent.
    ui.q_lnFeatherPercent->setEnabled(intensity == kFeatherIntensityCustom);
    ui.q_ckFineEclosion->setChecked(store.get_ExquisiteFeather());
    ui.q_ckEcloisonBetweenNozzle->setChecked(store.get_bJointFeather());
    ui.q_ckConstantEclosion->setChecked(store.get_ConstantStep());
    ui.q_comBoxMultipleInk->setCurrentIndex(store.get_multipleInk());
}

void QPrinterConfig_Konica::showAdvanceFeather(int featherType)
{
    // Wave shows a wavelength and advanced shows a percent in the same field; every other type
    // hides it.
    const bool shown = featherType == kFeatherTypeAdvanced || featherType == kFeatherTypeWave;
    // The field is filled before it is shown. A hidden field keeps whatever text it had.
    if (shown)
        showStoredAdvanceFeather(featherType);
    ui.q_lnAdFeatherPercent->setVisible(shown);
}

void QPrinterConfig_Konica::showStoredAdvanceFeather(int featherType)
{
    // Also used to put the stored value back after a rejected entry, with text chosen by the type
    // passed in.
    ui.q_lnAdFeatherPercent->setText(featherType == kFeatherTypeWave
            ? wavelengthText(m_pSettingStore->get_fFeatherWavelength())
            : QString::number(m_pSettingStore->get_nAdvanceFeatherPercent()));
}

void QPrinterConfig_Konica::fillPrintConfiguration()
{
    const PrinterSettingStore &store = *m_pSettingStore;
    // Margins and the other values in this group use the ranges from the form, with no unit
    // conversion.
    ui.q_sbPictureSpace->setValue(store.get_fJobSpace());
    // One box stands for two flags: it shows checked only when both are set, and
    // slot_IsFilterWhiteChecked writes both.
    ui.q_ckFilterWhite->setChecked(store.get_bIgnorePrintWhiteX() && store.get_bIgnorePrintWhiteY());
    ui.q_sbFilterWhiteTime->setValue(store.get_fStepTime());
    ui.q_ckYContinuePrint->setChecked(store.get_bYPrintContinue());
    ui.q_ckStepWhite->setChecked(store.get_OnePassSkipWhite());
    ui.q_ckMirrorPrint->setChecked(store.get_bMirrorX());
    ui.q_ckDirectionPrint->setChecked(store.get_SBaseSetting_bReversePrint());
}

void QPrinterConfig_Konica::fillUVSetting()
{
    const int mask = m_pSettingStore->get_iLeftRightMask();
    // A set bit makes the nonzero result convert to checked.
    ui.q_ckRightDirL->setChecked(mask & kLeftLampRightDir);
    ui.q_ckLeftDirL->setChecked(mask & kLeftLampLeftDir);
    ui.q_ckRightDirR->setChecked(mask & kRightLampRightDir);
    ui.q_ckLeftDirR->setChecked(mask & kRightLampLeftDir);
    // Lamp distances are kept in the store's unit and shown in the display unit, unlike the
    // margins.
    setUpLength(ui.q_sbLToNozzleDistance, kLampDistanceMaxMm, &PrinterSettingStore::get_fLeftDisFromNozzel);
    setUpLength(ui.q_sbRToNozzleDistance, kLampDistanceMaxMm, &PrinterSettingStore::get_fRightDisFromNozzel);
    setUpLength(ui.q_sbShutterAheadOn, kLampDistanceMaxMm, &PrinterSettingStore::get_fShutterOpenDistance);
}

void QPrinterConfig_Konica::setUpLength(QDoubleSpinBox *box, double maxMillimetres, DoubleGetter get)
{
    // Range first, in the display unit, so the converted value below is not clamped to the old
    // range.
    box->setRange(0.0, m_unit.boundFromMillimetres(maxMillimetres));
    box->setValue(m_unit.toShown((m_pSettingStore->*get)()));
}

void QPrinterConfig_Konica::fillMediumAndBar()
{
    const PrinterSettingStore &store = *m_pSettingStore;
    ui.q_sbMediumX->setValue(store.get_fLeftMargin());
    ui.q_sbMediumY->setValue(store.get_fTopMargin());
    ui.q_sbMediumWidth->setValue(store.get_fPaperWidth());
    ui.q_sbMediumLength->setValue(store.get_fPaperHeight());

    // A mask of the kBar bits; each box shows one bit.
    const int bars = store.get_NormalStripeType();
    ui.q_ckBarOrdinary->setChecked(bars & kBarOrdinary);
    ui.q_ckColorOver->setChecked(bars & kBarColorOver);
    ui.q_ckEquivalentToImage->setChecked(bars & kBarEquivalentToImage);
    ui.q_comBoxBarPosition->setCurrentIndex(store.get_StripePosition());
    // The bar distance and width use this range directly, without setUpLength's conversion.
    ui.q_sbBarDistance->setRange(0.0, kBarLengthMax);
    ui.q_sbBarDistance->setValue(store.get_fStripeOffset());
    ui.q_sbBarWidth->setRange(0.0, kBarLengthMax);
    ui.q_sbBarWidth->setValue(store.get_fStripeWidth());
}

// ---- connections ---------------------------------------------------------------------

void QPrinterConfig_Konica::connectCleaningAndFeathering()
{
    using Page = QPrinterConfig_Konica;
    const auto finished = &QDoubleSpinBox::editingFinished;
    // Picks the int overload of currentIndexChanged so the function pointer resolves.
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    // A line edit, so it gets QLineEdit's editingFinished and a slot that parses the text.
    connect(ui.q_lnAutoCleanSpray, &QLineEdit::editingFinished, this, &Page::slot_CleanPassIntervalChange);
    connect(ui.q_sbCleanSprayInterval, finished, this, &Page::slot_SaveCleanSprayIntervals);
    connect(ui.q_sbCleanTimeBeforePrint, finished, this, &Page::slot_SaveCleanTimeBeforePrint);
    connect(ui.q_sbFrequency, finished, this, &Page::slot_SaveCleanFrequecy);
    connect(ui.q_sbCycle, finished, this, &Page::slot_SaveCleanCycle);
    // clicked fires only on operator action, not on setChecked, so a slot that resets its box does
    // not run again.
    connect(ui.q_ckIdleCleanSpray, &QCheckBox::clicked, this, &Page::slot_IsIdleCleanChecked);
    connect(ui.q_ckIdleStrongClean, &QCheckBox::clicked, this, &Page::slot_IsIdleStrongCleanChecked);
    connect(ui.q_ckCleanSprayBoforePrint, &QCheckBox::clicked, this, &Page::slot_IsCleanBeforePrintChecked);

    // currentIndexChanged, unlike clicked, also fires on programmatic index changes once
    // connected.
    connect(ui.q_comBoxEclosionType, indexChanged, this, &Page::slot_EclosionTypeChange);
    connect(
        ui.q_lnAdFeatherPercent, &QLineEdit::editingFinished, this, &Page::slot_SaveAdvanceFeatherPercent);
    connect(ui.q_comBoxEclosionIntensity, indexChanged, this, &Page::slot_EclosionIntensityChange);
    connect(ui.q_lnFeatherPercent, &QLineEdit::editingFinished, this, &Page::slot_SaveFeatherPercent);
    connect(ui.q_ckFineEclosion, &QCheckBox::clicked, this, &Page::slot_IsFineEclosionChecked);
    connect(
        ui.q_ckEcloisonBetweenNozzle, &QCheckBox::clicked, this, &Page::slot_IsEclosionBetweenNozzleChecked);
    connect(ui.q_ckConstantEclosion, &QCheckBox::clicked, this, &Page::slot_IsConstantEclosionChecked);
    connect(ui.q_comBoxMultipleInk, indexChanged, this, &Page::slot_MultipleInkChange);
}

void QPrinterConfig_Konica::connectPrintConfiguration()
{
    using Page = QPrinterConfig_Konica;
    const auto finished = &QDoubleSpinBox::editingFinished;
    connect(ui.q_sbPictureSpace, finished, this, &Page::slot_SavePictureSpace);
    connect(ui.q_ckFilterWhite, &QCheckBox::clicked, this, &Page::slot_IsFilterWhiteChecked);
    connect(ui.q_sbFilterWhiteTime, finished, this, &Page::slot_SaveFilterWhiteTime);
    connect(ui.q_ckYContinuePrint, &QCheckBox::clicked, this, &Page::slot_IsYContinuePrintChecked);
    connect(ui.q_ckStepWhite, &QCheckBox::clicked, this, &Page::slot_IsStepWhiteChecked);
    connect(ui.q_ckMirrorPrint, &QCheckBox::clicked, this, &Page::slot_IsMirrorPrintChecked);
    connect(ui.q_ckDirectionPrint, &QCheckBox::clicked, this, &Page::slot_IsDirectionPrintChecked);
}

void QPrinterConfig_Konica::connectLampsMediumAndBar()
{
    using Page = QPrinterConfig_Konica;
    const auto finished = &QDoubleSpinBox::editingFinished;
    const auto indexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    connect(ui.q_ckRightDirL, &QCheckBox::clicked, this, &Page::slot_IsRightDirLChecked);
    connect(ui.q_ckLeftDirL, &QCheckBox::clicked, this, &Page::slot_IsLeftDirLChecked);
    connect(ui.q_ckRightDirR, &QCheckBox::clicked, this, &Page::slot_IsRightDirRChecked);
    connect(ui.q_ckLeftDirR, &QCheckBox::clicked, this, &Page::slot_IsLeftDirRChecked);
    connect(ui.q_sbLToNozzleDistance, finished, this, &Page::slot_SaveLToNozzleDistance);
    connect(ui.q_sbRToNozzleDistance, finished, this, &Page::slot_SaveRToNozzleDistance);
    connect(ui.q_sbShutterAheadOn, finished, this, &Page::slot_SaveShutterAheadOnDistance);
    connect(ui.q_comBoxUVLampIntensityL, indexChanged, this, &Page::slot_UVLmapIntensityLChange);
    connect(ui.q_comBoxUVLampIntensityR, indexChanged, this, &Page::slot_UVLmapIntensityRChange);

    connect(ui.q_sbMediumX, finished, this, &Page::slot_SaveMediumX);
    connect(ui.q_sbMediumY, finished, this, &Page::slot_SaveMediumY);
    connect(ui.q_sbMediumWidth, finished, this, &Page::slot_SaveMediumWidth);
    connect(ui.q_sbMediumLength, finished, this, &Page::slot_SaveMediumLength);
    connect(ui.q_ckBarOrdinary, &QCheckBox::clicked, this, &Page::slot_IsBarOrdinaryChecked);
    connect(ui.q_ckColorOver, &QCheckBox::clicked, this, &Page::slot_IsColorOverChecked);
    connect(ui.q_ckEquivalentToImage, &QCheckBox::clicked, this, &Page::slot_IsEquivalentToImageChecked);
    connect(ui.q_comBoxBarPosition, indexChanged, this, &Page::slot_BarPositionChange);
    connect(ui.q_sbBarDistance, finished, this, &Page::slot_SaveBarDistance);
    connect(ui.q_sbBarWidth, finished, this, &Page::slot_SaveBarWidth);

    // Double Y axis fields.
    connect(ui.q_sbMaximumTolerancePosition, finished, this, &Page::slot_SaveMaximumTolerancePosition);
    connect(ui.q_sbDoubleYRatio, finished, this, &Page::slot_SaveDoubleYRatio);
    connect(ui.q_ckCorrectionBias, &QCheckBox::clicked, this, &Page::slot_IsCurrectionBiasChecked);
}

// ---- storing -------------------------------------------------------------------------

void QPrinterConfig_Konica::storeTruncated(const QDoubleSpinBox *box, IntGetter get, IntSetter set)
{
    if (!m_pSettingStore || !m_settled.changedByOperator(box))
        return;
    // Truncates toward zero, so a box showing 12.9 stores 12; the write happens only if that
    // differs from the stored integer.
    const int value = static_cast<int>(std::trunc(box->value()));
    if ((m_pSettingStore->*get)() != value)
        (m_pSettingStore->*set)(value);
}

void QPrinterConfig_Konica::storeAsShown(const QDoubleSpinBox *box, DoubleGetter get, DoubleSetter set)
{
    // Common path of the unitless decimal boxes: no store or no operator change means no write.
    if (!m_pSettingStore || !m_settled.changedByOperator(box))
        return;
    // Compared as the field shows the stored value, so that finishing an
    // untouched field does not write the rounded number.
    if (MachinePageRules::shownValueChanged(box->value(), (m_pSettingStore->*get)(), box->decimals()))
        (m_pSettingStore->*set)(box->value());
}

// For distances: the stored value is converted to the shown unit for the comparison, and the box
// value is converted back before it is written.
void QPrinterConfig_Konica::storeLength(const QDoubleSpinBox *box, DoubleGetter get, DoubleSetter set)
{
    if (!m_pSettingStore || !m_settled.changedByOperator(box))
        return;
    const double storedShown = m_unit.toShown((m_pSettingStore->*get)());
    if (MachinePageRules::shownValueChanged(box->value(), storedShown, box->decimals()))
        (m_pSettingStore->*set)(m_unit.toStored(box->value()));
}

// Writes the flag on every click without comparing it to the stored value.
void QPrinterConfig_Konica::storeFlag(bool checked, FlagSetter set)
{
    if (m_pSettingStore)
        (m_pSettingStore->*set)(checked);
}

void QPrinterConfig_Konica::storeMaskBit(bool checked, int bit, IntGetter get, IntSetter set)
{
    if (!m_pSettingStore)
        return;
    // Read-modify-write of the whole mask. With mask 5 (bits 1 and 4), clearing bit 4 gives 5 & ~4
    // = 1, and setting bit 2 gives 7.
    const int mask = (m_pSettingStore->*get)();
    (m_pSettingStore->*set)(checked ? (mask | bit) : (mask & ~bit));
}

// ---- cleaning spray ------------------------------------------------------------------

void QPrinterConfig_Konica::slot_CleanPassIntervalChange()
{
    if (!m_pSettingStore)
        return;
    // Rejected input is written back with the translated word after the number.
    const QString word = tr("pass");
    QString text = ui.q_lnAutoCleanSpray->text();
    // The field is filled with the English word and rewritten with the
    // translated one: either may follow the number.
    int cut = text.indexOf(word);
    if (cut < 0)
        cut = text.indexOf(QLatin1String("pass"));
    if (cut >= 0)
        text.truncate(cut);
    const std::optional<int> typed = MachinePageRules::parseIntegerText(text);
    const int stored = m_pSettingStore->get_nSprayPassInterval();
    // Negative numbers count as huge ones: they are put back like text
    // that is no number at all.
    if (!typed || static_cast<unsigned>(*typed) > unsigned(kPassIntervalMax)) {
        ui.q_lnAutoCleanSpray->setText(QStringLiteral("%1%2").arg(stored).arg(word));
        return;
    }
    // An unchanged number writes nothing and leaves the text as the operator left it.
    if (*typed == stored)
        return;
    ui.q_lnAutoCleanSpray->setText(QStringLiteral("%1%2").arg(*typed).arg(word));
    m_pSettingStore->set_nSprayPassInterval(*typed);
}

void QPrinterConfig_Konica::slot_SaveCleanSprayIntervals()
{
    storeTruncated(ui.q_sbCleanSprayInterval, &PrinterSettingStore::get_nSprayFireInterval,
        &PrinterSettingStore::set_nSprayFireInterval);
}

void QPrinterConfig_Konica::slot_SaveCleanTimeBeforePrint()
{
    storeTruncated(ui.q_sbCleanTimeBeforePrint, &PrinterSettingStore::get_nPauseTimeAfterSpraying,
        &PrinterSettingStore::set_nPauseTimeAfterSpraying);
}

void QPrinterConfig_Konica::slot_SaveCleanFrequecy()
{
    storeTruncated(ui.q_sbFrequency, &PrinterSettingStore::get_ManualSprayFrequency,
        &PrinterSettingStore::set_ManualSprayFrequency);
}

void QPrinterConfig_Konica::slot_SaveCleanCycle()
{
    storeTruncated(
        ui.q_sbCycle, &PrinterSettingStore::get_ManualSprayTime, &PrinterSettingStore::set_ManualSprayTime);
}

void QPrinterConfig_Konica::slot_IsIdleCleanChecked(bool checked)
{
    if (!m_pSettingStore)
        return;
    // Refused, the box shows the value in use again.
    if (MachinePageRules::refuseWhilePrinting(*this, HAL_CMD_IDLE_SPRAY)) {
        ui.q_ckIdleCleanSpray->setChecked(m_pSettingStore->get_bSprayWhileIdle());
        return;
    }
    // Stored before the request is emitted, since the device layer reads this key when it handles
    // the command.
    m_pSettingStore->set_bSprayWhileIdle(checked);
    // The device layer reads the key and sends it to the printer.
    emit signal_maintainRequest(HAL_CMD_IDLE_SPRAY, MachinePageRules::newCommandRequest());
}

void QPrinterConfig_Konica::slot_IsIdleStrongCleanChecked(bool checked)
{
    storeFlag(checked, &PrinterSettingStore::set_idleFlashUseStrongParams);
}

void QPrinterConfig_Konica::slot_IsCleanBeforePrintChecked(bool checked)
{
    storeFlag(checked, &PrinterSettingStore::set_bSprayBeforePrint);
}

void QPrinterConfig_Konica::MaintainResponse(int nCommandID, _stuTransParam *pParam)
{
    // Reads the state from the store, or from the box when no store was taken, so the message
    // names the state now in effect.
    const bool sprayOn
        = m_pSettingStore ? m_pSettingStore->get_bSprayWhileIdle() : ui.q_ckIdleCleanSpray->isChecked();
    const QVector<MachinePageRules::CommandAnswerText> answers = {
        { HAL_CMD_IDLE_SPRAY, sprayOn ? tr("Cleaning spray is enabled.") : tr("Cleaning spray is disabled."),
            tr("Cleaning spray command is failed.\n%1") },
    };
    const int result = transParamResult(pParam);
    // Only the while-printing result gets its own text; any other failure code shows the generic
    // one.
    const QString errorText = result == KD_RESULT_COMMAND_WHILE_PRINTING
        ? MachinePageRules::commandRefusedWhilePrintingText()
        : tr("unknown error code");
    // The table has a single entry, the idle spray command; the status lines come from matching
    // nCommandID and the result against it.
    const auto lines = MachinePageRules::answerStatusLines(answers, nCommandID, result, errorText);
    for (const MachinePageRules::StatusLine &line : lines)
        emit signal_ErrorMessage(line.level, line.text, QString());
}

// ---- feathering and print configuration ----------------------------------------------

void QPrinterConfig_Konica::slot_EclosionTypeChange(int index)
{
    if (!m_pSettingStore)
        return;
    // Stores the combo index as the feather type, then shows or hides the field for it.
    m_pSettingStore->set_nFeatherType(index);
    showAdvanceFeather(index);
}

void QPrinterConfig_Konica::slot_SaveAdvanceFeatherPercent()
{
    if (!m_pSettingStore)
        return;
    // The stored type decides how the text is read; slot_EclosionTypeChange keeps it equal to the
    // combo.
    const int featherType = m_pSettingStore->get_nFeatherType();
    const QString text = ui.q_lnAdFeatherPercent->text();
    if (featherType != kFeatherTypeWave) {
        const std::optional<int> percent = MachinePageRules::parseIntegerText(text);
        // The advanced percent must lie in 0 to 100; anything else, including text that does not
        // parse, brings back the stored percent.
        if (!percent || static_cast<unsigned>(*percent) > unsigned(kAdvanceFeatherPercentMax)) {
            showStoredAdvanceFeather(featherType);
            return;
        }
        if (*percent == m_pSettingStore->get_nAdvanceFeatherPercent())
            return;
        ui.q_lnAdFeatherPercent->setText(QString::number(*percent));
        m_pSettingStore->set_nAdvanceFeatherPercent(*percent);
        return;
    }
    // Untouched, the field shows the wavelength in use rounded to a tenth
    // of a millimetre: leaving it must not store the rounded number.
    if (!ui.q_lnAdFeatherPercent->isModified())
        return;
    const std::optional<double> millimetres = MachinePageRules::parseNumberText(text);
    // For example, 5 or 120 is refused and the stored wavelength is shown again; 9.9 and 101.6
    // themselves are accepted.
    if (!millimetres || *millimetres < kFeatherWavelengthMinMm || *millimetres > kFeatherWavelengthMaxMm) {
        showStoredAdvanceFeather(featherType);
        return;
    }
    // The wavelength is always shown in millimetres, whatever the display unit.
    const double inches = *millimetres / DisplayUnit::kMillimetresPerInch;
    // Compared exactly, in inches, after dividing the typed millimetres.
    if (inches == m_pSettingStore->get_fFeatherWavelength())
        return;
    // Rewritten with one decimal, so "50" becomes "50.0" and matches what the fill shows.
    ui.q_lnAdFeatherPercent->setText(QString::number(*millimetres, 'f', 1));
    m_pSettingStore->set_fFeatherWavelength(inches);
}

void QPrinterConfig_Konica::slot_EclosionIntensityChange(int index)
{
    // An index of -1, which the combo reports when cleared, or an index past the table, changes
    // nothing.
    if (!m_pSettingStore || index < 0 || index >= int(std::size(kFeatherIntensities)))
        return;
    // Choosing the fourth entry writes max true and percent 101. Choosing custom writes percent 0
    // and enables the field for typing.
    const FeatherIntensity &intensity = kFeatherIntensities[index];
    m_pSettingStore->set_bFeatherMax(intensity.max);
    ui.q_lnFeatherPercent->setEnabled(index == kFeatherIntensityCustom);
    ui.q_lnFeatherPercent->setText(QString::number(intensity.percent));
    m_pSettingStore->set_nFeatherPercent(intensity.percent);
    // The intensity index is written last, after the values it implies.
    m_pSettingStore->set_FeatherIntensity(index);
}

void QPrinterConfig_Konica::slot_SaveFeatherPercent()
{
    if (!m_pSettingStore)
        return;
    const int stored = m_pSettingStore->get_nFeatherPercent();
    const std::optional<int> percent = MachinePageRules::parseIntegerText(ui.q_lnFeatherPercent->text());
    // Accepts 0 to 10800; negatives fail through the unsigned cast, and the stored percent is
    // shown again.
    if (!percent || static_cast<unsigned>(*percent) > unsigned(kFeatherPercentMax)) {
        ui.q_lnFeatherPercent->setText(QString::number(stored));
        return;
    }
    if (*percent == stored)
        return;
    ui.q_lnFeatherPercent->setText(QString::number(*percent));
    m_pSettingStore->set_nFeatherPercent(*percent);
}

void QPrinterConfig_Konica::slot_IsFineEclosionChecked(bool checked)
{
    if (!m_pSettingStore)
        return;
    m_pSettingStore->set_ExquisiteFeather(checked);
    // Written whether the box was checked or unchecked.
    m_pSettingStore->set_nFeatherPercent(kExquisiteFeatherPercent);
    // The percent field shows what is stored, so a later edit of it starts
    // from the value now in effect.
    ui.q_lnFeatherPercent->setText(QString::number(kExquisiteFeatherPercent));
}

void QPrinterConfig_Konica::slot_IsEclosionBetweenNozzleChecked(bool checked)
{
    storeFlag(checked, &PrinterSettingStore::set_bJointFeather);
}

void QPrinterConfig_Konica::slot_IsConstantEclosionChecked(bool checked)
{
    storeFlag(checked, &PrinterSettingStore::set_ConstantStep);
}

void QPrinterConfig_Konica::slot_MultipleInkChange(int index)
{
    // Stores the combo index as it is.
    if (m_pSettingStore)
        m_pSettingStore->set_multipleInk(index);
}

void QPrinterConfig_Konica::slot_SavePictureSpace()
{
    // For example, if the box has 2 decimals and shows a stored 10.004 as 10.00, leaving it
    // unchanged writes nothing.
    storeAsShown(
        ui.q_sbPictureSpace, &PrinterSettingStore::get_fJobSpace, &PrinterSettingStore::set_fJobSpace);
}

void QPrinterConfig_Konica::slot_IsFilterWhiteChecked(bool checked)
{
    // Both flags follow the one box, matching the fill, which checks it only when both are set.
    storeFlag(checked, &PrinterSettingStore::set_bIgnorePrintWhiteX);
    storeFlag(checked, &PrinterSettingStore::set_bIgnorePrintWhiteY);
}

void QPrinterConfig_Konica::slot_SaveFilterWhiteTime()
{
    storeAsShown(
        ui.q_sbFilterWhiteTime, &PrinterSettingStore::get_fStepTime, &PrinterSettingStore::set_fStepTime);
}

void QPrinterConfig_Konica::slot_IsYContinuePrintChecked(bool checked)
{
    storeFlag(checked, &PrinterSettingStore::set_bYPrintContinue);
}

void QPrinterConfig_Konica::slot_IsStepWhiteChecked(bool checked)
{
    storeFlag(checked, &PrinterSettingStore::set_OnePassSkipWhite);
}

void QPrinterConfig_Konica::slot_IsMirrorPrintChecked(bool checked)
{
    storeFlag(checked, &PrinterSettingStore::set_bMirrorX);
}

void QPrinterConfig_Konica::slot_IsDirectionPrintChecked(bool checked)
{
    storeFlag(checked, &PrinterSettingStore::set_SBaseSetting_bReversePrint);
}

// ---- UV lamp geometry ----------------------------------------------------------------

void QPrinterConfig_Konica::slot_IsRightDirLChecked(bool checked)
{
    // Each of the four lamp boxes flips only its own bit of the shared lamp mask.
    storeMaskBit(checked, kLeftLampRightDir, &PrinterSettingStore::get_iLeftRightMask,
        &PrinterSettingStore::set_iLeftRightMask);
}

void QPrinterConfig_Konica::slot_IsLeftDirLChecked(bool checked)
{
    storeMaskBit(checked, kLeftLampLeftDir, &PrinterSettingStore::get_iLeftRightMask,
        &PrinterSettingStore::set_iLeftRightMask);
}

void QPrinterConfig_Konica::slot_IsRightDirRChecked(bool checked)
{
    storeMaskBit(checked, kRightLampRightDir, &PrinterSettingStore::get_iLeftRightMask,
        &PrinterSettingStore::set_iLeftRightMask);
}

void QPrinterConfig_Konica::slot_IsLeftDirRChecked(bool checked)
{
    storeMaskBit(checked, kRightLampLeftDir, &PrinterSettingStore::get_iLeftRightMask,
        &PrinterSettingStore::set_iLeftRightMask);
}

void QPrinterConfig_Konica::slot_SaveLToNozzleDistance()
{
    storeLength(ui.q_sbLToNozzleDistance, &PrinterSettingStore::get_fLeftDisFromNozzel,
        &PrinterSettingStore::set_fLeftDisFromNozzel);
}

void QPrinterConfig_Konica::slot_SaveRToNozzleDistance()
{
    storeLength(ui.q_sbRToNozzleDistance, &PrinterSettingStore::get_fRightDisFromNozzel,
        &PrinterSettingStore::set_fRightDisFromNozzel);
}

void QPrinterConfig_Konica::slot_SaveShutterAheadOnDistance()
{
    storeLength(ui.q_sbShutterAheadOn, &PrinterSettingStore::get_fShutterOpenDistance,
        &PrinterSettingStore::set_fShutterOpenDistance);
}

// ---- medium and colour bar -----------------------------------------------------------

void QPrinterConfig_Konica::slot_SaveMediumX()
{
    // Margins and medium size are stored as shown, with no unit conversion, as in
    // fillMediumAndBar.
    storeAsShown(
        ui.q_sbMediumX, &PrinterSettingStore::get_fLeftMargin, &PrinterSettingStore::set_fLeftMargin);
}

void QPrinterConfig_Konica::slot_SaveMediumY()
{
    storeAsShown(ui.q_sbMediumY, &PrinterSettingStore::get_fTopMargin, &PrinterSettingStore::set_fTopMargin);
}

void QPrinterConfig_Konica::slot_SaveMediumWidth()
{
    storeAsShown(
        ui.q_sbMediumWidth, &PrinterSettingStore::get_fPaperWidth, &PrinterSettingStore::set_fPaperWidth);
}

void QPrinterConfig_Konica::slot_SaveMediumLength()
{
    storeAsShown(
        ui.q_sbMediumLength, &PrinterSettingStore::get_fPaperHeight, &PrinterSettingStore::set_fPaperHeight);
}

void QPrinterConfig_Konica::slot_IsBarOrdinaryChecked(bool checked)
{
    // Each bar box flips only its own bit, so the three bars can be combined freely.
    storeMaskBit(checked, kBarOrdinary, &PrinterSettingStore::get_NormalStripeType,
        &PrinterSettingStore::set_NormalStripeType);
}

void QPrinterConfig_Konica::slot_IsColorOverChecked(bool checked)
{
    storeMaskBit(checked, kBarColorOver, &PrinterSettingStore::get_NormalStripeType,
        &PrinterSettingStore::set_NormalStripeType);
}

void QPrinterConfig_Konica::slot_IsEquivalentToImageChecked(bool checked)
{
    storeMaskBit(checked, kBarEquivalentToImage, &PrinterSettingStore::get_NormalStripeType,
        &PrinterSettingStore::set_NormalStripeType);
}

void QPrinterConfig_Konica::slot_BarPositionChange(int index)
{
    // Stores the combo index as the bar position.
    if (m_pSettingStore)
        m_pSettingStore->set_StripePosition(index);
}

void QPrinterConfig_Konica::slot_SaveBarDistance()
{
    storeAsShown(
        ui.q_sbBarDistance, &PrinterSettingStore::get_fStripeOffset, &PrinterSettingStore::set_fStripeOffset);
}

void QPrinterConfig_Konica::slot_SaveBarWidth()
{
    storeAsShown(
        ui.q_sbBarWidth, &PrinterSettingStore::get_fStripeWidth, &PrinterSettingStore::set_fStripeWidth);
}
