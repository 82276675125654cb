/*
 * Simulates the printer board behind the driver API. A single VirtualPrinter, created on first
 * use, keeps the board memory, the open print, head heating and busy deadlines under m_mutex.
 * Calls write their arguments and answers to the call log. Durations become waits or deadlines on
 * the steady clock, divided by the configured speed. powerOn() rereads configuration and model
 * settings and resets memory, both at construction and at each callback registration. sendNow() is
 * called only after m_mutex is released, so a callback may call back into the printer.
 */
#include "VirtualPrinter.h"

#include "TextUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace {

// How fast the simulated board works at speed factor 1. KDVEXLOR_SIM's
// "speed" divides every duration.
constexpr double kBytesPerMillisecond = 4096.0; // about 4 MB/s of raster data
constexpr double kMoveBaseMilliseconds = 150.0; // acceleration and settling of any move
constexpr double kPulsesPerMillisecondPerSpeed = 2.0; // speed value 1 = 2000 pulses per second
// This is how long a measuring command (SendJetCommand 35, 1) keeps the board busy.
constexpr double kMeasureMilliseconds = 3000.0;
// The calibration's ten progress notices split this time evenly, 500 ms apart at speed 1.
constexpr double kCalibrationMilliseconds = 5000.0;
// After one time constant a head has covered about 63% of the way to its set point; after three,
// about 95%.
constexpr double kHeatingTimeConstantMilliseconds = 30000.0;
constexpr double kAmbientTemperature = 25.0;
constexpr int kHeadWidthTenMillimetres = 7; // a KM1024 head prints 72 mm wide
// The raster header is this many bytes, read by expectedFileSize(); the rows of the file follow
// it.
constexpr int kHeaderSize = 84;
// This tag marks the calibration's progress notices, so abort or a new calibration cancels them
// without touching reconnection notices, which use tag 0.
constexpr int kCalibrationTag = 1;
// Each handle is this base plus a counter that rises with every open and resets at power-on, so no
// two prints share a handle within one power-on.
constexpr long long kHandleBase = 0x4B44560000000000LL;

// Calibration codes the board knows (one per calibration image).
constexpr int kCalibrationCodes[] = { 1, 2, 3, 4, 5, 6, 9, 13, 15, 16, 18, 22 };

// Record layout of the real-time head buffer.
constexpr int kRecordPieces = 12;
constexpr int kRecordSetPoint = 60;
constexpr int kRecordTemperature = 92;
// These are byte offsets within each record of kDriverRealTimeRecordSize bytes. Each float array
// holds 16 little-endian floats: voltages run from 156 up to 220, where base voltages start.
constexpr int kRecordVoltage = 156;
constexpr int kRecordBaseVoltage = 220;
constexpr int kRecordName = 348;
constexpr int kRecordNameSize = 16;
constexpr int kRecordFloatSlots = 16;

// Assembles the value little-endian whatever the host byte order, matching writeU32.
std::uint32_t readU32(const unsigned char *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16
        | std::uint32_t(p[3]) << 24;
}

// memcpy reinterprets the unsigned bits as a signed value without a narrowing conversion.
std::int32_t readI32(const unsigned char *p)
{
    std::int32_t v;
    const std::uint32_t u = readU32(p);
    std::memcpy(&v, &u, sizeof v);
    return v;
}

void writeU32(unsigned char *p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Reinterprets four little-endian bytes as a float, the inverse of writeF32.
float readF32(const unsigned char *p)
{
    float f;
    const std::uint32_t u = readU32(p);
    std::memcpy(&f, &u, sizeof f);
    return f;
}

void writeF32(unsigned char *p, float f)
{
    std::uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    writeU32(p, u);
}

// Does printf-style formatting in the C locale. Text longer than formatClassic's 512-byte buffer
// is cut short.
std::string format(const char *pattern, ...)
{
    va_list args;
    va_start(args, pattern);
    std::string text = TextUtil::formatClassic(pattern, args);
    va_end(args);
    return text;
}

// Gives dladdr() an address inside this library to look up.
void libraryAnchor() { }

// A non-empty KDVEXLOR_APPDIR takes precedence. Otherwise, outside Windows, the directory of the
// file this code was loaded from is used, and failing both, the current directory.
std::string applicationDirectory()
{
    if (const char *fromEnv = std::getenv("KDVEXLOR_APPDIR"); fromEnv && *fromEnv)
        return fromEnv;
#ifndef _WIN32
    // The library sits in the application directory beside the executable.
    Dl_info info {};
    if (dladdr(reinterpret_cast<void *>(&libraryAnchor), &info) && info.dli_fname)
        return std::filesystem::path(info.dli_fname).parent_path().string();
#endif
    return ".";
}

// Size of the raster file a header describes (header included), or -1 when
// the header cannot describe a printable file.
long long expectedFileSize(const unsigned char *header)
{
    // The header holds little-endian 32-bit ints at offsets 8, 12, 16 and 20, read as width,
    // height, planes and bits per pixel.
    const long long width = readI32(header + 8);
    const long long height = readI32(header + 12);
    const long long planes = readI32(header + 16);
    const long long bits = readI32(header + 20);
    if (width <= 0 || height <= 0 || planes <= 0 || (bits != 1 && bits != 2))
        return -1;
    // Rows round up to whole bytes: width 1001 at 2 bits needs (2002 + 7) >> 3 = 251 bytes.
    const long long rowBytes = (width * bits + 7) >> 3;
    long long lines = 0;
    long long body = 0;
    long long total = 0;
    // Both products and the sum are overflow-checked, so huge fields give -1 rather than a wrapped
    // size. For example, width 1000, height 500, 4 planes at 1 bit gives 125 × 2000 + 84 = 250084.
    if (__builtin_mul_overflow(height, planes, &lines) || __builtin_mul_overflow(lines, rowBytes, &body)
        || __builtin_add_overflow(body, static_cast<long long>(kHeaderSize), &total))
        return -1;
    return total;
}

} // namespace

// The object is created on the first call, and C++ makes that static initialisation thread-safe.
VirtualPrinter &VirtualPrinter::instance()
{
    // Never destroyed: the program may call the library (to unregister its
    // callback) while static objects are being torn down at exit.
    static VirtualPrinter *printer = new VirtualPrinter;
    return *printer;
}

VirtualPrinter::VirtualPrinter()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // powerOn() expects m_mutex to be held, as it also is in setNotifyCallback().
    powerOn();
}

VirtualPrinter::Clock::duration VirtualPrinter::scaled(double milliseconds) const
{
    // Scales a duration by the speed factor: at speed 4, 5000 ms becomes 1250 ms.
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::milli>(milliseconds / m_config.speed));
}

void VirtualPrinter::powerOn()
{
    // The banner goes to standard error once per process, however often power-on runs.
    static bool announced = false;
    if (!announced) {
        std::fprintf(stderr, "KDVexlor virtual printer: simulated printer board, no hardware attached\n");
        announced = true;
    }
    // The configuration is read again at every power-on, so a changed KDVEXLOR_SIM takes effect at
    // the next callback registration.
    m_config = SimulatorConfig::fromEnvironment();
    std::vector<std::string> unusable;
    for (const std::string &problem : m_config.problems)
        unusable.push_back("KDVEXLOR_SIM: " + problem + " ignored");
    if (!m_log.open(m_config.callLogPath))
        unusable.push_back("log=" + m_config.callLogPath + ": cannot write the call log there");
    // The capture file is reopened with "wb", which truncates it, so each power-on starts a new
    // capture.
    if (m_capture)
        std::fclose(m_capture);
    m_capture = m_config.capturePath.empty() ? nullptr : std::fopen(m_config.capturePath.c_str(), "wb");
    if (!m_config.capturePath.empty() && !m_capture)
        unusable.push_back("capture=" + m_config.capturePath + ": cannot write the capture file there");

    // The model is reset to defaults first, so values from an earlier model file do not carry into
    // this one.
    m_model = ModelSettings();
    const std::string modelPath = m_config.modelIniPath.empty()
        ? ModelSettings::findInstalled(applicationDirectory())
        : m_config.modelIniPath;
    // A file that was found by the search but cannot be read is only logged; one named by
    // model_ini is also reported as unusable.
    const bool modelRead = !modelPath.empty() && m_model.load(modelPath);
    if (!m_config.modelIniPath.empty() && !modelRead)
        unusable.push_back(
            "model_ini=" + modelPath + ": cannot read the settings file, built-in defaults used");

    const char *simText = std::getenv("KDVEXLOR_SIM");
    m_log.write(format("power on: KDVexlor virtual printer (simulated board, no hardware); KDVEXLOR_SIM='%s'",
        simText ? simText : ""));
    m_log.write("model settings: " + (modelRead ? modelPath : std::string("built-in defaults")));
    if (!modelPath.empty() && !modelRead)
        m_log.write("cannot read the model settings file " + modelPath);
    for (const std::string &line : unusable)
        m_log.write(line);
    reportOnStandardError(simText ? simText : "", unusable);

    // Memory is reset after the model loads because set points, voltages and board data come from
    // it.
    writeMemoryOnPowerOn();
    // This wakes senders waiting in send(): their job was replaced, so they return refused.
    m_changed.notify_all();
}

// The configuration is read again at every registration for notifications;
// the operator needs each unusable value named once, not at every power-on.
void VirtualPrinter::reportOnStandardError(
    const std::string &configuration, const std::vector<std::string> &lines)
{
    static std::string reported;
    static bool anyReported = false;
    // The comparison is on the configuration text: the same KDVEXLOR_SIM prints nothing, and a
    // different one prints its lines again.
    if (anyReported && configuration == reported)
        return;
    anyReported = true;
    reported = configuration;
    for (const std::string &line : lines)
        std::fprintf(stderr, "KDVexlor virtual printer: %s\n", line.c_str());
}

void VirtualPrinter::writeMemoryOnPowerOn()
{
    const Clock::time_point now = Clock::now();
    // Power-on also reconnects a board that dropped off and forgets any pending reconnection.
    m_connected = true;
    m_reconnectAt.reset();
    m_bytesSinceConnected = 0;
    m_lastHandle = 0;
    m_job = PrintJob();
    m_moveBusyUntil = now;
    m_calibrationBusyUntil = now;
    m_lastError = 0;
    m_language = 0;
    m_uvStatus = 0;
    // A head with no set point in the model aims for ambient temperature. Every head starts at 25
    // degrees and warms from now.
    for (std::size_t i = 0; i < m_heads.size(); ++i) {
        m_heads[i].setPoint
            = i < m_model.temperatureSet.size() ? m_model.temperatureSet[i] : kAmbientTemperature;
        m_heads[i].startTemperature = kAmbientTemperature;
        m_heads[i].since = now;
    }
    m_voltage = m_model.voltage;
    m_voltageBase = m_model.voltageBase;
    m_printerSetting.fill(0);
    m_jobSetting.fill(0);
    m_serviceSetting.fill(0);
    m_boardData.fill(0);
    // Board data offsets 8 and 16 hold the double-Y values as floats and byte 28 holds
    // correctOffset; every other byte starts at zero.
    writeF32(&m_boardData[8], static_cast<float>(m_model.maxOffsetPos));
    writeF32(&m_boardData[16], static_cast<float>(m_model.doubleYRatio));
    m_boardData[28] = static_cast<unsigned char>(m_model.correctOffset);
}

// ---- printing ----------------------------------------------------------------

int VirtualPrinter::isOpen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Reports whether a print is open, not whether the board is connected.
    const int result = m_job.open ? 1 : 0;
    m_log.write(format("Printer_IsOpen() -> %d", result));
    return result;
}

kdv_handle_t VirtualPrinter::open()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The conditions are tested in this order, so a disconnected board is reported even when
    // open_fail is also set. boardConnected() may itself bring the board back if its reconnection
    // time has passed.
    const char *refusal = !boardConnected() ? "board disconnected"
        : m_config.openFails                ? "open_fail switch"
        : m_job.open                        ? "a print is already open"
                                            : nullptr;
    if (refusal) {
        m_log.write(format("Printer_Open() -> 0 (%s)", refusal));
        return 0;
    }
    m_job = PrintJob();
    m_job.open = true;
    m_job.handle = kHandleBase + ++m_lastHandle;
    const kdv_handle_t handle = m_job.handle;
    // These are copied under the lock so the notification sent after unlocking uses the values
    // this open saw.
    const bool reportError = m_config.hasErrorCode;
    const long long errorCode = m_config.errorCode;
    if (reportError)
        m_lastError = static_cast<int>(errorCode);
    m_log.write(format("Printer_Open() -> %lld", handle));
    lock.unlock();
    // The error notification runs on the caller's thread before Printer_Open returns the handle.
    if (reportError)
        m_notifications.sendNow(kDriverNotifyError, errorCode);
    return handle;
}

void VirtualPrinter::acceptHeaderBytes(const unsigned char *data, int length)
{
    // Only the first kHeaderSize bytes of a job are kept. This runs before received advances, so
    // received counts the bytes already stored.
    if (m_job.received >= kHeaderSize || length <= 0)
        return;
    // For example, with 80 bytes received and a 100-byte send, 4 bytes are taken and the header is
    // complete.
    const int take = static_cast<int>(std::min<long long>(length, kHeaderSize - m_job.received));
    std::memcpy(m_job.header.data() + m_job.received, data, static_cast<std::size_t>(take));
    // The header is checked once, when it completes; from then on its expected size drives the
    // percentages.
    if (m_job.received + take == kHeaderSize) {
        m_job.expected = expectedFileSize(m_job.header.data());
        m_job.headerRejected = m_job.expected < 0;
    }
}

int VirtualPrinter::percentOfJob() const
{
    if (m_job.expected <= 0)
        return -1;
    // The percent is capped at 100 because a job may send more than its header describes, and is
    // -1 while no positive size is known. For example, 125042 of 250084 bytes gives 50.
    return static_cast<int>(std::min<long long>(100, m_job.received * 100 / m_job.expected));
}

// Returns the bytes the board accepted, 0 on refusal; this may be fewer than length under
// short_send or disconnect_after. The call can block while the print is paused and for the scaled
// transfer time.
int VirtualPrinter::send(kdv_handle_t handle, const unsigned char *data, int length)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto refuse = [&](const char *why) {
        m_log.write(format("Printer_Send(%lld, %d) -> 0 (%s)", handle, length, why));
        return 0;
    };
    // Argument checks come before state checks, and every refusal accepts 0 bytes.
    if (!data)
        return refuse("null data");
    if (length < 0 || length > kDriverMaxSendLength)
        return refuse("length out of range");
    if (!boardConnected())
        return refuse("board disconnected");
    // Handle 0 addresses the print already open, as the device layer sends it
    // when it found the printer open.
    if (!m_job.open || (handle != 0 && handle != m_job.handle))
        return refuse("no open print for this handle");
    // Once the header is rejected, every later send of this job is refused until it is closed or
    // aborted.
    if (m_job.headerRejected)
        return refuse("header rejected");

    const kdv_handle_t job = m_job.handle;
    // The job counts as ended when it is closed, aborted, disconnected or replaced by power-on.
    // Comparing handles also catches a new print opened meanwhile.
    const auto ended = [&] { return !m_job.open || m_job.handle != job; };
    // A paused print holds the sender until it is resumed, aborted or closed.
    m_changed.wait(lock, [&] { return ended() || !m_job.paused; });
    if (ended())
        return refuse("print ended while waiting");
    // Transfer time is owed up and slept once it reaches a millisecond: at
    // high speed factors each send owes nanoseconds, and sleeping those one
    // by one would cost the timer slack every time.
    m_job.transferOwed += scaled(length / kBytesPerMillisecond);
    if (m_job.transferOwed >= std::chrono::milliseconds(1)) {
        const Clock::time_point until = Clock::now() + m_job.transferOwed;
        m_job.transferOwed = Clock::duration::zero();
        // The lock is released while waiting, so a pause, abort or close from another thread can
        // end the wait early.
        m_changed.wait_until(lock, until, ended);
        if (ended())
            return refuse("print ended during transfer");
    }

    // short_send caps the bytes of this job, and disconnect_after caps the bytes since the board
    // connected. For example, short_send=100 with 90 already received lets 10 bytes of a 50-byte
    // send through.
    long long accepted = length;
    if (m_config.shortSendAfter >= 0)
        accepted = std::min(accepted, std::max(0LL, m_config.shortSendAfter - m_job.received));
    bool disconnect = false;
    if (m_config.disconnectAfter >= 0) {
        const long long room = std::max(0LL, m_config.disconnectAfter - m_bytesSinceConnected);
        // A send that exactly reaches the limit still disconnects. With a limit of 1000, 900 bytes
        // sent since connecting and a 100-byte send, all 100 are accepted and the board drops off.
        if (room <= accepted) {
            accepted = room;
            disconnect = true;
        }
    }

    // A rejected header refuses this send without counting its bytes as received or captured.
    acceptHeaderBytes(data, static_cast<int>(accepted));
    if (m_job.headerRejected)
        return refuse("header does not describe a printable raster");
    m_job.received += accepted;
    m_bytesSinceConnected += accepted;
    // The capture is flushed on every send so it already holds each accepted byte when send()
    // returns.
    if (m_capture && accepted > 0) {
        std::fwrite(data, 1, static_cast<std::size_t>(accepted), m_capture);
        std::fflush(m_capture);
    }

    const int percent = percentOfJob();
    // A percent notification goes out only when the whole-number percent rises.
    const bool progress = percent > m_job.lastPercent;
    if (progress)
        m_job.lastPercent = percent;
    if (disconnect) {
        m_connected = false;
        // Disconnecting drops the open print too, so a sender waiting on another thread wakes and
        // finds its job ended.
        m_job = PrintJob();
        // With reconnect_after unset (-1), the board stays off until the next power-on.
        if (m_config.reconnectAfter >= 0)
            m_reconnectAt = Clock::now() + scaled(double(m_config.reconnectAfter));
        m_changed.notify_all();
    }
    // The deadline is copied under the lock for the schedule() call below.
    const std::optional<Clock::time_point> reconnectAt = disconnect ? m_reconnectAt : std::nullopt;
    m_log.write(format("Printer_Send(%lld, %d) -> %lld%s", handle, length, accepted,
        disconnect              ? " (board disconnected)"
            : accepted < length ? " (short)"
                                : ""));
    lock.unlock();

    // Notifications go out in this order: progress, then disconnection, then the scheduled
    // reconnection.
    if (progress)
        m_notifications.sendNow(kDriverNotifyPercent, percent);
    if (disconnect)
        m_notifications.sendNow(kDriverNotifyConnection, 0);
    // The reconnection notice is due at the same instant that boardConnected() brings the board
    // back.
    if (reconnectAt)
        m_notifications.schedule(*reconnectAt, kDriverNotifyConnection, 1);
    // The accepted count fits in int because it never exceeds length.
    return static_cast<int>(accepted);
}

void VirtualPrinter::close(kdv_handle_t handle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Handle 0 closes whichever print is open, as in send().
    if (!m_job.open || (handle != 0 && handle != m_job.handle)) {
        m_log.write(format("Printer_Close(%lld) ignored (no open print for this handle)", handle));
        return;
    }
    m_log.write(
        format("Printer_Close(%lld) after %lld of %lld bytes", handle, m_job.received, m_job.expected));
    m_job = PrintJob();
    // Waking waiters makes a paused or transferring send return refused.
    m_changed.notify_all();
}

void VirtualPrinter::abort()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool printing = m_job.open;
    // The state is read before the reset below so the log can say what was interrupted.
    const bool calibrating = Clock::now() < m_calibrationBusyUntil;
    m_job = PrintJob();
    m_calibrationBusyUntil = Clock::now();
    // Only the calibration's progress notices are dropped; a pending reconnection notice stays
    // queued.
    m_notifications.cancel(kCalibrationTag);
    m_changed.notify_all();
    m_log.write(format(
        "Printer_Abort()%s%s", printing ? " print ended" : "", calibrating ? " calibration ended" : ""));
}

void VirtualPrinter::pauseOrResume()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_job.open) {
        m_log.write("Printer_PauseOrResume() ignored (no open print)");
        return;
    }
    // This is a toggle: a second call resumes. notify_all() wakes senders held by the pause.
    m_job.paused = !m_job.paused;
    m_changed.notify_all();
    m_log.write(format("Printer_PauseOrResume() -> %s", m_job.paused ? "paused" : "resumed"));
}

// ---- settings blocks ------------------------------------------------------------

void VirtualPrinter::setLanguage(int language)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_language = language;
    m_log.write(format("SetLanguage(%d)", language));
}

void VirtualPrinter::setPrinterSetting(const unsigned char *block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!block) {
        m_log.write("SetPrinterSetting_API(null) ignored");
        return;
    }
    // Copies m_printerSetting.size() bytes, so the caller's block must be at least that large.
    std::memcpy(m_printerSetting.data(), block, m_printerSetting.size());
    m_log.write("SetPrinterSetting_API(block)");
}

void VirtualPrinter::getPrinterSetting(unsigned char *block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!block) {
        m_log.write("GetPrinterSetting_API(null) ignored");
        return;
    }
    std::memcpy(block, m_printerSetting.data(), m_printerSetting.size());
    m_log.write("GetPrinterSetting_API(block)");
}

void VirtualPrinter::setJobSetting(const unsigned char *block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!block) {
        m_log.write("SetSJobSetting(null) ignored");
        return;
    }
    std::memcpy(m_jobSetting.data(), block, m_jobSetting.size());
    // The whole block is kept, but only byte 1 appears in the log.
    m_log.write(format("SetSJobSetting(Yorg byte %u)", unsigned(m_jobSetting[1])));
}

int VirtualPrinter::setServiceSetting(const unsigned char *block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!block) {
        m_log.write("SetSeviceSetting(null) -> 0");
        return 0;
    }
    // Null is checked first, so a null block is refused even without service_fail.
    if (m_config.serviceSettingFails) {
        m_log.write("SetSeviceSetting(block) -> 0 (service_fail switch)");
        return 0;
    }
    std::memcpy(m_serviceSetting.data(), block, m_serviceSetting.size());
    // The log shows the first three little-endian ints of the accepted block.
    m_log.write(
        format("SetSeviceSetting(%d, %d, %d) -> 1", readI32(block), readI32(block + 4), readI32(block + 8)));
    return 1;
}

// ---- motion and calibration --------------------------------------------------------

int VirtualPrinter::sendCalibrateCmd(int code, int mode, const unsigned char *block)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const bool known = std::find(std::begin(kCalibrationCodes), std::end(kCalibrationCodes), code)
        != std::end(kCalibrationCodes);
    // The checks run in this order; only mode 4 and the codes in kCalibrationCodes are accepted.
    const char *refusal = !block      ? "null block"
        : mode != 4                   ? "unknown mode"
        : !known                      ? "unknown calibration code"
        : !boardConnected()           ? "board disconnected"
        : m_config.calibrationRefused ? "calibration_refuse switch"
                                      : nullptr;
    if (refusal) {
        m_log.write(format("SendCalibrateCmd(%d, %d) -> 0 (%s)", code, mode, refusal));
        return 0;
    }
    // A calibration also replaces the stored printer settings with the block it carries.
    std::memcpy(m_printerSetting.data(), block, m_printerSetting.size());
    const Clock::time_point now = Clock::now();
    m_calibrationBusyUntil = now + scaled(kCalibrationMilliseconds);
    m_log.write(format("SendCalibrateCmd(%d, %d) -> 1", code, mode));
    lock.unlock();

    // Progress left from an earlier calibration is cancelled first. Then ten notices follow at
    // 10%, 20%, up to 100%; at speed 1 they come 500, 1000, up to 5000 ms after the command.
    m_notifications.cancel(kCalibrationTag);
    for (int step = 1; step <= 10; ++step)
        m_notifications.schedule(now + scaled(kCalibrationMilliseconds * step / 10), kDriverNotifyPercent,
            step * 10, kCalibrationTag);
    return 1;
}

bool VirtualPrinter::moveBusy(Clock::time_point now) const
{
    // The board stays busy until the latest deadline any move or measurement set.
    return now < m_moveBusyUntil;
}

bool VirtualPrinter::boardConnected()
{
    // The board reconnects lazily: only calls that consult boardConnected() notice the deadline
    // has passed. The caller must hold m_mutex.
    if (!m_connected && m_reconnectAt && Clock::now() >= *m_reconnectAt) {
        // Back on line as its notification says; the bytes before the board
        // drops off again count from here.
        m_connected = true;
        m_reconnectAt.reset();
        m_bytesSinceConnected = 0;
        m_log.write("board connected again");
    }
    return m_connected;
}

int VirtualPrinter::boardStatus()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Clock::time_point now = Clock::now();
    // busy_forever reports busy whatever the deadlines say.
    const bool busy = m_config.busyForever || moveBusy(now) || now < m_calibrationBusyUntil;
    const int status = busy ? kDriverBoardBusy : 0;
    m_log.write(format("GetBoardStatus() -> %d", status));
    return status;
}

int VirtualPrinter::boardError()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The last error is set only by open() when error_code is configured, and reset to 0 only at
    // power-on.
    m_log.write(format("GetBoardError() -> %d", m_lastError));
    return m_lastError;
}

int VirtualPrinter::moveCmd(int direction, int pulses, int speed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only directions 1 to 6 are accepted. A speed of at least 1 keeps the division below from
    // being by zero.
    const char *refusal = direction < 1 || direction > 6 ? "unknown direction"
        : pulses < 0                                     ? "negative pulses"
        : speed < 1                                      ? "speed below 1"
        : !boardConnected()                              ? "board disconnected"
        : m_config.moveRefused                           ? "move_refuse switch"
                                                         : nullptr;
    if (refusal) {
        m_log.write(format("MoveCmd(%d, %d, %d) -> 0 (%s)", direction, pulses, speed, refusal));
        return 0;
    }
    // The time a move takes grows with its pulses and shrinks with its speed;
    // a move ordered while another runs extends the busy time.
    const double milliseconds = kMoveBaseMilliseconds + pulses / (kPulsesPerMillisecondPerSpeed * speed);
    // For example, at speed factor 1, 4000 pulses at speed 2 take 150 + 4000 / (2 × 2) = 1150 ms.
    // A move ordered 100 ms later that needs 500 ms would end at 600 ms, so the earlier deadline
    // stays.
    m_moveBusyUntil = std::max(m_moveBusyUntil, Clock::now() + scaled(milliseconds));
    m_log.write(format(
        "MoveCmd(%d, %d, %d) -> 1 busy %.0f ms", direction, pulses, speed, milliseconds / m_config.speed));
    return 1;
}

int VirtualPrinter::sendJetCommand(int command, int argument)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Command 33 with argument 0 ends any move or measurement at once, and is answered even while
    // the board is disconnected.
    if (command == 33 && argument == 0) {
        m_moveBusyUntil = Clock::now();
        m_log.write("SendJetCommand(33, 0) -> 1 motion stopped");
        return 1;
    }
    if (command == 35 && argument == 1) {
        if (!boardConnected()) {
            m_log.write("SendJetCommand(35, 1) -> 0 (board disconnected)");
            return 0;
        }
        // A measurement counts as motion for GetBoardStatus, extending m_moveBusyUntil by 3000 ms
        // at speed 1.
        m_moveBusyUntil = std::max(m_moveBusyUntil, Clock::now() + scaled(kMeasureMilliseconds));
        m_log.write(format(
            "SendJetCommand(35, 1) -> 1 measuring, busy %.0f ms", kMeasureMilliseconds / m_config.speed));
        return 1;
    }
    m_log.write(format("SendJetCommand(%d, %d) -> 0 (unknown command)", command, argument));
    return 0;
}

// ---- heads -------------------------------------------------------------------------

double VirtualPrinter::temperature(const Head &head, Clock::time_point now) const
{
    // Heaters approach their set point exponentially from where they were
    // when it last changed.
    const double elapsed
        = std::chrono::duration<double, std::milli>(now - head.since).count() * m_config.speed;
    // Elapsed time is multiplied by the speed factor, so heating runs faster at higher speeds. For
    // example, from 25 toward 40 after 30000 ms at speed 1 gives 40 + (25 − 40) × e^−1 ≈ 34.5.
    return head.setPoint
        + (head.startTemperature - head.setPoint) * std::exp(-elapsed / kHeatingTimeConstantMilliseconds);
}

// Fills one record per head, stores their number in *count and returns 1, or returns 0 on refusal.
int VirtualPrinter::getRealTimeInfo(unsigned char *buffer, int *count, int mask)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    constexpr int readable
        = kRealTimeVoltage | kRealTimeBaseVoltage | kRealTimeSetPoint | kRealTimeTemperature;
    // The mask must be nonzero and contain only readable fields; any other bit refuses the call.
    const char *refusal = !buffer || !count    ? "null pointer"
        : mask == 0 || (mask & ~readable) != 0 ? "unknown field mask"
        : !boardConnected()                    ? "board disconnected"
        : m_config.headDataFails               ? "head_data_fail switch"
                                               : nullptr;
    if (refusal) {
        m_log.write(format("GetRealTimeInfo2(%d) -> 0 (%s)", mask, refusal));
        return 0;
    }
    const Clock::time_point now = Clock::now();
    // The caller's buffer must hold headCount() records of kDriverRealTimeRecordSize bytes. Fields
    // outside the mask are left as the caller had them.
    const int heads = headCount();
    // Voltage slots per record are capped at 16, the size of the record's float arrays.
    const int pieces = std::min(m_model.piecesPerHead, kRecordFloatSlots);
    for (int h = 0; h < heads; ++h) {
        unsigned char *record = buffer + h * kDriverRealTimeRecordSize;
        writeU32(record + kRecordPieces, static_cast<std::uint32_t>(m_model.piecesPerHead));
        // Heads are named by number from 1. The copy includes the terminating zero only while it
        // fits in kRecordNameSize bytes.
        const std::string name = "KM1024-" + std::to_string(h + 1);
        std::memcpy(
            record + kRecordName, name.c_str(), std::min<std::size_t>(name.size() + 1, kRecordNameSize));
        if (mask & kRealTimeSetPoint)
            writeF32(record + kRecordSetPoint, static_cast<float>(m_heads[h].setPoint));
        if (mask & kRealTimeTemperature)
            writeF32(record + kRecordTemperature, static_cast<float>(temperature(m_heads[h], now)));
        for (int j = 0; j < pieces; ++j) {
            // Voltages are stored head by head: with 4 pieces per head, h = 2 uses entries 8 to
            // 11. Entries past the end of m_voltage are left out.
            const std::size_t k = static_cast<std::size_t>(h * m_model.piecesPerHead + j);
            if (k >= m_voltage.size())
                break;
            if (mask & kRealTimeVoltage)
                writeF32(record + kRecordVoltage + 4 * j, static_cast<float>(m_voltage[k]));
            if (mask & kRealTimeBaseVoltage)
                writeF32(record + kRecordBaseVoltage + 4 * j, static_cast<float>(m_voltageBase[k]));
        }
    }
    *count = heads;
    m_log.write(format("GetRealTimeInfo2(%d) -> 1, %d records", mask, heads));
    return 1;
}

int VirtualPrinter::setRealTimeInfo(const unsigned char *buffer, int count, int mask)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    constexpr int writable = kRealTimeVoltage | kRealTimeBaseVoltage | kRealTimeWriteSetPoint;
    // count may be less than headCount(): the first count heads are written and the rest keep
    // their values.
    const char *refusal = !buffer              ? "null pointer"
        : count < 1 || count > headCount()     ? "record count out of range"
        : mask == 0 || (mask & ~writable) != 0 ? "unknown field mask"
        : !boardConnected()                    ? "board disconnected"
        : m_config.headDataFails               ? "head_data_fail switch"
                                               : nullptr;
    const int pieces = std::min(m_model.piecesPerHead, kRecordFloatSlots);
    // The board takes all of a write or none of it: a value that is not a
    // number refuses the whole buffer.
    for (int h = 0; !refusal && h < count; ++h) {
        const unsigned char *record = buffer + h * kDriverRealTimeRecordSize;
        // Every record's set point and voltages are checked before anything is stored.
        bool finite = !(mask & kRealTimeWriteSetPoint) || std::isfinite(readF32(record + kRecordSetPoint));
        for (int j = 0; j < pieces; ++j) {
            finite = finite
                && (!(mask & kRealTimeVoltage) || std::isfinite(readF32(record + kRecordVoltage + 4 * j)));
            finite = finite
                && (!(mask & kRealTimeBaseVoltage)
                    || std::isfinite(readF32(record + kRecordBaseVoltage + 4 * j)));
        }
        if (!finite)
            refusal = "value is not a number";
    }
    if (refusal) {
        m_log.write(format("SetRealTimeInfo2(%d, %d) -> 0 (%s)", count, mask, refusal));
        return 0;
    }
    const Clock::time_point now = Clock::now();
    for (int h = 0; h < count; ++h) {
        const unsigned char *record = buffer + h * kDriverRealTimeRecordSize;
        if (mask & kRealTimeWriteSetPoint) {
            Head &head = m_heads[h];
            // A new set point restarts the heating curve from the current temperature, so the
            // reported temperature does not jump.
            head.startTemperature = temperature(head, now);
            head.since = now;
            head.setPoint = readF32(record + kRecordSetPoint);
        }
        for (int j = 0; j < pieces; ++j) {
            const std::size_t k = static_cast<std::size_t>(h * m_model.piecesPerHead + j);
            if (k >= m_voltage.size())
                break;
            if (mask & kRealTimeVoltage)
                m_voltage[k] = readF32(record + kRecordVoltage + 4 * j);
            if (mask & kRealTimeBaseVoltage)
                m_voltageBase[k] = readF32(record + kRecordBaseVoltage + 4 * j);
        }
    }
    m_log.write(format("SetRealTimeInfo2(%d, %d) -> 1", count, mask));
    return 1;
}

int VirtualPrinter::rowNum()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The row count comes straight from the model and lies between 1 and 4.
    m_log.write(format("GetRowNum() -> %d", m_model.headRows));
    return m_model.headRows;
}

kdv_mask_t VirtualPrinter::rowMask(int row) const
{
    const auto bits = [](int first, int count) {
        kdv_mask_t mask = 0;
        for (int i = 0; i < count; ++i)
            mask |= kdv_mask_t(1) << (first + i);
        return mask;
    };
    // Rows beyond the model's row count have no heads.
    if (row < 0 || row >= m_model.headRows)
        return 0;
    // Channel bits are colours from bit 0 (up to 12), white from bit 28 (up to 8) and varnish from
    // bit 36 (up to 8). With the defaults (4 colours, 1 white, 1 varnish, 2 rows), row 0 is 0xF
    // and row 1 is 0x1010000000.
    const kdv_mask_t colour = bits(0, std::min(m_model.colorNum, 12));
    const kdv_mask_t special
        = bits(28, std::min(m_model.whiteNum, 8)) | bits(36, std::min(m_model.varnishNum, 8));
    // Colour heads sit in the first row; white and varnish get a row of their
    // own when the machine has more than one, else they share the first.
    if (m_model.headRows == 1)
        return colour | special;
    // With three or four rows, rows 2 and 3 repeat the colour heads, as row 1 does when there are
    // no white or varnish heads.
    if (row == 1 && special != 0)
        return special;
    return colour;
}

int VirtualPrinter::headCount() const
{
    // One head per channel of each row, as the program counts them when it
    // scans the rows.
    int heads = 0;
    for (int row = 0; row < m_model.headRows; ++row)
        heads += __builtin_popcountll(rowMask(row));
    // The defaults give 4 + 2 = 6 heads. The result is kept between 1 and 16, which bounds the
    // record buffers.
    return std::clamp(heads, 1, ModelSettings::kMaxHeads);
}

kdv_mask_t VirtualPrinter::rowColor(int row)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const kdv_mask_t mask = rowMask(row);
    m_log.write(format("GetRowColor(%d) -> 0x%llx", row, static_cast<unsigned long long>(mask)));
    return mask;
}

// ---- board ----------------------------------------------------------------------

int VirtualPrinter::getBoardSetting(unsigned char *block)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!block) {
        m_log.write("GetBoardSetting(null) -> -1");
        return -1;
    }
    // Only bytes 1, 3, 4, 5 and 28 to 31 are written; the rest of the caller's block keeps its
    // contents.
    block[1] = static_cast<unsigned char>(m_model.encoder);
    block[3] = kHeadWidthTenMillimetres;
    block[4] = static_cast<unsigned char>(m_model.colorNum);
    block[5] = static_cast<unsigned char>(m_model.groupNum);
    writeU32(block + 28, static_cast<std::uint32_t>(m_model.bitFlag));
    m_log.write(format("GetBoardSetting(block) -> %d", m_config.boardSettingStatus));
    // The block is filled whatever status board_status makes this call return.
    return m_config.boardSettingStatus;
}

int VirtualPrinter::getBoardData(int index, unsigned char *buffer, int length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only index 0 exists. length may be at most kDriverBoardDataSize, and that many bytes are
    // copied from the start of board memory.
    if (index != 0 || !buffer || length < 1 || length > kDriverBoardDataSize) {
        m_log.write(format("GetBoardData(%d, %d) -> 0 (bad arguments)", index, length));
        return 0;
    }
    if (m_config.boardDataReadFails) {
        m_log.write(format("GetBoardData(%d, %d) -> 0 (board_data_fail switch)", index, length));
        return 0;
    }
    std::memcpy(buffer, m_boardData.data(), static_cast<std::size_t>(length));
    m_log.write(format("GetBoardData(%d, %d) -> 1", index, length));
    return 1;
}

int VirtualPrinter::setBoardData(int index, const unsigned char *buffer, int length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (index != 0 || !buffer || length < 1 || length > kDriverBoardDataSize) {
        m_log.write(format("SetBoardData(%d, %d) -> 0 (bad arguments)", index, length));
        return 0;
    }
    // A shorter write replaces only the first length bytes, and the rest of board memory keeps its
    // values. board_data_fail does not refuse writes.
    std::memcpy(m_boardData.data(), buffer, static_cast<std::size_t>(length));
    m_log.write(format("SetBoardData(%d, %d) -> 1", index, length));
    return 1;
}

int VirtualPrinter::getUVStatus(int *status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!status) {
        m_log.write("GetUVStatus(null) -> 0");
        return 0;
    }
    if (m_config.uvStatusReadFails) {
        m_log.write("GetUVStatus() -> 0 (uv_status_fail switch)");
        return 0;
    }
    *status = m_uvStatus;
    m_log.write(format("GetUVStatus() -> 1, 0x%x", static_cast<unsigned>(m_uvStatus)));
    return 1;
}

int VirtualPrinter::setUVStatus(int status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The status is stored as given, with no check of its bits, and returned by GetUVStatus.
    m_uvStatus = status;
    m_log.write(format("SetUVStatus(0x%x) -> 1", static_cast<unsigned>(status)));
    return 1;
}

int VirtualPrinter::stepReviseValue(float adjust, int pass, const unsigned char *block, bool standard)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // pass must be between 1 and 108. The finite check keeps NaN and infinity away from llround.
    if (!block || pass < 1 || pass > 108 || !std::isfinite(adjust)) {
        m_log.write(
            format("GetStepReviseValue(%g, %d, %d) -> 0 (bad arguments)", double(adjust), pass, standard));
        return 0;
    }
    // The revised step is the current one moved by the rounded fine-tune.
    const long long step = readI32(block + (standard ? 0 : 4 * pass));
    // For example, step 1000 with adjust −2.6 gives 1000 + (−3) = 997. The clamps keep both the
    // rounding and the sum within int's range.
    const long long revised
        = std::clamp<long long>(step + std::llround(std::clamp(double(adjust), -1e9, 1e9)),
            std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    m_log.write(format("GetStepReviseValue(%g, %d, %d) -> %lld", double(adjust), pass, standard, revised));
    return static_cast<int>(revised);
}

void VirtualPrinter::setNotifyCallback(kdv_notify_callback callback, void *context)
{
    // Unregistering does not power on. Notifications still queued stay there, and sendNow() drops
    // them while no callback is set.
    if (!callback) {
        m_notifications.setCallback(nullptr, nullptr);
        m_log.write("SetNotifyCallback(null)");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Each registration is a power-on, which resets the configuration, the model and board
        // memory.
        powerOn();
        m_log.write("SetNotifyCallback(callback) -> connected");
    }
    // Every pending notification from before is dropped ahead of the new callback, so that
    // callback first hears a fresh connected notice.
    m_notifications.cancel(-1);
    m_notifications.setCallback(callback, context);
    // This notice is due now, so the worker thread delivers it to the new callback straight away.
    m_notifications.schedule(Clock::now(), kDriverNotifyConnection, 1);
}
