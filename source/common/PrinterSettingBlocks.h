#pragma once

#include "DriverApi.h"

#include <QString>

#include <array>
#include <cstdint>

class PrinterSettingStore;

// The fixed-layout blocks the program hands to the printer-driver library.
// They are wire formats shared with the library: little-endian, exact sizes
// and offsets, so they are kept as byte images and written field by field
// rather than as compiler-laid-out structs.

// The printer-setting block. It lives as long as the device layer and is
// refilled before every push; a fill writes only the fields it owns and keeps
// every other byte (which GetPrinterSetting_API may have set).
struct SPrinterSetting
{
    std::array<unsigned char, kDriverPrinterSettingSize> bytes {};

    unsigned char *data() { return bytes.data(); }
    const unsigned char *data() const { return bytes.data(); }
};

// The job block, made fresh for each push.
struct SJobSetting
{
    std::array<unsigned char, kDriverJobSettingSize> bytes {};

    unsigned char *data() { return bytes.data(); }
    const unsigned char *data() const { return bytes.data(); }
};

// The service block: colour mask, pass mask and calibration head index.
struct SSeviceSetting
{
    std::array<unsigned char, kDriverServiceSettingSize> bytes {};

    unsigned char *data() { return bytes.data(); }
    const unsigned char *data() const { return bytes.data(); }
};

namespace PrinterSettingBlocks {

// Offsets the device layer touches outside a full fill.
constexpr int kSprayWhileIdleOffset = 2868;
constexpr int kLayerAreaOffset = 3988;
constexpr int kLayerAreaSize = 248;
constexpr int kLayerRecordOffset = 3992;
constexpr int kLayerRecordSize = 60;
constexpr int kMaxLayerRecords = 4;

// (dpi index, speed index) of a CurrentDpiAndSpeed value; any value outside
// 1..5 selects (0, 0).
struct DpiAndSpeed
{
    int dpi = 0;
    int speed = 0;
};
DpiAndSpeed dpiAndSpeed(int currentDpiAndSpeed);

// Fills the printer-setting block from the store, sub-block by sub-block in
// the driver's order. Integers narrowed into byte or 16-bit fields keep their
// low bits; doubles narrowed into floats follow IEEE rounding (beyond the
// float range they become infinite); a double sent as an integer is truncated
// toward zero and then keeps its low bits.
void fillPrinterSetting(SPrinterSetting &block, const PrinterSettingStore &store);

SJobSetting makeJobSetting(const PrinterSettingStore &store);

SSeviceSetting makeServiceSetting(int colorMask, int passMask, int calibrationHeadIndex);
SSeviceSetting makeServiceSetting(const PrinterSettingStore &store);

// Narrowing helpers, exposed for the pages that build single fields.
std::uint8_t lowByte(int value);
std::uint16_t low16(int value);
float toFloat(double value);
std::uint16_t truncatedU16(double value);

} // namespace PrinterSettingBlocks

// The real-time head buffer of GetRealTimeInfo2 / SetRealTimeInfo2: sixteen
// 364-byte records, one per head, and the record count the library reports.
// Accessors ignore record and piece indexes outside the buffer.
class RealTimeHeadBuffer
{
public:
    static constexpr int kRecordSize = kDriverRealTimeRecordSize;
    static constexpr int kRecordCount = kDriverRealTimeRecordCount;
    static constexpr int kPiecesOffset = 12;
    static constexpr int kSetPointOffset = 60;
    static constexpr int kTemperatureOffset = 92;
    static constexpr int kVoltageOffset = 156;
    static constexpr int kBaseVoltageOffset = 220;
    static constexpr int kVoltageSlots = 16;
    static constexpr int kNameOffset = 348;
    static constexpr int kNameSize = 16;

    unsigned char *data() { return m_bytes.data(); }
    const unsigned char *data() const { return m_bytes.data(); }
    // Where the library writes how many records it filled.
    int *countPointer() { return &m_count; }
    int count() const { return m_count; }
    void clear();

    int pieces(int record) const;
    float setPoint(int record) const;
    void setSetPoint(int record, float value);
    float temperature(int record) const;
    float voltage(int record, int piece) const;
    void setVoltage(int record, int piece, float value);
    float baseVoltage(int record, int piece) const;
    void setBaseVoltage(int record, int piece, float value);
    // The head's name: ASCII up to the first NUL, at most 16 bytes.
    QString name(int record) const;

private:
    const unsigned char *field(int record, int offset) const;
    unsigned char *field(int record, int offset);

    std::array<unsigned char, kDriverRealTimeBufferSize> m_bytes {};
    int m_count = 0;
};
