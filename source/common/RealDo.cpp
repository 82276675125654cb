/*
 * Carries out the device layer's work. Initialisation acquires the settings store, records the
 * head rows in it and builds three poll timers. Maintenance commands go through
 * RealDoCommandTable, and print events either stream a raster file to the driver in chunks or send
 * a calibration pattern. When a handler returns true, its command becomes pending: the device
 * keeps the block, the monitor timer polls the board and finishPending answers once the board is
 * not busy. The device state swaps between stopped and command-pending as commands come and go,
 * and the connection poll is stopped while a command is pending or a print runs. The timings are
 * shared by every instance and guarded by a mutex.
 */
#include "RealDo.h"

#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "JobInfo.h"
#include "PrinterDriver.h"
#include "PrinterSettingBlocks.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "RealDoCommandTable.h"
#include "RegularFile.h"

#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTimer>
#include <QtAlgorithms>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Channel bits of a head row's mask.
constexpr int kColourFirstBit = 0, kColourBits = 12;
// Bits 12 to 27 belong to no channel counted here; white and varnish occupy bits 28 to 43.
constexpr int kWhiteFirstBit = 28, kWhiteBits = 8;
constexpr int kVarnishFirstBit = 36, kVarnishBits = 8;
// HeadCount counts heads only while they fit the real-time head buffer.
constexpr int kMaxCountedHeads = 16;

constexpr int kCalibrationMode = 4;
// Each driver send carries at most this many bytes, so a file goes out in chunks of this size.
constexpr int kChunkSize = kDriverMaxSendLength;

// Shared by every RealDo; setTimings and timings lock it so a copy is never half-written.
QMutex g_timingsMutex;
RealDoTimings g_timings;

PrinterDriver &driver()
{
    return PrinterDriver::instance();
}

int channelCount(kdv_mask_t mask, int firstBit, int bits)
{
    // Shifts the field down to bit 0, masks it to bits wide and counts the set bits. Example:
    // firstBit 28 and bits 8 keep mask bits 28 to 35, so a mask with bits 28 and 29 set gives 2.
    const kdv_mask_t field = (mask >> firstBit) & ((kdv_mask_t(1) << bits) - 1);
    return int(qPopulationCount(quint64(field)));
}

// Truncates toward zero into a 32-bit integer; false when the value is not a
// number or lies outside the range.
bool truncateToInt32(double value, int *result)
{
    if (!std::isfinite(value))
        return false;
    // The range test comes after truncation, so 2147483647.9 is accepted as 2147483647. The int
    // limits convert exactly to double, which keeps the comparison exact.
    const double whole = std::trunc(value);
    if (whole < double(std::numeric_limits<int>::min()) || whole > double(std::numeric_limits<int>::max()))
        return false;
    *result = static_cast<int>(whole);
    return true;
}

// Reads exactly length bytes unless the file ends first.
bool readChunk(QFile &file, char *buffer, qint64 length)
{
    // Loops because a read may return fewer bytes than asked; a return of 0 (end of file) or -1
    // (error) before length is reached gives false.
    qint64 done = 0;
    while (done < length) {
        const qint64 n = file.read(buffer + done, length - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

} // namespace

RealDo::RealDo(int printerId, int extra, QObject *parent)
    : QObject(parent)
    , m_nPrinterId(printerId)
    , m_nExtra(extra)
{
    registerTransParamMetaTypes();
}

RealDo::~RealDo()
{
    // A command still pending at destruction is never answered, so its block is freed here.
    freeTransParam(m_pPendingBlock);
    if (m_pSettingStore)
        m_pSettingStore->release();
}

void RealDo::setTimings(const RealDoTimings &timings)
{
    QMutexLocker lock(&g_timingsMutex);
    g_timings = timings;
}

RealDoTimings RealDo::timings()
{
    QMutexLocker lock(&g_timingsMutex);
    return g_timings;
}

int RealDo::calibrationCode(int calibrationType)
{
    // Indexed by calibration print type 0 to 11. For example, type 6 gives 9, and type 12 or -1
    // gives -1.
    static constexpr int kCodes[] = { 1, 2, 3, 4, 5, 6, 9, 13, 22, 15, 16, 18 };
    constexpr int kTypes = int(sizeof kCodes / sizeof kCodes[0]);
    return calibrationType >= 0 && calibrationType < kTypes ? kCodes[calibrationType] : -1;
}

bool RealDo::movePulses(double pulsesPerInch, double length, int *pulses)
{
    // Example: 720 pulses per inch gives 720 / 25.4 = 28.34, truncated to 28 per millimetre, and a
    // length of 10.5 then gives 294 pulses. Computing 720 * 10.5 / 25.4 directly would give 297.6.
    int perMillimetre = 0;
    return truncateToInt32(pulsesPerInch / 25.4, &perMillimetre)
        && truncateToInt32(double(perMillimetre) * length, pulses);
}

// ---- lifecycle ---------------------------------------------------------------------

void RealDo::slot_initRealDo()
{
    g_loggerRealDo = log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("log.RealDo"));
    int err = 0;
    // The store is acquired once and kept across repeated inits; slot_deInitRealDo and the
    // destructor release it.
    if (!m_pSettingStore)
        m_pSettingStore = PrinterSettingStore::getInstance(&err, 0);
    if (!m_pSettingStore)
        KDV_LOG_ERROR(g_loggerRealDo, "[HAL]Printer settings not available: %d", err);
    // Must follow the store lookup, because scanHeadRows returns early without a store.
    scanHeadRows();

    const RealDoTimings t = timings();
    // The timers are made only once, so a second init without deInit only restarts the connection
    // poll. The intervals are read when the timers are created, so a later setTimings takes effect
    // only after deInit and init.
    if (!m_pConnectTimer) {
        m_pConnectTimer = new QTimer(this);
        m_pConnectTimer->setInterval(t.connectionPollMs);
        connect(m_pConnectTimer, &QTimer::timeout, this, &RealDo::slot_connectTimerProc);
        m_pMonitorTimer = new QTimer(this);
        m_pMonitorTimer->setInterval(t.monitorMs);
        connect(m_pMonitorTimer, &QTimer::timeout, this, &RealDo::slot_actMonitor);
        m_pBoardStatusTimer = new QTimer(this);
        m_pBoardStatusTimer->setInterval(t.boardStatusMs);
        connect(m_pBoardStatusTimer, &QTimer::timeout, this, &RealDo::slot_boardStsTimerProc);
        // Unlike the monitor timer, which starts only when a command becomes pending, this timer
        // runs from init on.
        m_pBoardStatusTimer->start();
    }
    // Creates the image if needed and clears it, so no bytes from an earlier session remain.
    printerSetting().bytes.fill(0);
    startConnectionPoll();
}

void RealDo::slot_deInitRealDo()
{
    // A command still pending is not answered: nobody waits for it any more.
    dropPending();
    // Cleared so that, after a later init, no completion is reported for a calibration started
    // before.
    m_bCalibrating = false;
    // Deleting a timer also stops it. The pointers are nulled so that the start and stop helpers
    // do nothing and a later init builds new timers.
    delete m_pConnectTimer;
    delete m_pMonitorTimer;
    delete m_pBoardStatusTimer;
    m_pConnectTimer = m_pMonitorTimer = m_pBoardStatusTimer = nullptr;
    if (m_pSettingStore) {
        m_pSettingStore->release();
        m_pSettingStore = nullptr;
    }
}

void RealDo::scanHeadRows()
{
    // Returns before touching the store when the driver reports no rows or no store is held.
    const int rows = driver().GetRowNum();
    if (rows < 1 || !m_pSettingStore)
        return;
    if (!m_pSettingStore->set_HeadRows(rows)) {
        KDV_LOG_ERROR(g_loggerRealDo, "[HAL]Cannot store the head rows: %d", rows);
        return;
    }
    // colours, whites and varnishes keep the largest count of any single row, while total adds
    // every channel of every row. For example, rows with 4 and 6 colour channels store 6 colours
    // and add 10 to the total.
    int colours = 0, whites = 0, varnishes = 0, total = 0;
    for (int row = 0; row < rows; ++row) {
        const kdv_mask_t mask = driver().GetRowColor(row);
        const int c = channelCount(mask, kColourFirstBit, kColourBits);
        const int w = channelCount(mask, kWhiteFirstBit, kWhiteBits);
        const int v = channelCount(mask, kVarnishFirstBit, kVarnishBits);
        colours = std::max(colours, c);
        whites = std::max(whites, w);
        varnishes = std::max(varnishes, v);
        total += c + w + v;
    }
    m_pSettingStore->set_m_nColorNum(colours);
    m_pSettingStore->set_WhiteNum(whites);
    m_pSettingStore->set_VarnishNum(varnishes);
    // A total above kMaxCountedHeads leaves the stored head count unchanged.
    if (total <= kMaxCountedHeads)
        m_pSettingStore->set_HeadCount(total);
}

SPrinterSetting &RealDo::printerSetting()
{
    if (!m_pPrinterSetting)
        m_pPrinterSetting = std::make_unique<SPrinterSetting>();
    return *m_pPrinterSetting;
}

bool RealDo::pushPrinterSetting()
{
    if (!m_pSettingStore)
        return false;
    // The image is rebuilt from the store on each call, so the driver gets the store's current
    // values.
    PrinterSettingBlocks::fillPrinterSetting(printerSetting(), *m_pSettingStore);
    driver().SetPrinterSetting_API(printerSetting().data());
    return true;
}

bool RealDo::pushJobSettings()
{
    if (!m_pSettingStore) {
        KDV_LOG_ERROR(g_loggerRealDo, "[HAL]No printer settings to print with");
        return false;
    }
    driver().SetLanguage(0);
    // Its result is not needed here, because the store was checked above.
    pushPrinterSetting();
    driver().SetSJobSetting(PrinterSettingBlocks::makeJobSetting(*m_pSettingStore).data());
    return true;
}

// ---- polling -------------------------------------------------------------------------

void RealDo::startConnectionPoll()
{
    if (m_pConnectTimer)
        m_pConnectTimer->start();
}

void RealDo::stopConnectionPoll()
{
    if (m_pConnectTimer)
        m_pConnectTimer->stop();
}

void RealDo::slot_connectTimerProc()
{
    // Connection changes arrive as driver notifications; polling keeps the
    // board's link alive.
    driver().GetBoardStatus();
}

void RealDo::slot_boardStsTimerProc()
{
    // Each tick polls the status. Only while a calibration runs does a non-busy status end it.
    const int status = driver().GetBoardStatus();
    if (m_bCalibrating && status != kDriverBoardBusy)
        finishCalibration();
}

// Both delay-off slots do nothing in this layer.
void RealDo::slot_delayOffTimerAfterPrint() { }

void RealDo::slot_delayOffTimerOnPaused() { }

// ---- maintenance commands ---------------------------------------------------------------

void RealDo::slot_command(int nCmdId, _stuTransParam *block)
{
    KDV_LOG_INFO(g_loggerRealDo, "[HAL]Received command: %d", nCmdId);
    // Only the ids from carriage left to belt forward are refused while another command is
    // pending.
    const bool isMove = nCmdId >= HAL_CMD_CARRIAGE_LEFT && nCmdId <= HAL_CMD_BELT_FORWARD;
    if (isMove && m_nPendingCmd != HAL_NO_PENDING_COMMAND) {
        // The refused command is answered at once with its own block. The pending block takes the
        // newer sequence number, so its later answer still matches what the Spooler last sent.
        setTransParamResult(block, KD_RESULT_COMMAND_PENDING);
        if (m_pPendingBlock && block)
            m_pPendingBlock->nSeqNo = block->nSeqNo;
        emit signal_commandResponse(nCmdId, block, m_nPendingCmd);
        KDV_LOG_INFO(g_loggerRealDo, "[HAL]Reject command: %d, pending command: %d", nCmdId, m_nPendingCmd);
        return;
    }

    const RealDoCommandTable::Handler handler = RealDoCommandTable::handler(nCmdId);
    // An id outside the table gives no handler and counts as synchronous. True from a handler
    // means the board is still carrying the command out.
    const bool asynchronous = handler && handler(*this, block);

    // The pending command's later answer carries the newest sequence number,
    // which is what the Spooler compares to leave Maintain.
    if (nCmdId != HAL_CMD_STOP && m_pPendingBlock && block)
        m_pPendingBlock->nSeqNo = block->nSeqNo;
    // The stop handler has already sent the stop to the board; any pending command is then
    // discarded without an answer.
    if (nCmdId == HAL_CMD_STOP)
        dropPending();

    if (asynchronous) {
        KDV_LOG_INFO(g_loggerRealDo, "[HAL]Asynchronous command: %d, return code: %d", nCmdId,
            transParamResult(block));
        if (m_nPendingCmd != HAL_NO_PENDING_COMMAND) {
            // The new command takes the board over; the one it replaces is
            // never answered, so its block is freed here instead of leaked.
            KDV_LOG_INFO(
                g_loggerRealDo, "[HAL]Pending command %d replaced by command %d", m_nPendingCmd, nCmdId);
            dropPending();
        }
        m_nPendingCmd = nCmdId;
        // The device now owns block: finishPending answers it or dropPending frees it.
        m_pPendingBlock = block;
        if (m_pMonitorTimer)
            m_pMonitorTimer->start();
    } else {
        KDV_LOG_INFO(
            g_loggerRealDo, "[HAL]Finished command: %d, return code: %d", nCmdId, transParamResult(block));
        // Synchronous answers carry the current pending id, so the receiver sees what still
        // occupies the board.
        emit signal_commandResponse(nCmdId, block, m_nPendingCmd);
    }
    // Runs after every path here that may have changed m_nPendingCmd.
    updateStateAfterCommand();
}

void RealDo::slot_actMonitor()
{
    // Only commands that end when the board goes idle are watched. Any other pending command stays
    // until it is replaced or dropped.
    if (!RealDoCommandTable::completesWhenIdle(m_nPendingCmd))
        return;
    const int status = driver().GetBoardStatus();
    driver().GetBoardError();
    if (status == kDriverBoardBusy)
        return;
    finishPending();
}

void RealDo::finishPending()
{
    if (m_pMonitorTimer)
        m_pMonitorTimer->stop();
    // The fields are cleared before the signal, so the device is free by the time the answer is
    // emitted; the block goes with the signal.
    const int id = m_nPendingCmd;
    _stuTransParam *block = m_pPendingBlock;
    m_nPendingCmd = HAL_NO_PENDING_COMMAND;
    m_pPendingBlock = nullptr;
    emit signal_commandResponse(id, block, HAL_NO_PENDING_COMMAND);
    updateStateAfterCommand();
}

void RealDo::dropPending()
{
    if (m_pMonitorTimer)
        m_pMonitorTimer->stop();
    m_nPendingCmd = HAL_NO_PENDING_COMMAND;
    // The block is freed instead of answered, so the command's sender gets no response.
    freeTransParam(m_pPendingBlock);
    m_pPendingBlock = nullptr;
}

void RealDo::updateStateAfterCommand()
{
    // Only the stopped and command-pending states swap here. While printing or unused, a pending
    // command changes neither the state nor the connection poll.
    if (m_nPendingCmd != HAL_NO_PENDING_COMMAND && m_nDeviceState == DEVICE_STOPPED) {
        m_nDeviceState = DEVICE_COMMAND_PENDING;
        stopConnectionPoll();
    } else if (m_nPendingCmd == HAL_NO_PENDING_COMMAND && m_nDeviceState == DEVICE_COMMAND_PENDING) {
        m_nDeviceState = DEVICE_STOPPED;
        startConnectionPoll();
    }
}

// ---- printing -----------------------------------------------------------------------------

void RealDo::slot_printEvent(int nEventType, _stuTransParam *block)
{
    KDV_LOG_INFO(g_loggerRealDo, "[HAL]Received print event %d", nEventType);
    switch (nEventType) {
    case HAL_EVENT_PRINT_PREPARE:
        // The poll stays stopped until the stop event restarts it.
        m_nDeviceState = DEVICE_PRINTING;
        stopConnectionPoll();
        break;
    case HAL_EVENT_PRINT_RUN:
        // Any false from runJob ends with the job-failed result on the block.
        if (!runJob(block))
            setTransParamResult(block, KD_RESULT_JOB_FAILED);
        break;
    case HAL_EVENT_PAUSE:
        driver().Printer_PauseOrResume();
        break;
    case HAL_EVENT_RESUME:
        // The job page resumes the printer itself.
        stopConnectionPoll();
        break;
    case HAL_EVENT_STOP:
        // The stop also ends any calibration watch, so no completion is signalled for it.
        m_bCalibrating = false;
        m_nDeviceState = DEVICE_STOPPED;
        startConnectionPoll();
        break;
    default:
        break;
    }
}

bool RealDo::runJob(_stuTransParam *block)
{
    const auto *job = static_cast<const _JOB_INFO *>(transParamPointerAt(block, 0));
    if (!job) {
        KDV_LOG_ERROR(g_loggerRealDo, "[HAL]Print request without a job");
        return false;
    }
    // nFilePrint equal to 1 streams a file; any other value prints a calibration pattern.
    return job->nFilePrint == 1 ? printFile(*job, block) : printCalibration(block);
}

bool RealDo::printFile(const _JOB_INFO &job, _stuTransParam *block)
{
    // Unbuffered: the chunks go straight from the file into the send buffer.
    QFile file;
    // An empty path is rejected before RegularFile::open is tried.
    if (job.strFilePath.isEmpty()
        || !RegularFile::open(file, job.strFilePath, QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        KDV_LOG_ERROR(g_loggerRealDo, "[HAL]Cannot open the print file %s", qUtf8Printable(job.strFilePath));
        setTransParamResult(block, KD_RESULT_FILE_MISSING);
        return false;
    }
    // The settings go out before the printer is opened.
    if (!pushJobSettings())
        return false;
    // m_pSettingStore is non-null here, because pushJobSettings succeeded.
    driver().SetSeviceSetting(PrinterSettingBlocks::makeServiceSetting(*m_pSettingStore).data());

    // When the printer already reports itself open, no handle is taken and 0 goes to send and
    // close.
    kdv_handle_t handle = 0;
    if (driver().Printer_IsOpen() == 0) {
        handle = driver().Printer_Open();
        if (handle == 0) {
            KDV_LOG_ERROR(g_loggerRealDo, "[HAL]The printer could not be opened");
            setTransParamResult(block, KD_RESULT_PRINTER_OPEN_FAILED);
            return false;
        }
    }
    const bool sent = streamFile(file, handle, block);
    // Closed whether or not the stream succeeded; completion is signalled only when the whole file
    // went out.
    driver().Printer_Close(handle);
    file.close();
    if (sent)
        emit signal_printCompleted();
    return sent;
}

bool RealDo::streamFile(QFile &file, kdv_handle_t handle, _stuTransParam *block)
{
    // 64-bit throughout: files of 2 GiB and more are sent whole.
    std::vector<char> buffer(kChunkSize);
    qint64 remaining = file.size();
    while (remaining > 0) {
        // Each pass takes the smaller of the chunk size and the bytes remaining, so the last chunk
        // is the remainder. An empty file sends nothing and succeeds.
        const int length = int(std::min<qint64>(kChunkSize, remaining));
        if (!readChunk(file, buffer.data(), length)) {
            KDV_LOG_ERROR(g_loggerRealDo, "[HAL]Short read from the print file, %lld bytes left",
                static_cast<long long>(remaining));
            // The file ended before the size it reported when streaming began.
            setTransParamResult(block, KD_RESULT_FILE_SIZE);
            return false;
        }
        remaining -= length;
        const int sent
            = driver().Printer_Send(handle, reinterpret_cast<const unsigned char *>(buffer.data()), length);
        if (sent != length) {
            // The file is sound: the printer stopped taking it (it fell
            // short or dropped off), which the operator must not read as a
            // bad file.
            KDV_LOG_ERROR(g_loggerRealDo, "[HAL]Short send: %d of %d bytes accepted", sent, length);
            setTransParamResult(block, KD_RESULT_SEND_STOPPED);
            return false;
        }
    }
    return true;
}

bool RealDo::printCalibration(_stuTransParam *)
{
    if (!pushJobSettings())
        return false;
    // The store is non-null here, because pushJobSettings succeeded.
    const int type = m_pSettingStore->get_CalibrationPrintType();
    const int code = calibrationCode(type);
    if (code < 0) {
        KDV_LOG_ERROR(g_loggerRealDo, "[HAL]Calibration type %d has no calibration code", type);
        return false;
    }
    // The board's percentages are the calibration's from here on; a refused
    // pattern leaves them going where they went.
    const bool fileProgress = m_pSettingStore->get_RuntimeFlag();
    // The old flag is kept so a refused pattern can restore it.
    m_pSettingStore->set_RuntimeFlag(false);
    const int accepted = driver().SendCalibrateCmd(code, kCalibrationMode, printerSetting().data());
    driver().GetBoardStatus();
    driver().GetBoardError();
    // Only a return of exactly 1 counts as accepted.
    if (accepted != 1) {
        m_pSettingStore->set_RuntimeFlag(fileProgress);
        KDV_LOG_ERROR(g_loggerRealDo, "[HAL]Calibration code %d not accepted: %d", code, accepted);
        return false;
    }
    // The board prints the pattern for a while after accepting it; the print
    // is complete once the board reports itself idle again. The first look
    // comes a whole poll interval later, when the board is surely under way.
    m_bCalibrating = true;
    if (m_pBoardStatusTimer)
        m_pBoardStatusTimer->start();
    return true;
}

void RealDo::finishCalibration()
{
    // The flag is cleared before the signal, so later board-status ticks do not finish the print
    // again.
    m_bCalibrating = false;
    KDV_LOG_INFO(g_loggerRealDo, "[HAL]Calibration print finished");
    emit signal_printCompleted();
}

QObject *createRealDoDevice(int printerId, int extra)
{
    // No parent is set, so the caller owns the new object.
    return new RealDo(printerId, extra);
}
