// The job page's half that listens to the printer: traps forwarded by the
// Spooler, the texts of alarms and of result codes, the clear-alarm prompt
// and the ink-tank pictures.
#include "QQuickPrint.h"

#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "QStatusMessage.h"
#include "QUpgradeBiosDlg.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

#include <iterator>
#include <memory>

namespace {

// Printer events, by trap id.
enum TrapId {
    TrapConnected = 1,
    TrapDisconnected = 2,
    TrapFirmwareStarted = 3,
    TrapFirmwareFailed = 4,
    TrapFirmwareCompleted = 5,
    // Ids 6 through 9 all end the running print: slot_trap lists each of them and hands them to
    // reportPrintError.
    TrapPrintErrorFirst = 6,
    TrapPrintErrorLast = 9,
    TrapAlarm = 10,
    TrapMachinePausePressed = 11,
    TrapMachinePauseReleased = 12,
    TrapNegativePressure = 13,
    // Its payload carries the tank bit mask in int slot 1, one bit per channel.
    TrapInkTanks = 14,
    TrapPeripherals = 15,
};

// This alarm's text is built from m_nInkBarrelStatus and not looked up, so code 6 has no entry in
// kAlarmTexts; codes 11 to 18 are also absent because they are built as channel supply time-outs.
constexpr int kAlarmEmptyInkTanks = 6;
// Bounds the indexes into m_nInkBarrelStatus, m_strChannelName and m_pInkStatusLabel, and the
// number of mask bits read from a tank report.
constexpr int kInkChannels = 8;

// Columns of the ink-tank picture table.
constexpr int kTankPictureNormal = 0;
constexpr int kTankPictureEmpty = 2;

// Pairs a printer code with its untranslated source text; translation happens at lookup time
// through translated().
struct CodeText
{
    int code;
    const char *text;
};

// clang-format off
const CodeText kAlarmTexts[] = {
    { 1, QT_TRANSLATE_NOOP("QQuickPrint", "Negatvie pressure too low!") },
    { 2, QT_TRANSLATE_NOOP("QQuickPrint", "Negatvie pressure too high!") },
    { 3, QT_TRANSLATE_NOOP("QQuickPrint", "Ink box outage!") },
    { 4, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to read liquid level for ink box!") },
    { 5, QT_TRANSLATE_NOOP("QQuickPrint", "Ink box overflow!") },
    { 7, QT_TRANSLATE_NOOP("QQuickPrint", "Waste ink tank overflow!") },
    { 8, QT_TRANSLATE_NOOP("QQuickPrint", "Belt deviation detected!") },
    { 9, QT_TRANSLATE_NOOP("QQuickPrint", "Gas shortage!") },
    { 10, QT_TRANSLATE_NOOP("QQuickPrint", "Uneven media detected!") },
    { 20, QT_TRANSLATE_NOOP("QQuickPrint", "Safety door opened!") },
    { 21, QT_TRANSLATE_NOOP("QQuickPrint", "The winder tension rail halted on the up position, no paper or limitation switch error!") },
    { 22, QT_TRANSLATE_NOOP("QQuickPrint", "Step backward button is pressed in printing!") },
    { 23, QT_TRANSLATE_NOOP("QQuickPrint", "The internal winder driver is out of order!") },
    { 24, QT_TRANSLATE_NOOP("QQuickPrint", "The external winder driver is out of order!") },
    { 25, QT_TRANSLATE_NOOP("QQuickPrint", "The media might have been rolled into sink!") },
    { 26, QT_TRANSLATE_NOOP("QQuickPrint", "The media has been pulled up by rewinder, carriage collision might be caused!") },
    { 27, QT_TRANSLATE_NOOP("QQuickPrint", "Step forward button is pressed in printing!") },
    { 29, QT_TRANSLATE_NOOP("QQuickPrint", "Step driver error detected, please restart the printer!") },
    { 30, QT_TRANSLATE_NOOP("QQuickPrint", "The winder sensor detects the media is running out, please check the media and then reboot the printer!") },
    { 1000, QT_TRANSLATE_NOOP("QQuickPrint", "Car collision detected!") },
};

// Job concatenation (4 to 7), the Spooler's print requests (501 to 507),
// calibration and raster files (1001 to 1007) and the device layer (4001 on).
const CodeText kErrorTexts[] = {
    { 4, QT_TRANSLATE_NOOP("QQuickPrint", "can't be concatenated due to different image width") },
    { 5, QT_TRANSLATE_NOOP("QQuickPrint", "can't be concatenated due to different X resolution") },
    { 6, QT_TRANSLATE_NOOP("QQuickPrint", "can't be concatenated due to different Y resolution") },
    { 7, QT_TRANSLATE_NOOP("QQuickPrint", "can't be concatenated due to different print mode") },
    { 501, QT_TRANSLATE_NOOP("QQuickPrint", "The printer is not ready, please retry later.") },
    { 502, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to open the file.") },
    { 503, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to read the file.") },
    { 504, QT_TRANSLATE_NOOP("QQuickPrint", "The resolution is not supported.") },
    { 505, QT_TRANSLATE_NOOP("QQuickPrint", "The color count is not correct.") },
    { 506, QT_TRANSLATE_NOOP("QQuickPrint", "The margin or image width is out of print scope.") },
    { 507, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to initialize print task.") },
    { 508, QT_TRANSLATE_NOOP("QQuickPrint", "Machine movements are refused while a print is running.") },
    { 510, QT_TRANSLATE_NOOP("QQuickPrint", "The printer stopped taking data.") },
    { 1001, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to open calibration file.") },
    { 1002, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to parse calibration file.") },
    { 1003, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to pump print data.") },
    { 1004, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to prepare pumping data.") },
    { 1005, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to open the RIP file.") },
    { 1006, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to read the RIP file.") },
    { 1007, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to map the RIP file.") },
    { 4001, QT_TRANSLATE_NOOP("QQuickPrint", "The printer is in motion, please retry later.") },
    { 4002, QT_TRANSLATE_NOOP("QQuickPrint", "The printer is in OFFLINE mode.") },
    { 4003, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to transmit pass data to printhead board.") },
    { 4004, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to print pass on printhead board.") },
    { 4005, QT_TRANSLATE_NOOP("QQuickPrint", "Car collision detected.") },
    { 4006, QT_TRANSLATE_NOOP("QQuickPrint", "Car moving was failed when printing.") },
    { 4007, QT_TRANSLATE_NOOP("QQuickPrint", "Car resume position is not correct.") },
    { 4008, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to initialize the car motor.") },
    { 4009, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to move car.") },
    { 4010, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to read the home state of car") },
    { 4011, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to read the car height.") },
    { 4012, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to read the car collision status.") },
    { 4013, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to set car height.") },
    { 4014, QT_TRANSLATE_NOOP("QQuickPrint", "Print height check failed, please lift down and up the carriage to confirm the height.") },
    { 4015, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to initialize the step motor.") },
    { 4016, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to step belt.") },
    { 4017, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to initialize the head board.") },
    { 4018, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to set the print parameter for the head board") },
    { 4019, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to set work mode for the head board.") },
    { 4020, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to communicate with the head board.") },
    { 4021, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to initialize the peripheral board.") },
    { 4022, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to connect to the peripheral board, ") },
    { 4023, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to set work mode for peripherial board.") },
    { 4024, QT_TRANSLATE_NOOP("QQuickPrint", "BIOS upgrade failed.") },
    { 4025, QT_TRANSLATE_NOOP("QQuickPrint", "Uneven media detected.") },
    { 4026, QT_TRANSLATE_NOOP("QQuickPrint", "Feed mode is not auto.") },
    { 4027, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to press ink.") },
    { 4028, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to wipe head.") },
    { 4029, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to keep wet.") },
    { 4030, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to read the printer status.") },
    { 4031, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to switch the degass.") },
    { 4032, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to switch the belt heater.") },
    { 4033, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to switch the belt clean.") },
    { 4034, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to switch the belt dryer.") },
    { 4035, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to switch the brush.") },
    { 4036, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to set negative presure.") },
    { 4037, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to read the ON/OFF status.") },
    { 4038, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to read the limit switches.") },
    { 4039, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to read the car height.") },
    { 4040, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to switch the flat roller.") },
    { 4041, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to read the flat roller status.") },
    { 4042, QT_TRANSLATE_NOOP("QQuickPrint", "The safety door is opened.") },
    { 4043, QT_TRANSLATE_NOOP("QQuickPrint", "The print travel is out of scope, please check the margin or image width.") },
    { 4045, QT_TRANSLATE_NOOP("QQuickPrint", "Failed to set rewinder status.") },
    { 4046, QT_TRANSLATE_NOOP("QQuickPrint", "The press roller is not ready.") },
};

// Ink-tank picture row of each channel colour code of the settings; codes
// without an ink tank (white, varnish) have none.
const char *const kTankNameOfColorCode[] = {
    "Cyan", "Magent", "Yellow", "Black", // C, M, Y, K
    nullptr, nullptr, nullptr, nullptr, // W1, W2, V1, V2
    "Blue", "L_Black", "Green", "F_Red", // B, Lk, G, Fr
    nullptr, // W
};
// clang-format on

const char *findText(const CodeText *first, const CodeText *last, int code)
{
    // Linear search, so neither table needs to be sorted; a code missing from the table gives
    // null, and callers then build an "Unknown" text.
    for (const CodeText *entry = first; entry != last; ++entry) {
        if (entry->code == code)
            return entry->text;
    }
    return nullptr;
}

QString translated(const char *text)
{
    // The context must match the "QQuickPrint" given to QT_TRANSLATE_NOOP in the tables, or the
    // lookup finds no translation and returns the source text.
    return QCoreApplication::translate("QQuickPrint", text);
}

// The payload values a trap reads; a block of another kind, or too short,
// gives the fallback.
qint32 intAt(const _stuTransParam *block, int index, qint32 fallback)
{
    const qint32 *values = transParamInts(block);
    // Index must be below nCount: for example a block with nCount 1 gives the fallback for index
    // 1.
    return values && block->nCount > index ? values[index] : fallback;
}

double doubleAt(const _stuTransParam *block, int index, double fallback)
{
    const double *values = transParamDoubles(block);
    return values && block->nCount > index ? values[index] : fallback;
}

// Lets std::unique_ptr release a trap block through freeTransParam instead of delete.
struct TransParamDeleter
{
    void operator()(_stuTransParam *block) const { freeTransParam(block); }
};

} // namespace

// Takes ownership of pTransParam. The result code is translated before the switch so the
// disconnect and print-error cases can use that text; the other cases overwrite it or ignore it.
void QQuickPrint::slot_trap(int eTrapId, _stuTransParam *pTransParam)
{
    // Whatever happens below (a modal box runs for alarms), the block goes.
    const std::unique_ptr<_stuTransParam, TransParamDeleter> block(pTransParam);
    QString text;
    int code = 0;
    // With no block the code stays 0 and the text stays empty, so the disconnect report carries
    // only its fixed phrase.
    if (block) {
        code = block->nResult;
        slot_translateErrorCode(code, text);
    }
    KDV_LOG_WARN(g_logger, "[UI]Trap %d received, error code: %d", eTrapId, code);

    const auto inform = [this](const QString &message) {
        emit signal_ErrorMessage(QStatusMessage::Information, message, QString());
    };
    const auto report = [this](const QString &message) {
        emit signal_ErrorMessage(QStatusMessage::Error, message, QString());
    };

    switch (eTrapId) {
    case TrapConnected:
        inform(tr("Connected to printer successfully."));
        updatePrinterStatus(KD_STATUS_IDLE);
        emit signal_calibrationResponse(CALIBRATION_IDLE);
        break;
    case TrapDisconnected:
        // The translated result text is prefixed to the fixed phrase; an nResult outside
        // kErrorTexts gives "Unknown error: N" there.
        report(text + tr("the printer turns into OFFLINE mode."));
        updatePrinterStatus(KD_STATUS_OFFLINE);
        emit signal_calibrationResponse(CALIBRATION_OFFLINE);
        break;
    case TrapFirmwareStarted:
        if (m_pUpgradeBiosDlg)
            m_pUpgradeBiosDlg->start();
        inform(tr("Updating the printer firmware, it will take about 1 minute, please wait..."));
        break;
    case TrapFirmwareFailed:
        // The result text is replaced here, so the firmware failure shows only this sentence, in
        // the dialog and in the status box.
        text = tr("Firmware updating failed, please contact technical support.");
        if (m_pUpgradeBiosDlg)
            m_pUpgradeBiosDlg->upgradeFailed(text);
        report(text);
        break;
    case TrapFirmwareCompleted: {
        // First double of the payload, two decimals: 1.5 becomes "1.50", and a missing value
        // becomes "0.00".
        const QString version = QString::number(doubleAt(block.get(), 0, 0.0), 'f', 2);
        if (m_pUpgradeBiosDlg)
            m_pUpgradeBiosDlg->upgradeCompleted(version);
        inform(tr("Firmware updating completed, current version: %1.").arg(version));
        break;
    }
    case TrapAlarm: {
        // The alarm number comes from int slot 0 of the payload, not from nResult.
        const int alarm = intAt(block.get(), 0, 0);
        translateAlarmCode(alarm, text);
        report(text);
        // The page is set to paused before the prompt, which runs a modal box; signal_clearAlarm
        // goes out only after the operator presses OK.
        updatePrinterStatus(KD_STATUS_PAUSED);
        slot_requestForClearAlarm(text, alarm);
        break;
    }
    // With nothing printing the button is reported, and the page stays as
    // it is: there is no print to show paused or resumed.
    case TrapMachinePausePressed:
        report(tr("Pause button on machine was pressed."));
        if (printUnderWay())
            updatePrinterStatus(KD_STATUS_MACHINE_PAUSED);
        break;
    case TrapMachinePauseReleased:
        inform(tr("Pause button on machine was released."));
        if (printUnderWay())
            updatePrinterStatus(KD_STATUS_RESUMED);
        break;
    case TrapNegativePressure:
        // The raw value is divided by -100, so 250 arrives as -2.5.
        emit signal_NegPressureChanged(1, intAt(block.get(), 0, 0) / -100.0);
        break;
    case TrapInkTanks: {
        // A report without the tank word leaves no tank marked empty.
        const quint32 mask = quint32(intAt(block.get(), 1, -1));
        // Bit i gives channel i's status: a mask of 5 (binary 101) gives 1 to channels 0 and 2 and
        // 0 to the other six. The pictures are then redrawn as online.
        for (int i = 0; i < kInkChannels; ++i)
            m_nInkBarrelStatus[i] = int((mask >> i) & 1u);
        slot_InkBarrelOnlineStatus();
        break;
    }
    case TrapPeripherals:
        // The peripherals figure is sent as text with two decimals, for example 3.14159 becomes
        // "3.14".
        emit signal_ShowPeripheralsInfo(QStringLiteral("%1").arg(doubleAt(block.get(), 0, 0.0), 0, 'f', 2));
        break;
    // A switch cannot take a range, so ids 6 to 9 are spelled out one by one.
    case TrapPrintErrorFirst:
    case TrapPrintErrorFirst + 1:
    case TrapPrintErrorFirst + 2:
    case TrapPrintErrorLast:
        reportPrintError(text, code);
        break;
    default:
        break;
    }
}

// text comes in holding the translated result and is extended in place, so the caller's string
// changes too. The print is then shown as ended: the page goes idle and calibration is answered as
// failed.
void QQuickPrint::reportPrintError(QString &text, int code)
{
    text += withPrintedLength(
        tr(" Printing was terminated(printed: %1m)."), tr(" Printing was terminated(printed: %1ft)."));
    emit signal_ErrorMessage(QStatusMessage::Error, text, QString());
    updatePrinterStatus(KD_STATUS_IDLE);
    emit signal_calibrationResponse(CALIBRATION_FAILED);
    // For a carriage collision the text is replaced by the collision text alone, and the operator
    // must clear the alarm. The termination note has already been emitted at this point.
    if (code == KD_RESULT_CAR_COLLISION) {
        slot_translateErrorCode(KD_RESULT_CAR_COLLISION, text);
        slot_requestForClearAlarm(text, KD_ALARM_CAR_COLLISION);
    }
}

// Checks are made in this order: empty tanks, supply time-outs 11 to 18, the alarm table, then
// unknown. Example: with statuses 1,0,1,0,1,1,1,1 alarm 6 reads "Alarm: No. 2, 4 ink tank
// outage!", using 1-based channel numbers.
void QQuickPrint::translateAlarmCode(int nCode, QString &strText)
{
    strText = tr("Alarm: ");
    if (nCode == kAlarmEmptyInkTanks) {
        bool first = true;
        for (int i = 0; i < kInkChannels; ++i) {
            if (m_nInkBarrelStatus[i] != 0)
                continue;
            strText += first ? tr("No. %1").arg(i + 1) : tr(", %1").arg(i + 1);
            first = false;
        }
        strText += tr(" ink tank outage!");
    } else if (nCode >= 11 && nCode <= 18) {
        // Alarm 13, for example, reads "Channel 3 ink supplying time out!".
        strText += tr("Channel %1 ink supplying time out!").arg(nCode - 10);
    } else if (const char *text = findText(std::begin(kAlarmTexts), std::end(kAlarmTexts), nCode)) {
        strText += translated(text);
    } else {
        // An alarm such as 99 reads "Alarm: Unknown alarm type: 99".
        strText += tr("Unknown alarm type: %1").arg(nCode);
    }
}

// Replaces strErrorMsg rather than appending to it; 9999, for example, gives "Unknown error:
// 9999".
void QQuickPrint::slot_translateErrorCode(int nCauseType, QString &strErrorMsg)
{
    if (const char *text = findText(std::begin(kErrorTexts), std::end(kErrorTexts), nCauseType))
        strErrorMsg = translated(text);
    else
        strErrorMsg = tr("Unknown error: %1").arg(nCauseType);
}

// strMsgshow is in/out: the prompt is appended to it, the box blocks until it returns, and the
// caller's string then ends up holding the "cleared" notice.
void QQuickPrint::slot_requestForClearAlarm(QString &strMsgshow, int nAlarmCode)
{
    strMsgshow += tr("\n\nPlease clear the alarm and then press OK to continue...  ");
    showMessageBox(tr("Printer alarm"), strMsgshow, 1);
    strMsgshow = tr("The alarm was cleared by user.");
    emit signal_ErrorMessage(QStatusMessage::Information, strMsgshow, QString());
    emit signal_clearAlarm(nAlarmCode);
}

// Exactly kInkChannels names are copied, so a non-null array must hold at least eight entries, and
// the count becomes eight whatever the names are.
void QQuickPrint::slot_CurColorChannel(QString *pChannelNames)
{
    if (!pChannelNames)
        return;
    for (int i = 0; i < kInkChannels; ++i)
        m_strChannelName[i] = pChannelNames[i];
    m_nChannelCount = kInkChannels;
}

void QQuickPrint::slot_InkBarrelOnlineStatus()
{
    showInkTanks(true);
}

// Offline, every channel gets the empty-tank picture, whatever m_nInkBarrelStatus holds.
void QQuickPrint::slot_InkBarrelOfflineStatus()
{
    showInkTanks(false);
}

// Each channel's name selects a row of g_strInkBitmap through its position in g_strInkColorName,
// and the ink state selects the column. A channel with no label or with a name not in that table
// is skipped and keeps its previous picture.
void QQuickPrint::showInkTanks(bool bOnline)
{
    for (int i = 0; i < m_nChannelCount && i < kInkChannels; ++i) {
        QLabel *label = m_pInkStatusLabel[i];
        const QString *row
            = std::find(std::begin(g_strInkColorName), std::end(g_strInkColorName), m_strChannelName[i]);
        if (!label || row == std::end(g_strInkColorName))
            continue;
        const bool hasInk = bOnline && m_nInkBarrelStatus[i] != 0;
        // For example, a name found at position r with ink present while online loads
        // g_strInkBitmap[r][kTankPictureNormal].
        const QPixmap picture(g_strInkBitmap[row - std::begin(g_strInkColorName)]
                                            [hasInk ? kTankPictureNormal : kTankPictureEmpty]);
        // The picture is fitted into the label's current size with its aspect ratio kept, so it
        // depends on the label being laid out already.
        label->setPixmap(
            picture.scaled(label->width(), label->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
}

QStringList QQuickPrint::inkChannelNames(const PrinterSettingStore &store)
{
    // Colours, whites and varnishes together, clamped to 0..8: 4 + 1 + 0 gives five names, and 6 +
    // 2 + 2 gives eight.
    const int channels
        = qBound(0, store.get_m_nColorNum() + store.get_WhiteNum() + store.get_VarnishNum(), kInkChannels);
    QStringList names;
    for (int i = 0; i < channels; ++i) {
        const int code = store.get_ColorOfChannel(i);
        // A code out of the table's range or mapped to null yields an empty name, so each name
        // still sits at its channel's index; code 9 gives "L_Black", and code 4 gives an empty
        // string.
        const bool known
            = code >= 0 && code < int(std::size(kTankNameOfColorCode)) && kTankNameOfColorCode[code];
        names << (known ? QString::fromLatin1(kTankNameOfColorCode[code]) : QString());
    }
    return names;
}
