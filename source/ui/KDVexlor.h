#pragma once

#include "CloseSequence.h"
#include "TransParam.h"
#include "ui_KDVexlorClass.h"

#include <QMainWindow>
#include <QMap>
#include <QString>

#include <vector>

class HeaderView;
class MachinePage;
class PrinterSettingStore;
class QCloseEvent;
class QHeightSystem;
class QPrinterStatus;
class QQuickPrint;
class QStatusMessage;
class QThread;
class Spooler;

// The Spooler's thread and the Spooler, owned by the main window.
extern QThread *g_pSpoolerThread;
extern Spooler *g_pSpooler;

// The program's main window. Building it is the program's start-up: the
// form, the diagnostic log, the shared services, the Spooler on its own
// thread with the printer opened, the job page and the machine pages as
// tabs, and every connection between them. Destroying it shuts the printer
// core down. It also receives the driver's notifications and every
// maintenance answer, which it hands to the page that sent the command.
class KDVexlor : public QMainWindow
{
    Q_OBJECT
public:
    // Start-up status with which the program ends at once, without a window.
    static constexpr int kStatusQuit = 218;

    explicit KDVexlor(QWidget *parent = nullptr);
    ~KDVexlor() override;

    int ReInitialize();
    int Initialize();
    int Uninitialize();
    void updateWindowTitle(int id);

    int startupStatus() const { return m_nStartupStatus; }
    int printerModelId() const { return m_nPrinterModelId; }

    // Shows a start-up problem in the message log and writes it to the
    // diagnostic log.
    void reportStartupFault(int nErrID, const QString &strObject, const QString &diagnostic);

    Ui_KDVexlorClass &form() { return ui; }
    QHeightSystem *heightSystem() const { return m_pHeightSystem; }
    HeaderView *jobTableHeader() const { return m_pHeaderView; }
    QQuickPrint *jobPage() const { return m_pQuickPrint; }

signals:
    void signal_ErrorMessage(int nErrID, QString strObject, QString errLocation);
    void signal_peekPrinterStatus(int &nStatus);
    void signal_printProgressUpdate(QString strFile, double fPrinted, double fRemaining, int nPercent);
    void signal_updatePrinterStatus(int nPrtSts);
    void signal_UpdateCalibrationPrintPercent(int nPercent);
    void signal_open(int nPrinterId, _stuTransParam *pTransParam);
    void signal_close();
    void signal_configure(void *pConfig);

public slots:
    void slot_maintainResponse(int nCommandID, _stuTransParam *pParam);
    void slot_ShowMeasureHeightDlg(bool &bPrint);
    // A driver notification (wParam kind, lParam value), on the GUI thread.
    void HandleDriverMessage(int wParam, qint64 lParam);

protected:
    // Closing while the printer works asks first: keep working, or stop the
    // work and quit. Closing closes the program's other windows too, so that
    // the program ends.
    void closeEvent(QCloseEvent *event) override;
#ifdef Q_OS_WIN
    bool nativeEvent(const QByteArray &eventType, void *message, long *result) override;
#endif

private:
    // Everything the wiring table connects.
    enum class Component {
        Window,
        Spooler,
        JobPage,
        MessageService,
        ControlPage,
        CalibrationPage,
        PrintSettingsPage,
        HeadPage,
        FactoryPage,
        JobTableHeader,
        HeightDialog,
    };
    struct Connection;
    struct PageEntry;
    using Work = CloseSequence::Work;

    QObject *component(Component which) const;
    MachinePage *machinePage(Component which) const;
    void connectRows(int first, int last);
    void installJobTableHeader();
    int createJobPage();
    void supplyInkChannelNames();
    int createMachinePages();
    QWidget *createMachinePage(Component which, QWidget *parent);
    void addPageTab(QWidget *page, const PageEntry &entry);
    void openPrinter();
    void reportDriverState();
    void reportSettingsFault(int err);
    void startDriverNotifications();
    void stopDriverNotifications();
    void showKeepWet(const _stuTransParam *pParam);
    Work runningPrint() const;
    Work runningWork();
    bool askStopAndQuit(Work work);
    void stopWork(Work work);
    void createCloseSequence();
    static Component answerReceiver(int nCommandID);
    static const std::vector<Connection> &connections();

    Ui_KDVexlorClass ui;
    QStatusMessage *m_pStatusMessage = nullptr;
    QPrinterStatus *m_pPrinterStatus = nullptr;
    PrinterSettingStore *m_pSettingStore = nullptr;
    qint32 m_nPrinterModelId = -1;

    HeaderView *m_pHeaderView = nullptr;
    QQuickPrint *m_pQuickPrint = nullptr;
    QMap<Component, QWidget *> m_machinePages;
    QHeightSystem *m_pHeightSystem = nullptr;

    qint32 m_nStartupStatus = 0;
    bool m_notifying = false;
    CloseSequence *m_pCloseSequence = nullptr;
};
