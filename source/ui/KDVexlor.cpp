/*
 * Builds the main window and runs its life cycle. At construction it starts a Spooler on its own
 * thread and opens the printer through it, creates the job page and the machine pages, and starts
 * the driver's notifications. The parts are wired from a numbered connection table, one row range
 * at a time, each range only once every component it names exists, because a row with a null end
 * is skipped. Closing goes through a CloseSequence that asks the operator and stops running work.
 * Shutdown stops any print, releases the shared services, joins the Spooler thread and then hands
 * the job page its last answers.
 */
#include "KDVexlor.h"

#include "AtomicFile.h"
#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "HeaderView.h"
#include "MachinePage.h"
#include "PrinterDriver.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "QFactoryConfiguration_Konica.h"
#include "QHeadparameter_Konica.h"
#include "QHeightSystem.h"
#include "QPrinterConfig_Konica.h"
#include "QPrinterControl_Kenica.h"
#include "QPrinterParamSetting_Konica.h"
#include "QPrinterStatus.h"
#include "QQuickPrint.h"
#include "QStatusMessage.h"
#include "RealDo.h"
#include "Spooler.h"
#include "VexlorMessage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPixmap>
#include <QTabBar>
#include <QThread>

#include <algorithm>
#include <array>
#include <utility>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

// Created in openPrinter; Uninitialize joins and deletes the thread before it deletes the Spooler.
QThread *g_pSpoolerThread = nullptr;
Spooler *g_pSpooler = nullptr;

// One row of the wiring table. Rows whose sender or receiver is not part of
// this build are left out; the others are connected by signature text.
struct KDVexlor::Connection
{
    // The number connectRows selects by: the ranges it is called with decide when this row is
    // connected.
    int row;
    Component sender;
    // A SIGNAL() or SLOT() string: its first character is the prefix those macros add, which the
    // failure log skips with +1.
    const char *signal;
    Component receiver;
    const char *slot;
    Qt::ConnectionType type;
};

// A machine page as the main window places it: in tab order after "Quick
// Print", with its icon, its tab text and the module named when it fails.
struct KDVexlor::PageEntry
{
    Component page;
    const char *icon;
    const char *tabText;
    const char *moduleName;
};

KDVexlor::KDVexlor(QWidget *parent)
    : QMainWindow(parent, Qt::WindowFlags())
{
    ui.setupUi(this);
    // Logging starts first so that every later step can report, and the close sequence exists
    // before any close event can arrive.
    const bool logKept = initLogging();
    createCloseSequence();
    // Runs before ReInitialize reads the printer settings.
    AtomicFile::removeLeftoversInApplicationDirectory();
    m_nStartupStatus = ReInitialize();
    // Reported only after ReInitialize, which connects signal_ErrorMessage to the message service;
    // an earlier emit would reach nobody.
    if (!logKept)
        reportStartupFault(QStatusMessage::FileOpenError, QDir::toNativeSeparators(diagnosticLogPath()),
            QStringLiteral("Diagnostic log not written, not a regular file: %1").arg(diagnosticLogPath()));
}

KDVexlor::~KDVexlor()
{
    // The destructor takes the same shutdown path, so the Spooler thread is always joined before
    // the window goes.
    Uninitialize();
}

int KDVexlor::ReInitialize()
{
    // Both services are obtained here and released in Uninitialize; either may be null, and every
    // later use checks for that.
    m_pStatusMessage = QStatusMessage::getInstance(&ui, this);
    m_pPrinterStatus = QPrinterStatus::getInstance();
    m_nPrinterModelId = g_nPrinterId;
    // Start-up failures and driver errors must reach the operator.
    if (m_pStatusMessage)
        connect(this, &KDVexlor::signal_ErrorMessage, m_pStatusMessage, &QStatusMessage::slot_ErrorMessage);

    int err = 0;
    // err carries the store's error code and is only read when no store comes back.
    m_pSettingStore = PrinterSettingStore::getInstance(&err, 0);
    if (!m_pSettingStore)
        reportSettingsFault(err);

    // Installed before Initialize so that m_pHeaderView exists when rows 16 and 17 are connected.
    installJobTableHeader();
    // The result is Initialize's, which is the factory page's start status.
    return Initialize();
}

void KDVexlor::reportSettingsFault(int err)
{
    if (m_pStatusMessage)
        m_pStatusMessage->slot_ErrorMessage(QStatusMessage::ModuleStartError, QStringLiteral("printer.ini"),
            QStringLiteral("QPrintingProcessor::ReInitialize"));
    // Say which file and what is wrong with it, not only that start-up failed.
    const QString path = printerIniFilePath(g_nPrinterId, 0);
    // A pipe or a folder in its place cannot be opened either.
    const bool missing = path.isEmpty() || !QFileInfo(path).isFile();
    // Example: if a folder stands where the settings file should be, the fault is FileOpenError;
    // if a regular file is there but gave no store, it is FileContentError.
    reportStartupFault(missing ? QStatusMessage::FileOpenError : QStatusMessage::FileContentError,
        QDir::toNativeSeparators(path),
        QStringLiteral("Printer settings not available (error %1): %2").arg(err).arg(path));
}

void KDVexlor::installJobTableHeader()
{
    QTableWidget *table = ui.q_tabWidtPrtFilesList;
    const QHeaderView *designed = table->horizontalHeader();
    // The new header is parented to the table, and the designed header's settings are read before
    // setHorizontalHeader replaces it.
    m_pHeaderView = new HeaderView(Qt::Horizontal, table);
    // Keep the look the form gives the table's header, and the clickable,
    // highlighting sections a table's own header has.
    m_pHeaderView->setVisible(!designed->isHidden());
    m_pHeaderView->setCascadingSectionResizes(designed->cascadingSectionResizes());
    m_pHeaderView->setDefaultSectionSize(designed->defaultSectionSize());
    m_pHeaderView->setSortIndicatorShown(designed->isSortIndicatorShown());
    m_pHeaderView->setStretchLastSection(designed->stretchLastSection());
    m_pHeaderView->setSectionsClickable(designed->sectionsClickable());
    m_pHeaderView->setHighlightSections(designed->highlightSections());
    table->setHorizontalHeader(m_pHeaderView);
}

// Brings the parts up in dependency order: Spooler and device, job page, machine pages, height
// dialog. Each connectRows call comes after every component its rows name has been created.
int KDVexlor::Initialize()
{
    openPrinter();
    reportDriverState();

    // A job page failure is reported but does not change the returned status.
    const int jobPageStatus = createJobPage();
    if (jobPageStatus != 0)
        emit signal_ErrorMessage(QStatusMessage::ModuleStartError, QStringLiteral("Preview"), QString());
    supplyInkChannelNames();

    const int status = createMachinePages();

    ui.q_lbPrinterNameShow->setText(g_strPrinterName);
    ui.q_lbStatusOnOff->setText(tr("Off line"));
    ui.q_lbPrinterStatus->setText(tr("Connecting..."));
    ui.frame_8->hide();
    ui.frame->hide();

    // Rows 12–17 join the calibration page, job page, message service and job table header, all of
    // which exist by now.
    connectRows(12, 17);
    updateWindowTitle(g_nPrinterId);

    m_pHeightSystem = new QHeightSystem(this);
    m_pHeightSystem->Initialize();

    // Rows 18–30 include the height dialog, which exists only from the line above.
    connectRows(18, 30);
    // The printer's state is shown as the driver reports it: its connection
    // notification turns the page to "On line", "Idle". Claiming idle here
    // would show a printer that never connected (or no driver at all) online.
    startDriverNotifications();
    return status;
}

void KDVexlor::openPrinter()
{
    // The thread is parented to the window, yet Uninitialize joins and deletes it itself. The
    // Spooler gets no parent because an object with a parent cannot be moved to another thread.
    g_pSpoolerThread = new QThread(this);
    g_pSpoolerThread->setObjectName(QStringLiteral("Spooler"));
    // The Spooler receives the device layer's constructor as its factory and makes the device
    // itself.
    g_pSpooler = new Spooler(&createRealDoDevice);
    g_pSpooler->moveToThread(g_pSpoolerThread);
    g_pSpoolerThread->start(QThread::InheritPriority);

    // Row 1 is blocking queued, so the emit below waits for slot_open on the Spooler thread; that
    // thread must therefore already be running.
    connectRows(1, 2);
    // Blocks until the Spooler has created the device layer; it frees the block.
    emit signal_open(g_nPrinterId, allocEmptyTransParam());
}

void KDVexlor::reportDriverState()
{
    PrinterDriver &driver = PrinterDriver::instance();
    if (driver.isLoaded())
        return;
    // A driver that failed to load is reported twice: once as a start-up fault naming the library
    // file, and once as an error carrying the driver's own text.
    reportStartupFault(
        QStatusMessage::ModuleStartError, QFileInfo(driver.libraryPath()).fileName(), driver.errorString());
    emit signal_ErrorMessage(QStatusMessage::Error, driver.errorString(), QString());
}

// Rows 3–5 need the job page, which exists only from here. They are connected before its
// Initialize so that errors it emits while starting reach the message service.
int KDVexlor::createJobPage()
{
    m_pQuickPrint = new QQuickPrint(&ui, this);
    connectRows(3, 5);
    return m_pQuickPrint->Initialize();
}

void KDVexlor::supplyInkChannelNames()
{
    // The ink tanks are those of the channels the printer is set up with. The
    // names alone draw nothing: a tank is pictured once the printer goes
    // offline or reports its tanks.
    if (!m_pQuickPrint || !m_pSettingStore)
        return;
    // At most eight names are passed, and missing ones stay empty. Example: five configured
    // channels fill names[0] to names[4], and names[5] to names[7] remain empty strings.
    const QStringList configured = QQuickPrint::inkChannelNames(*m_pSettingStore);
    std::array<QString, 8> names;
    std::copy_n(configured.cbegin(), std::min<int>(configured.size(), 8), names.begin());
    m_pQuickPrint->slot_CurColorChannel(names.data());
}

int KDVexlor::createMachinePages()
{
    // The array order is the tab order. Tab texts are only marked for translation here; addPageTab
    // translates them.
    static const PageEntry pages[] = {
        { Component::ControlPage, ":/background/printcontrol.png",
            QT_TRANSLATE_NOOP("KDVexlor", "Control Settings"), "Printer Control" },
        { Component::CalibrationPage, ":/background/Calibrate.png",
            QT_TRANSLATE_NOOP("KDVexlor", "Calibration"), "parameter setting" },
        { Component::PrintSettingsPage, ":/background/config.png",
            QT_TRANSLATE_NOOP("KDVexlor", "Print Settings"), "printer config" },
        { Component::HeadPage, ":/background/headparam.png", QT_TRANSLATE_NOOP("KDVexlor", "Print Heads"),
            "Head parameter" },
        { Component::FactoryPage, ":/background/about.png", QT_TRANSLATE_NOOP("KDVexlor", "Factory Config"),
            "Factory Config" },
    };

    // Only the factory page's status is returned; failures of the other pages are reported and
    // nothing more.
    int factoryStatus = 0;
    for (const PageEntry &entry : pages) {
        QWidget *page = createMachinePage(entry.page, ui.q_MainTabWidget);
        // A page this build does not make is left out of m_machinePages, so component() gives null
        // for it and rows naming it are skipped.
        if (!page) {
            KDV_LOG_INFO(g_logger, "[UI]The page \"%s\" is not part of this build.", entry.tabText);
            continue;
        }
        m_machinePages.insert(entry.page, page);
        addPageTab(page, entry);
        // A page that is not a MachinePage counts as started, with status 0.
        MachinePage *machine = dynamic_cast<MachinePage *>(page);
        const int status = machine ? machine->Initialize() : 0;
        if (status != 0)
            emit signal_ErrorMessage(
                QStatusMessage::ModuleStartError, QLatin1String(entry.moduleName), QString());
        if (entry.page == Component::FactoryPage)
            factoryStatus = status;
    }
    // Rows 6–11 need the control, print settings, calibration and head pages.
    connectRows(6, 11);
    return factoryStatus;
}

QWidget *KDVexlor::createMachinePage(Component which, QWidget *parent)
{
    // Each machine page joins here with its own issue: `return new <Page>(parent);`.
    switch (which) {
    case Component::HeadPage:
        return new QHeadparameter_Konica(parent);
    case Component::FactoryPage:
        return new QFactoryConfiguration_Konica(parent);
    case Component::ControlPage:
        return new QPrinterControl_Kenica(parent);
    case Component::CalibrationPage:
        return new QPrinterParamSetting_Konica(parent);
    case Component::PrintSettingsPage:
        return new QPrinterConfig_Konica(parent);
    // Components that are not machine pages, or pages not made here, give null.
    default:
        return nullptr;
    }
}

void KDVexlor::addPageTab(QWidget *page, const PageEntry &entry)
{
    // Each call sets the tab bar's icon size from its own pixmap, so the last page added decides
    // the size for every tab.
    const int index = ui.q_MainTabWidget->addTab(page, QString());
    const QPixmap pixmap(QLatin1String(entry.icon));
    QIcon icon;
    icon.addPixmap(pixmap);
    ui.q_MainTabWidget->tabBar()->setIconSize(pixmap.size());
    ui.q_MainTabWidget->setTabIcon(index, icon);
    ui.q_MainTabWidget->setTabText(index, tr(entry.tabText));
}

// The id is stored as the model id; an id not listed gives an empty window title.
void KDVexlor::updateWindowTitle(int id)
{
    m_nPrinterModelId = id;
    switch (id) {
    case 110:
        setWindowTitle(QStringLiteral("ZUVuvero"));
        break;
    case 102:
        setWindowTitle(QStringLiteral("ZUVmeso"));
        break;
    case 103:
        setWindowTitle(QStringLiteral("ZUVmesoPlus"));
        break;
    case 105:
        setWindowTitle(QStringLiteral("ZUVgrandoPlus"));
        break;
    default:
        setWindowTitle(QString());
        break;
    }
}

// Order matters: stop a running print, stop notifications, release the services, close and join
// the Spooler thread, delete the Spooler, and finally deliver calls still queued for the job page.
int KDVexlor::Uninitialize()
{
    // The device thread streams a job inside one driver call after another,
    // and the Spooler waits for it; a print left running (held for good when
    // paused) would hold this shutdown until the job's end.
    const Work print = runningPrint();
    if (print != Work::None) {
        KDV_LOG_INFO(g_logger, "[UI]A print was still running at shutdown: it is stopped.");
        stopWork(print);
    }
    stopDriverNotifications();
    if (m_pStatusMessage) {
        m_pStatusMessage->release();
        m_pStatusMessage = nullptr;
    }
    if (m_pPrinterStatus) {
        m_pPrinterStatus->release();
        m_pPrinterStatus = nullptr;
    }
    if (m_pSettingStore) {
        m_pSettingStore->release();
        m_pSettingStore = nullptr;
    }
    if (g_pSpoolerThread) {
        // Row 2 is blocking queued, so slot_close has finished before the thread is asked to quit.
        emit signal_close();
        g_pSpoolerThread->quit();
        g_pSpoolerThread->wait();
        delete g_pSpoolerThread;
        g_pSpoolerThread = nullptr;
    }
    // Deleted only after its thread has stopped, so none of its slots can still be running.
    delete g_pSpooler;
    g_pSpooler = nullptr;
    // What the Spooler answered as it stopped (an aborted print above all)
    // still reaches the job page: it records the job and frees the requests.
    if (m_pQuickPrint)
        QCoreApplication::sendPostedEvents(m_pQuickPrint, QEvent::MetaCall);
    return 0;
}

// The steps capture this; the sequence is a child of the window and so cannot outlive them.
void KDVexlor::createCloseSequence()
{
    CloseSequence::Steps steps;
    steps.runningWork = [this] { return runningWork(); };
    steps.askStopAndQuit = [this](Work work) { return askStopAndQuit(work); };
    steps.stopWork = [this](Work work) { stopWork(work); };
    steps.holdNextJob = [this] {
        if (m_pQuickPrint)
            m_pQuickPrint->holdNextJob();
    };
    steps.releaseNextJob = [this] {
        if (m_pQuickPrint)
            m_pQuickPrint->releaseNextJob();
    };
    // close() comes back through closeEvent, where requestClose in the Closing state returns true.
    steps.close = [this] { close(); };
    m_pCloseSequence = new CloseSequence(std::move(steps), this);
}

void KDVexlor::closeEvent(QCloseEvent *event)
{
    // A refused request ignores the event, which keeps the window open while the question is open
    // or the stopped work winds down.
    if (!m_pCloseSequence->requestClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // The program ends with its main window: another window of it (the
    // estimated ink, for one) must not keep it running unseen.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // The main window itself and hidden windows are skipped.
        if (window != this && window->isVisible())
            window->close();
    }
}

// Checks the job page, then the calibration page, then the status service, and never asks the
// Spooler. Example: if no page reports a print and the status is KD_STATUS_CALIBRATION_PRINT, the
// result is CalibrationPrint.
KDVexlor::Work KDVexlor::runningPrint() const
{
    if (m_pQuickPrint && m_pQuickPrint->isPrintingJob())
        return Work::JobPrint;
    const auto *calibration
        = qobject_cast<const QPrinterParamSetting_Konica *>(m_machinePages.value(Component::CalibrationPage));
    if (calibration && calibration->isCalibrationRunning())
        return Work::CalibrationPrint;
    // Without a status service, the status falls back to KD_STATUS_NOTSETUP.
    const int status = m_pPrinterStatus ? m_pPrinterStatus->getStatus() : KD_STATUS_NOTSETUP;
    if (status == KD_STATUS_CALIBRATION_PRINT)
        return Work::CalibrationPrint;
    return isPrintStatus(status) ? Work::JobPrint : Work::None;
}

KDVexlor::Work KDVexlor::runningWork()
{
    const Work print = runningPrint();
    if (print != Work::None)
        return print;
    // Asked only now: during a print the Spooler is held by the device layer
    // and would answer only when the job has ended.
    int state = Spooler::STATE_IDLE;
    // Row 24 is blocking queued and writes state back. If nothing is connected, state keeps
    // STATE_IDLE and the result is None.
    emit signal_peekPrinterStatus(state);
    switch (state) {
    case Spooler::STATE_PRINTING:
    case Spooler::STATE_PAUSED:
    case Spooler::STATE_URGENT_PAUSED:
        return Work::JobPrint;
    // A maintenance command under way counts as machine work, not as a print.
    case Spooler::STATE_MAINTAIN:
        return Work::MachineCommand;
    default:
        return Work::None;
    }
}

bool KDVexlor::askStopAndQuit(Work work)
{
    QString text;
    switch (work) {
    case Work::JobPrint:
        text = tr("A job is printing. Stop the print and quit?\nNo keeps the printer working.");
        break;
    case Work::CalibrationPrint:
        text = tr("A calibration image is printing. Stop the print and quit?\nNo keeps the printer working.");
        break;
    default:
        text = tr("The printer is carrying out a command. Stop it and quit?\nNo keeps the printer working.");
        break;
    }
    VexlorMessage box;
    box.setMessage(tr("Quit"), text, 2);
    // Only Yes means stop; any other way of leaving the box keeps the printer working.
    const bool stop = box.exec() == VexlorMessage::Yes;
    KDV_LOG_INFO(
        g_logger, "[UI]Closing while the printer works: %s", stop ? "stop and quit" : "keep working");
    return stop;
}

void KDVexlor::stopWork(Work work)
{
    // Each through the stop its page offers the operator.
    auto *calibration
        = qobject_cast<QPrinterParamSetting_Konica *>(m_machinePages.value(Component::CalibrationPage));
    auto *control = qobject_cast<QPrinterControl_Kenica *>(m_machinePages.value(Component::ControlPage));
    // The calibration page is used only while isCalibrationRunning holds. Any other case,
    // including a calibration the page no longer reports, falls through to the job page's stop.
    if (work == Work::CalibrationPrint && calibration && calibration->isCalibrationRunning())
        calibration->slot_StartCalibrationPrint();
    else if (work == Work::MachineCommand && control)
        control->slot_StopMove();
    else if (m_pQuickPrint)
        m_pQuickPrint->slot_StopPrint();
}

// The full diagnostic goes only to the log; the operator's message carries the error id and the
// object.
void KDVexlor::reportStartupFault(int nErrID, const QString &strObject, const QString &diagnostic)
{
    KDV_LOG_ERROR(g_logger, "[UI]%s", qUtf8Printable(diagnostic));
    emit signal_ErrorMessage(nErrID, strObject, QString());
}

// Turns a table name into its object; a machine page that was not created gives null. The window
// is cast out of const because connect takes non-const objects.
QObject *KDVexlor::component(Component which) const
{
    switch (which) {
    case Component::Window:
        return const_cast<KDVexlor *>(this);
    case Component::Spooler:
        return g_pSpooler;
    case Component::JobPage:
        return m_pQuickPrint;
    case Component::MessageService:
        return m_pStatusMessage;
    case Component::JobTableHeader:
        return m_pHeaderView;
    case Component::HeightDialog:
        return m_pHeightSystem;
    default:
        return m_machinePages.value(which);
    }
}

// The height dialog is kept outside m_machinePages, so it is returned directly.
MachinePage *KDVexlor::machinePage(Component which) const
{
    if (which == Component::HeightDialog)
        return m_pHeightSystem;
    return dynamic_cast<MachinePage *>(m_machinePages.value(which));
}

// Walks the whole table on every call. Rows outside first..last, or with a missing end, are
// skipped without a word; a connect that fails is logged.
void KDVexlor::connectRows(int first, int last)
{
    for (const Connection &row : connections()) {
        if (row.row < first || row.row > last)
            continue;
        QObject *sender = component(row.sender);
        QObject *receiver = component(row.receiver);
        if (!sender || !receiver)
            continue;
        // String-based connect: signatures are matched only at run time, hence the check.
        if (!connect(sender, row.signal, receiver, row.slot, row.type))
            KDV_LOG_ERROR(
                g_logger, "[UI]Connection %d failed: %s -> %s", row.row, row.signal + 1, row.slot + 1);
    }
}

// The static table is built on the first call. The locals point to string literals from SIGNAL()
// and SLOT(), so the stored pointers stay valid afterwards.
const std::vector<KDVexlor::Connection> &KDVexlor::connections()
{
    constexpr Qt::ConnectionType kAuto = Qt::AutoConnection;
    // Rows 1, 2, 24 and 26 block the emitter until the Spooler thread has run the slot, which lets
    // open and close wait and lets the int& of a peek come back filled in.
    constexpr Qt::ConnectionType kBlocking = Qt::BlockingQueuedConnection;
    const char *const errorSignal = SIGNAL(signal_ErrorMessage(int, QString, QString));
    const char *const errorSlot = SLOT(slot_ErrorMessage(int, QString, QString));
    const char *const maintainSignal = SIGNAL(signal_maintainRequest(int, _stuTransParam *));
    const char *const maintainSlot = SLOT(slot_maintain(int, _stuTransParam *));
    const char *const statusSignal = SIGNAL(signal_updatePrinterStatus(int));
    const char *const statusSlot = SLOT(updatePrinterStatus(int));
    const char *const passSignal = SIGNAL(signal_CurrentPassChange(int));
    const char *const passSlot = SLOT(slot_updateCurrentPass(int));
    const char *const heightSignal = SIGNAL(signal_ShowMeasureHeightDlg(bool &));
    const char *const heightSlot = SLOT(slot_ShowMeasureHeightDlg(bool &));
    const char *const peekSignal = SIGNAL(signal_peekPrinterStatus(int &));
    const char *const peekSlot = SLOT(slot_peekPrinterStatus(int &));
    const char *const printProcSlot = SLOT(slot_printProc(int, _stuTransParam *));

    static const std::vector<Connection> table = {
        { 1, Component::Window, SIGNAL(signal_open(int, _stuTransParam *)), Component::Spooler,
            SLOT(slot_open(int, _stuTransParam *)), kBlocking },
        { 2, Component::Window, SIGNAL(signal_close()), Component::Spooler, SLOT(slot_close()), kBlocking },
        { 3, Component::JobPage, errorSignal, Component::MessageService, errorSlot, kAuto },
        { 4, Component::Window, SIGNAL(signal_printProgressUpdate(QString, double, double, int)),
            Component::JobPage, SLOT(slot_SetFileProgressBarValue(QString, double, double, int)), kAuto },
        { 5, Component::Window, statusSignal, Component::JobPage, statusSlot, kAuto },
        { 6, Component::ControlPage, errorSignal, Component::MessageService, errorSlot, kAuto },
        { 7, Component::ControlPage, SIGNAL(signal_translateErrorCode(int, QString &)), Component::JobPage,
            SLOT(slot_translateErrorCode(int, QString &)), kAuto },
        { 8, Component::JobPage, SIGNAL(signal_calibrationResponse(int)), Component::CalibrationPage,
            SLOT(slot_updateCalibrationStatus(int)), kAuto },
        { 9, Component::Window, SIGNAL(signal_UpdateCalibrationPrintPercent(int)), Component::CalibrationPage,
            SLOT(slot_UpdateCalibrationPrintPercent(int)), kAuto },
        { 10, Component::PrintSettingsPage, errorSignal, Component::MessageService, errorSlot, kAuto },
        { 11, Component::HeadPage, maintainSignal, Component::Spooler, maintainSlot, kAuto },
        { 12, Component::CalibrationPage, passSignal, Component::JobPage, passSlot, kAuto },
        { 13, Component::JobPage, passSignal, Component::CalibrationPage, passSlot, kAuto },
        { 14, Component::CalibrationPage, errorSignal, Component::MessageService, errorSlot, kAuto },
        { 15, Component::CalibrationPage, statusSignal, Component::JobPage, statusSlot, kAuto },
        { 16, Component::JobPage, SIGNAL(signal_HeaderCheckState(bool)), Component::JobTableHeader,
            SLOT(slot_HeaderCheckState(bool)), kAuto },
        { 17, Component::JobTableHeader, SIGNAL(checkStausChange(bool)), Component::JobPage,
            SLOT(slot_HeaderCheckStatusChange(bool)), kAuto },
        { 18, Component::HeightDialog, maintainSignal, Component::Spooler, maintainSlot, kAuto },
        { 19, Component::JobPage, heightSignal, Component::Window, heightSlot, kAuto },
        { 20, Component::CalibrationPage, heightSignal, Component::Window, heightSlot, kAuto },
        { 21, Component::ControlPage, maintainSignal, Component::Spooler, maintainSlot, kAuto },
        { 22, Component::Spooler, SIGNAL(signal_maintainResponse(int, _stuTransParam *)), Component::Window,
            SLOT(slot_maintainResponse(int, _stuTransParam *)), kAuto },
        { 23, Component::PrintSettingsPage, maintainSignal, Component::Spooler, maintainSlot, kAuto },
        { 24, Component::Window, peekSignal, Component::Spooler, peekSlot, kBlocking },
        { 25, Component::JobPage, SIGNAL(signal_printRequest(int, _stuTransParam *)), Component::Spooler,
            printProcSlot, kAuto },
        { 26, Component::JobPage, peekSignal, Component::Spooler, peekSlot, kBlocking },
        { 27, Component::CalibrationPage, SIGNAL(signal_calibrationRequest(int, _stuTransParam *)),
            Component::Spooler, printProcSlot, kAuto },
        { 28, Component::Spooler, SIGNAL(signal_printResponse(int, _stuTransParam *)), Component::JobPage,
            SLOT(slot_printResponse(int, _stuTransParam *)), kAuto },
        { 29, Component::Spooler, SIGNAL(signal_trap(int, _stuTransParam *)), Component::JobPage,
            SLOT(slot_trap(int, _stuTransParam *)), kAuto },
        { 30, Component::Spooler, SIGNAL(signal_printCompleting()), Component::JobPage,
            SLOT(slot_printCompleting()), kAuto },
    };
    return table;
}

void KDVexlor::startDriverNotifications()
{
    PrinterDriver &driver = PrinterDriver::instance();
    // The library calls back on its own threads; the window handles each
    // notification on the GUI thread.
    connect(&driver, &PrinterDriver::driverNotification, this, &KDVexlor::HandleDriverMessage,
        Qt::QueuedConnection);
    // Started only after the connection exists, so no early notification is lost.
    driver.startNotifications();
    m_notifying = true;
}

void KDVexlor::stopDriverNotifications()
{
    // Does nothing unless notifications were started, so Uninitialize may call it however far
    // Initialize got.
    if (!m_notifying)
        return;
    PrinterDriver &driver = PrinterDriver::instance();
    driver.stopNotifications();
    disconnect(&driver, &PrinterDriver::driverNotification, this, &KDVexlor::HandleDriverMessage);
    m_notifying = false;
}

void KDVexlor::HandleDriverMessage(int wParam, qint64 lParam)
{
    // lParam is cut to 32 bits. Example: an error value of -1 is printed as unsigned hex and shows
    // as ErrorCode:[FFFFFFFF].
    const qint32 value = static_cast<qint32>(lParam);
    qDebug().noquote() << tr("Message: %1").arg(wParam);
    switch (wParam) {
    case kDriverNotifyPercent:
        // Percentages go to the page that started the print.
        if (m_pSettingStore && m_pSettingStore->get_RuntimeFlag())
            emit signal_printProgressUpdate(QString(), double(value), 0.0, 0);
        else
            emit signal_UpdateCalibrationPrintPercent(value);
        break;
    case kDriverNotifyError:
        emit signal_ErrorMessage(QStatusMessage::Error,
            QStringLiteral("ErrorCode:[%1]").arg(QString::number(quint32(value), 16).toUpper()), QString());
        break;
    case kDriverNotifyConnection:
        // Any nonzero value means connected, and is shown as idle.
        emit signal_updatePrinterStatus(value != 0 ? KD_STATUS_IDLE : KD_STATUS_OFFLINE);
        break;
    default:
        break;
    }
}

#ifdef Q_OS_WIN
// Passes the two message parameters on to HandleDriverMessage. It returns false, so Qt still
// handles every message as usual.
bool KDVexlor::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    Q_UNUSED(result)
    if (eventType == "windows_generic_MSG") {
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_USER + 100)
            HandleDriverMessage(int(msg->wParam), qint64(msg->lParam));
    }
    return false;
}
#endif

KDVexlor::Component KDVexlor::answerReceiver(int nCommandID)
{
    // Each command id belongs to the page whose buttons send it.
    static const QMap<int, Component> owners = [] {
        QMap<int, Component> map;
        // clang-format off
        for (int id : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20, 21, 24, 30, 42, 62})
            map.insert(id, Component::ControlPage);
        map.insert(HAL_CMD_IDLE_SPRAY, Component::PrintSettingsPage);
        for (int id : {25, 26, 32, 33, 34, 35, 36, 38, 43})
            map.insert(id, Component::HeadPage);
        // clang-format on
        map.insert(HAL_CMD_MEASURE_HEIGHT, Component::HeightDialog);
        return map;
    }();
    // Built once. An id not listed falls to the window; QMap::insert lets a later entry replace an
    // earlier one for the same id. Example: 25 goes to HeadPage, and 9 goes to Window.
    return owners.value(nCommandID, Component::Window);
}

// The window owns pParam and frees it after whichever receiver has read it, so no page may keep
// the pointer.
void KDVexlor::slot_maintainResponse(int nCommandID, _stuTransParam *pParam)
{
    const Component receiver = answerReceiver(nCommandID);
    if (receiver != Component::Window) {
        if (MachinePage *page = machinePage(receiver))
            page->MaintainResponse(nCommandID, pParam);
    } else if (nCommandID == HAL_CMD_ANSWER_ONLY_44) {
        showKeepWet(pParam);
    }
    freeTransParam(pParam);
}

void KDVexlor::showKeepWet(const _stuTransParam *pParam)
{
    if (!m_pStatusMessage)
        return;
    // A nonzero result reports a failure. Otherwise the first integer picks the message: 100 and
    // 101 each have one, and any other value shows nothing.
    if (transParamResult(pParam) != 0) {
        m_pStatusMessage->slot_ErrorMessage(
            QStatusMessage::Error, tr("keep wet operation failed."), QString());
        return;
    }
    const qint32 *values = transParamInts(pParam);
    if (!values || pParam->nCount < 1)
        return;
    if (values[0] == 100)
        m_pStatusMessage->slot_ErrorMessage(
            QStatusMessage::Information, tr("Print heads have been kept wet."), QString());
    else if (values[0] == 101)
        m_pStatusMessage->slot_ErrorMessage(
            QStatusMessage::Information, tr("Print heads has left tray."), QString());
}

void KDVexlor::slot_ShowMeasureHeightDlg(bool &bPrint)
{
    // Rows 19 and 20 connect this from pages on the window's thread with AutoConnection, so it
    // runs directly and the emitter reads bPrint right after. bPrint is true only when the dialog
    // exists and exec returns nonzero.
    bPrint = m_pHeightSystem && m_pHeightSystem->exec() != 0;
}
