// The printing half of the job page: start, pause, resume and stop, the
// progress column, the Spooler's print answers, the printer-state display
// and closing a job when it ends.
#include "QQuickPrint.h"

#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "PrinterDriver.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "PrnFileInfo.h"
#include "QPrinterStatus.h"
#include "QPrnFileXMLParser.h"
#include "QStatusMessage.h"
#include "ui_KDVexlorClass.h"

#include <QDateTime>
#include <QIcon>
#include <QMetaMethod>
#include <QPixmap>
#include <QTableWidgetItem>

#include <utility>

namespace {

constexpr int kProgressColumn = 5;
constexpr double kMillimetresPerFoot = 304.8;

} // namespace

void QQuickPrint::slot_StartOrPausePrint()
{
    if (!m_pPrinterStatus)
        return;
    switch (m_pPrinterStatus->getStatus()) {
    case KD_STATUS_IDLE:
        StartPrint(-1);
        break;
    // Nothing else reports a pause made here, so the display follows at once.
    case KD_STATUS_PRINTING:
        PrinterDriver::instance().Printer_PauseOrResume();
        updatePrinterStatus(KD_STATUS_PAUSED);
        break;
    case KD_STATUS_PAUSED:
        PrinterDriver::instance().Printer_PauseOrResume();
        updatePrinterStatus(KD_STATUS_RESUMED);
        break;
    default:
        break;
    }
}

void QQuickPrint::slot_StopPrint()
{
    const int status = m_pPrinterStatus ? m_pPrinterStatus->getStatus() : KD_STATUS_NOTSETUP;
    if (!printUnderWay()) {
        // Nothing to stop: the machine is not told to, and the page stays
        // ready to print.
        if (status == KD_STATUS_IDLE)
            updatePrinterStatus(KD_STATUS_IDLE);
        return;
    }
    // Stopped already, or sent whole and completing: its answer ends it.
    if (status == KD_STATUS_TERMINATING || status == KD_STATUS_EXCEPTION)
        return;
    PrinterDriver::instance().Printer_Abort();
    // The aborted print still answers; until that answer has closed the job
    // as terminated, nothing can be started or stopped again.
    m_bStopRequested = m_nCurrentRow >= 0;
    updatePrinterStatus(KD_STATUS_TERMINATING);
}

void QQuickPrint::slot_SetFileProgressBarValue(
    QString strFile, double fPrinted, double fRemaining, int nPercent)
{
    Q_UNUSED(nPercent)
    KDV_LOG_TRACE(
        g_logger, "[UI]%s: Printed: %.2f, remaining: %.2f", qUtf8Printable(strFile), fPrinted, fRemaining);
    // The driver reports the percentage of the job sent; the table shows it,
    // the lengths are that share of what the job prints.
    const QString text = QStringLiteral("%1%").arg(QString::number(fPrinted, 'g', -1));
    if (m_nCurrentRow < 0)
        return;
    m_bProgressReported = true;
    m_fPrinted = qBound(0.0, fPrinted, 100.0) / 100.0 * m_fJobLength;
    m_fRemaining = m_fJobLength - m_fPrinted;
    if (QTableWidgetItem *item = ui->q_tabWidtPrtFilesList->item(m_nCurrentRow, kProgressColumn))
        item->setText(text);
}

void QQuickPrint::slot_printResponse(int nCmd, _stuTransParam *pTransParam)
{
    const int result = transParamResult(pTransParam);
    // The failure of a print the operator stopped is the stop itself.
    const bool stopped = nCmd == SPOOLER_CMD_START && m_bStopRequested;
    QString text;
    if (result != 0 && !stopped) {
        text = translatedErrorText(result);
        emit signal_ErrorMessage(QStatusMessage::Error, text, QString());
    }
    KDV_LOG_INFO(g_logger, "[UI]Print request: %d, response: %d", nCmd, result);

    // Both print roads hand over a heap job record; the answer ends the exchange.
    if (nCmd == SPOOLER_CMD_START || nCmd == SPOOLER_CMD_START_UNCHECKED)
        delete static_cast<_JOB_INFO *>(transParamPointerAt(pTransParam, 0));

    switch (nCmd) {
    case SPOOLER_CMD_START_UNCHECKED:
        calibrationStartAnswered(result, &text);
        break;
    case SPOOLER_CMD_START:
        if (result != 0 && stopped) {
            endFailedPrint();
        } else if (result != 0) {
            // Once the printer has taken part of the job the start did not
            // fail: the job ended early, which the terminated text says.
            if (!m_bProgressReported) {
                text = tr("Print start failed.");
                emit signal_ErrorMessage(QStatusMessage::Error, text, QString());
            }
            // A job that failed is neither finished nor removed; what it
            // printed before it failed goes to the history.
            recordPartlyPrintedRun();
            m_nCurrentRow = -1;
            endFailedPrint();
            emit signal_calibrationResponse(CALIBRATION_FAILED);
        }
        break;
    case SPOOLER_CMD_PAUSE:
        updatePrinterStatus(KD_STATUS_PAUSED);
        break;
    case SPOOLER_CMD_RESUME:
        updatePrinterStatus(result == 0 ? KD_STATUS_RESUMED : KD_STATUS_PAUSED);
        break;
    case SPOOLER_CMD_TERMINATE:
        if (result == KD_RESULT_REFUSED_IN_STATE) {
            updatePrinterStatus(KD_STATUS_PAUSED);
        } else {
            updatePrinterStatus(KD_STATUS_IDLE);
            emit signal_calibrationResponse(CALIBRATION_STOPPED);
        }
        break;
    case SPOOLER_CMD_COMPLETED: {
        // A print stopped from either page ends with the completion too.
        const bool terminated = m_pPrinterStatus && m_pPrinterStatus->getStatus() == KD_STATUS_TERMINATING;
        updatePrinterStatus(KD_STATUS_IDLE);
        emit signal_calibrationResponse(terminated ? CALIBRATION_STOPPED : CALIBRATION_IDLE);
        break;
    }
    default:
        break;
    }
    freeTransParam(pTransParam);

    if (result == KD_RESULT_CAR_COLLISION)
        slot_requestForClearAlarm(text, KD_ALARM_CAR_COLLISION);
}

void QQuickPrint::calibrationStartAnswered(int result, QString *text)
{
    // The calibration takes the printer over only once it was accepted: a
    // refused one leaves the job, the display and the offline state alone.
    if (result == 0) {
        updatePrinterStatus(KD_STATUS_CALIBRATION_PRINT);
        emit signal_calibrationResponse(CALIBRATION_STARTED);
        return;
    }
    *text = tr("Print start failed.");
    emit signal_ErrorMessage(QStatusMessage::Error, *text, QString());
    emit signal_calibrationResponse(CALIBRATION_REFUSED);
}

void QQuickPrint::endFailedPrint()
{
    // A print that failed because the printer went away leaves it offline:
    // the display must not claim an idle printer that is not there.
    if (m_pPrinterStatus && m_pPrinterStatus->getStatus() == KD_STATUS_OFFLINE) {
        finishCurrentJob();
        m_nCurrentRow = -1;
        return;
    }
    updatePrinterStatus(KD_STATUS_IDLE);
}

void QQuickPrint::slot_printCompleting()
{
    updatePrinterStatus(KD_STATUS_EXCEPTION);
}

void QQuickPrint::setStartButton(const char *icon, const QString &text, bool enabled)
{
    ui->q_btnStartPrint->setIcon(QIcon(QLatin1String(icon)));
    ui->q_btnStartPrint->setText(text);
    ui->q_btnStartPrint->setEnabled(enabled);
    fitPageToTexts();
}

void QQuickPrint::disableButtonsNow()
{
    ui->q_btnStartPrint->setEnabled(false);
    ui->q_btnStopPrint->setEnabled(false);
    ui->q_btnStartPrint->repaint();
    ui->q_btnStopPrint->repaint();
}

void QQuickPrint::showInformation(const QString &text)
{
    emit signal_ErrorMessage(QStatusMessage::Information, text, QString());
}

void QQuickPrint::updatePrinterStatus(int nStatus)
{
    if (!m_pPrinterStatus)
        return;
    const int prev = m_pPrinterStatus->getStatus();
    // A completion that arrives after the print has already gone idle, or
    // after a stop: the stopped print's answer closes it as terminated.
    if ((prev == KD_STATUS_IDLE || prev == KD_STATUS_TERMINATING) && nStatus == KD_STATUS_EXCEPTION)
        return;
    m_pPrinterStatus->setStatus(nStatus);

    switch (nStatus) {
    case KD_STATUS_OFFLINE:
        ui->q_lbStatusPixmap->setPixmap(QPixmap(QStringLiteral(":/background/Offline.png")));
        ui->q_lbPrinterStatus->setText(tr("Connecting..."));
        ui->q_lbStatusOnOff->setText(tr("Off line"));
        ui->q_btnStartPrint->setEnabled(false);
        ui->q_btnStopPrint->setEnabled(false);
        slot_InkBarrelOfflineStatus();
        break;
    case KD_STATUS_IDLE:
        ui->q_lbStatusPixmap->setPixmap(QPixmap(QStringLiteral(":/background/Online.png")));
        ui->q_lbPrinterStatus->setText(tr("Idle"));
        ui->q_lbStatusOnOff->setText(tr("On line"));
        setStartButton(":/icon/print.png", tr("  Print"), true);
        ui->q_btnStopPrint->setEnabled(false);
        endJobOnIdle(prev);
        break;
    case KD_STATUS_PRINTING:
        ui->q_btnStopPrint->setEnabled(true);
        ui->q_lbPrinterStatus->setText(tr("Printing..."));
        setStartButton(":/icon/pause.png", tr("  Pause"), true);
        m_fPrinted = 0.0;
        m_fRemaining = 0.0;
        showInformation(tr("Start to print: %1").arg(currentJobPath()));
        break;
    case KD_STATUS_PAUSED:
        if (prev == KD_STATUS_IDLE) {
            m_pPrinterStatus->setStatus(KD_STATUS_IDLE);
            break;
        }
        setStartButton(":/icon/print.png", tr("  Resume"), true);
        ui->q_btnStopPrint->setEnabled(true);
        ui->q_lbPrinterStatus->setText(tr("Paused"));
        showInformation(tr("Printing is paused."));
        break;
    case KD_STATUS_RESUMED:
        m_pPrinterStatus->setStatus(KD_STATUS_PRINTING);
        ui->q_btnStopPrint->setEnabled(true);
        ui->q_lbPrinterStatus->setText(tr("Printing..."));
        setStartButton(":/icon/pause.png", tr("  Pause"), true);
        showInformation(tr("Printing is Resumed."));
        break;
    case KD_STATUS_TERMINATING:
        disableButtonsNow();
        ui->q_lbPrinterStatus->setText(tr("Terminating..."));
        break;
    case KD_STATUS_EXCEPTION:
        disableButtonsNow();
        ui->q_lbPrinterStatus->setText(tr("Completing..."));
        break;
    case KD_STATUS_CALIBRATION_PRINT:
        m_fPrinted = 0.0;
        m_fRemaining = 0.0;
        ui->q_btnStopPrint->setEnabled(true);
        ui->q_lbPrinterStatus->setText(tr("Calibrating..."));
        ui->q_btnStartPrint->setEnabled(false);
        break;
    case KD_STATUS_MACHINE_PAUSED:
        ui->q_btnStartPrint->setEnabled(false);
        ui->q_btnStopPrint->setEnabled(true);
        ui->q_lbPrinterStatus->setText(tr("Paused"));
        showInformation(tr("Printing is paused."));
        break;
    default:
        break;
    }
}

void QQuickPrint::endJobOnIdle(int prev)
{
    if (m_nCurrentRow < 0) {
        if (prev == KD_STATUS_TERMINATING)
            emit signal_ErrorMessage(QStatusMessage::Information, tr("Printing was terminated."),
                QStringLiteral("updatePrinterStatus"));
        else if (prev == KD_STATUS_EXCEPTION)
            emit signal_ErrorMessage(QStatusMessage::Information, tr("Printing was completed."),
                QStringLiteral("updatePrinterStatus"));
        return;
    }
    finishCurrentJob();
    const int finishedRow = m_nCurrentRow;
    m_nCurrentRow = -1;
    if (prev == KD_STATUS_EXCEPTION)
        startNextJob(finishedRow);
}

void QQuickPrint::startNextJob(int finishedRow)
{
    if (m_bNextJobHeld) {
        KDV_LOG_INFO(g_logger, "[UI]The next job waits for the operator's answer.");
        m_heldAfterRow = finishedRow;
        return;
    }
    StartPrint(finishedRow);
}

void QQuickPrint::holdNextJob()
{
    m_bNextJobHeld = true;
}

void QQuickPrint::releaseNextJob()
{
    m_bNextJobHeld = false;
    const std::optional<int> after = std::exchange(m_heldAfterRow, std::nullopt);
    if (after)
        StartPrint(*after);
}

bool QQuickPrint::printUnderWay() const
{
    return isPrintingJob() || (m_pPrinterStatus && isPrintStatus(m_pPrinterStatus->getStatus()));
}

void QQuickPrint::StartPrint(int nRow)
{
    if (m_pSettingStore)
        m_pSettingStore->set_RuntimeFlag(true);
    if (!m_pPrintingList)
        return;
    const int count = m_pPrintingList->size();
    for (int row = nRow + 1; row < count; ++row) {
        if (!isRowChecked(row))
            continue;
        if (QTableWidgetItem *item = ui->q_tabWidtPrtFilesList->item(row, kProgressColumn))
            item->setText(QString());
    }
    int next = -1;
    for (int row = qMax(nRow + 1, 0); row < count && next < 0; ++row) {
        // Asked again now: the file may have gone since it was added.
        if (isRowChecked(row) && QFileInfo::exists(m_pPrintingList->at(row).file.absoluteFilePath()))
            next = row;
    }
    if (next < 0)
        return;

    bool confirmed = false;
    emit signal_ShowMeasureHeightDlg(confirmed);
    if (!confirmed)
        return;

    m_nCurrentRow = next;
    m_bStopRequested = false;
    const _PRNFILE_INFO &job = m_pPrintingList->at(next);
    m_bProgressReported = false;
    double lengthMm = 0.0;
    m_fJobLength = job.printLengthMm(&lengthMm) ? lengthMm / 1000.0 : 0.0;
    auto *jobInfo = new _JOB_INFO;
    jobInfo->strFilePath = job.file.absoluteFilePath();
    jobInfo->fMargin = job.Margin;
    jobInfo->fYOrigin = m_pSettingStore ? m_pSettingStore->get_fYOrigin() : 0.0;
    jobInfo->nPrintMode = job.PrintMode;
    jobInfo->nYCycleTimes = job.YCycleTimes;
    jobInfo->fYCycleLength = job.YCycleByCopy ? 0.0 : job.YCycleLength;
    jobInfo->fYCycleSpace = job.YCycleSpace;
    jobInfo->nFilePrint = 1;

    KDV_LOG_INFO(g_logger, "[UI]Start to print %s", qUtf8Printable(jobInfo->strFilePath));
    updatePrinterStatus(KD_STATUS_PRINTING);
    emit signal_calibrationResponse(CALIBRATION_JOB_PRINT_STARTED);

    _stuTransParam *block = allocTransParam(TRANSPARAM_POINTER, 1);
    transParamPointers(block)[0] = jobInfo;
    if (!isSignalConnected(QMetaMethod::fromSignal(&QQuickPrint::signal_printRequest))) {
        // Nobody would free the request; nothing can print it either.
        delete jobInfo;
        freeTransParam(block);
        return;
    }
    emit signal_printRequest(SPOOLER_CMD_START, block);
}

void QQuickPrint::finishCurrentJob()
{
    if (!m_pPrintingList || m_nCurrentRow < 0 || m_nCurrentRow >= m_pPrintingList->size())
        return;
    const int row = m_nCurrentRow;
    // The job's update, its history entry and its removal: one save.
    m_pPrnFileParser->beginDeferredSaves();
    recordRun(row);

    const bool terminated = m_bStopRequested
        || (m_pPrinterStatus && m_pPrinterStatus->getPreviousStatus() == KD_STATUS_TERMINATING);
    m_bStopRequested = false;
    if (terminated)
        emit signal_ErrorMessage(
            QStatusMessage::Information, terminatedText(), QStringLiteral("updatePrinterStatus"));
    else if (m_fRemaining < 0.001 && m_fPrinted > 0.001)
        emit signal_ErrorMessage(QStatusMessage::Information,
            withPrintedLength(
                tr("Printing was completed(printed: %1m)."), tr("Printing was completed(printed: %1ft).")),
            QStringLiteral("updatePrinterStatus"));

    if (autoDeleteSetting() == 0) {
        setRowChecked(row, false);
        emit signal_HeaderCheckState(false);
    } else {
        removeJobRow(row);
    }
    m_pPrnFileParser->endDeferredSaves();
    emit signal_UpdateTotalPrintedLength(m_fPrinted);
    m_fPrinted = 0.0;
    m_fRemaining = 0.0;
}

void QQuickPrint::recordRun(int nRow)
{
    _PRNFILE_INFO job = m_pPrintingList->takeAt(nRow);
    job.TotalPrinted += m_fPrinted;
    job.LatestPrinted = m_fPrinted;
    m_pPrintingList->insert(nRow, job);
    m_pPrnFileParser->updatePrnFile(&job, nRow);

    _PRNFILE_INFO finished = job;
    const QDateTime now = QDateTime::currentDateTime();
    finished.PrintDate = now.toString(QStringLiteral("yyyy-MM-dd "));
    finished.PrintTime = now.toString(QStringLiteral("hh:mm:ss"));
    m_pFinishedList->append(finished);
    m_pPrnFileParser->addPrnFile(&finished, QPrnFileXMLParser::FinishedList);
}

void QQuickPrint::recordPartlyPrintedRun()
{
    // A start refused before any data went out printed nothing.
    if (!m_bProgressReported || !m_pPrintingList || m_nCurrentRow < 0
        || m_nCurrentRow >= m_pPrintingList->size())
        return;
    m_pPrnFileParser->beginDeferredSaves();
    recordRun(m_nCurrentRow);
    m_pPrnFileParser->endDeferredSaves();
    emit signal_ErrorMessage(
        QStatusMessage::Information, terminatedText(), QStringLiteral("updatePrinterStatus"));
    emit signal_UpdateTotalPrintedLength(m_fPrinted);
    m_fPrinted = 0.0;
    m_fRemaining = 0.0;
    m_bProgressReported = false;
}

QString QQuickPrint::withPrintedLength(const QString &metresText, const QString &feetText) const
{
    if (m_nSystemOfUnit == 1)
        return feetText.arg(m_fPrinted * 1000.0 / kMillimetresPerFoot, 0, 'f', 2);
    return metresText.arg(m_fPrinted, 0, 'f', 2);
}

QString QQuickPrint::terminatedText() const
{
    return withPrintedLength(
        tr("Printing was terminated(printed: %1m)."), tr("Printing was terminated(printed: %1ft)."));
}

QString QQuickPrint::currentJobPath() const
{
    if (!m_pPrintingList || m_nCurrentRow < 0 || m_nCurrentRow >= m_pPrintingList->size())
        return QString();
    return m_pPrintingList->at(m_nCurrentRow).file.absoluteFilePath();
}
