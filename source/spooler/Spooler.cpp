/*
 * Drives a printer through a state machine and carries print, maintenance and trap traffic between
 * the application and a printer device that lives on its own thread. Each request or trap becomes
 * an event; finiteStateMachine runs it through the pure transition table, records the state and
 * returns an action that the calling slot carries out, or answers with a refusal. Requests carry a
 * _stuTransParam block whose result each step reads and writes. Print events reach the device over
 * blocking queued connections, so the device's result is in the block when the emit returns.
 * slot_open builds the device and its thread once, and slot_close tears them down.
 */
#include "Spooler.h"

#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "JobInfo.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "RasterHeader.h"
#include "RegularFile.h"

#include <QFile>
#include <QThread>

#include <utility>

namespace {

// Indexed by state value, so the order must follow the STATE_ numbering; nameOrUnknown gives
// Unknown for anything out of range.
const char *const kStateNames[Spooler::STATE_COUNT] = {
    "Offline",
    "Idle",
    "Printing",
    "Paused",
    "Urgent_Paused",
    "Maintain",
    "Syserror",
};

// Indexed by event value, in EVENT_ order.
const char *const kEventNames[Spooler::EVENT_COUNT] = {
    "MaintainRequest",
    "MaintainFinished",
    "PrintRequest",
    "PrintStartFailed",
    "PauseRequest",
    "ResumeRequest",
    "TerminateRequest",
    "PrintCompleted",
    "AlarmOccured",
    "UrgentStopped",
    "UrgentStoppedResume",
    "Connected",
    "Disconnected",
    "Print error",
};

const char *nameOrUnknown(const char *const *names, int count, int index)
{
    return index >= 0 && index < count ? names[index] : "Unknown";
}

QString jobFilePath(const _stuTransParam *block)
{
    // The block's first pointer is taken as the job; with none the path is empty, and
    // checkRasterFile then reports the file missing.
    const auto *job = static_cast<const _JOB_INFO *>(transParamPointerAt(block, 0));
    return job ? job->strFilePath : QString();
}

} // namespace

Spooler::Spooler(DeviceFactory makeDevice, QObject *parent)
    : QObject(parent)
    , m_makeDevice(std::move(makeDevice))
{
    // Queued connections to the device thread carry _stuTransParam pointers, whose types Qt must
    // know before the first such emit.
    registerTransParamMetaTypes();
}

Spooler::~Spooler()
{
    // The main window closes the Spooler before deleting it; a Spooler that
    // was never closed still must not leave its device thread running.
    slot_close();
    if (m_pSettingStore)
        m_pSettingStore->release();
}

// Gives the next state and action from the current state, the state before it and the event. Any
// event a state does not list leaves that state unchanged, with no action. Paused with
// MaintainRequest gives Maintain, and MaintainFinished then gives Paused again.
Spooler::Transition Spooler::transition(int state, int previousState, int event)
{
    const Transition keep { state, ACTION_NONE };
    switch (state) {
    case STATE_OFFLINE:
        return event == EVENT_CONNECTED ? Transition { STATE_IDLE, ACTION_NONE } : keep;
    case STATE_IDLE:
        switch (event) {
        case EVENT_MAINTAIN_REQUEST:
            return { STATE_MAINTAIN, ACTION_MAINTAIN };
        case EVENT_PRINT_REQUEST:
            return { STATE_PRINTING, ACTION_START_PRINT };
        case EVENT_DISCONNECTED:
            return { STATE_OFFLINE, ACTION_NONE };
        default:
            return keep;
        }
    case STATE_PRINTING:
        switch (event) {
        case EVENT_PAUSE_REQUEST:
        case EVENT_ALARM_OCCURED:
            return { STATE_PAUSED, ACTION_PAUSE };
        case EVENT_TERMINATE_REQUEST:
        case EVENT_PRINT_START_FAILED:
        case EVENT_PRINT_COMPLETED:
        case EVENT_PRINT_ERROR:
            return { STATE_IDLE, ACTION_STOP };
        case EVENT_URGENT_STOPPED:
            return { STATE_URGENT_PAUSED, ACTION_URGENT_STOP };
        case EVENT_DISCONNECTED:
            return { STATE_OFFLINE, ACTION_NONE };
        default:
            return keep;
        }
    case STATE_PAUSED:
        switch (event) {
        case EVENT_RESUME_REQUEST:
            return { STATE_PRINTING, ACTION_RESUME };
        case EVENT_MAINTAIN_REQUEST:
            return { STATE_MAINTAIN, ACTION_MAINTAIN };
        case EVENT_TERMINATE_REQUEST:
        case EVENT_PRINT_COMPLETED:
            return { STATE_IDLE, ACTION_STOP };
        case EVENT_DISCONNECTED:
            return { STATE_OFFLINE, ACTION_NONE };
        default:
            return keep;
        }
    case STATE_URGENT_PAUSED:
        switch (event) {
        case EVENT_TERMINATE_REQUEST:
            return { STATE_IDLE, ACTION_STOP };
        case EVENT_URGENT_STOPPED_RESUME:
            return { STATE_PRINTING, ACTION_URGENT_STOP_RESUME };
        case EVENT_MAINTAIN_REQUEST:
            // The state does not change, so the previous state is kept and the print stays
            // urgently paused behind the maintenance.
            return { STATE_URGENT_PAUSED, ACTION_MAINTAIN_URGENT_PAUSED };
        case EVENT_DISCONNECTED:
            return { STATE_OFFLINE, ACTION_NONE };
        default:
            return keep;
        }
    case STATE_MAINTAIN:
        switch (event) {
        case EVENT_MAINTAIN_REQUEST:
            return { STATE_MAINTAIN, ACTION_MAINTAIN };
        case EVENT_MAINTAIN_FINISHED:
            // Returns, with no action, to the state Maintain was entered from; a print held there
            // is not resumed here.
            return { previousState, ACTION_NONE };
        case EVENT_DISCONNECTED:
            return { STATE_OFFLINE, ACTION_NONE };
        default:
            return keep;
        }
    default: // Syserror, never entered, stays
        return keep;
    }
}

QString Spooler::stateName(int state)
{
    return QLatin1String(nameOrUnknown(kStateNames, STATE_COUNT, state));
}

QString Spooler::eventName(int event)
{
    return QLatin1String(nameOrUnknown(kEventNames, EVENT_COUNT, event));
}

int Spooler::finiteStateMachine(int event)
{
    const Transition next = transition(m_nState, m_nPreviousState, event);
    KDV_LOG_INFO(g_loggerSpooler, "[SPR]Event: %s, old state: %s, new state: %s, action: %d",
        nameOrUnknown(kEventNames, EVENT_COUNT, event), nameOrUnknown(kStateNames, STATE_COUNT, m_nState),
        nameOrUnknown(kStateNames, STATE_COUNT, next.newState), next.action);
    // Only a real change moves the previous state, so a repeated MaintainRequest in Maintain keeps
    // the state to return to.
    if (next.newState != m_nState) {
        m_nPreviousState = m_nState;
        m_nState = next.newState;
    }
    return next.action;
}

// A negative expected size counts as a mismatch, as does a size that differs from the file's.
int Spooler::checkRasterFile(const QString &path)
{
    QFile file;
    if (path.isEmpty() || !RegularFile::open(file, path, QIODevice::ReadOnly))
        return KD_RESULT_FILE_MISSING;
    RasterHeader::Words header {};
    if (!RasterHeader::read(file, header))
        return KD_RESULT_FILE_SIZE;
    const qint64 expected = RasterHeader::completeFileSize(header);
    return expected >= 0 && expected == file.size() ? KD_RESULT_OK : KD_RESULT_FILE_SIZE;
}

void Spooler::sendPrintEvent(int event, _stuTransParam *block)
{
    // Reaches the device's slot_printEvent over a blocking queued connection, so the device has
    // written its result into the block by the time this returns. With no device connected nothing
    // runs, and the block keeps its result.
    emit signal_hal_printEvent(event, block);
}

void Spooler::do_startPrint(bool checkFile, _stuTransParam *block)
{
    const auto *job = static_cast<const _JOB_INFO *>(transParamPointerAt(block, 0));
    // A job whose nFilePrint is not 1 is marked as a calibration print; slot_maintain uses this
    // mark when it decides which commands to refuse during the print.
    m_bCalibrationPrint = job && job->nFilePrint != 1;
    // Unchecked starts skip the file test, and a result already set in the block is kept.
    if (checkFile && transParamResult(block) == 0)
        setTransParamResult(block, checkRasterFile(jobFilePath(block)));
    if (!m_pDevice && transParamResult(block) == 0) {
        // Without a device nothing would ever print or complete.
        KDV_LOG_ERROR(g_loggerSpooler, "[SPR]No printer device, print request refused");
        setTransParamResult(block, KD_RESULT_PRINTER_OPEN_FAILED);
    }
    // Each step runs only while the result is still 0: prepare and then run go to the device, and
    // then the same two go to the pipeline. A failure therefore stops every step after it.
    if (transParamResult(block) == 0)
        sendPrintEvent(HAL_EVENT_PRINT_PREPARE, block);
    if (transParamResult(block) == 0)
        sendPrintEvent(HAL_EVENT_PRINT_RUN, block);
    if (transParamResult(block) == 0)
        emit signal_pipeline_PrintEvent(HAL_EVENT_PRINT_PREPARE);
    if (transParamResult(block) == 0)
        emit signal_pipeline_PrintEvent(HAL_EVENT_PRINT_RUN);
}

void Spooler::do_stopPrint(_stuTransParam *block)
{
    // The pipeline is stopped before the device, whose answer lands in block.
    emit signal_pipeline_PrintEvent(HAL_EVENT_STOP);
    sendPrintEvent(HAL_EVENT_STOP, block);
    const int result = transParamResult(block);
    if (result != 0)
        KDV_LOG_ERROR(g_loggerSpooler, "[SPR]Error occured when stoping hal: %d", result);
}

void Spooler::slot_printProc(int nCmd, _stuTransParam *block)
{
    switch (nCmd) {
    case SPOOLER_CMD_START:
    case SPOOLER_CMD_START_UNCHECKED:
        // Without a block the print could neither be checked nor answered,
        // and the state machine would be left in Printing for good.
        if (!block) {
            block = refuseRequestWithoutBlock("Print request", nCmd);
            break;
        }
        // A start refused in the current state leaves the state unchanged. A failed start sends
        // PrintStartFailed, which takes Printing back to Idle with a stop. The stop uses its own
        // block, so the caller's block keeps the start's error.
        if (finiteStateMachine(EVENT_PRINT_REQUEST) == ACTION_START_PRINT) {
            do_startPrint(nCmd == SPOOLER_CMD_START, block);
            if (transParamResult(block) != 0) {
                finiteStateMachine(EVENT_PRINT_START_FAILED);
                _stuTransParam *local = allocEmptyTransParam();
                do_stopPrint(local);
                freeTransParam(local);
            }
        } else {
            setTransParamResult(block, KD_RESULT_REFUSED_IN_STATE);
        }
        break;
    case SPOOLER_CMD_PAUSE:
        if (finiteStateMachine(EVENT_PAUSE_REQUEST) == ACTION_PAUSE)
            sendPrintEvent(HAL_EVENT_PAUSE, block);
        else
            setTransParamResult(block, KD_RESULT_REFUSED_IN_STATE);
        break;
    case SPOOLER_CMD_RESUME:
        if (finiteStateMachine(EVENT_RESUME_REQUEST) == ACTION_RESUME) {
            sendPrintEvent(HAL_EVENT_RESUME, block);
            if (transParamResult(block) != 0) {
                // The printer did not resume: it stays paused.
                finiteStateMachine(EVENT_PAUSE_REQUEST);
                sendPrintEvent(HAL_EVENT_PAUSE, block);
            }
        } else {
            setTransParamResult(block, KD_RESULT_REFUSED_IN_STATE);
        }
        break;
    case SPOOLER_CMD_TERMINATE:
        // Stops from Printing, Paused or Urgent_Paused; any other state refuses.
        if (finiteStateMachine(EVENT_TERMINATE_REQUEST) == ACTION_STOP)
            do_stopPrint(block);
        else
            setTransParamResult(block, KD_RESULT_REFUSED_IN_STATE);
        break;
    case SPOOLER_CMD_UPDATE_CONCAT_LIST:
        // Passes the block's first pointer on with no state check.
        emit signal_updateConcatenatedList(transParamPointerAt(block, 0));
        break;
    default:
        break;
    }
    // Every command is answered; a start that came without a block is answered with the refusal
    // block.
    emit signal_printResponse(nCmd, block);
}

void Spooler::slot_maintain(int nCmdId, _stuTransParam *block)
{
    // An answer without a block could never finish Maintain.
    if (!block) {
        emit signal_maintainResponse(nCmdId, refuseRequestWithoutBlock("Maintain command", nCmdId));
        return;
    }
    if (printUnderWay() && refusedDuringPrint(nCmdId, m_bCalibrationPrint)) {
        // Forwarded, the device layer would run it as soon as the print
        // lets it: the board would get it under or after the print, long
        // after the operator asked.
        KDV_LOG_INFO(g_loggerSpooler, "[SPR]Maintain command %d refused: a print is under way (%s)", nCmdId,
            nameOrUnknown(kStateNames, STATE_COUNT, m_nState));
        setTransParamResult(block, commandRefusalWhilePrinting(nCmdId));
        emit signal_maintainResponse(nCmdId, block);
        return;
    }
    // The machine's answer is not checked: once past the print check, the command goes to the
    // device from any state.
    finiteStateMachine(EVENT_MAINTAIN_REQUEST);
    // Each command gets a new number, and only the answer carrying the latest number can end
    // Maintain, so a late answer to an earlier command does not.
    ++m_nSeqNo;
    block->nSeqNo = m_nSeqNo;
    KDV_LOG_INFO(g_loggerSpooler, "[SPR]Issue maintain command %d, seqno: %d", nCmdId, m_nSeqNo);
    if (!m_pDevice) {
        // Nobody would ever answer: answer now so that the page is not left
        // waiting and the state machine leaves Maintain.
        KDV_LOG_ERROR(g_loggerSpooler, "[SPR]No printer device, maintain command %d refused", nCmdId);
        setTransParamResult(block, KD_RESULT_REFUSED_IN_STATE);
        // Answers through the normal response path with nothing pending and the current number, so
        // Maintain ends.
        slot_commandResponse(nCmdId, block, HAL_NO_PENDING_COMMAND);
        return;
    }
    emit signal_command(nCmdId, block);
}

bool Spooler::printUnderWay() const
{
    const auto holdsAPrint = [](int state) {
        return state == STATE_PRINTING || state == STATE_PAUSED || state == STATE_URGENT_PAUSED;
    };
    // Maintenance asked for during a pause leaves the print held behind it.
    return holdsAPrint(m_nState) || (m_nState == STATE_MAINTAIN && holdsAPrint(m_nPreviousState));
}

_stuTransParam *Spooler::refuseRequestWithoutBlock(const char *request, int nCmd)
{
    KDV_LOG_ERROR(g_loggerSpooler, "[SPR]%s %d without a request block refused", request, nCmd);
    // A fresh block carrying the refusal; the caller hands it on in its response signal and does
    // not free it.
    _stuTransParam *answer = allocEmptyTransParam();
    setTransParamResult(answer, KD_RESULT_REFUSED_IN_STATE);
    return answer;
}

void Spooler::slot_commandResponse(int nCmd, _stuTransParam *block, int nPendingCmd)
{
    // Only the answer to the latest command, with nothing left pending in the device, ends
    // Maintain; the response is passed on either way.
    if (nPendingCmd == HAL_NO_PENDING_COMMAND && block && block->nSeqNo == m_nSeqNo)
        finiteStateMachine(EVENT_MAINTAIN_FINISHED);
    emit signal_maintainResponse(nCmd, block);
}

void Spooler::slot_printCompleted()
{
    // Sent before the state check, so listeners hear of every completion report, even one that is
    // then ignored.
    emit signal_printCompleting();
    // Only Printing or Paused stops on completion; in any other state the report gets no response.
    if (finiteStateMachine(EVENT_PRINT_COMPLETED) != ACTION_STOP)
        return;
    _stuTransParam *block = allocEmptyTransParam();
    do_stopPrint(block);
    emit signal_printResponse(SPOOLER_CMD_COMPLETED, block);
}

void Spooler::slot_trap(int nTrapId, _stuTransParam *block)
{
    // Traps that map to no event are passed on untouched and leave the state alone.
    int event = -1;
    if (nTrapId == HAL_TRAP_CONNECTED)
        event = EVENT_CONNECTED;
    else if (nTrapId == HAL_TRAP_DISCONNECTED)
        event = EVENT_DISCONNECTED;
    else if (nTrapId >= HAL_TRAP_PRINT_ERROR_FIRST && nTrapId <= HAL_TRAP_PRINT_ERROR_LAST)
        event = EVENT_PRINT_ERROR;
    else if (nTrapId == HAL_TRAP_ALARM)
        event = EVENT_ALARM_OCCURED;
    else if (nTrapId == HAL_TRAP_URGENT_STOP)
        event = EVENT_URGENT_STOPPED;
    else if (nTrapId == HAL_TRAP_URGENT_STOP_RELEASED)
        event = EVENT_URGENT_STOPPED_RESUME;

    if (event < 0) {
        emit signal_trap(nTrapId, block);
        return;
    }
    const int action = finiteStateMachine(event);
    // A release that does not resume an urgent stop, such as one outside Urgent_Paused, is dropped
    // and its block is freed here.
    if (nTrapId == HAL_TRAP_URGENT_STOP_RELEASED && action != ACTION_URGENT_STOP_RESUME) {
        freeTransParam(block);
        return;
    }
    emit signal_trap(nTrapId, block);
    // The trap is passed on first, then the device is told to act. Each action uses its own block,
    // because the trap's block has already been handed on.
    handleTrapAction(action);
}

void Spooler::handleTrapAction(int action)
{
    if (action == ACTION_PAUSE) {
        _stuTransParam *local = allocEmptyTransParam();
        sendPrintEvent(HAL_EVENT_PAUSE, local);
        if (transParamResult(local) != 0)
            KDV_LOG_ERROR(g_loggerSpooler, "[SPR]An error occured when doing alarm-caused pause: %d",
                transParamResult(local));
        freeTransParam(local);
    } else if (action == ACTION_STOP) {
        _stuTransParam *local = allocEmptyTransParam();
        do_stopPrint(local);
        if (transParamResult(local) != 0)
            KDV_LOG_ERROR(
                g_loggerSpooler, "[SPR]error occued when stopping error print: %d", transParamResult(local));
        freeTransParam(local);
    } else if (action == ACTION_URGENT_STOP_RESUME) {
        // The urgent resume is sent with no block.
        sendPrintEvent(HAL_EVENT_URGENT_RESUME, nullptr);
    }
}

void Spooler::slot_open(int nPrinterId, _stuTransParam *block)
{
    // Only a new printer id does anything; the setting store and the device thread, once made, are
    // kept. The block is freed in every case.
    if (nPrinterId != m_nPrinterId) {
        m_nPrinterId = nPrinterId;
        int err = 0;
        if (!m_pSettingStore)
            m_pSettingStore = PrinterSettingStore::getInstance(&err, 0);
        g_loggerSpooler = log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("log.spooler"));
        if (!m_pSettingStore)
            KDV_LOG_ERROR(g_loggerSpooler, "[SPR]Printer settings not available: %d", err);
        if (!m_pDeviceThread)
            createDevice();
    }
    freeTransParam(block);
}

void Spooler::createDevice()
{
    // Without a factory, or when it returns null, there is no device, and later print and maintain
    // requests are refused.
    QObject *device = m_makeDevice ? m_makeDevice(m_nPrinterId, m_nExtra) : nullptr;
    if (!device) {
        KDV_LOG_ERROR(
            g_loggerSpooler, "[SPR]No printer device could be created for printer %d", m_nPrinterId);
        return;
    }
    m_pDeviceThread = new QThread;
    m_pDeviceThread->setObjectName(QStringLiteral("RealDo"));
    // Qt cannot move an object that has a parent to another thread, so the parent is cleared
    // first.
    device->setParent(nullptr);
    device->moveToThread(m_pDeviceThread);
    // Deferred deletes are run as the thread ends, so the device dies on its
    // own thread.
    connect(m_pDeviceThread, &QThread::finished, device, &QObject::deleteLater);
    m_pDevice = device;
    m_pDeviceThread->start(QThread::InheritPriority);
    // signal_init is sent only if every link connected; as an auto connection across threads, it
    // runs slot_initRealDo on the device thread.
    if (connectDevice(device))
        emit signal_init();
}

bool Spooler::connectDevice(QObject *device)
{
    struct Link
    {
        const QObject *sender;
        const char *signal;
        const QObject *receiver;
        const char *method;
        Qt::ConnectionType type;
    };
    // Print events and deInit block this thread until the device has handled them. The other links
    // are auto connections, which are queued because the two objects live on different threads.
    const Link links[] = {
        { this, SIGNAL(signal_init()), device, SLOT(slot_initRealDo()), Qt::AutoConnection },
        { this, SIGNAL(signal_deInit()), device, SLOT(slot_deInitRealDo()), Qt::BlockingQueuedConnection },
        { this, SIGNAL(signal_command(int, _stuTransParam *)), device,
            SLOT(slot_command(int, _stuTransParam *)), Qt::AutoConnection },
        { this, SIGNAL(signal_hal_printEvent(int, _stuTransParam *)), device,
            SLOT(slot_printEvent(int, _stuTransParam *)), Qt::BlockingQueuedConnection },
        { device, SIGNAL(signal_commandResponse(int, _stuTransParam *, int)), this,
            SLOT(slot_commandResponse(int, _stuTransParam *, int)), Qt::AutoConnection },
        { device, SIGNAL(signal_trap(int, _stuTransParam *)), this, SLOT(slot_trap(int, _stuTransParam *)),
            Qt::AutoConnection },
        { device, SIGNAL(signal_printCompleted()), this, SLOT(slot_printCompleted()), Qt::AutoConnection },
    };
    bool allConnected = true;
    // Every link is tried even after a failure, so the log names each one that failed.
    for (const Link &link : links) {
        if (!connect(link.sender, link.signal, link.receiver, link.method, link.type)) {
            KDV_LOG_ERROR(g_loggerSpooler, "[SPR]Cannot connect %s to %s of the printer device",
                link.signal + 1, link.method + 1);
            allConnected = false;
        }
    }
    return allConnected;
}

void Spooler::slot_close()
{
    // With no device thread, for example on a second close, this returns at once.
    if (!m_pDeviceThread)
        return;
    // Blocks until the device has run slot_deInitRealDo. The thread's loop then ends, which runs
    // the deferred delete of the device, and wait returns after that.
    emit signal_deInit();
    m_pDeviceThread->quit();
    m_pDeviceThread->wait();
    delete m_pDeviceThread;
    m_pDeviceThread = nullptr;
    m_pDevice = nullptr;
    // Reset so that a later slot_open for the same printer passes its id check and builds the
    // device again.
    m_nPrinterId = -1;
}

void Spooler::slot_peekPrinterStatus(int &status)
{
    // Writes the current state through the reference.
    status = m_nState;
}

void Spooler::slot_printProgressUpdate(QString strFile, double fPrinted, double fRemaining, int nPercent)
{
    emit signal_printProgressUpdate(strFile, fPrinted, fRemaining, nPercent);
}

void Spooler::slot_configure(void *) { }

void Spooler::slot_calcOutputInfo(_PRNFILE_INFO *, _stuTransParam *) { }
