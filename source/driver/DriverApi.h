#pragma once

/*
 * The printer-driver library's C interface: every call the program makes, with
 * the argument and result types the library is built with. The loader resolves
 * each name at run time, and the bundled virtual printer exports the same
 * names; both take their prototypes from the one list below, so the two cannot
 * drift apart.
 *
 * Blocks are passed as byte pointers because their layouts are wire formats
 * (little-endian, fixed offsets); their sizes are the kDriver...Size constants.
 */

#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#ifdef _WIN32
#define KDV_DRIVER_CALL __stdcall
#else
#define KDV_DRIVER_CALL
#endif

// Handle of an open print (0: none or failure).
typedef long long kdv_handle_t;
// Channel mask of one head row: bits 0-11 colour, 28-35 white, 36-43 varnish.
typedef unsigned long long kdv_mask_t;

// Notification callback: called by the library from any thread with the
// notification's kind (16 print percentage, 19 none, 20 driver error code,
// 22 connection state) and its value.
typedef void(KDV_DRIVER_CALL *kdv_notify_callback)(void *context, uintptr_t wParam, intptr_t lParam);

#ifdef __cplusplus
constexpr int kDriverPrinterSettingSize = 4252;
constexpr int kDriverJobSettingSize = 12;
constexpr int kDriverServiceSettingSize = 12;
constexpr int kDriverRealTimeRecordSize = 364;
constexpr int kDriverRealTimeRecordCount = 16;
constexpr int kDriverRealTimeBufferSize = kDriverRealTimeRecordSize * kDriverRealTimeRecordCount; // 5824
constexpr int kDriverBoardSettingSize = 128;
constexpr int kDriverBoardDataSize = 48;
constexpr int kDriverStepReviseBlockSize = 2812;
constexpr int kDriverMaxSendLength = 65536;
constexpr int kDriverBoardBusy = 7;

// Notification kinds (wParam).
constexpr int kDriverNotifyPercent = 16;
constexpr int kDriverNotifyNone = 19;
constexpr int kDriverNotifyError = 20;
constexpr int kDriverNotifyConnection = 22;

// Field selection of GetRealTimeInfo2 / SetRealTimeInfo2.
constexpr int kRealTimeVoltage = 4;
constexpr int kRealTimeBaseVoltage = 8;
constexpr int kRealTimeSetPoint = 32; // read
constexpr int kRealTimeWriteSetPoint = 64; // write
constexpr int kRealTimeTemperature = 128;
#endif

/*
 * X(result type, name, parameter list, argument list, failure value)
 *
 * The failure value is what a call returns when no library (or an incomplete
 * one) is loaded; for void calls it is void().
 */
#define KDV_DRIVER_CALLS(X)                                                                                  \
    X(int, Printer_IsOpen, (void), (), 0)                                                                    \
    X(kdv_handle_t, Printer_Open, (void), (), 0)                                                             \
    X(int, Printer_Send, (kdv_handle_t handle, const unsigned char *data, int length),                       \
        (handle, data, length), 0)                                                                           \
    X(void, Printer_Close, (kdv_handle_t handle), (handle), void())                                          \
    X(void, Printer_Abort, (void), (), void())                                                               \
    X(void, Printer_PauseOrResume, (void), (), void())                                                       \
    X(void, SetLanguage, (int language), (language), void())                                                 \
    X(void, SetPrinterSetting_API, (const unsigned char *block), (block), void())                            \
    X(void, GetPrinterSetting_API, (unsigned char *block), (block), void())                                  \
    X(void, SetSJobSetting, (const unsigned char *block), (block), void())                                   \
    X(int, SetSeviceSetting, (const unsigned char *block), (block), 0)                                       \
    X(int, SendCalibrateCmd, (int code, int mode, const unsigned char *block), (code, mode, block), 0)       \
    X(int, GetBoardStatus, (void), (), -1)                                                                   \
    X(int, GetBoardError, (void), (), -1)                                                                    \
    X(int, MoveCmd, (int direction, int pulses, int speed), (direction, pulses, speed), 0)                   \
    X(int, SendJetCommand, (int command, int argument), (command, argument), 0)                              \
    X(int, GetRealTimeInfo2, (unsigned char *buffer, int *count, int mask), (buffer, count, mask), 0)        \
    X(int, SetRealTimeInfo2, (const unsigned char *buffer, int count, int mask), (buffer, count, mask), 0)   \
    X(int, GetRowNum, (void), (), 0)                                                                         \
    X(kdv_mask_t, GetRowColor, (int row), (row), 0)                                                          \
    X(int, GetBoardSetting, (unsigned char *block), (block), -1)                                             \
    X(int, GetBoardData, (int index, unsigned char *buffer, int length), (index, buffer, length), 0)         \
    X(int, SetBoardData, (int index, const unsigned char *buffer, int length), (index, buffer, length), 0)   \
    X(int, GetUVStatus, (int *status), (status), 0)                                                          \
    X(int, SetUVStatus, (int status), (status), 0)                                                           \
    X(int, GetStepReviseValue, (float adjust, int pass, const unsigned char *block, bool standard),          \
        (adjust, pass, block, standard), 0)                                                                  \
    X(void, SetNotifyCallback, (kdv_notify_callback callback, void *context), (callback, context), void())

// Not a driver call: exported only by the bundled virtual printer, which
// names itself through it so that the diagnostic log says the program drives a
// simulated board. A vendor library lacks it and nothing depends on it.
#define KDV_VIRTUAL_PRINTER_IDENTITY "KDVexlor_VirtualPrinterIdentity"

#ifdef __cplusplus
extern "C" {
#endif

typedef const char *(KDV_DRIVER_CALL *KDVexlor_VirtualPrinterIdentity_fn)(void);

#define KDV_DRIVER_TYPEDEF(ret, name, params, args, failure) typedef ret(KDV_DRIVER_CALL *name##_fn) params;
KDV_DRIVER_CALLS(KDV_DRIVER_TYPEDEF)
#undef KDV_DRIVER_TYPEDEF

#ifdef __cplusplus
}
#endif
