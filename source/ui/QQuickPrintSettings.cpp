// The job page's print-settings panel, job details and side windows.
#include "QQuickPrint.h"

#include "PrinterSettingStore.h"
#include "PrnFileInfo.h"
#include "QFolderView.h"
#include "QHistory.h"
#include "RegularFile.h"
#include "ShowEstimatedInk.h"
#include "TransParam.h"
#include "ui_KDVexlorClass.h"

#include <QAction>
#include <QFile>
#include <QPalette>
#include <QTableWidgetItem>

#include <cmath>
#include <optional>

namespace {

// Bounds for the pass box and step array, indexes 0 to 107; kSpeedCount and kDirectionCount bound
// the speed and direction boxes the same way.
constexpr int kPassCount = 108;
constexpr int kSpeedCount = 3;
constexpr int kDirectionCount = 4;
constexpr double kMillimetresPerInch = 25.4;
const QString kMillimetres = QStringLiteral("mm");

// The number before the first "mm" of a length edit (the whole text when
// there is none); nothing for a text that is no finite number.
std::optional<double> millimetresIn(const QString &text)
{
    bool ok = false;
    const double value = text.left(text.indexOf(kMillimetres)).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A file path for a rich-text label, shown character for character: no
// markup, entities or runs of blanks read out of the name.
QString literalRichText(const QString &plain)
{
    // toHtmlEscaped turns <, >, & and quotes into entities, and pre-wrap keeps runs of blanks that
    // rich text would fold into one.
    return QStringLiteral("<span style=\"white-space:pre-wrap\">%1</span>").arg(plain.toHtmlEscaped());
}

QString millimetresText(double millimetres)
{
    // Two decimals, so 12.3456 is shown as "12.35mm".
    return QString::number(millimetres, 'f', 2) + kMillimetres;
}

} // namespace

// Returns 0, or 8 when the ink window fails to initialise. The window has no parent and is deleted
// by releasePrintSettings. It ends with the details in the no-file state and the settings widgets
// connected.
int QQuickPrint::initializePrintSettings()
{
    if (!m_pEstimatedInk)
        m_pEstimatedInk = new ShowEstimatedInk(nullptr);
    if (m_pEstimatedInk->Init() != 0)
        return 8;
    QPalette palette = m_pEstimatedInk->palette();
    palette.setColor(QPalette::All, QPalette::Window, QColor(44, 44, 44));
    m_pEstimatedInk->setPalette(palette);
    m_pEstimatedInk->setAutoFillBackground(true);
    m_pEstimatedInk->setWindowTitle(tr("Edtimated Ink"));
    ClearLabelPrnInfo(PRN_STATE_NO_FILE, false);
    connectPrintSettings();
    return 0;
}

void QQuickPrint::connectPrintSettings()
{
    // Unique: a page initialised again connects nothing twice.
    const auto unique = Qt::UniqueConnection;
    connect(ui->q_comBoxPass, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &QQuickPrint::slot_ComBoxPassChange, unique);
    connect(ui->q_editStep, &QLineEdit::editingFinished, this, &QQuickPrint::slot_StepChange, unique);
    connect(ui->q_comBoxCarSpeed, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &QQuickPrint::slot_CarSpeedChange, unique);
    connect(ui->q_comBoxPrintDirection, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &QQuickPrint::slot_PrintDirectionChange, unique);
    connect(ui->q_editPagerHeader, &QLineEdit::editingFinished, this, &QQuickPrint::slot_PageHeaderChange,
        unique);
    connect(
        ui->q_editMargin_Konica, &QLineEdit::editingFinished, this, &QQuickPrint::slot_MarginChange, unique);
    connect(ui->q_chkCentered, &QCheckBox::clicked, this, &QQuickPrint::slot_IsCentered, unique);
    connect(ui->q_chkIsUseFileSet, &QCheckBox::clicked, this, &QQuickPrint::slot_IsUseFileSetChecked, unique);
    connect(
        ui->q_chkIsReturnToYOrigin, &QCheckBox::clicked, this, &QQuickPrint::slot_IsReturnToYOrigin, unique);
    connect(ui->q_chkAutoDelete, &QCheckBox::clicked, this, &QQuickPrint::slot_AutoDeletePrnFiles_Checked,
        unique);
    connect(m_pEstimatedInkAction, &QAction::triggered, this, &QQuickPrint::slot_showEstimatedInk, unique);
    connect(ui->q_btnPrintHistory, &QPushButton::clicked, this, &QQuickPrint::slot_PrintHistory, unique);
}

void QQuickPrint::releasePrintSettings()
{
    // Nulling after delete lets initializePrintSettings and slot_PrintHistory build new windows
    // later.
    delete m_pHistory;
    m_pHistory = nullptr;
    delete m_pEstimatedInk;
    m_pEstimatedInk = nullptr;
}

// Shows the highlighted job's details or clears them. Clearing m_strShownFilePath stops a late
// preview answer from refilling the cleared labels.
void QQuickPrint::showSelectedDetails()
{
    if (!m_pPrintingList || m_nSelectedRow < 0 || m_nSelectedRow >= m_pPrintingList->size()) {
        m_strShownFilePath.clear();
        ClearLabelPrnInfo(PRN_STATE_NO_FILE, false);
        return;
    }
    slot_ResetLabelPrnInfo((*m_pPrintingList)[m_nSelectedRow]);
}

void QQuickPrint::refreshOutputInfo()
{
    slot_FreshOutputInfo(false);
}

void QQuickPrint::slot_ComBoxPassChange(int nIndex)
{
    // The box empties while it is refilled; pass counts run from 1 to 108.
    if (!m_pSettingStore || nIndex < 0 || nIndex >= kPassCount)
        return;
    // The step shown is for the chosen index, while the stored pass is one higher: index 0 stores
    // pass 1.
    ui->q_editStep->setText(QStringLiteral("%1").arg(m_pSettingStore->get_nPassStepArray(nIndex)));
    m_pSettingStore->set_nPass(nIndex + 1);
    emit signal_CurrentPassChange(nIndex);
}

void QQuickPrint::slot_updateCurrentPass(int nIndex)
{
    if (!m_pSettingStore || nIndex < 0 || nIndex >= kPassCount)
        return;
    // setCurrentIndex emits currentIndexChanged when the index differs, which also runs
    // slot_ComBoxPassChange and stores the pass.
    ui->q_comBoxPass->setCurrentIndex(nIndex);
    ui->q_editStep->setText(QStringLiteral("%1").arg(m_pSettingStore->get_nPassStepArray(nIndex)));
}

void QQuickPrint::slot_StepChange()
{
    if (!m_pSettingStore)
        return;
    // The stored pass picks which step entry is edited. Text that is no decimal integer is
    // replaced by the stored step, and a valid entry is written back normalised, "007" becoming
    // "7".
    const int index = m_pSettingStore->get_nPass() - 1;
    bool ok = false;
    const int step = ui->q_editStep->text().toInt(&ok, 10);
    if (!ok || index < 0 || index >= kPassCount) {
        ui->q_editStep->setText(QStringLiteral("%1").arg(m_pSettingStore->get_nPassStepArray(index)));
        return;
    }
    ui->q_editStep->setText(QStringLiteral("%1").arg(step));
    m_pSettingStore->set_nPassStepArray(index, step);
    emit signal_CurrentPassChange(index);
}

void QQuickPrint::slot_CarSpeedChange(int nIndex)
{
    // Writes only for a valid index that differs from the stored speed; directions below follow
    // the same rule.
    if (m_pSettingStore && nIndex >= 0 && nIndex < kSpeedCount && nIndex != m_pSettingStore->get_nSpeed())
        m_pSettingStore->set_nSpeed(nIndex);
}

void QQuickPrint::slot_PrintDirectionChange(int nIdenx)
{
    if (m_pSettingStore && nIdenx >= 0 && nIdenx < kDirectionCount
        && nIdenx != m_pSettingStore->get_nBidirection())
        m_pSettingStore->set_nBidirection(nIdenx);
}

// Shared by the header and margin fields: the entry is read in millimetres, checked against the
// model limit and stored in inches through the member pointers in length. For example, "254mm" is
// stored as 10.0 and shown as "254.00mm".
void QQuickPrint::storeLength(QLineEdit *edit, const StoredLength &length)
{
    // Untouched, the field shows the length in use rounded to two decimals
    // of a millimetre: leaving it must not store the rounded number.
    if (!m_pSettingStore || !edit->isModified())
        return;
    std::optional<double> millimetres = millimetresIn(edit->text());
    // Beyond what the machine reaches (the model's limit, in millimetres) or
    // before its origin, a length is as unusable as one that is no number.
    if (millimetres && !(*millimetres >= 0.0 && *millimetres <= (m_pSettingStore->*length.limit)()))
        millimetres.reset();
    // A refused entry gives way at once to the length the print will use.
    edit->setText(
        millimetresText(millimetres.value_or((m_pSettingStore->*length.get)() * kMillimetresPerInch)));
    // setText above cleared the edit's modified flag, so leaving the field again without typing
    // stores nothing.
    if (millimetres)
        (m_pSettingStore->*length.set)(*millimetres / kMillimetresPerInch);
}

void QQuickPrint::slot_PageHeaderChange()
{
    // The page header edits the Y origin and the margin edits the X origin, each with its own
    // limit.
    storeLength(ui->q_editPagerHeader,
        { &PrinterSettingStore::get_maxheader, &PrinterSettingStore::get_fYOrigin,
            &PrinterSettingStore::set_fYOrigin });
}

void QQuickPrint::slot_MarginChange()
{
    storeLength(ui->q_editMargin_Konica,
        { &PrinterSettingStore::get_maxmargin, &PrinterSettingStore::get_fXOrigin,
            &PrinterSettingStore::set_fXOrigin });
}

void QQuickPrint::slot_IsCentered(bool bChecked)
{
    if (m_pSettingStore)
        m_pSettingStore->set_IsCenteredPrint(bChecked);
    // The margin field is usable only while centring is off.
    ui->q_editMargin_Konica->setEnabled(!bChecked);
}

void QQuickPrint::slot_IsUseFileSetChecked(bool bChecked)
{
    // Inverted: checking the box turns the printer setting off.
    if (m_pSettingStore)
        m_pSettingStore->set_bUsePrinterSetting(!bChecked);
}

void QQuickPrint::slot_IsReturnToYOrigin(bool bChecked)
{
    if (m_pSettingStore)
        m_pSettingStore->set_Yorg(bChecked ? 1 : 2);
}

void QQuickPrint::slot_AutoDeletePrnFiles_Checked(bool bCheck)
{
    if (m_pSettingStore)
        m_pSettingStore->set_autodeleteprn(bCheck ? 1 : 0);
}

// Clears the per-job labels and puts the preview into the given state with no image. bKeepName
// keeps the file name label, so a missing or unreadable file is still named. The media type is
// cleared here and never refilled in the code shown.
void QQuickPrint::ClearLabelPrnInfo(int nPreviewType, bool bKeepName)
{
    if (!bKeepName)
        ui->q_lbPrnInfo->clear();
    for (QLabel *label :
        { ui->q_lbPrintHeight, ui->q_lbPassNum, ui->q_lbCarSpeed, ui->q_lbMediaType, ui->q_lbProductivity })
        label->clear();
    ui->q_FolderView->SetPreviewState(QString(), nPreviewType);
}

void QQuickPrint::slot_ResetLabelPrnInfo(_PRNFILE_INFO &prnFile)
{
    m_strShownFilePath = prnFile.file.absoluteFilePath();
    ui->q_lbPrnInfo->setText(literalRichText(m_strShownFilePath));
    QFile file;
    // The file is opened only to see that it can be read, then closed at once; only then is the
    // saved preview shown and the output info asked for.
    if (RegularFile::open(file, m_strShownFilePath, QIODevice::ReadOnly)) {
        file.close();
        ui->q_FolderView->SetPreviewState(prnFile.preview.filePath(), prnFile.state);
        slot_FreshOutputInfo(false);
    } else {
        ClearLabelPrnInfo(PRN_STATE_FILE_MISSING, true);
    }
}

void QQuickPrint::slot_FreshOutputInfo(bool bFlushProgress)
{
    if (!m_pPrintingList || m_nSelectedRow < 0 || m_nSelectedRow >= m_pPrintingList->size())
        return;
    qint32 values[16] = {};
    _stuTransParam request { TRANSPARAM_INT32, 16, values, 0, 0, 0, 0, 0 };
    // The result is read right after the emit, so it is there only if the receiver fills request
    // during the emit. 505 and 504 map to the colour-count and resolution states, and any other
    // nonzero result to cannot-open, keeping the file name.
    emit signal_getOutputInfo(&(*m_pPrintingList)[m_nSelectedRow], &request);
    if (request.nResult != 0) {
        ClearLabelPrnInfo(request.nResult == 505 ? PRN_STATE_COLOR_COUNT_ERROR
                : request.nResult == 504         ? PRN_STATE_RESOLUTION_ERROR
                                                 : PRN_STATE_CANNOT_OPEN,
            true);
        return;
    }
    // Values 6, 7 and 9 are shown as passes, speed and productivity: 1250 gives "1.25m/s" and
    // 35500000 gives "35.50m²/h". The print height label stays empty.
    ui->q_lbPrintHeight->clear();
    ui->q_lbPassNum->setNum(values[6]);
    ui->q_lbCarSpeed->setText(QStringLiteral("%1m/s").arg(values[7] / 1000.0, 0, 'f', 2));
    ui->q_lbProductivity->setText(QStringLiteral("%1m²/h").arg(values[9] / 1000000.0, 0, 'f', 2));
    // Only with bFlushProgress is the job's progress cell emptied.
    if (bFlushProgress) {
        if (QTableWidgetItem *progress = ui->q_tabWidtPrtFilesList->item(m_nSelectedRow, 5))
            progress->setText(QString());
    }
}

void QQuickPrint::slot_showEstimatedInk()
{
    if (!m_pEstimatedInk)
        return;
    // Lists the checked jobs in the ink window and sums their ink per channel. If any job has no
    // estimate, every channel shows "Not available"; with no job checked the totals are 0.00.
    m_pEstimatedInk->clearRows();
    double totals[ShowEstimatedInk::kChannels] = {};
    bool available = true;
    int added = 0;
    const int jobs = m_pPrintingList ? m_pPrintingList->size() : 0;
    for (int row = 0; row < jobs; ++row) {
        if (!isRowChecked(row))
            continue;
        _PRNFILE_INFO &job = (*m_pPrintingList)[row];
        m_pEstimatedInk->addRow(&job, added++);
        double ink[ShowEstimatedInk::kChannels] = {};
        if (!ShowEstimatedInk::jobInkMl(job, ink))
            available = false; // a partial sum would understate what the jobs need
        for (int i = 0; i < ShowEstimatedInk::kChannels; ++i)
            totals[i] += ink[i];
    }
    for (int i = 0; i < ShowEstimatedInk::kChannels; ++i)
        m_pEstimatedInk->setInkValue(i, available ? QString::number(totals[i], 'f', 2) : tr("Not available"));
    m_pEstimatedInk->show();
    m_pEstimatedInk->raise();
}

void QQuickPrint::slot_PrintHistory()
{
    // A new dialog each time, modal while exec runs and given the finished list itself. Its
    // requests come back through the finished-list slots, which keep the file in step, and it
    // lives until the next opening or releasePrintSettings.
    delete m_pHistory; // the one shown before
    m_pHistory = new QHistory;
    m_pHistory->Init(m_pFinishedList);
    connect(m_pHistory, &QHistory::signal_ActivateFinishedPrnFile, this,
        &QQuickPrint::slot_ActivateFinishedPrnFile);
    connect(
        m_pHistory, &QHistory::signal_DeleteFinishedPrnFile, this, &QQuickPrint::slot_DeleteFinishedPrnFile);
    connect(
        m_pHistory, &QHistory::signal_ClearFinishedPrnFiles, this, &QQuickPrint::slot_ClearFinishedPrnFiles);
    m_pHistory->exec();
}
