#pragma once

#include "TransParam.h"

class RealDo;

// The device layer's maintenance commands, one handler per command id
// (0 .. HAL_CMD_COUNT - 1). A handler makes its library calls, writes a
// failure into the block's result and returns true when the command goes on
// on the board (it then stays pending until the board is idle) or false when
// it is finished.
class RealDoCommandTable
{
public:
    using Handler = bool (*)(RealDo &device, _stuTransParam *block);

    // Null for an id outside the table.
    static Handler handler(int nCmdId);

    // Whether the monitor completes this pending command once the board is
    // no longer busy. Reserved ids stay pending until replaced or stopped.
    static bool completesWhenIdle(int nCmdId);

private:
    static bool noAction(RealDo &device, _stuTransParam *block);
    static bool reserved(RealDo &device, _stuTransParam *block);
    static bool carriageLeft(RealDo &device, _stuTransParam *block);
    static bool carriageRight(RealDo &device, _stuTransParam *block);
    static bool beltBack(RealDo &device, _stuTransParam *block);
    static bool beltForward(RealDo &device, _stuTransParam *block);
    static bool carriageUp(RealDo &device, _stuTransParam *block);
    static bool carriageDown(RealDo &device, _stuTransParam *block);
    static bool idleSpray(RealDo &device, _stuTransParam *block);
    static bool readTemperatures(RealDo &device, _stuTransParam *block);
    static bool writeTemperatures(RealDo &device, _stuTransParam *block);
    static bool readVoltages(RealDo &device, _stuTransParam *block);
    static bool writeVoltages(RealDo &device, _stuTransParam *block);
    static bool stopMotion(RealDo &device, _stuTransParam *block);
    static bool measureHeight(RealDo &device, _stuTransParam *block);

    enum Axis { AxisX, AxisY, AxisZ };
    static bool move(RealDo &device, _stuTransParam *block, Axis axis, int direction);
};
