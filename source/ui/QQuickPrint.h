#pragma once

#include "JobInfo.h"
#include "TransParam.h"

#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QAction;
class QEvent;
class QHistory;
class QLabel;
class QLineEdit;
class QMenu;
class QPoint;
class QPreviewPaintThread;
class QPrinterStatus;
class QPrnFileXMLParser;
class QTableWidget;
class QThread;
class QUpgradeBiosDlg;
class PrinterSettingStore;
class ShowEstimatedInk;
class Ui_KDVexlorClass;
class VexlorMessage;
struct _PRNFILE_INFO;

// The job page of the main window: the operator's list of raster jobs in the
// job table (kept in PRNfile.xml), printing them one after another, the
// printer-state display, the print-settings panel, traps and alarms, and the
// finished jobs behind the history dialog. Lives on the GUI thread; the
// Spooler and the preview worker are reached through queued signals.
class QQuickPrint : public QObject
{
    Q_OBJECT

public:
    QQuickPrint(Ui_KDVexlorClass *ui, QObject *parent);
    ~QQuickPrint() override;

    int Initialize();
    void release();

    // Job list
    void addPrnFile(QList<QFileInfo> &files);
    void removeJobRow(int nRow);
    void moveJobRow(QTableWidget *table, int nFrom, int nTo);
    void fillJobRow(const _PRNFILE_INFO &prnFile, int nRow);
    void updateTableHeader(bool bUpdateRows);
    int loadPrnList();
    int showMessageBox(QString strTitle, QString strText, int nButtons);

    // Print control
    void StartPrint(int nRow);
    void finishCurrentJob();
    // A job is on its way: from its start until its end is recorded.
    bool isPrintingJob() const { return m_nCurrentRow >= 0; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void signal_updatePreviewInfo(_PRNFILE_INFO *pPrnFile);
    void signal_HeaderCheckState(bool bChecked);
    void signal_ErrorMessage(int nErrID, QString strObject, QString errLocation);
    void signal_printRequest(int nCmd, _stuTransParam *pTransParam);
    void signal_ShowMeasureHeightDlg(bool &bPrint);
    void signal_calibrationResponse(int nStatus);
    void signal_UpdateTotalPrintedLength(double fPrinted);
    void signal_peekPrinterStatus(int &nStatus);

public slots:
    // Job list
    void slot_AddPrnFiles();
    void slot_DeletePrnFiles();
    void slot_customContextMenuRequested(const QPoint &pos);
    void slot_MovetoTop();
    void slot_MovetoBottom();
    void slot_MovetoPrevious();
    void slot_MovetoNext();
    void slot_PrnTableRowClicked(int nRow, int nColumn);
    void slot_PrnTableRowDoubleClicked(int nRow, int nColumn);
    void slot_HeaderCheckStatusChange(bool bChecked);
    void slot_FlushFolderItemPixmap(_PRNFILE_INFO *pPrnFile);
    void slot_ActivateFinishedPrnFile(int nIndex);
    void slot_DeleteFinishedPrnFile(int nIndex);
    void slot_ClearFinishedPrnFiles();

    // Print control
    void slot_StartOrPausePrint();
    void slot_StopPrint();
    void slot_SetFileProgressBarValue(QString strFile, double fPrinted, double fRemaining, int nPercent);
    void slot_printResponse(int nCmd, _stuTransParam *pTransParam);
    void slot_printCompleting();
    void updatePrinterStatus(int nStatus);

    // ---- Traps, alarms, error texts and ink tanks (QQuickPrintTraps.cpp) ----
    // A printer event forwarded by the Spooler; frees the block.
    void slot_trap(int eTrapId, _stuTransParam *pTransParam);
    // The operator's text for a print-road, calibration or device result.
    void slot_translateErrorCode(int nCauseType, QString &strErrorMsg);
    // Shows the alarm and waits for the operator to clear it on the machine.
    void slot_requestForClearAlarm(QString &strMsgshow, int nAlarmCode);
    void slot_InkBarrelOnlineStatus();
    void slot_InkBarrelOfflineStatus();
    // The first eight names of the array become the ink channels.
    void slot_CurColorChannel(QString *pChannelNames);

public:
    void translateAlarmCode(int nCode, QString &strText);
    // The names of the ink channels the printer is set up with, in channel
    // order: colour, white and varnish channels, at most eight. Channels
    // without an ink-tank picture (white, varnish) get an empty name.
    static QStringList inkChannelNames(const PrinterSettingStore &store);

signals:
    void signal_NegPressureChanged(int nIndex, double fPressure);
    void signal_ShowPeripheralsInfo(QString strPeripheralsInfo);
    void signal_clearAlarm(int nAlarmCode);

private:
    void showInkTanks(bool bOnline);
    void reportPrintError(QString &text, int code);

public slots:
    // ---- end of traps block ----

    // ---- Print-settings panel and side windows (QQuickPrintSettings.cpp) ----
    void slot_ComBoxPassChange(int nIndex);
    void slot_updateCurrentPass(int nIndex);
    void slot_StepChange();
    void slot_CarSpeedChange(int nIndex);
    void slot_PrintDirectionChange(int nIdenx);
    void slot_PageHeaderChange();
    void slot_MarginChange();
    void slot_IsCentered(bool bChecked);
    void slot_IsUseFileSetChecked(bool bChecked);
    void slot_IsReturnToYOrigin(bool bChecked);
    void slot_AutoDeletePrnFiles_Checked(bool bCheck);
    void slot_showEstimatedInk();
    void slot_PrintHistory();
    void slot_ResetLabelPrnInfo(_PRNFILE_INFO &prnFile);
    void slot_FreshOutputInfo(bool bFlushProgress);

signals:
    void signal_CurrentPassChange(int nIndex);
    // Asks for a job's output figures (16 integers: 6 pass count, 7 speed in
    // mm/s, 9 productivity in mm²/h); no component answers it yet.
    void signal_getOutputInfo(_PRNFILE_INFO *pPrnFile, _stuTransParam *pTransParam);

public:
    void ClearLabelPrnInfo(int nPreviewType, bool bKeepName);

private:
    // Creates the estimated-ink window and connects the panel's controls;
    // 8 when the window's table cannot be set up.
    int initializePrintSettings();
    void connectPrintSettings();
    void releasePrintSettings();
    void storeLength(
        QLineEdit *edit, double (PrinterSettingStore::*get)() const, bool (PrinterSettingStore::*set)(double));

public slots:
    // ---- end of print-settings block ----

private:
    void initializePanelControls();
    int autoDeleteSetting() const;
    void connectJobPage();
    void setUpJobTable();
    void moveContextRow(int nTo);
    void updateHeaderCheckFromRows();
    void setRowChecked(int nRow, bool bChecked);
    bool isRowChecked(int nRow) const;
    void showSelectedDetails();
    void requestPreview(const _PRNFILE_INFO &job);
    void startPreviewWorker();
    void stopPreviewWorker();
    _PRNFILE_INFO newJob(const QFileInfo &file, bool firstJobs) const;
    QString currentJobPath() const;
    void setStartButton(const char *icon, const QString &text, bool enabled);
    void disableButtonsNow();
    void showInformation(const QString &text);
    void endJobOnIdle(int prev);
    void endFailedPrint();
    // Stores the current run's printed length with the job and in the history.
    void recordRun(int nRow);
    void recordPartlyPrintedRun();
    // The text for the printed length: metres, or feet in inch display.
    QString withPrintedLength(const QString &metresText, const QString &feetText) const;
    QString terminatedText() const;
    void calibrationStartAnswered(int result, QString *text);
    // Bridges to the traps and print-settings parts of the page.
    QString translatedErrorText(int nCode);
    void refreshOutputInfo();
    void showPreviewState(const QString &path, int state);

    Ui_KDVexlorClass *ui;
    VexlorMessage *m_pMessageBox = nullptr;
    QHistory *m_pHistory = nullptr;
    PrinterSettingStore *m_pSettingStore = nullptr;
    QPrinterStatus *m_pPrinterStatus = nullptr;
    ShowEstimatedInk *m_pEstimatedInk = nullptr;
    int m_nSystemOfUnit = 0;
    QPreviewPaintThread *m_pPreviewWorker = nullptr;
    QThread *m_pPreviewThread = nullptr;
    QString m_strPrnFolder;
    QString m_strLoadedPrnFolder;
    QPrnFileXMLParser *m_pPrnFileParser = nullptr;
    QList<_PRNFILE_INFO> *m_pPrintingList = nullptr;
    QList<_PRNFILE_INFO> *m_pFinishedList = nullptr;
    // Metres of the current job printed and still to print, from the
    // driver's percentage and the length the job prints.
    double m_fPrinted = 0.0;
    double m_fRemaining = 0.0;
    double m_fJobLength = 0.0;
    // The printer reported progress for the current job: data went out.
    bool m_bProgressReported = false;
    int m_nCurrentRow = -1;
    QString m_strShownFilePath;
    int m_nSelectedRow = -1;
    QUpgradeBiosDlg *m_pUpgradeBiosDlg = nullptr;
    QString m_strChannelName[8];
    int m_nChannelCount = 0;
    int m_nInkBarrelStatus[8] = {};
    QLabel *m_pInkStatusLabel[8] = {};
    QMenu *m_pContextMenu = nullptr;
    QAction *m_pMoveToTop = nullptr;
    QAction *m_pMoveToBottom = nullptr;
    QAction *m_pMoveToPrevious = nullptr;
    QAction *m_pMoveToNext = nullptr;
    QAction *m_pEstimatedInkAction = nullptr;
    int m_nContextMenuRow = -1;
    bool m_bFreshOutput = true;
    // The operator stopped the current job; its print answer ends it.
    bool m_bStopRequested = false;
    // Records handed to the preview worker whose answer has not come back.
    QSet<_PRNFILE_INFO *> m_previewsInFlight;
};
