/*
 * Packs values from PrinterSettingStore into fixed-size little-endian byte blocks for the driver,
 * and reads and writes fields of a real-time head buffer. fillPrinterSetting passes one
 * BlockWriter over the printer block through the section fillers in turn. Each filler writes only
 * its own constant offsets, and fillPrinterMode first clears the layer area. The narrowing helpers
 * fit store values to field widths: integers keep their low bits, doubles become floats with
 * overflow turned into infinity, and 16-bit fields take the truncated integer. RealTimeHeadBuffer
 * addresses records by a fixed stride; an out-of-range record or piece reads as zero and is not
 * written.
 */
#include "PrinterSettingBlocks.h"

#include "PrinterSettingStore.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace PrinterSettingBlocks {

std::uint8_t lowByte(int value)
{
    // The cast through uint32 keeps two's-complement bits, so -1 gives 0xFF and 300 (0x12C) gives
    // 0x2C.
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) & 0xFFu);
}

std::uint16_t low16(int value)
{
    // For example 70000 gives 4464, and -1 gives 0xFFFF.
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu);
}

float toFloat(double value)
{
    // A finite double beyond the float range would be undefined to convert;
    // the hardware's narrowing makes it infinite, and so do we.
    if (std::isfinite(value) && std::fabs(value) > double(std::numeric_limits<float>::max()))
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    // NaN and the infinities pass through unchanged; values within range become the nearest float.
    return static_cast<float>(value);
}

std::uint16_t truncatedU16(double value)
{
    // NaN has no integer value, so it is sent as 0.
    if (std::isnan(value))
        return 0;
    // Truncates toward zero: 2.9 becomes 2 and -2.9 becomes -2.
    const double whole = std::trunc(value);
    // Clamp into the 64-bit range first, where the conversion is defined;
    // any value that matters for a 16-bit field lies far inside it.
    constexpr double kLimit = 9.0e18;
    const auto integer = static_cast<long long>(std::clamp(whole, -kLimit, kLimit));
    // Keeps the low 16 bits of the two's-complement value, so -1.5 gives 0xFFFF and 65537.0 gives
    // 1.
    return static_cast<std::uint16_t>(static_cast<unsigned long long>(integer) & 0xFFFFu);
}

// Inputs 1..5 and every other value give six distinct pairs, so each selects its own bidirectional
// record in fillCalibration. For example, 4 gives {1, 1}.
DpiAndSpeed dpiAndSpeed(int currentDpiAndSpeed)
{
    switch (currentDpiAndSpeed) {
    case 1:
        return { 0, 1 };
    case 2:
        return { 0, 2 };
    case 3:
        return { 1, 0 };
    case 4:
        return { 1, 1 };
    case 5:
        return { 1, 2 };
    default:
        return { 0, 0 };
    }
}

} // namespace PrinterSettingBlocks

namespace {

using namespace PrinterSettingBlocks;

// Writes little-endian fields into a block; every offset is a constant of
// the layout, checked so that a mistake can never write past the block.
template <std::size_t Size> class BlockWriter
{
public:
    // Keeps a reference, so the block must outlive the writer.
    explicit BlockWriter(std::array<unsigned char, Size> &bytes)
        : m_bytes(bytes)
    {
    }

    // A negative int is stored as its two's-complement bits.
    void i32(int offset, int value) { put(offset, static_cast<std::uint32_t>(value)); }
    void u32(int offset, std::uint32_t value) { put(offset, value); }
    void u16(int offset, std::uint16_t value) { put(offset, value); }
    void u8(int offset, std::uint8_t value) { put(offset, value); }
    // Stores the float's bit pattern as a little-endian 32-bit word.
    void f32(int offset, float value)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        put(offset, bits);
    }
    // A range outside the block is skipped without an assertion, unlike put.
    void zero(int offset, int length)
    {
        if (inside(offset, length))
            std::memset(m_bytes.data() + offset, 0, std::size_t(length));
    }

private:
    static bool inside(int offset, int length)
    {
        // Written as offset <= Size - length so that offset + length cannot overflow. For a 4-byte
        // field, the last valid offset is Size - 4.
        return offset >= 0 && length >= 0 && offset <= int(Size) - length;
    }

    template <typename T> void put(int offset, T value)
    {
        // Debug builds stop at a bad offset; release builds, where Q_ASSERT does nothing, drop the
        // write instead of touching memory past the block.
        Q_ASSERT(inside(offset, int(sizeof(T))));
        if (inside(offset, int(sizeof(T))))
            qToLittleEndian(value, m_bytes.data() + offset);
    }

    std::array<unsigned char, Size> &m_bytes;
};

using PrinterWriter = BlockWriter<kDriverPrinterSettingSize>;

// The pass step table holds one 4-byte entry per pass at 16 + 4 * pass. Pass 108 ends at byte 451,
// which is where the vertical table begins at 452.
constexpr int kPassStepCount = 108;
constexpr int kVerticalCount = 64;
constexpr int kHorizonCount = 64;
constexpr int kBidirRecordOffset = 716;
// Each record holds 64 left bytes, 64 right bytes and a 4-byte revise value: 132 bytes in all.
constexpr int kBidirRecordSize = 132;

void fillCalibration(PrinterWriter &w, const PrinterSettingStore &s)
{
    // Offset 16 holds the step per head, and the pass entries follow it directly.
    w.i32(16, s.get_nStepPerHead());
    // Only the current pass's step is sent. A pass outside 1..108 has no
    // entry: writing it would land on the standard step or the vertical
    // table, so nothing is written.
    const int pass = s.get_nPass();
    if (pass >= 1 && pass <= kPassStepCount)
        w.i32(16 + 4 * pass, s.get_nPassStepArray(pass - 1));
    for (int i = 0; i < kVerticalCount; ++i)
        w.i32(452 + 4 * i, s.get_nVerticalArray(i));

    const DpiAndSpeed sel = dpiAndSpeed(s.get_CurrentDpiAndSpeed());
    // For example, dpi 1 and speed 2 select record 6 at 716 + 132 * 6 = 1508, which ends at byte
    // 1639.
    const int record = kBidirRecordOffset + kBidirRecordSize * (4 * sel.dpi + sel.speed);
    for (int i = 0; i < kHorizonCount; ++i) {
        // Each left and right value keeps only its low byte, so values outside 0..255 wrap.
        w.u8(record + i, lowByte(s.get_XLeftArray(i)));
        w.u8(record + 64 + i, lowByte(s.get_XRightArray(i)));
    }
    // The revise value sits after the two 64-byte tables, at 128 bytes into the record.
    w.i32(record + 128, s.get_BidirRevise(sel.dpi, sel.speed));
}

void fillCleaner(PrinterWriter &w, const PrinterSettingStore &s)
{
    w.i32(2844, s.get_nCleanerPassInterval());
    w.i32(2848, s.get_nSprayPassInterval());
    w.i32(2852, s.get_nCleanerTimes());
    w.i32(2856, s.get_nSprayFireInterval());
    w.u8(2868, s.get_bSprayWhileIdle());
    w.u8(2869, s.get_bSprayBeforePrint());
    // Pause times are cut to 16 bits, so 70000 is sent as 4464.
    w.u16(2870, low16(s.get_nPauseTimeAfterSpraying()));
    w.u16(2872, low16(s.get_nPauseTimeAfterCleaning()));
}

void fillMove(PrinterWriter &w, const PrinterSettingStore &s)
{
    // Speeds are sent as single bytes, so a speed of 256 becomes 0.
    w.u8(2876, lowByte(s.get_nXMoveSpeed()));
    w.u8(2877, lowByte(s.get_nYMoveSpeed()));
    w.u8(2878, lowByte(s.get_nZMoveSpeed()));
    w.u8(2879, lowByte(s.get_n4MoveSpeed()));
}

void fillFrequency(PrinterWriter &w, const PrinterSettingStore &s)
{
    w.i32(2880, s.get_nResolutionX());
    w.i32(2884, s.get_nResolutionY());
    w.u8(2888, lowByte(s.get_nBidirection()));
    w.u8(2889, lowByte(s.get_nPass()));
    w.i32(2892, s.get_nSpeed());
    w.i32(2896, s.get_bUsePrinterSetting());
    w.f32(2900, toFloat(s.get_fXOrigin()));
}

void fillBase(PrinterWriter &w, const PrinterSettingStore &s)
{
    w.f32(2904, toFloat(s.get_fLeftMargin()));
    w.f32(2908, toFloat(s.get_fPaperWidth()));
    w.f32(2912, toFloat(s.get_fTopMargin()));
    w.f32(2916, toFloat(s.get_fPaperHeight()));
    w.f32(2920, toFloat(s.get_fZSpace()));
    w.f32(2924, toFloat(s.get_fPaperThick()));
    w.f32(2928, toFloat(s.get_fYOrigin()));
    w.f32(2932, toFloat(s.get_fJobSpace()));
    w.f32(2936, toFloat(s.get_fStepTime()));
    w.i32(2940, s.get_nAccDistance());
    w.f32(2944, toFloat(s.get_fMeasureMargin()));
    w.u8(2948, lowByte(s.get_nAdvanceFeatherPercent()));
    w.u8(2949, lowByte(s.get_nFeatherType()));
    w.u8(2950, lowByte(s.get_nXResutionDiv()));
    w.u8(2951, s.get_bStepOnePixel());
    w.u8(2952, s.get_bFeatherMax());
    w.u8(2953, lowByte(s.get_nYPrintSpeed()));
    w.u8(2954, s.get_bMeasureBeforePrint());
    w.u8(2955, s.get_bAutoYCalibration());
    w.u8(2956, s.get_bYPrintContinue());
    w.u8(2957, s.get_bUseMediaSensor());
    w.u8(2958, s.get_bIgnorePrintWhiteX());
    w.u8(2959, s.get_bIgnorePrintWhiteY());
    w.u8(2960, lowByte(s.get_multipleWhiteInk()));
    w.f32(2964, toFloat(s.get_fYAddDistance()));
    w.i32(2968, s.get_nFeatherPercent());
    w.f32(2972, toFloat(s.get_fStripeOffset()));
    w.f32(2976, toFloat(s.get_fStripeWidth()));
    w.i32(2980, s.get_StripePosition());
    w.u8(2984, lowByte(s.get_NormalStripeType()));
    w.f32(2988, toFloat(s.get_fFeatherWavelength()));
    w.u16(2992, low16(s.get_nSpotColor1Mask()));
    w.u16(2994, low16(s.get_nSpotColor2Mask()));
    w.i32(2996, s.get_nLayerColorArray());
    // Bytes 3000..3007 and 3012..3015 are set to zero; bytes 3008..3011 keep whatever the block
    // held.
    w.zero(3000, 8);
    w.i32(3012, 0);
    w.u8(3016, s.get_bMirrorX());
    w.u8(3017, lowByte(s.get_nWhiteInkLayer()));
    w.u8(3018, s.get_SBaseSetting_bReversePrint());
    w.u8(3019, lowByte(s.get_multipleInk()));
}

void fillExtension(PrinterWriter &w, const PrinterSettingStore &s)
{
    w.f32(3084, toFloat(s.get_FlatSpaceY()));
    w.u8(3090, lowByte(s.get_LineWidth()));
    w.u8(3091, s.get_bYBackOrigin());
    w.u16(3092, low16(s.get_ManualSprayFrequency()));
    w.u16(3094, low16(s.get_ManualSprayTime()));
    w.u8(3206, s.get_idleFlashUseStrongParams());
    w.u8(3251, s.get_ExquisiteFeather());
    w.u8(3257, s.get_bJointFeather());
    w.u8(3258, s.get_ConstantStep());
    w.u8(3273, s.get_OnePassSkipWhite());
    // Any nonzero calibration number is sent as 1, unlike the neighbouring flags.
    w.u8(3276, s.get_nCalibrationNum() ? 1 : 0);
    w.u8(3277, s.get_nCalibrationNoStep());
}

void fillUV(PrinterWriter &w, const PrinterSettingStore &s)
{
    w.f32(3928, toFloat(s.get_fLeftDisFromNozzel()));
    w.f32(3932, toFloat(s.get_fRightDisFromNozzel()));
    w.f32(3936, toFloat(s.get_fShutterOpenDistance()));
    w.i32(3940, s.get_iLeftRightMask());
}

void fillZ(PrinterWriter &w, const PrinterSettingStore &s)
{
    w.f32(3956, toFloat(s.get_fSensorPosZ()));
    w.f32(3960, toFloat(s.get_fHeadToPaper()));
    w.f32(3964, toFloat(s.get_fMesureHeight()));
    w.f32(3968, toFloat(s.get_fMesureXCoor()));
    w.f32(3972, toFloat(s.get_fMesureMaxLen()));
    // The speed is truncated to a whole number before narrowing, so 12.7 is sent as 12.
    w.u16(3976, truncatedU16(s.get_fMeasureSpeedZ()));
    w.f32(3984, toFloat(s.get_fMesureCoor()));
}

// Offsets are relative to the start of the record. The gaps between fields (byte 3, 16..43,
// 47..55) are not written here.
void fillLayer(PrinterWriter &w, int offset, const LayerSettingRecord &r)
{
    w.u8(offset + 0, r.curYinterleaveNum);
    w.u8(offset + 1, r.YContinueHead);
    w.u8(offset + 2, r.curLayerType);
    w.f32(offset + 4, r.layerYOffset);
    w.u16(offset + 8, r.subLayerNum);
    w.u32(offset + 12, r.printColor);
    w.u16(offset + 44, r.nlayersource);
    w.u8(offset + 46, r.ndataSource);
    w.u8(offset + 56, r.columnNum);
    w.u8(offset + 57, r.EnableColumn);
    w.u16(offset + 58, r.nEnableLine);
}

void fillPrinterMode(PrinterWriter &w, const PrinterSettingStore &s)
{
    // Clearing first means nothing from an earlier fill of the same block survives in the layer
    // area.
    w.zero(kLayerAreaOffset, kLayerAreaSize);
    const int layers = s.get_layerNum();
    // The count byte keeps the full count, so six layers send 6 here but only four records.
    w.u8(3988, lowByte(layers));
    w.u8(3989, lowByte(s.get_baseLayerIndex()));
    // The block has room for four layer records; more do not fit the driver.
    const int records = std::clamp(layers, 0, kMaxLayerRecords);
    for (int i = 0; i < records; ++i)
        fillLayer(w, kLayerRecordOffset + kLayerRecordSize * i, s.get_LayerSetting(i));
    w.i32(4232, s.get_nEnablelayer());
}

} // namespace

namespace PrinterSettingBlocks {

void fillPrinterSetting(SPrinterSetting &block, const PrinterSettingStore &store)
{
    // The block is not cleared first, so bytes that no filler writes keep whatever the caller's
    // block held.
    PrinterWriter w(block.bytes);
    fillCalibration(w, store);
    fillCleaner(w, store);
    fillMove(w, store);
    fillFrequency(w, store);
    fillBase(w, store);
    fillExtension(w, store);
    fillUV(w, store);
    fillZ(w, store);
    fillPrinterMode(w, store);
}

SJobSetting makeJobSetting(const PrinterSettingStore &store)
{
    SJobSetting job;
    // Only byte 1 of the job block is written, holding the low byte of Yorg.
    BlockWriter<kDriverJobSettingSize>(job.bytes).u8(1, lowByte(store.get_Yorg()));
    return job;
}

SSeviceSetting makeServiceSetting(int colorMask, int passMask, int calibrationHeadIndex)
{
    SSeviceSetting service;
    BlockWriter<kDriverServiceSettingSize> w(service.bytes);
    // Three consecutive 32-bit fields at offsets 0, 4 and 8.
    w.i32(0, colorMask);
    w.i32(4, passMask);
    w.i32(8, calibrationHeadIndex);
    return service;
}

SSeviceSetting makeServiceSetting(const PrinterSettingStore &store)
{
    return makeServiceSetting(
        store.get_unColorMask(), store.get_unPassMask(), store.get_nCalibrationHeadIndex());
}

} // namespace PrinterSettingBlocks

// ---- real-time head buffer ------------------------------------------------------

void RealTimeHeadBuffer::clear()
{
    // Zeroes every record and resets the count, so later reads of any record return 0.
    m_bytes.fill(0);
    m_count = 0;
}

const unsigned char *RealTimeHeadBuffer::field(int record, int offset) const
{
    // Only the record is checked here. The accessors below pass layout constants, and check piece
    // indices with validPiece before adding them.
    if (record < 0 || record >= kRecordCount)
        return nullptr;
    return m_bytes.data() + record * kRecordSize + offset;
}

unsigned char *RealTimeHeadBuffer::field(int record, int offset)
{
    // Reuses the const overload so both share one range check. The const_cast only removes the
    // const that this overload added itself.
    return const_cast<unsigned char *>(static_cast<const RealTimeHeadBuffer *>(this)->field(record, offset));
}

namespace {

float floatAt(const unsigned char *p)
{
    // A null pointer from an out-of-range record reads as 0.0f.
    if (!p)
        return 0.0f;
    const std::uint32_t bits = qFromLittleEndian<std::uint32_t>(p);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void putFloat(unsigned char *p, float value)
{
    // Writes to an out-of-range record are dropped.
    if (!p)
        return;
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, p);
}

bool validPiece(int piece)
{
    return piece >= 0 && piece < RealTimeHeadBuffer::kVoltageSlots;
}

} // namespace

int RealTimeHeadBuffer::pieces(int record) const
{
    const unsigned char *p = field(record, kPiecesOffset);
    // An out-of-range record reports 0 pieces.
    return p ? qFromLittleEndian<qint32>(p) : 0;
}

float RealTimeHeadBuffer::setPoint(int record) const
{
    return floatAt(field(record, kSetPointOffset));
}

void RealTimeHeadBuffer::setSetPoint(int record, float value)
{
    putFloat(field(record, kSetPointOffset), value);
}

float RealTimeHeadBuffer::temperature(int record) const
{
    return floatAt(field(record, kTemperatureOffset));
}

float RealTimeHeadBuffer::voltage(int record, int piece) const
{
    // Voltage slots are 4 bytes apart; an invalid piece reads as 0.0f.
    return validPiece(piece) ? floatAt(field(record, kVoltageOffset + 4 * piece)) : 0.0f;
}

void RealTimeHeadBuffer::setVoltage(int record, int piece, float value)
{
    if (validPiece(piece))
        putFloat(field(record, kVoltageOffset + 4 * piece), value);
}

float RealTimeHeadBuffer::baseVoltage(int record, int piece) const
{
    return validPiece(piece) ? floatAt(field(record, kBaseVoltageOffset + 4 * piece)) : 0.0f;
}

void RealTimeHeadBuffer::setBaseVoltage(int record, int piece, float value)
{
    if (validPiece(piece))
        putFloat(field(record, kBaseVoltageOffset + 4 * piece), value);
}

QString RealTimeHeadBuffer::name(int record) const
{
    const unsigned char *p = field(record, kNameOffset);
    if (!p)
        return QString();
    const auto *text = reinterpret_cast<const char *>(p);
    // Stops at the first NUL or after kNameSize bytes, so a name that fills its field without a
    // terminator is not read past it. Latin-1 turns each byte into one character.
    return QString::fromLatin1(text, int(qstrnlen(text, kNameSize)));
}
