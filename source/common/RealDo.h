#pragma once

#include "DriverApi.h"
#include "TransParam.h"

#include <QObject>

#include <memory>

class PrinterSettingStore;
class QFile;
class QTimer;
struct SPrinterSetting;
struct _JOB_INFO;

// Polling intervals of the device layer. Production uses the defaults; tests
// shorten them so that a pending command completes without waiting seconds.
struct RealDoTimings
{
    int connectionPollMs = 3000;
    int monitorMs = 1000;
    int boardStatusMs = 800;
};

// The device layer: the one object that calls the printer-driver library for
// printing and for maintenance commands. It lives on its own thread (made by
// the Spooler), receives print events and commands from the Spooler and
// answers commands with signal_commandResponse. A command that the board
// carries out over time stays pending until the monitor sees the board idle.
class RealDo : public QObject
{
    Q_OBJECT
public:
    enum DeviceState {
        DEVICE_STOPPED = 0,
        DEVICE_PRINTING = 1,
        DEVICE_COMMAND_PENDING = 2, // entered only from DEVICE_STOPPED
        DEVICE_UNUSED = 3, // after construction, until the first print
    };

    RealDo(int printerId, int extra, QObject *parent = nullptr);
    ~RealDo() override;

    // Read when a device layer initialises.
    static void setTimings(const RealDoTimings &timings);
    static RealDoTimings timings();

    // The printer's calibration code for a calibration print type, -1 for a
    // type that has none.
    static int calibrationCode(int calibrationType);

    // Pulses of a move: the pulses per millimetre truncated first, then
    // multiplied by the length and truncated again. False when either step
    // does not fit a 32-bit integer (the move is then not sent).
    static bool movePulses(double pulsesPerInch, double length, int *pulses);

public slots:
    void slot_initRealDo();
    void slot_deInitRealDo();
    void slot_command(int nCmdId, _stuTransParam *block);
    void slot_actMonitor();
    void slot_connectTimerProc();
    void slot_printEvent(int nEventType, _stuTransParam *block);
    void slot_delayOffTimerAfterPrint();
    void slot_delayOffTimerOnPaused();
    void slot_boardStsTimerProc();

signals:
    void signal_commandResponse(int nCmdId, _stuTransParam *block, int nPendingCmd);
    void signal_printCompleted();
    void signal_writeData(unsigned char **data, int length, int *written);
    void signal_waitWrite();
    void signal_waitForUserConfirm(int nReason, int *pAnswer);
    void signal_trap(int nTrapId, _stuTransParam *block);

private:
    friend class RealDoCommandTable;

    void scanHeadRows();
    bool runJob(_stuTransParam *block);
    bool printFile(const _JOB_INFO &job, _stuTransParam *block);
    bool streamFile(QFile &file, kdv_handle_t handle, _stuTransParam *block);
    bool printCalibration(_stuTransParam *block);
    void finishCalibration();
    // The printer-setting image, made on first use when a command or print
    // arrives before initialisation.
    SPrinterSetting &printerSetting();
    // Fills the image from the store and hands it to the library; false when
    // no settings are held.
    bool pushPrinterSetting();
    // The settings both kinds of print begin with: language, printer setting
    // and job setting. False, with nothing sent, when no settings are held.
    bool pushJobSettings();

    void startConnectionPoll();
    void stopConnectionPoll();
    void finishPending();
    void dropPending();
    void updateStateAfterCommand();

    PrinterSettingStore *m_pSettingStore = nullptr;
    int m_nDeviceState = DEVICE_UNUSED;
    QTimer *m_pConnectTimer = nullptr;
    QTimer *m_pMonitorTimer = nullptr;
    QTimer *m_pBoardStatusTimer = nullptr;
    int m_nPendingCmd = -1;
    _stuTransParam *m_pPendingBlock = nullptr;
    // A calibration pattern the board accepted and has not finished printing.
    bool m_bCalibrating = false;
    int m_nPrinterId = -1;
    int m_nExtra = 0;
    std::unique_ptr<SPrinterSetting> m_pPrinterSetting;
};

// The device factory that the program hands the Spooler: the device layer
// for a printer id and the extra value.
QObject *createRealDoDevice(int printerId, int extra);
