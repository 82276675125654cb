#pragma once

#include <string>
#include <vector>

// The virtual printer's switches, read from KDVEXLOR_SIM ("key=value" pairs
// separated by ";"). Unset switches leave the board healthy. The README lists
// every key.
struct SimulatorConfig
{
    double speed = 1.0; // speed: every duration is divided by it
    std::string callLogPath; // log: append every call and its answer here
    std::string capturePath; // capture: write every byte of print data the board accepts here
    std::string modelIniPath; // model_ini: settings file to take heads and board values from
    long long disconnectAfter = -1; // disconnect_after: bytes accepted before the board drops off
    long long reconnectAfter = -1; // reconnect_after: milliseconds off line before it comes back
    long long shortSendAfter = -1; // short_send: bytes of each print accepted before sends fall short
    bool openFails = false; // open_fail
    bool calibrationRefused = false; // calibration_refuse
    bool moveRefused = false; // move_refuse
    bool headDataFails = false; // head_data_fail
    bool busyForever = false; // busy_forever
    bool boardDataReadFails = false; // board_data_fail: GetBoardData fails
    bool uvStatusReadFails = false; // uv_status_fail: GetUVStatus fails
    bool serviceSettingFails = false; // service_fail: SetSeviceSetting fails
    bool hasErrorCode = false; // error_code: notified when a print opens
    long long errorCode = 0;
    int boardSettingStatus = 0; // board_status: result of GetBoardSetting

    // Keys and values that could not be used; the printer says so in its log.
    std::vector<std::string> problems;

    static SimulatorConfig parse(const std::string &text);
    static SimulatorConfig fromEnvironment();
};
