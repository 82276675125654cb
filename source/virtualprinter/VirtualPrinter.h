#pragma once

#include "CallLog.h"
#include "DriverApi.h"
#include "ModelSettings.h"
#include "NotificationQueue.h"
#include "SimulatorConfig.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>

// A simulated printer board behind the driver interface. One instance per
// process; every exported call forwards to it. All state is guarded by one
// mutex; a send that has to wait (paused print, transfer time) waits on a
// condition variable so that pause, resume, abort and close from other
// threads take effect at once. Notifications are never sent with the mutex
// held.
//
// The board powers on when the library is first used and again whenever a
// notification callback is registered: it then reads KDVEXLOR_SIM and the
// model's settings file afresh and forgets every earlier write, so the same
// configuration always gives the same behaviour.
class VirtualPrinter
{
public:
    using Clock = std::chrono::steady_clock;

    static VirtualPrinter &instance();

    int isOpen();
    kdv_handle_t open();
    int send(kdv_handle_t handle, const unsigned char *data, int length);
    void close(kdv_handle_t handle);
    void abort();
    void pauseOrResume();
    void setLanguage(int language);
    void setPrinterSetting(const unsigned char *block);
    void getPrinterSetting(unsigned char *block);
    void setJobSetting(const unsigned char *block);
    int setServiceSetting(const unsigned char *block);
    int sendCalibrateCmd(int code, int mode, const unsigned char *block);
    int boardStatus();
    int boardError();
    int moveCmd(int direction, int pulses, int speed);
    int sendJetCommand(int command, int argument);
    int getRealTimeInfo(unsigned char *buffer, int *count, int mask);
    int setRealTimeInfo(const unsigned char *buffer, int count, int mask);
    int rowNum();
    kdv_mask_t rowColor(int row);
    int getBoardSetting(unsigned char *block);
    int getBoardData(int index, unsigned char *buffer, int length);
    int setBoardData(int index, const unsigned char *buffer, int length);
    int getUVStatus(int *status);
    int setUVStatus(int status);
    int stepReviseValue(float adjust, int pass, const unsigned char *block, bool standard);
    void setNotifyCallback(kdv_notify_callback callback, void *context);

private:
    VirtualPrinter();

    struct Head
    {
        double setPoint = 0;
        double startTemperature = 0; // temperature when the set point last changed
        Clock::time_point since;
    };

    struct PrintJob
    {
        bool open = false;
        kdv_handle_t handle = 0;
        bool paused = false;
        long long received = 0;
        long long expected = -1; // from the header; -1 until the header is complete
        bool headerRejected = false;
        int lastPercent = -1;
        Clock::duration transferOwed = Clock::duration::zero(); // transfer time not slept yet
        std::array<unsigned char, 84> header {};
    };

    void powerOn();
    static void reportOnStandardError(
        const std::string &configuration, const std::vector<std::string> &lines);
    void writeMemoryOnPowerOn();
    Clock::duration scaled(double milliseconds) const;
    bool moveBusy(Clock::time_point now) const;
    // Whether the board is on line; a board that dropped off comes back here
    // once its reconnect time has come.
    bool boardConnected();
    double temperature(const Head &head, Clock::time_point now) const;
    kdv_mask_t rowMask(int row) const;
    int headCount() const;
    void acceptHeaderBytes(const unsigned char *data, int length);
    int percentOfJob() const;

    std::mutex m_mutex;
    std::condition_variable m_changed;

    SimulatorConfig m_config;
    ModelSettings m_model;
    CallLog m_log;
    std::FILE *m_capture = nullptr; // print data as accepted, when asked for
    NotificationQueue m_notifications;

    bool m_connected = true;
    std::optional<Clock::time_point> m_reconnectAt; // when a board that dropped off comes back
    long long m_bytesSinceConnected = 0;
    kdv_handle_t m_lastHandle = 0;
    PrintJob m_job;
    Clock::time_point m_moveBusyUntil;
    Clock::time_point m_calibrationBusyUntil;
    int m_lastError = 0;
    int m_language = 0;
    int m_uvStatus = 0;

    std::array<Head, ModelSettings::kMaxHeads> m_heads {};
    std::array<double, 64> m_voltage {};
    std::array<double, 64> m_voltageBase {};
    std::array<unsigned char, kDriverPrinterSettingSize> m_printerSetting {};
    std::array<unsigned char, kDriverJobSettingSize> m_jobSetting {};
    std::array<unsigned char, kDriverServiceSettingSize> m_serviceSetting {};
    std::array<unsigned char, kDriverBoardDataSize> m_boardData {};
};
