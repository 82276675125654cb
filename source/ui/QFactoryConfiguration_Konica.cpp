/*
 * Shows and edits a printer's factory settings, which come from two sources: a settings block that
 * PrinterDriver reads from the board into m_boardBlock, and values held by a reference-counted
 * PrinterSettingStore. Initialize takes the store reference, reads the block, fills the form from
 * the block and then from the store, and only then connects the widgets. Board-backed slots edit
 * bytes and flag bits of m_boardBlock. Store-backed slots compare the edited value with the stored
 * one and call the store's setter only when it differs. The destructor gives the store reference
 * back.
 */
#include "QFactoryConfiguration_Konica.h"

#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "PrinterDriver.h"
#include "PrinterSettingStore.h"
#include "WholeTexts.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// Fields of the board's settings block.
constexpr int kEncoderByte = 1;
constexpr int kHeadWidthByte = 3;
constexpr int kColourCountByte = 4;
constexpr int kGroupCountByte = 5;
// The flags word fills bytes 28 to 31 of the block; flags() and setFlag() read and write it
// little-endian.
constexpr int kFlagsOffset = 28;
constexpr quint32 kFlagCarriageNotOnRight = 0x1;
constexpr quint32 kFlagZAxisMeasure = 0x200;

// One width unit is 10 mm, so a width byte of 25 means a 250 mm head.
constexpr double kMillimetresPerWidthUnit = 10.0;
// Top of the platform-distance boxes' range in millimetres; showValue still widens it when a
// stored value is larger.
constexpr double kPlatformDistanceMaxMm = 1000.0;
// Absorbs the binary error of a millimetre value that is an exact multiple
// of the stored unit, so that 76.2 mm stays 3 in and 250 mm stays 25 units.
constexpr double kTruncationSlack = 1e-9;

// Nudges the value 1e-9 away from zero and then truncates toward zero. So 2.9999999999999996
// becomes 3, while 24.999 still becomes 24 and -0.5 becomes 0.
int truncated(double value)
{
    return static_cast<int>(std::trunc(value + (value < 0 ? -kTruncationSlack : kTruncationSlack)));
}

// A stored value the form's range cannot hold would be clamped, and
// finishing the field untouched would then store the clamped number.
void showValue(QDoubleSpinBox *box, double value)
{
    // Only a finite value widens the range. For example, a box limited to 100 that gets a stored
    // 150 has its maximum raised to 150, so 150 is shown and kept.
    if (std::isfinite(value)) {
        box->setMinimum(std::min(box->minimum(), value));
        box->setMaximum(std::max(box->maximum(), value));
    }
    box->setValue(value);
}

// The combo index a count byte selects (1 is the first item); none outside the list.
void selectCount(QComboBox *box, int count)
{
    // Example: a count byte of 3 selects item 2; a byte of 0, or a count beyond the list, leaves
    // the box with no current item.
    const int index = count - 1;
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

// Asks MachinePageRules whether the box's value differs from the stored value as shown, passing
// the box's decimal count for that comparison.
bool changed(const QDoubleSpinBox *box, double storedShown)
{
    return MachinePageRules::shownValueChanged(box->value(), storedShown, box->decimals());
}

} // namespace

QFactoryConfiguration_Konica::QFactoryConfiguration_Konica(QWidget *parent)
    : QWidget(parent)
{
    ui.setupUi(this);
}

QFactoryConfiguration_Konica::~QFactoryConfiguration_Konica()
{
    // Gives back the reference Initialize took; nothing is released when Initialize never ran or
    // found no store.
    if (m_pSettingStore) {
        m_pSettingStore->release();
        m_pSettingStore = nullptr;
    }
}

void QFactoryConfiguration_Konica::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The head type, translated items and captions may be wider than the form draws them.
    WholeTexts::fitToTexts(this);
}

int QFactoryConfiguration_Konica::Initialize()
{
    int err = 0;
    // When a store is already held, the model-specific getter is used, otherwise the plain one.
    // Either way a null result leaves the page without a store, and the store-backed code checks
    // for that.
    m_pSettingStore = m_pSettingStore ? PrinterSettingStore::getInstanceForModel(&err, 0)
                                      : PrinterSettingStore::getInstance(&err, 0);
    if (!m_pSettingStore)
        KDV_LOG_ERROR(g_logger, "[UI]Factory page: printer settings not available (%d)", err);

    // Zeroing before the read means the block never carries bytes over from an earlier read.
    m_boardBlock.fill(0);
    const int status = PrinterDriver::instance().GetBoardSetting(m_boardBlock.data());
    if (status != 0)
        KDV_LOG_ERROR(g_logger, "[UI]Factory page: reading the board settings gave status %d", status);

    // The controls show the block even when the read failed: it is then all zeros.
    fillFromBoard();
    fillFromStore();
    // Connected only after both fills, so their setChecked, setValue and setCurrentIndex calls do
    // not reach the slots on the first call. UniqueConnection keeps a repeated Initialize from
    // connecting twice.
    connectWidgets();
    // A missing store is only logged; the return value is the board read's status.
    return status;
}

quint32 QFactoryConfiguration_Konica::flags() const
{
    // Example: bytes 28 to 31 holding 01 02 00 00 give 0x201, which has both the
    // carriage-not-on-right bit and the Z-axis bit set.
    return qFromLittleEndian<quint32>(m_boardBlock.data() + kFlagsOffset);
}

void QFactoryConfiguration_Konica::setFlag(quint32 bit, bool set)
{
    // Rewrites the whole word: clearing 0x1 from 0x201 writes back 0x200 and leaves the other bits
    // as they were.
    qToLittleEndian<quint32>(set ? flags() | bit : flags() & ~bit, m_boardBlock.data() + kFlagsOffset);
}

double QFactoryConfiguration_Konica::shownWidth() const
{
    // Example: a width byte of 25 is 250 mm, shown as 250 in millimetres or about 9.84 in inches.
    const double millimetres = m_boardBlock[kHeadWidthByte] * kMillimetresPerWidthUnit;
    return m_unit.inches() ? millimetres / DisplayUnit::kMillimetresPerInch : millimetres;
}

void QFactoryConfiguration_Konica::fillFromBoard()
{
    // The display unit is set here, before shownWidth below uses it.
    m_unit = DisplayUnit::fromStore(m_pSettingStore);
    // Any nonzero encoder byte counts as a grating encoder; the two radio buttons are always set
    // opposite each other.
    const bool grating = m_boardBlock[kEncoderByte] != 0;
    ui.q_ckUseGrateEncoder->setChecked(grating);
    ui.q_ckUseServoEncoder->setChecked(!grating);
    // The box is checked when bit 0x1 is clear, the inverse of the flag's sense.
    ui.q_ckCarOnTheRight->setChecked((flags() & kFlagCarriageNotOnRight) == 0);
    ui.q_ckSupportZaxisMeasure->setChecked((flags() & kFlagZAxisMeasure) != 0);
    selectCount(ui.q_comBoxColor, m_boardBlock[kColourCountByte]);
    // The group byte is read as signed, so 255 becomes -1 and, like 0, selects nothing. The colour
    // byte is read unsigned, so 255 lies beyond the list and also selects nothing.
    selectCount(ui.q_comBoxGroup, static_cast<qint8>(m_boardBlock[kGroupCountByte]));
    ui.q_sbWidth->setValue(shownWidth());
    // The head type is not read from the block; it always starts at the first item.
    ui.q_comBoxHeadType->setCurrentIndex(0);
}

void QFactoryConfiguration_Konica::fillFromStore()
{
    ui.groupBox_param->hide();
    // The ranges are set before showValue runs, so any widening starts from 0 to 1000 mm.
    ui.q_sbPlatformDistanceX->setRange(0.0, kPlatformDistanceMaxMm);
    ui.q_sbPlatformDistanceY->setRange(0.0, kPlatformDistanceMaxMm);
    if (!m_pSettingStore) {
        // Nothing to show and nowhere to store: the board's fields stay usable.
        for (QWidget *field :
            { static_cast<QWidget *>(ui.q_comBoxGratingResolution), static_cast<QWidget *>(ui.q_sbColorSpace),
                static_cast<QWidget *>(ui.q_sbGroupSpace), static_cast<QWidget *>(ui.q_sbPrintResolution),
                static_cast<QWidget *>(ui.q_sbPlatformDistanceX),
                static_cast<QWidget *>(ui.q_sbPlatformDistanceY) })
            field->setEnabled(false);
        return;
    }
    const int rasterSense = m_pSettingStore->get_uRasterSense();
    // A stored index outside the list leaves no current item.
    ui.q_comBoxGratingResolution->setCurrentIndex(
        rasterSense >= 0 && rasterSense < ui.q_comBoxGratingResolution->count() ? rasterSense : -1);
    showValue(ui.q_sbColorSpace, m_pSettingStore->get_m_fHeadXColorSpace());
    showValue(ui.q_sbGroupSpace, m_pSettingStore->get_m_fHeadXGroupSpace());
    showValue(ui.q_sbPrintResolution, m_pSettingStore->get_uPrintSence());
    // Platform distances are always shown in millimetres.
    showValue(ui.q_sbPlatformDistanceX, m_pSettingStore->get_FlatSpace() * DisplayUnit::kMillimetresPerInch);
    // The store holds inches, so a stored 3 shows as 76.2 mm.
    showValue(ui.q_sbPlatformDistanceY, m_pSettingStore->get_FlatSpaceY() * DisplayUnit::kMillimetresPerInch);
}

void QFactoryConfiguration_Konica::connectWidgets()
{
    using Page = QFactoryConfiguration_Konica;
    const auto unique = Qt::UniqueConnection;
    connect(ui.q_sbColorSpace, &QDoubleSpinBox::editingFinished, this, &Page::slot_SaveColorSpace, unique);
    connect(ui.q_sbGroupSpace, &QDoubleSpinBox::editingFinished, this, &Page::slot_SaveGroupSpace, unique);
    connect(ui.q_sbWidth, &QDoubleSpinBox::editingFinished, this, &Page::slot_SaveWidth, unique);
    connect(ui.q_sbPrintResolution, &QDoubleSpinBox::editingFinished, this, &Page::slot_SavePrintResolution,
        unique);
    connect(ui.q_sbPlatformDistanceX, &QDoubleSpinBox::editingFinished, this,
        &Page::slot_SavePlatformDistanceX, unique);
    connect(ui.q_sbPlatformDistanceY, &QDoubleSpinBox::editingFinished, this,
        &Page::slot_SavePlatformDistanceY, unique);

    connect(ui.q_ckUseGrateEncoder, &QRadioButton::clicked, this, &Page::slot_UseGrateEncoderChecked, unique);
    connect(ui.q_ckUseServoEncoder, &QRadioButton::clicked, this, &Page::slot_UseServoEncoderChecked, unique);
    connect(ui.q_ckCarOnTheRight, &QCheckBox::clicked, this, &Page::slot_CarOnTheRightChecked, unique);
    connect(ui.q_ckSupportZaxisMeasure, &QCheckBox::clicked, this, &Page::slot_SupportZaxisMeasureChecked,
        unique);
    connect(ui.q_ckPort1, &QCheckBox::clicked, this, &Page::slot_Port1Checked, unique);
    connect(ui.q_ckPort2, &QCheckBox::clicked, this, &Page::slot_Port2Checked, unique);
    connect(ui.q_ckPort3, &QCheckBox::clicked, this, &Page::slot_Port3Checked, unique);
    connect(ui.q_ckPort4, &QCheckBox::clicked, this, &Page::slot_Port4Checked, unique);

    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui.q_comBoxColor, indexChanged, this, &Page::slot_CurColorChange, unique);
    connect(ui.q_comBoxGroup, indexChanged, this, &Page::slot_CurGroupChange, unique);
    connect(ui.q_comBoxHeadType, indexChanged, this, &Page::slot_CurHeadType, unique);
    connect(ui.q_comBoxGratingResolution, indexChanged, this, &Page::slot_CurGratingResolutionChange, unique);
}

void QFactoryConfiguration_Konica::setEncoder(int encoder)
{
    // Grating is 1 and servo 0, matching fillFromBoard's nonzero test. The block byte changes even
    // without a store; the store changes only when one is held.
    m_boardBlock[kEncoderByte] = static_cast<unsigned char>(encoder);
    if (m_pSettingStore)
        m_pSettingStore->set_m_nEncoder(encoder);
}

void QFactoryConfiguration_Konica::slot_UseGrateEncoderChecked(bool checked)
{
    Q_UNUSED(checked)
    setEncoder(1);
}

void QFactoryConfiguration_Konica::slot_UseServoEncoderChecked(bool checked)
{
    Q_UNUSED(checked)
    setEncoder(0);
}

void QFactoryConfiguration_Konica::slot_CarOnTheRightChecked(bool checked)
{
    // Checking the box clears bit 0x1, and unchecking it sets the bit.
    setFlag(kFlagCarriageNotOnRight, !checked);
}

void QFactoryConfiguration_Konica::slot_SupportZaxisMeasureChecked(bool checked)
{
    setFlag(kFlagZAxisMeasure, checked);
}

// The adapter-board ports and the head type have no setting behind them yet.
void QFactoryConfiguration_Konica::slot_Port1Checked(bool) { }
void QFactoryConfiguration_Konica::slot_Port2Checked(bool) { }
void QFactoryConfiguration_Konica::slot_Port3Checked(bool) { }
void QFactoryConfiguration_Konica::slot_Port4Checked(bool) { }
void QFactoryConfiguration_Konica::slot_CurHeadType(int) { }

void QFactoryConfiguration_Konica::slot_CurColorChange(int index)
{
    // Inverse of selectCount: index 2 writes 3, and index -1 (no current item) writes 0.
    m_boardBlock[kColourCountByte] = static_cast<unsigned char>(index + 1);
}

void QFactoryConfiguration_Konica::slot_CurGroupChange(int index)
{
    m_boardBlock[kGroupCountByte] = static_cast<unsigned char>(index + 1);
}

void QFactoryConfiguration_Konica::slot_CurGratingResolutionChange(int index)
{
    // -1 only means the list lost its current item, which is no resolution.
    if (m_pSettingStore && index >= 0)
        m_pSettingStore->set_uRasterSense(index);
}

void QFactoryConfiguration_Konica::slot_SaveWidth()
{
    // Leaving the box without changing it stores nothing, so the byte is not rewritten from a
    // rounded display value.
    if (!changed(ui.q_sbWidth, shownWidth()))
        return;
    const double millimetres
        = m_unit.inches() ? ui.q_sbWidth->value() * DisplayUnit::kMillimetresPerInch : ui.q_sbWidth->value();
    // The block holds the width in one byte; a wider head is shown as the widest it can hold.
    const int wanted = truncated(millimetres / kMillimetresPerWidthUnit);
    // Example: 10 in is 254 mm, or 25.4 units, and is stored as 25. 200 in is 5080 mm, or 508
    // units, clamped to 255; the box then shows 2550 mm, about 100.39 in. Negative entries store
    // 0.
    const int units = std::clamp(wanted, 0, 255);
    m_boardBlock[kHeadWidthByte] = static_cast<unsigned char>(units);
    if (units != wanted)
        ui.q_sbWidth->setValue(shownWidth());
}

void QFactoryConfiguration_Konica::slot_SaveColorSpace()
{
    if (m_pSettingStore && changed(ui.q_sbColorSpace, m_pSettingStore->get_m_fHeadXColorSpace()))
        m_pSettingStore->set_m_fHeadXColorSpace(ui.q_sbColorSpace->value());
}

void QFactoryConfiguration_Konica::slot_SaveGroupSpace()
{
    if (m_pSettingStore && changed(ui.q_sbGroupSpace, m_pSettingStore->get_m_fHeadXGroupSpace()))
        m_pSettingStore->set_m_fHeadXGroupSpace(ui.q_sbGroupSpace->value());
}

void QFactoryConfiguration_Konica::slot_SavePrintResolution()
{
    if (!m_pSettingStore)
        return;
    // The box value is cut toward zero before the comparison, so 599.9 becomes 599; the lambda is
    // the setter storeIfChanged is given.
    MachinePageRules::storeIfChanged(m_pSettingStore->get_uPrintSence(),
        static_cast<int>(std::trunc(ui.q_sbPrintResolution->value())),
        [this](int resolution) { m_pSettingStore->set_uPrintSence(resolution); });
}

void QFactoryConfiguration_Konica::slot_SavePlatformDistanceX()
{
    if (!m_pSettingStore)
        return;
    const int stored = m_pSettingStore->get_FlatSpace();
    // Compared in shown millimetres first, so an untouched field stores nothing. After that, for
    // example, 80 mm becomes about 3.15 in and is truncated to 3, which storeIfChanged then
    // compares with the stored inches.
    if (!changed(ui.q_sbPlatformDistanceX, stored * DisplayUnit::kMillimetresPerInch))
        return;
    // Stored in whole inches.
    MachinePageRules::storeIfChanged(stored,
        truncated(ui.q_sbPlatformDistanceX->value() / DisplayUnit::kMillimetresPerInch),
        [this](int inches) { m_pSettingStore->set_FlatSpace(inches); });
}

void QFactoryConfiguration_Konica::slot_SavePlatformDistanceY()
{
    // Unlike X, the millimetre value is divided by 25.4 and passed to the setter without
    // truncation.
    if (m_pSettingStore
        && changed(
            ui.q_sbPlatformDistanceY, m_pSettingStore->get_FlatSpaceY() * DisplayUnit::kMillimetresPerInch))
        m_pSettingStore->set_FlatSpaceY(ui.q_sbPlatformDistanceY->value() / DisplayUnit::kMillimetresPerInch);
}
