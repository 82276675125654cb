#pragma once

#include "TransParam.h"

#include <QObject>
#include <QString>

#include <functional>

class PrinterSettingStore;
class QThread;
struct _PRNFILE_INFO;

// The printer-state machine between the user interface and the device layer.
// It lives on its own thread (created by the main window), accepts print,
// pause, resume, terminate and maintenance requests, refuses those the current
// state forbids, checks raster files before printing, runs the device layer on
// a further thread, turns device traps into state changes and answers every
// request.
//
// Contract of the device object (the device layer, RealDo). The Spooler makes
// it through the device factory and connects it by signature, so the device
// must be a QObject with exactly these members:
//   slots    slot_initRealDo()                      after creation (queued)
//            slot_deInitRealDo()                    at close; blocking queued: stop
//                                                   timers, release handles, return
//            slot_command(int,_stuTransParam*)      maintenance command (queued); the
//                                                   block is answered, never freed
//            slot_printEvent(int,_stuTransParam*)   HalPrintEvent; blocking queued: the
//                                                   Spooler reads the block's result as
//                                                   soon as the slot returns. Event 5
//                                                   comes with a null block.
//   signals  signal_commandResponse(int,_stuTransParam*,int)
//                                                   command id, its block, the id still
//                                                   pending (-1 none)
//            signal_trap(int,_stuTransParam*)       HalTrapId; the block is forwarded
//                                                   to the job page, which frees it
//            signal_printCompleted()                a file has been sent completely, or
//                                                   the board has finished a calibration
// The device object is moved to a thread named "RealDo" and deleted on that
// thread when the Spooler closes.
class Spooler : public QObject
{
    Q_OBJECT
public:
    enum fsm_state {
        STATE_OFFLINE = 0,
        STATE_IDLE = 1,
        STATE_PRINTING = 2,
        STATE_PAUSED = 3,
        STATE_URGENT_PAUSED = 4,
        STATE_MAINTAIN = 5,
        STATE_SYSERROR = 6,
        STATE_COUNT
    };
    enum fsm_event {
        EVENT_MAINTAIN_REQUEST = 0,
        EVENT_MAINTAIN_FINISHED = 1,
        EVENT_PRINT_REQUEST = 2,
        EVENT_PRINT_START_FAILED = 3,
        EVENT_PAUSE_REQUEST = 4,
        EVENT_RESUME_REQUEST = 5,
        EVENT_TERMINATE_REQUEST = 6,
        EVENT_PRINT_COMPLETED = 7,
        EVENT_ALARM_OCCURED = 8,
        EVENT_URGENT_STOPPED = 9,
        EVENT_URGENT_STOPPED_RESUME = 10,
        EVENT_CONNECTED = 11,
        EVENT_DISCONNECTED = 12,
        EVENT_PRINT_ERROR = 13,
        EVENT_COUNT
    };
    enum fsm_action {
        ACTION_NONE = 0,
        ACTION_START_PRINT = 1,
        ACTION_PAUSE = 2,
        ACTION_STOP = 3,
        ACTION_RESUME = 4,
        ACTION_MAINTAIN = 5,
        ACTION_MAINTAIN_URGENT_PAUSED = 6,
        ACTION_URGENT_STOP = 7,
        ACTION_URGENT_STOP_RESUME = 8,
    };

    struct Transition
    {
        int newState;
        int action;
    };

    // Makes the device object for a printer id and the extra value; the
    // Spooler takes ownership. Whoever creates the Spooler hands it the
    // factory (the program the device layer, tests a device of their own),
    // so the state machine does not depend on the layer below it. Without a
    // factory no device is made and requests are refused.
    using DeviceFactory = std::function<QObject *(int printerId, int extra)>;

    explicit Spooler(DeviceFactory makeDevice, QObject *parent = nullptr);
    ~Spooler() override;

    // The transition table: a pair that is not listed keeps the state and
    // gives no action. Maintain returns to the state it was entered from.
    static Transition transition(int state, int previousState, int event);
    static QString stateName(int state);
    static QString eventName(int event);

    // Logs the event, moves the state and returns the action.
    int finiteStateMachine(int event);

    int state() const { return m_nState; }
    int previousState() const { return m_nPreviousState; }
    // A job or calibration print is running, paused or held by an urgent stop.
    bool printUnderWay() const;

    // The raster-file check of a start request: 0 when the file's size is
    // the one its header gives, 502 when it cannot be opened, 503 otherwise.
    static int checkRasterFile(const QString &path);

public slots:
    void slot_printProc(int nCmd, _stuTransParam *block);
    void slot_maintain(int nCmdId, _stuTransParam *block);
    void slot_commandResponse(int nCmd, _stuTransParam *block, int nPendingCmd);
    void slot_printCompleted();
    void slot_trap(int nTrapId, _stuTransParam *block);
    void slot_open(int nPrinterId, _stuTransParam *block);
    void slot_close();
    void slot_peekPrinterStatus(int &status);
    void slot_printProgressUpdate(QString strFile, double fPrinted, double fRemaining, int nPercent);
    void slot_configure(void *config);
    void slot_calcOutputInfo(_PRNFILE_INFO *info, _stuTransParam *block);

signals:
    void signal_statusUpdate(int status);
    void signal_printResponse(int nCmd, _stuTransParam *block);
    void signal_maintainResponse(int nCmdId, _stuTransParam *block);
    void signal_openResponse(int nResult, _stuTransParam *block);
    void signal_closeResponse(int nResult, _stuTransParam *block);
    void signal_printCompleting();
    void signal_hal_printEvent(int nEventType, _stuTransParam *block);
    void signal_pipeline_PrintEvent(int nEventType);
    void signal_init();
    void signal_deInit();
    void signal_updateConcatenatedList(void *jobList);
    void signal_command(int nCmdId, _stuTransParam *block);
    void signal_trap(int nTrapId, _stuTransParam *block);
    void signal_printProgressUpdate(QString strFile, double fPrinted, double fRemaining, int nPercent);
    void signal_clearAlarm();
    void signal_waitForUserConfirm(int nReason, int *pAnswer);

private:
    void do_startPrint(bool checkFile, _stuTransParam *block);
    void do_stopPrint(_stuTransParam *block);
    void sendPrintEvent(int event, _stuTransParam *block);
    void handleTrapAction(int action);
    // The answer to a request that came without a block: nothing can be
    // done for it and nothing in the state machine moves.
    static _stuTransParam *refuseRequestWithoutBlock(const char *request, int nCmd);
    void createDevice();
    bool connectDevice(QObject *device);

    DeviceFactory m_makeDevice;
    PrinterSettingStore *m_pSettingStore = nullptr;
    int m_nPrinterId = -1;
    int m_nExtra = 0;
    int m_nState = STATE_IDLE;
    int m_nPreviousState = STATE_OFFLINE;
    int m_nSeqNo = 0;
    bool m_bCalibrationPrint = false; // the print under way is a calibration pattern

    QThread *m_pDeviceThread = nullptr;
    QObject *m_pDevice = nullptr;
};
