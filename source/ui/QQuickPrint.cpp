/*
 * Sets up the job page and tears it down. The constructor does the widget-only work: the tab icon,
 * the working directory, the remembered raster folder, the ink labels and the context-menu
 * actions. Initialize() then takes the shared setting store and printer status, fills the panel
 * and job table, starts the preview thread and wires the signals, stopping at the first step that
 * fails. release() undoes this in the opposite direction and saves the raster folder if it
 * changed. Preview requests go to a worker on its own thread through a queued signal, and its
 * answers return to slot_FlushFolderItemPixmap on the GUI thread.
 */
#include "QQuickPrint.h"

#include "AppDir.h"
#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "NoFocusDelegate.h"
#include "PrinterSettingStore.h"
#include "PrnFileInfo.h"
#include "QFolderView.h"
#include "QPreviewPaintThread.h"
#include "QPrinterStatus.h"
#include "QStatusMessage.h"
#include "QUpgradeBiosDlg.h"
#include "UserSettings.h"
#include "VexlorMessage.h"
#include "WholeTexts.h"
#include "ui_KDVexlorClass.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QTabBar>
#include <QThread>

namespace {

// Passed as the default, so a folder that was never stored comes back as exactly this text and the
// D:/ default stays.
const QString kFolderNotSet = QStringLiteral("NOT_SET");

} // namespace

// Creates no service objects; Initialize() does that. The event filters send the table viewport's
// and the tab page's events to eventFilter().
QQuickPrint::QQuickPrint(Ui_KDVexlorClass *form, QObject *parent)
    : QObject(parent)
    , ui(form)
{
    const QPixmap tabPixmap(QStringLiteral(":/background/taskprinting.png"));
    ui->q_MainTabWidget->setTabIcon(0, QIcon(tabPixmap));
    ui->q_MainTabWidget->tabBar()->setIconSize(tabPixmap.size());
    // Preview folders are relative paths, made below the application directory.
    QDir::setCurrent(AppDir::path());

    m_strPrnFolder = QStringLiteral("D:/");
    const QString stored = UserSettings::prnFolder(kFolderNotSet);
    if (stored != kFolderNotSet)
        m_strPrnFolder = stored;
    // Remembers the folder as loaded; release() writes it back only when m_strPrnFolder differs
    // from this.
    m_strLoadedPrnFolder = m_strPrnFolder;

    // Kept in channel order, so index i is the label of ink channel i.
    QLabel *const inkLabels[8]
        = { ui->q_labInkStatus, ui->q_labInkStatus2, ui->q_labInkStatus3, ui->q_labInkStatus4,
              ui->q_labInkStatus5, ui->q_labInkStatus6, ui->q_labInkStatus7, ui->q_labInkStatus8 };
    std::copy(std::begin(inkLabels), std::end(inkLabels), std::begin(m_pInkStatusLabel));

    QTableWidget *table = ui->q_tabWidtPrtFilesList;
    // The menu and actions are children of the table, so Qt deletes them with it; release() does
    // not free them.
    m_pContextMenu = new QMenu(table);
    m_pMoveToTop = new QAction(tr("Move to top"), table);
    m_pMoveToBottom = new QAction(tr("Move to bottom"), table);
    m_pMoveToPrevious = new QAction(tr("Move to previous"), table);
    m_pMoveToNext = new QAction(tr("Move to next"), table);
    m_pEstimatedInkAction = new QAction(tr("Estimated ink"), table);
    table->viewport()->installEventFilter(this);
    ui->tab_QuickPrint->installEventFilter(this);
}

QQuickPrint::~QQuickPrint()
{
    release();
}

// Returns 0 on success. Otherwise it returns the first failure: 2 for no setting store, 201 for no
// printer status, 3 for the folder scene, then a nonzero code from initializePrintSettings() or
// the upgrade dialog. Objects that already exist are reused, so a second call does not create them
// twice.
int QQuickPrint::Initialize()
{
    int err = 0;
    if (!m_pSettingStore) {
        m_pSettingStore = PrinterSettingStore::getInstance(&err, 0);
        if (!m_pSettingStore)
            return 2;
    }
    if (!m_pPrinterStatus) {
        m_pPrinterStatus = QPrinterStatus::getInstance();
        if (!m_pPrinterStatus)
            return 201;
    }
    m_nSystemOfUnit = m_pSettingStore->get_systemofunit();

    // A scene that failed to build is cleared before the error is returned.
    if (ui->q_FolderView->InitScene() != 0) {
        ui->q_FolderView->ClearScene();
        return 3;
    }
    initializePanelControls();

    if (!m_pMessageBox)
        m_pMessageBox = new VexlorMessage;
    if (const int panel = initializePrintSettings())
        return panel;

    startPreviewWorker();
    ui->q_chkAutoDelete->setChecked(autoDeleteSetting() != 0);

    loadPrnList();
    updateTableHeader(false);

    connectJobPage();
    setUpJobTable();

    if (!m_pUpgradeBiosDlg)
        m_pUpgradeBiosDlg = new QUpgradeBiosDlg(nullptr);
    // Runs on every call, including when the dialog already existed.
    const int upgradeStatus = m_pUpgradeBiosDlg->Initialize();
    if (upgradeStatus != 0) {
        emit signal_ErrorMessage(
            QStatusMessage::ModuleStartError, QStringLiteral("QUpgradedialog::Initialize"), QString());
        return upgradeStatus;
    }

    // Row 0 is highlighted only when the list has one, so the row is there.
    if (m_pPrintingList && !m_pPrintingList->isEmpty())
        highlightJob(0);

    for (QWidget *hidden :
        { static_cast<QWidget *>(ui->q_lbCarSpeed), static_cast<QWidget *>(ui->q_lbMediaType),
            static_cast<QWidget *>(ui->q_lbPassNum), static_cast<QWidget *>(ui->q_lbPrintHeight),
            static_cast<QWidget *>(ui->q_lbProductivity), static_cast<QWidget *>(ui->label_10),
            static_cast<QWidget *>(ui->label_6), static_cast<QWidget *>(ui->label_8),
            static_cast<QWidget *>(ui->label_9), static_cast<QWidget *>(ui->label_12),
            static_cast<QWidget *>(ui->q_lbStep), static_cast<QWidget *>(ui->q_editStep) })
        hidden->hide();
    return 0;
}

void QQuickPrint::initializePanelControls()
{
    PrinterSettingStore *store = m_pSettingStore;
    ui->q_comBoxCarSpeed->setCurrentIndex(store->get_nSpeed());
    ui->q_comBoxPrintDirection->setCurrentIndex(store->get_nBidirection());

    const int pass = store->get_nPass();
    ui->q_comBoxPass->clear();
    // The combo holds 1 to 108 passes at index pass-1. For example, a stored pass of 4 selects
    // "4pass" at index 3, and the step shown is array entry 3.
    for (int i = 1; i <= 108; ++i)
        ui->q_comBoxPass->addItem(QStringLiteral("%1pass").arg(i));
    ui->q_comBoxPass->setCurrentIndex(pass - 1);
    ui->q_editStep->setText(QStringLiteral("%1").arg(store->get_nPassStepArray(pass - 1)));

    // Origins are stored in inches and shown in millimetres with two decimals; for example, 1.5
    // becomes "38.10mm".
    ui->q_editPagerHeader->setText(
        QString::number(store->get_fYOrigin() * 25.4, 'f', 2) + QStringLiteral("mm"));
    ui->q_editMargin_Konica->setText(
        QString::number(store->get_fXOrigin() * 25.4, 'f', 2) + QStringLiteral("mm"));

    // The check box shows the inverse of the stored use-printer-setting flag.
    ui->q_chkIsUseFileSet->setChecked(!store->get_bUsePrinterSetting());
    const int yorg = store->get_Yorg();
    // Only the values 1 and 2 change the check box; any other value leaves the form's state as it
    // is.
    if (yorg == 1 || yorg == 2)
        ui->q_chkIsReturnToYOrigin->setChecked(yorg == 1);
    const bool centered = store->get_IsCenteredPrint();
    ui->q_chkCentered->setChecked(centered);
    // This only disables the margin edit; nothing here enables it again when centring is off.
    if (centered)
        ui->q_editMargin_Konica->setEnabled(false);
}

// Returns 0 when there is no store or no value, so auto-delete counts as off. finishCurrentJob()
// removes the row only when this is nonzero.
int QQuickPrint::autoDeleteSetting() const
{
    if (!m_pSettingStore)
        return 0;
    const int *value = m_pSettingStore->autodeleteprnRef();
    return value ? *value : 0;
}

void QQuickPrint::connectJobPage()
{
    QTableWidget *table = ui->q_tabWidtPrtFilesList;
    connect(ui->q_btnAddFile, &QPushButton::clicked, this, &QQuickPrint::slot_AddPrnFiles);
    connect(ui->q_btnDeleteFile, &QPushButton::clicked, this, &QQuickPrint::slot_DeletePrnFiles);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, &QQuickPrint::slot_customContextMenuRequested);
    connect(m_pMoveToTop, &QAction::triggered, this, &QQuickPrint::slot_MovetoTop);
    connect(m_pMoveToBottom, &QAction::triggered, this, &QQuickPrint::slot_MovetoBottom);
    connect(m_pMoveToPrevious, &QAction::triggered, this, &QQuickPrint::slot_MovetoPrevious);
    connect(m_pMoveToNext, &QAction::triggered, this, &QQuickPrint::slot_MovetoNext);
    // Keys, clicks of any button and moves all move the highlight; the
    // details always belong to the highlighted job.
    connect(table, &QTableWidget::itemSelectionChanged, this, [this] {
        // Selection changes made while m_bChangingRows is set do not refresh the details.
        if (!m_bChangingRows)
            showHighlightedJob();
    });
    connect(table, &QTableWidget::cellClicked, this, &QQuickPrint::slot_PrnTableRowClicked);
    connect(table, &QTableWidget::cellDoubleClicked, this, &QQuickPrint::slot_PrnTableRowDoubleClicked);

    connect(ui->q_btnStartPrint, &QPushButton::clicked, this, &QQuickPrint::slot_StartOrPausePrint);
    connect(ui->q_btnStopPrint, &QPushButton::clicked, this, &QQuickPrint::slot_StopPrint);
}

void QQuickPrint::fitPageToTexts()
{
    if (ui->tab_QuickPrint->isVisible())
        WholeTexts::fitToTexts(ui->tab_QuickPrint);
}

void QQuickPrint::setUpJobTable()
{
    QTableWidget *table = ui->q_tabWidtPrtFilesList;
    // The check-box column is narrower than the style's smallest section.
    table->horizontalHeader()->setMinimumSectionSize(20);
    const int widths[] = { 20, 260, 120, 100, 60 };
    // Widths for the first five columns; the last section stretches to fill the rest.
    for (int column = 0; column < 5; ++column)
        table->setColumnWidth(column, widths[column]);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setStretchLastSection(true);
    // The delegate lives as long as the table.
    auto *delegate = new NoFocusDelegate;
    delegate->setParent(table);
    table->setItemDelegate(delegate);
    QFont font(QStringLiteral("Miriam Fixed"), 10);
    font.setStyle(QFont::StyleNormal);
    table->setFont(font);
}

void QQuickPrint::startPreviewWorker()
{
    // Returns early, so calling it again starts no second thread.
    if (m_pPreviewThread)
        return;
    // Registered so the queued connection can carry the pointer across threads.
    qRegisterMetaType<_PRNFILE_INFO *>("_PRNFILE_INFO*");
    m_pPreviewThread = new QThread(this);
    m_pPreviewThread->setObjectName(QStringLiteral("Preview"));
    // Created without a parent because moveToThread() refuses objects that have one.
    m_pPreviewWorker = new QPreviewPaintThread;
    m_pPreviewWorker->moveToThread(m_pPreviewThread);
    m_pPreviewThread->start(QThread::LowestPriority);
    // The worker lives in another thread, so both connections are queued and answers arrive on the
    // GUI thread.
    connect(this, &QQuickPrint::signal_updatePreviewInfo, m_pPreviewWorker,
        &QPreviewPaintThread::slot_updatePreviewInfo);
    connect(m_pPreviewWorker, &QPreviewPaintThread::signal_PreviewUpdateResult, this,
        &QQuickPrint::slot_FlushFolderItemPixmap);
}

void QQuickPrint::stopPreviewWorker()
{
    if (m_pPreviewThread) {
        // Requests not yet started are dropped, so closing does not wait for
        // the previews of a long list; their records are freed below.
        if (m_pPreviewWorker)
            QCoreApplication::removePostedEvents(m_pPreviewWorker, QEvent::MetaCall);
        m_pPreviewThread->quit();
        // Waits until the thread has ended, so no worker slot is still running when the worker is
        // deleted below.
        m_pPreviewThread->wait();
        delete m_pPreviewThread;
        m_pPreviewThread = nullptr;
    }
    // Outside the if block, so the worker is freed even when there is no thread.
    delete m_pPreviewWorker;
    m_pPreviewWorker = nullptr;
    // Requests the worker never took and answers that never arrived: nobody
    // else will free their records now.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    // Records stay owned by this object until their answer comes back, so any still listed are
    // freed here.
    qDeleteAll(m_previewsInFlight);
    m_previewsInFlight.clear();
}

// Each pointer is nulled after it is freed and the saved folder becomes the loaded one, so a
// second call, as from the destructor, frees and saves nothing again.
void QQuickPrint::release()
{
    delete m_pMessageBox;
    m_pMessageBox = nullptr;
    releasePrintSettings();
    if (m_strPrnFolder != m_strLoadedPrnFolder) {
        // If saving fails, the loaded folder is left unchanged, so a later release() tries again.
        if (UserSettings::setPrnFolder(m_strPrnFolder))
            m_strLoadedPrnFolder = m_strPrnFolder;
        else
            KDV_LOG_ERROR(g_logger, "[UI]The raster folder could not be remembered: %s",
                qUtf8Printable(m_strPrnFolder));
    }
    stopPreviewWorker();
    delete m_pUpgradeBiosDlg;
    m_pUpgradeBiosDlg = nullptr;
    delete m_pPrintingList;
    m_pPrintingList = nullptr;
    delete m_pFinishedList;
    m_pFinishedList = nullptr;
    // The shared instances are handed back with release(), not deleted.
    if (m_pPrinterStatus) {
        m_pPrinterStatus->release();
        m_pPrinterStatus = nullptr;
    }
    if (m_pSettingStore) {
        m_pSettingStore->release();
        m_pSettingStore = nullptr;
    }
}

// Creates the box if needed and returns the result of exec(); the confirm button always reads OK.
int QQuickPrint::showMessageBox(QString strTitle, QString strText, int nButtons)
{
    if (!m_pMessageBox)
        m_pMessageBox = new VexlorMessage;
    m_pMessageBox->setMessage(strTitle, strText, nButtons);
    m_pMessageBox->setYesText(tr("OK"));
    return m_pMessageBox->exec();
}

// Turns the slot's out-parameter form into a return value.
QString QQuickPrint::translatedErrorText(int nCode)
{
    QString text;
    slot_translateErrorCode(nCode, text);
    return text;
}

void QQuickPrint::showPreviewState(const QString &path, int state)
{
    ui->q_FolderView->SetPreviewState(path, state);
}
