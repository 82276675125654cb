#pragma once

// The numbers that travel beside a request block between the pages, the
// Spooler and the device layer. Everything that sends or answers a request
// uses these names; nothing defines the numbers again.

// First argument of the print request, calibration request and print
// response signals.
enum SpoolerPrintCommand : int {
    SPOOLER_CMD_START = 1, // start the job after checking its raster file
    SPOOLER_CMD_PAUSE = 2,
    SPOOLER_CMD_RESUME = 3,
    SPOOLER_CMD_TERMINATE = 4,
    SPOOLER_CMD_COMPLETED = 5, // answer only, never requested
    SPOOLER_CMD_START_UNCHECKED = 6, // calibration print: no raster-file check
    SPOOLER_CMD_UPDATE_CONCAT_LIST = 7,
};

// Print events from the Spooler to the device layer.
enum HalPrintEvent : int {
    HAL_EVENT_PRINT_PREPARE = 0, // device state printing, connection poll stops
    HAL_EVENT_PRINT_RUN = 1, // runs the job: file print or calibration print
    HAL_EVENT_PAUSE = 2,
    HAL_EVENT_RESUME = 3,
    HAL_EVENT_STOP = 4,
    HAL_EVENT_URGENT_RESUME = 5, // sent with no block
};

// Traps raised by the device layer and forwarded by the Spooler.
enum HalTrapId : int {
    HAL_TRAP_CONNECTED = 1,
    HAL_TRAP_DISCONNECTED = 2,
    HAL_TRAP_FIRMWARE_UPDATE_FIRST = 3,
    HAL_TRAP_FIRMWARE_UPDATE_LAST = 5,
    HAL_TRAP_PRINT_ERROR_FIRST = 6,
    HAL_TRAP_PRINT_ERROR_LAST = 9,
    HAL_TRAP_ALARM = 10,
    HAL_TRAP_URGENT_STOP = 11,
    HAL_TRAP_URGENT_STOP_RELEASED = 12,
    HAL_TRAP_NEGATIVE_PRESSURE = 13,
    HAL_TRAP_INK_TANKS = 14,
    HAL_TRAP_PERIPHERALS = 15,
};

// Maintenance command ids: indexes into the device layer's command table.
// Ids without a name here have no action.
enum HalCommandId : int {
    HAL_CMD_CARRIAGE_LEFT = 0,
    HAL_CMD_CARRIAGE_RIGHT = 1,
    HAL_CMD_BELT_BACK = 2,
    HAL_CMD_BELT_FORWARD = 3,
    HAL_CMD_CARRIAGE_UP = 5,
    HAL_CMD_CARRIAGE_DOWN = 6,
    HAL_CMD_IDLE_SPRAY = 15,
    HAL_CMD_READ_TEMPERATURES = 25,
    HAL_CMD_WRITE_TEMPERATURES = 26,
    HAL_CMD_READ_VOLTAGES = 33,
    HAL_CMD_WRITE_VOLTAGES = 34,
    HAL_CMD_RESERVED_37 = 37,
    HAL_CMD_RESERVED_40 = 40,
    HAL_CMD_STOP = 41,
    HAL_CMD_ANSWER_ONLY_44 = 44,
    HAL_CMD_RESERVED_FIRST = 45,
    HAL_CMD_RESERVED_LAST = 62,
    HAL_CMD_MEASURE_HEIGHT = 63,
    HAL_CMD_COUNT = 65, // ids are 0 .. HAL_CMD_COUNT - 1
};

// Commands that move the machine: the carriage, the belt or beam, the
// carriage height, and the media-height measurement (which drives the
// carriage to its measuring position). None of them may run behind a print.
constexpr bool isMachineMovement(int commandId)
{
    switch (commandId) {
    case HAL_CMD_CARRIAGE_LEFT:
    case HAL_CMD_CARRIAGE_RIGHT:
    case HAL_CMD_BELT_BACK:
    case HAL_CMD_BELT_FORWARD:
    case HAL_CMD_CARRIAGE_UP:
    case HAL_CMD_CARRIAGE_DOWN:
    case HAL_CMD_MEASURE_HEIGHT:
        return true;
    default:
        return false;
    }
}

// Id reported as "pending" by the device layer when no command is pending.
constexpr int HAL_NO_PENDING_COMMAND = -1;

// Result codes written into a request block's result.
enum KdResultCode : int {
    KD_RESULT_OK = 0,
    KD_RESULT_ARRAY_TOO_SMALL = 14, // request array not doubles or too short
    KD_RESULT_REFUSED_IN_STATE = 501, // request refused in the current printer state
    KD_RESULT_FILE_MISSING = 502, // raster file missing or cannot be opened
    KD_RESULT_FILE_SIZE = 503, // size differs from the header, short header or read
    KD_RESULT_PRINTER_OPEN_FAILED = 507,
    KD_RESULT_MOVE_WHILE_PRINTING = 508, // machine movement refused while a print is under way
    KD_RESULT_COMMAND_WHILE_PRINTING = 509, // any other machine command refused while a print is under way
    KD_RESULT_SEND_STOPPED = 510, // the printer took less print data than it was given
    KD_RESULT_COMMAND_PENDING = 4001, // move refused while another command is pending
    KD_RESULT_JOB_FAILED = 4002,
    KD_RESULT_CAR_COLLISION = 4005, // the print stopped on a carriage collision
    KD_RESULT_X_MOVE_REFUSED = 4009,
    KD_RESULT_Z_MOVE_REFUSED = 4013,
    KD_RESULT_Y_MOVE_REFUSED = 4016,
    KD_RESULT_HEAD_DATA_FAILED = 4020,
};

// Whether a machine command is refused while a print is under way. The
// device layer streams a job on its one thread, so a command forwarded then
// would reach the board only after the job: every command is refused. A
// calibration pattern leaves the device layer free to answer at once, so only
// a movement is refused then.
constexpr bool refusedDuringPrint(int commandId, bool calibrationPrint)
{
    return isMachineMovement(commandId) || !calibrationPrint;
}

// The answer to a machine command refused while a print is under way; a
// movement has its own code.
constexpr int commandRefusalWhilePrinting(int commandId)
{
    return isMachineMovement(commandId) ? KD_RESULT_MOVE_WHILE_PRINTING : KD_RESULT_COMMAND_WHILE_PRINTING;
}

// Alarm code of the clear-alarm box after a carriage collision.
constexpr int KD_ALARM_CAR_COLLISION = 1000;

// Print-road events the job page relays to the calibration page with
// signal_calibrationResponse(int).
enum CalibrationStatus : int {
    CALIBRATION_STARTED = 1, // a calibration print was accepted and runs
    CALIBRATION_JOB_PRINT_STARTED = 2, // a job print started; the calibration page ignores it
    CALIBRATION_IDLE = 3, // completed, or connected again
    CALIBRATION_STOPPED = 4,
    CALIBRATION_FAILED = 5, // failed, or ended by a print error
    CALIBRATION_OFFLINE = 6,
    CALIBRATION_REFUSED = 7, // the calibration request was not accepted; nothing printed
};

// Printer status numbers held by QPrinterStatus and carried by
// signal_updatePrinterStatus(int).
enum KdPrinterStatus : int {
    KD_STATUS_NOTSETUP = 0,
    KD_STATUS_OFFLINE = 1,
    KD_STATUS_CONNECTING = 2,
    KD_STATUS_IDLE = 3,
    KD_STATUS_MANUALMOVE = 4,
    KD_STATUS_PRINTING = 5,
    KD_STATUS_PAUSED = 6,
    KD_STATUS_RESUMED = 7,
    KD_STATUS_TERMINATING = 8,
    KD_STATUS_EXCEPTION = 9, // used while a print completes
    KD_STATUS_CALIBRATION_PRINT = 10, // calibration print running
    KD_STATUS_MACHINE_PAUSED = 11, // paused by the machine's pause button
};

// Statuses of a print on its way, a job's or a calibration pattern's, from
// its start until the printer is idle again.
constexpr bool isPrintStatus(int status)
{
    switch (status) {
    case KD_STATUS_PRINTING:
    case KD_STATUS_PAUSED:
    case KD_STATUS_RESUMED:
    case KD_STATUS_TERMINATING:
    case KD_STATUS_EXCEPTION:
    case KD_STATUS_CALIBRATION_PRINT:
    case KD_STATUS_MACHINE_PAUSED:
        return true;
    default:
        return false;
    }
}
