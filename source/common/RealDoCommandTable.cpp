/*
 * Maps maintenance command ids to handlers that drive the printer library for the device layer. A
 * handler returns true when the board goes on carrying the command out, which makes RealDo keep it
 * pending, and false when the answer is complete; failures are set as the block's result. Moves
 * turn the stored pulse rate and length into a pulse count. The head-data commands read the
 * real-time head records, copy values between those records and either the block or the settings
 * store, and write changed records back.
 */
#include "RealDoCommandTable.h"

#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "PrinterDriver.h"
#include "PrinterSettingBlocks.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "RealDo.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

// Answered when a command needs the printer settings and the device layer
// holds none (the settings file could not be loaded).
constexpr int kResultNoSettings = PrinterSettingStore::ErrorModelOrKey;

constexpr int kJetStopMotion = 33;
constexpr int kJetMeasureHeight = 35;

constexpr int kMaskReadTemperatures = kRealTimeTemperature | kRealTimeSetPoint; // 160
constexpr int kMaskVoltages = kRealTimeVoltage | kRealTimeBaseVoltage; // 12

PrinterDriver &driver()
{
    return PrinterDriver::instance();
}

// Reads the head records into a fresh zeroed buffer; false (with 4020) when
// the library refuses. The count is kept within the buffer whatever the
// library reports.
bool readHeads(RealTimeHeadBuffer &buffer, int mask, _stuTransParam *block)
{
    // The library fills the count. It is clamped to 0 through kRecordCount, so loops over count()
    // stay inside the records.
    if (!driver().GetRealTimeInfo2(buffer.data(), buffer.countPointer(), mask)) {
        KDV_LOG_ERROR(g_loggerRealDo, "[HAL]Reading head data failed, mask %d", mask);
        setTransParamResult(block, KD_RESULT_HEAD_DATA_FAILED);
        return false;
    }
    *buffer.countPointer() = std::clamp(buffer.count(), 0, RealTimeHeadBuffer::kRecordCount);
    return true;
}

void writeHeads(const RealTimeHeadBuffer &buffer, int mask, _stuTransParam *block)
{
    // Writes count() records. A failure sets the result, but the handler still finishes
    // synchronously.
    if (!driver().SetRealTimeInfo2(buffer.data(), buffer.count(), mask)) {
        KDV_LOG_ERROR(g_loggerRealDo, "[HAL]Writing head data failed, mask %d", mask);
        setTransParamResult(block, KD_RESULT_HEAD_DATA_FAILED);
    }
}

// The request's double slot for a value read back, or null (with 14) when
// the request is not a double array long enough.
double *answerSlot(_stuTransParam *block, int index)
{
    double *values = transParamDoubles(block);
    // Fails at the first index past nCount; values already written to the block stay there.
    if (!values || index >= block->nCount) {
        setTransParamResult(block, KD_RESULT_ARRAY_TOO_SMALL);
        return nullptr;
    }
    return values + index;
}

} // namespace

RealDoCommandTable::Handler RealDoCommandTable::handler(int nCmdId)
{
    // Built once, on the first call. Every id not assigned below maps to noAction, and assignments
    // run in order, so a later one overrides an earlier one for the same id.
    static const std::array<Handler, HAL_CMD_COUNT> table = [] {
        std::array<Handler, HAL_CMD_COUNT> t {};
        t.fill(&RealDoCommandTable::noAction);
        t[HAL_CMD_CARRIAGE_LEFT] = &RealDoCommandTable::carriageLeft;
        t[HAL_CMD_CARRIAGE_RIGHT] = &RealDoCommandTable::carriageRight;
        t[HAL_CMD_BELT_BACK] = &RealDoCommandTable::beltBack;
        t[HAL_CMD_BELT_FORWARD] = &RealDoCommandTable::beltForward;
        t[HAL_CMD_CARRIAGE_UP] = &RealDoCommandTable::carriageUp;
        t[HAL_CMD_CARRIAGE_DOWN] = &RealDoCommandTable::carriageDown;
        t[HAL_CMD_IDLE_SPRAY] = &RealDoCommandTable::idleSpray;
        t[HAL_CMD_READ_TEMPERATURES] = &RealDoCommandTable::readTemperatures;
        t[HAL_CMD_WRITE_TEMPERATURES] = &RealDoCommandTable::writeTemperatures;
        t[HAL_CMD_READ_VOLTAGES] = &RealDoCommandTable::readVoltages;
        t[HAL_CMD_WRITE_VOLTAGES] = &RealDoCommandTable::writeVoltages;
        t[HAL_CMD_RESERVED_37] = &RealDoCommandTable::reserved;
        t[HAL_CMD_RESERVED_40] = &RealDoCommandTable::reserved;
        t[HAL_CMD_STOP] = &RealDoCommandTable::stopMotion;
        for (int id = HAL_CMD_RESERVED_FIRST; id <= HAL_CMD_RESERVED_LAST; ++id)
            t[static_cast<size_t>(id)] = &RealDoCommandTable::reserved;
        t[HAL_CMD_MEASURE_HEIGHT] = &RealDoCommandTable::measureHeight;
        return t;
    }();
    // slot_command treats the null result as a synchronous command with no action.
    if (nCmdId < 0 || nCmdId >= HAL_CMD_COUNT)
        return nullptr;
    return table[static_cast<size_t>(nCmdId)];
}

bool RealDoCommandTable::completesWhenIdle(int nCmdId)
{
    // The machine's movements: each ends when the board is no longer busy.
    return isMachineMovement(nCmdId);
}

bool RealDoCommandTable::noAction(RealDo &, _stuTransParam *)
{
    // Answers at once and leaves the block as it is.
    return false;
}

bool RealDoCommandTable::reserved(RealDo &, _stuTransParam *)
{
    // The id becomes pending although nothing is sent; it stays pending until replaced, unless
    // completesWhenIdle covers it.
    return true;
}

bool RealDoCommandTable::move(RealDo &device, _stuTransParam *block, Axis axis, int direction)
{
    // Indexed by axis, so the Axis values must run 0, 1, 2 in X, Y, Z order.
    static constexpr int kRefused[]
        = { KD_RESULT_X_MOVE_REFUSED, KD_RESULT_Y_MOVE_REFUSED, KD_RESULT_Z_MOVE_REFUSED };
    const PrinterSettingStore *store = device.m_pSettingStore;
    if (!store) {
        setTransParamResult(block, kResultNoSettings);
        return false;
    }
    // X and Y share the move length; Z has its own.
    double pulsesPerInch = 0, length = 0;
    int speed = 0;
    switch (axis) {
    case AxisX:
        pulsesPerInch = store->get_fPulsePerInchX();
        length = store->get_MoveLength();
        speed = store->get_nXMoveSpeed();
        break;
    case AxisY:
        pulsesPerInch = store->get_fPulsePerInchY();
        length = store->get_MoveLength();
        speed = store->get_nYMoveSpeed();
        break;
    case AxisZ:
        pulsesPerInch = store->get_fPulsePerInchZ();
        length = store->get_ZMoveLength();
        speed = store->get_nZMoveSpeed();
        break;
    }
    int pulses = 0;
    // The pulse count is checked before anything is sent to the board.
    if (!RealDo::movePulses(pulsesPerInch, length, &pulses)) {
        KDV_LOG_ERROR(g_loggerRealDo,
            "[HAL]Move of direction %d not sent: %g pulses per inch and length %g overflow", direction,
            pulsesPerInch, length);
        setTransParamResult(block, kRefused[axis]);
        return false;
    }
    if (!driver().MoveCmd(direction, pulses, speed)) {
        KDV_LOG_ERROR(
            g_loggerRealDo, "[HAL]Move refused: direction %d, %d pulses, speed %d", direction, pulses, speed);
        setTransParamResult(block, kRefused[axis]);
        return false;
    }
    // True makes slot_command keep the move pending until the board is idle.
    return true;
}

bool RealDoCommandTable::carriageLeft(RealDo &device, _stuTransParam *block)
{
    return move(device, block, AxisX, 1);
}

bool RealDoCommandTable::carriageRight(RealDo &device, _stuTransParam *block)
{
    return move(device, block, AxisX, 2);
}

bool RealDoCommandTable::beltBack(RealDo &device, _stuTransParam *block)
{
    return move(device, block, AxisY, 4);
}

bool RealDoCommandTable::beltForward(RealDo &device, _stuTransParam *block)
{
    return move(device, block, AxisY, 3);
}

bool RealDoCommandTable::carriageUp(RealDo &device, _stuTransParam *block)
{
    return move(device, block, AxisZ, 5);
}

bool RealDoCommandTable::carriageDown(RealDo &device, _stuTransParam *block)
{
    return move(device, block, AxisZ, 6);
}

bool RealDoCommandTable::idleSpray(RealDo &device, _stuTransParam *block)
{
    if (!device.m_pSettingStore) {
        setTransParamResult(block, kResultNoSettings);
        return false;
    }
    SPrinterSetting &setting = device.printerSetting();
    // The library's current image is read first, so only the spray-while-idle byte changes before
    // the image is sent back.
    driver().GetPrinterSetting_API(setting.data());
    setting.bytes[PrinterSettingBlocks::kSprayWhileIdleOffset]
        = device.m_pSettingStore->get_bSprayWhileIdle() ? 1 : 0;
    driver().SetPrinterSetting_API(setting.data());
    return false;
}

bool RealDoCommandTable::readTemperatures(RealDo &, _stuTransParam *block)
{
    auto buffer = std::make_unique<RealTimeHeadBuffer>();
    if (!readHeads(*buffer, kMaskReadTemperatures, block))
        return false;
    // Each head record gives one double at index i. A block shorter than the record count stops
    // with the array-too-small result.
    for (int i = 0; i < buffer->count(); ++i) {
        double *slot = answerSlot(block, i);
        if (!slot)
            return false;
        *slot = double(buffer->temperature(i));
    }
    return false;
}

bool RealDoCommandTable::writeTemperatures(RealDo &device, _stuTransParam *block)
{
    const PrinterSettingStore *store = device.m_pSettingStore;
    if (!store) {
        setTransParamResult(block, kResultNoSettings);
        return false;
    }
    auto buffer = std::make_unique<RealTimeHeadBuffer>();
    // The set points are read first, so the other fields go back unchanged.
    if (!readHeads(*buffer, kRealTimeSetPoint, block))
        return false;
    for (int i = 0; i < buffer->count(); ++i)
        buffer->setSetPoint(i, PrinterSettingBlocks::toFloat(store->get_cTemperatureSet(i)));
    writeHeads(*buffer, kRealTimeWriteSetPoint, block);
    return false;
}

bool RealDoCommandTable::readVoltages(RealDo &, _stuTransParam *block)
{
    auto buffer = std::make_unique<RealTimeHeadBuffer>();
    if (!readHeads(*buffer, kRealTimeBaseVoltage, block))
        return false;
    // Each record gives four base voltages, at index 4 * r + j; for example, record 2's third
    // voltage lands at index 10.
    for (int r = 0; r < buffer->count(); ++r) {
        for (int j = 0; j < 4; ++j) {
            double *slot = answerSlot(block, 4 * r + j);
            if (!slot)
                return false;
            *slot = double(buffer->baseVoltage(r, j));
        }
    }
    return false;
}

bool RealDoCommandTable::writeVoltages(RealDo &device, _stuTransParam *block)
{
    const PrinterSettingStore *store = device.m_pSettingStore;
    if (!store) {
        setTransParamResult(block, kResultNoSettings);
        return false;
    }
    auto buffer = std::make_unique<RealTimeHeadBuffer>();
    if (!readHeads(*buffer, kMaskVoltages, block))
        return false;
    // The first record says how many pieces every head has.
    const int pieces = std::clamp(buffer->pieces(0), 0, RealTimeHeadBuffer::kVoltageSlots);
    int k = 0;
    for (int r = 0; r < buffer->count(); ++r) {
        for (int j = 0; j < pieces; ++j, ++k) {
            buffer->setVoltage(r, j, PrinterSettingBlocks::toFloat(store->get_cVoltage(k)));
            buffer->setBaseVoltage(r, j, PrinterSettingBlocks::toFloat(store->get_cVoltageBase(k)));
        }
    }
    writeHeads(*buffer, kMaskVoltages, block);
    return false;
}

bool RealDoCommandTable::stopMotion(RealDo &, _stuTransParam *)
{
    // The stop is sent and answered at once; slot_command then drops any pending command.
    driver().SendJetCommand(kJetStopMotion, 0);
    return false;
}

bool RealDoCommandTable::measureHeight(RealDo &device, _stuTransParam *block)
{
    // The current settings must reach the library before the measurement command.
    if (!device.pushPrinterSetting()) {
        setTransParamResult(block, kResultNoSettings);
        return false;
    }
    driver().SendJetCommand(kJetMeasureHeight, 1);
    // The image is read back, so printerSetting holds what the library now has.
    driver().GetPrinterSetting_API(device.printerSetting().data());
    // True keeps the measurement pending.
    return true;
}
