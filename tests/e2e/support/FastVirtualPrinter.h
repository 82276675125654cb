#pragma once

#include "RealDo.h"

#include <QByteArray>
#include <QtGlobal>

// Points the program at the virtual printer built beside the tests (the
// target's KDV_VIRTUAL_PRINTER), with the board's switches when given, and
// makes the device layer poll fast so that a test waits for the board only
// briefly.
inline void useFastVirtualPrinter(const QByteArray &boardSwitches = QByteArray())
{
    qputenv("KDVEXLOR_DRIVER", KDV_VIRTUAL_PRINTER);
    if (!boardSwitches.isEmpty())
        qputenv("KDVEXLOR_SIM", boardSwitches);
    RealDoTimings fast;
    fast.connectionPollMs = 50;
    fast.monitorMs = 20;
    fast.boardStatusMs = 20;
    RealDo::setTimings(fast);
}
