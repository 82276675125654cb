/*
 * Keeps a single shared table of translated error texts indexed by error code. The table is built
 * by the first getInstance and deleted when the last holder calls release. Both calls count
 * holders under g_mutexErrorString, so each getInstance needs exactly one matching release.
 * GetErrorString maps a code to its text. Every text begins with a line break and "--", so a
 * caller can append it directly to its own message.
 */
#include "QErrorString.h"

#include "GlobalTables.h"

#include <QMutexLocker>

// Null until the first getInstance, and null again after the last release.
QErrorString *QErrorString::s_instance = nullptr;

QErrorString *QErrorString::getInstance()
{
    // The lock makes creation and counting one step, so two first callers on different threads do
    // not build two tables.
    QMutexLocker lock(&g_mutexErrorString);
    if (!s_instance)
        s_instance = new QErrorString;
    // Every call counts, including the one that created the table.
    ++s_instance->m_refCount;
    return s_instance;
}

int QErrorString::release()
{
    QMutexLocker lock(&g_mutexErrorString);
    // Extra release calls do nothing and return 0, so the count never goes below zero.
    if (m_refCount <= 0)
        return 0;
    const int remaining = --m_refCount;
    if (remaining == 0) {
        // Cleared before the deletion, so a later getInstance builds a fresh table. Only the local
        // count is used after delete this.
        s_instance = nullptr;
        delete this;
    }
    return remaining;
}

QErrorString::QErrorString()
{
    // The texts are translated once, in the language that is active when the table is built.
    fillTable();
}

QString QErrorString::GetErrorString(int code) const
{
    // Zero, negatives and kTableSize itself give the exception text, and larger codes the unknown
    // text. Codes from 1 to kTableSize - 1 index the table; for example, code 10 has no text of
    // its own and gives "\n--".
    if (code < 1 || code == kTableSize)
        return tr("error code is exception.");
    if (code > kTableSize)
        return tr("--unknown error code");
    return m_errorText[static_cast<size_t>(code)];
}

void QErrorString::fillTable()
{
    // Codes without a text of their own still show the separator, so a
    // caller can always append the table entry to its message.
    m_errorText.fill(tr("\n--"));

    // System and raster-file errors.
    m_errorText[1] = tr("\n--Err: System has an error!");
    // Codes 1 to 9 cover the PC, the raster file and the image placement.
    m_errorText[2] = tr("\n--Err: PC memory allocation is failed.");
    m_errorText[3] = tr("\n--Err: RIP file's resolution is not supported.");
    m_errorText[4] = tr("\n--Err: The color's count of Image is not supported.");
    m_errorText[5]
        = tr("\n--Err: Image is out of range.\nPlease check the size of the image, Margin and pageHeader "
             "of printing.");
    m_errorText[6] = tr("\n--Err: Printing be terminated.");
    m_errorText[7]
        = tr("\n--Err: Belt will be printed outside the media, Please reset the belt width or space with "
             "the image.");
    m_errorText[8] = tr("\n--Err: RIP file can't be opened.");
    m_errorText[9] = tr("\n--Err: RIP file has an error.");

    // Machine alarms.
    m_errorText[20] = tr("\n--Alarm: Carriage collision protector is still worked.");
    // Codes 20 to 34 are machine conditions, and their texts start with "Alarm" instead of "Err".
    m_errorText[21] = tr("\n--Alarm: Printer is being manual operation status.");
    m_errorText[22] = tr("\n--Alarm: Media flatten roller is not on rear position.");
    m_errorText[23] = tr("\n--Alarm: Process liquor shower is not in position.");
    m_errorText[24] = tr("\n--Alarm: Pressing machine is not in position.");
    m_errorText[25] = tr("\n--Alarm: The front media flatness sensor is signaled.");
    m_errorText[26] = tr("\n--Alarm: The rear media flatness sensor is signaled.");
    m_errorText[27] = tr("\n--Alarm: The media feed mode is not in auto status.");
    m_errorText[28] = tr("\n--Alarm: Carriage height value has an exception.");
    m_errorText[29] = tr("\n--Alarm: No media can be fed.");
    m_errorText[30] = tr("\n--Alarm: No media can be Rolled back.");
    m_errorText[31]
        = tr("\n--Alarm: printer is enforced into manual operation status--No media can be Rolled back.");
    // Codes 32 and 33 hold only the alarm prefix and a placeholder.
    m_errorText[32] = tr("\n--Alarm: --.");
    m_errorText[33] = tr("\n--Alarm: --.");
    m_errorText[34] = tr("\n--Alarm: Belt cleaning sink is not in position.");

    // Head control board.
    m_errorText[40] = tr("\n--Err: Head control board's initialization parameter has an error.");
    // Codes 40 to 44 are head control board failures.
    m_errorText[41] = tr("\n--Err: Head control board's initialization is failed.");
    m_errorText[42] = tr("\n--Err: Setting Head control board Printing parameter is failed.");
    m_errorText[43] = tr("\n--Err: Setting Head control board working mode is failed.");
    m_errorText[44] = tr("\n--Err: Print Head command is failed. -- of HCB");

    // Peripherals control board.
    m_errorText[50] = tr("\n--Err: Peripherals control board's Initialization is failed.");
    m_errorText[51]
        = tr("\n--Err: Command of peripherals control board is failed. \n--Act: carriage up and down.");
    // Codes 51 to 71 share a first line, and a second line after "--Act:" names the action that
    // failed.
    m_errorText[52] = tr("\n--Err: Command of peripherals control board is failed. \n--Act: press ink.");
    m_errorText[53] = tr("\n--Err: Command of peripherals control board is failed. \n--Act: wipe head.");
    m_errorText[54] = tr("\n--Err: Command of peripherals control board is failed. \n--Act: keeping wet.");
    m_errorText[55]
        = tr("\n--Err: Command of Peripherals control board is failed. \n--Act: reading Peripherals "
             "status.");
    m_errorText[56] = tr("\n--Err: Command of Peripherals control board is failed. \n--Act: degas OnOff.");
    m_errorText[57]
        = tr("\n--Err: Command of Peripherals control board is failed. \n--Act: belt heater OnOff.");
    m_errorText[58]
        = tr("\n--Err: Command of Peripherals control board is failed. \n--Act: belt Cleaning OnOff.");
    m_errorText[59]
        = tr("\n--Err: Command of Peripherals control board is failed. \n--Act: brush whirl OnOff.");
    m_errorText[60]
        = tr("\n--Err: Command of Peripherals control board is failed. \n--Act: setting Work mode.");
    m_errorText[61] = tr("\n--Err: Command of peripherals control board is failed. \n--Act: Spraying process "
                         "liquor.");
    m_errorText[62] = tr("\n--Err: Command of peripherals control board is failed. \n--Act: pressing.");
    m_errorText[63]
        = tr("\n--Err: Command of peripherals control board is failed. \n--Act: resetting negative "
             "Pressure.");
    m_errorText[64]
        = tr("\n--Err: Command of peripherals control board is failed. \n--Act: belt dryer OnOff.");
    m_errorText[65]
        = tr("\n--Err: Command of peripherals control board is failed. \n--Act: Reading the status of "
             "carriage Collision protector.");
    m_errorText[66]
        = tr("\n--Err: Command of peripherals control board is failed. \n--Act: Reseting the signal of "
             "Collision protector.");
    m_errorText[67]
        = tr("\n--Err: Command of peripherals control board is failed. \n--Act: reading PCB's working "
             "mode.");
    m_errorText[68]
        = tr("\n--Err: Command of peripherals control board is failed. \n--Act: reading Peripherals "
             "Limit switch.");
    m_errorText[69] = tr("\n--Err: Command of peripherals control board is failed. \n--Act: reading carriage "
                         "height.");
    m_errorText[70]
        = tr("\n--Err: Command of peripherals control board is failed. \n--Act: flatten roller OnOff.");
    m_errorText[71] = tr("\n--Err: Command of peripherals control board is failed. \n--Act: Reading flatten "
                         "roller's status.");
    // Code 72 holds the error prefix alone.
    m_errorText[72] = tr("\n--Err:");

    // Motion system.
    m_errorText[80] = tr("\n--Err: Moving system's initialization is failed.");
    // Codes 80 to 88 are failures of the motion system.
    m_errorText[81] = tr("\n--Err: Moving system's initialization parameter has an error.");
    m_errorText[82] = tr("\n--Err: Motor servo driver's resetting is failed.");
    m_errorText[83] = tr("\n--Err: The movement command is failed.");
    m_errorText[84] = tr("\n--Err: The command of IsHome is failed.");
    m_errorText[85] = tr("\n--Err: The command of getting motor's position is failed.");
    m_errorText[86]
        = tr("\n--Err: The command of reading the Status of Carriage height limit switch is failed.");
    m_errorText[87] = tr("\n--Err: The movement of Carriage up and down is failed.");
    m_errorText[88] = tr("\n--Err: The movement is interrupted.");

    // Data transfer and safety door.
    m_errorText[90] = tr("\n--Err: The data transfer card's initialization is failed.");
    // Code 91 is an alarm placed among the transfer errors.
    m_errorText[91] = tr("\n--Alarm: The safety door is not closed.");

    // Data engine.
    m_errorText[100] = tr("\n--Err: The data engine module's initialization is failed.");
    m_errorText[101] = tr("\n--Err: The data engine module_0's creating is failed.");
    m_errorText[102] = tr("\n--Err: The data engine module_1's creating is failed.");
    // The last text of its own. Any later code below kTableSize keeps the separator text from the
    // fill.
    m_errorText[103] = tr("\n--Err: The data Processing has an error.");
}
