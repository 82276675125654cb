// The parts of the print-settings page that live in the printer itself: the
// double-Y-axis correction in the board data block and the UV lamp power in
// the UV status word. Both are read, changed in place and written back, so
// every byte and bit the page does not own stays as the printer had it.

#include "QPrinterConfig_Konica.h"

#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "PrinterDriver.h"
#include "PrinterSettingStore.h"

#include <QSignalBlocker>
#include <QtEndian>

#include <cstring>

namespace {

constexpr double kMaxTolerancePositionMaxMm = 40.0;

// Board data block.
constexpr int kMaxTolerancePositionOffset = 8;
constexpr int kDoubleYRatioOffset = 16;
constexpr int kCorrectionBiasOffset = 28;

// UV status word: each lamp has an "on" and a "strong" bit.
struct LampBits
{
    quint32 on;
    quint32 strong;
};
constexpr LampBits kLeftLampBits { 1u << 20, 1u << 21 };
constexpr LampBits kRightLampBits { 1u << 22, 1u << 23 };

// Combo indexes: "Close", "60%", "100%".
constexpr int kLampClosed = 0;
constexpr int kLampWeak = 1;
constexpr int kLampFull = 2;

float floatAt(const std::array<unsigned char, kDriverBoardDataSize> &block, int offset)
{
    const quint32 bits = qFromLittleEndian<quint32>(block.data() + offset);
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void setFloatAt(std::array<unsigned char, kDriverBoardDataSize> &block, int offset, double value)
{
    const float narrowed = static_cast<float>(value);
    quint32 bits = 0;
    std::memcpy(&bits, &narrowed, sizeof bits);
    qToLittleEndian(bits, block.data() + offset);
}

int lampIndex(quint32 word, const LampBits &bits)
{
    if ((word & bits.on) && (word & bits.strong))
        return kLampFull;
    return (word & bits.on) ? kLampWeak : kLampClosed;
}

quint32 withLampPower(quint32 word, const LampBits &bits, int index)
{
    switch (index) {
    case kLampClosed:
        // Only the lamp goes off; its strength is kept for the next switch-on.
        return word & ~bits.on;
    case kLampWeak:
        return (word | bits.on) & ~bits.strong;
    default:
        return word | bits.on | bits.strong;
    }
}

} // namespace

void QPrinterConfig_Konica::fillDoubleYAxis()
{
    QDoubleSpinBox *position = ui.q_sbMaximumTolerancePosition;
    position->setRange(0.0, m_unit.boundFromMillimetres(kMaxTolerancePositionMaxMm));

    double positionInches = 0.0;
    double ratio = 0.0;
    bool bias = false;
    if (const std::optional<BoardData> block = readBoardData()) {
        positionInches = floatAt(*block, kMaxTolerancePositionOffset);
        ratio = floatAt(*block, kDoubleYRatioOffset);
        bias = (*block)[kCorrectionBiasOffset] != 0;
    } else {
        // The printer did not answer: show what was last saved rather than
        // zeros the printer never held.
        positionInches = m_pSettingStore->get_fMaxoffsetpos();
        ratio = m_pSettingStore->get_DoubeYRatio();
        bias = m_pSettingStore->get_bCorrectoffset();
    }
    position->setValue(m_unit.toShown(positionInches));
    ui.q_sbDoubleYRatio->setValue(ratio);
    ui.q_ckCorrectionBias->setChecked(bias);
    position->setEnabled(bias);
    ui.q_sbDoubleYRatio->setEnabled(bias);
}

void QPrinterConfig_Konica::fillLampPower()
{
    const quint32 word = readUVStatus().value_or(0);
    m_lampIndex[0] = lampIndex(word, kLeftLampBits);
    m_lampIndex[1] = lampIndex(word, kRightLampBits);
    ui.q_comBoxUVLampIntensityL->setCurrentIndex(m_lampIndex[0]);
    ui.q_comBoxUVLampIntensityR->setCurrentIndex(m_lampIndex[1]);
}

void QPrinterConfig_Konica::slot_SaveMaximumTolerancePosition()
{
    // The field shows the board's value, rounded (or clipped): passed
    // through untouched it must change neither the board nor the settings.
    const QDoubleSpinBox *box = ui.q_sbMaximumTolerancePosition;
    if (!m_pSettingStore || !m_settled.changedByOperator(box))
        return;
    const double stored = m_pSettingStore->get_fMaxoffsetpos();
    const double inches = m_unit.toStored(box->value());
    if (MachinePageRules::shownValueChanged(box->value(), m_unit.toShown(stored), box->decimals()))
        m_pSettingStore->set_fMaxoffsetpos(inches);
    std::optional<BoardData> block = readBoardData();
    if (!block)
        return;
    setFloatAt(*block, kMaxTolerancePositionOffset, inches);
    writeBoardData(*block);
}

void QPrinterConfig_Konica::slot_SaveDoubleYRatio()
{
    // Shown with one decimal within 0.9 .. 1.1: the board's 1.0003, or a 0,
    // would be replaced by what the field shows.
    if (!m_settled.changedByOperator(ui.q_sbDoubleYRatio))
        return;
    std::optional<BoardData> block = readBoardData();
    if (!block)
        return;
    setFloatAt(*block, kDoubleYRatioOffset, ui.q_sbDoubleYRatio->value());
    writeBoardData(*block);
}

void QPrinterConfig_Konica::slot_IsCurrectionBiasChecked(bool checked)
{
    std::optional<BoardData> block = readBoardData();
    if (block) {
        (*block)[kCorrectionBiasOffset] = checked ? 1 : 0;
        if (!writeBoardData(*block))
            block.reset();
    }
    // The box shows what the printer holds.
    const bool on = block ? checked : !checked;
    if (!block)
        ui.q_ckCorrectionBias->setChecked(on);
    ui.q_sbMaximumTolerancePosition->setEnabled(on);
    ui.q_sbDoubleYRatio->setEnabled(on);
}

void QPrinterConfig_Konica::slot_UVLmapIntensityLChange(int index)
{
    changeLampPower(Lamp::Left, index);
}

void QPrinterConfig_Konica::slot_UVLmapIntensityRChange(int index)
{
    changeLampPower(Lamp::Right, index);
}

void QPrinterConfig_Konica::changeLampPower(Lamp lamp, int index)
{
    const bool left = lamp == Lamp::Left;
    QComboBox *combo = left ? ui.q_comBoxUVLampIntensityL : ui.q_comBoxUVLampIntensityR;
    int &shown = m_lampIndex[left ? 0 : 1];
    if (index < 0)
        return;
    const std::optional<quint32> word = readUVStatus();
    if (word && writeUVStatus(withLampPower(*word, left ? kLeftLampBits : kRightLampBits, index))) {
        shown = index;
        return;
    }
    // The printer's lamp did not change: neither does the combo.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(shown);
}

// ---- printer access ------------------------------------------------------------------

std::optional<QPrinterConfig_Konica::BoardData> QPrinterConfig_Konica::readBoardData()
{
    BoardData block {};
    if (PrinterDriver::instance().GetBoardData(0, block.data(), kDriverBoardDataSize) == 0) {
        reportPrinterFault(
            tr("The board data could not be read from the printer; nothing was written to it."));
        return std::nullopt;
    }
    return block;
}

bool QPrinterConfig_Konica::writeBoardData(const BoardData &block)
{
    if (PrinterDriver::instance().SetBoardData(0, block.data(), kDriverBoardDataSize) != 0)
        return true;
    reportPrinterFault(tr("The board data could not be written to the printer."));
    return false;
}

std::optional<quint32> QPrinterConfig_Konica::readUVStatus()
{
    int word = 0;
    if (PrinterDriver::instance().GetUVStatus(&word) == 0) {
        reportPrinterFault(
            tr("The UV lamp status could not be read from the printer; the lamps were left as they are."));
        return std::nullopt;
    }
    return static_cast<quint32>(word);
}

bool QPrinterConfig_Konica::writeUVStatus(quint32 word)
{
    if (PrinterDriver::instance().SetUVStatus(static_cast<int>(word)) != 0)
        return true;
    reportPrinterFault(tr("The UV lamp status could not be written to the printer."));
    return false;
}

void QPrinterConfig_Konica::reportPrinterFault(const QString &text)
{
    KDV_LOG_ERROR(g_logger, "[UI]%s", qUtf8Printable(text));
    // While the page is being set up nothing listens yet; the operator hears
    // of it once the main window has connected the page.
    QMetaObject::invokeMethod(
        this, [this, text] { emit signal_ErrorMessage(MachinePageRules::LevelError, text, QString()); },
        Qt::QueuedConnection);
}
