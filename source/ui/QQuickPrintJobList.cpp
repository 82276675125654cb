// The job list of the job page: the job table, the records behind its rows
// and their copy in PRNfile.xml, which change together in every operation.
#include "QQuickPrint.h"

#include "FileDialogs.h"
#include "PrinterSettingStore.h"
#include "PrnFileInfo.h"
#include "QFolderView.h"
#include "QHistory.h"
#include "QPrnFileXMLParser.h"
#include "QStatusMessage.h"
#include "VexlorMessage.h"
#include "ui_KDVexlorClass.h"

#include <QDataStream>
#include <QDir>
#include <QDropEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTableWidget>

namespace {

// The table never shrinks below this many rows, so empty rows sit below the jobs; every method
// checks a row index against the job list, not against the table.
constexpr int kMinimumRows = 50;
// Columns 0 to 5 hold the check box, name, size, resolution, planes and an empty cell that
// slot_FreshOutputInfo treats as progress.
constexpr int kColumnCount = 6;

// The name a job is known by in the table and in duplicate checks.
QString jobName(const QFileInfo &file)
{
    // completeBaseName drops only the last suffix, so "a.b.prn" is known as "a.b", and "a.prn" and
    // "a.prt" in different folders count as the same name.
    return file.completeBaseName();
}

// Gives width and height in feet when systemOfUnit is 1 and in metres otherwise, two decimals
// each. For example, 7200 pixels at 720 dpi is 10 inches, shown as 0.83 in feet or 0.25 in metres.
// A resolution of zero or less gives 0.00 instead of a division by zero.
QString sizeText(const _PRNFILE_INFO &job, int systemOfUnit)
{
    auto length = [systemOfUnit](qint32 pixels, qint32 dpi) {
        const double inches = dpi > 0 ? double(pixels) / dpi : 0.0;
        return systemOfUnit == 1 ? inches / 12.0 : inches * 25.4 / 1000.0;
    };
    return QStringLiteral("%1*%2")
        .arg(length(job.width(), job.xResolution()), 0, 'f', 2)
        .arg(length(job.height(), job.yResolution()), 0, 'f', 2);
}

// One operator action, one save of the job-list file.
class DeferredSaves
{
public:
    // Begins deferring the parser's saves for the life of the object, and the destructor ends it.
    // An operation that changes many records therefore writes the job-list file once, when its
    // scope closes, and this holds on an early return too.
    explicit DeferredSaves(QPrnFileXMLParser *parser)
        : m_parser(parser)
    {
        m_parser->beginDeferredSaves();
    }
    ~DeferredSaves() { m_parser->endDeferredSaves(); }
    // A copy would end the deferral a second time.
    DeferredSaves(const DeferredSaves &) = delete;
    DeferredSaves &operator=(const DeferredSaves &) = delete;

private:
    QPrnFileXMLParser *m_parser;
};

// Jobs whose file is missing or cannot be opened have no size, resolution or planes to show, so
// fillJobRow leaves those cells empty for them.
bool hasReadableHeader(const _PRNFILE_INFO &job)
{
    return job.state != PRN_STATE_FILE_MISSING && job.state != PRN_STATE_CANNOT_OPEN;
}

} // namespace

// Returns 0 once both lists are read and shown, or the parser's nonzero Init code; on failure
// nothing is read into the lists and the table is left as it is.
int QQuickPrint::loadPrnList()
{
    // The page always works on lists in memory, so a job-list file that
    // cannot be had costs the saved jobs, never the operator's new ones.
    if (!m_pPrintingList)
        m_pPrintingList = new QList<_PRNFILE_INFO>;
    if (!m_pFinishedList)
        m_pFinishedList = new QList<_PRNFILE_INFO>;

    m_pPrnFileParser = new QPrnFileXMLParser(this);
    connect(
        m_pPrnFileParser, &QPrnFileXMLParser::signal_ErrorMessage, this, &QQuickPrint::signal_ErrorMessage);
    // Archiving takes the oldest finished jobs out of the file, and the same count is dropped from
    // the front of the list in memory. The count is clamped to the list size, so 7 against 5
    // entries drops 5 and a negative count drops none.
    connect(m_pPrnFileParser, &QPrnFileXMLParser::signal_FinishedJobsArchived, this, [this](int count) {
        if (!m_pFinishedList)
            return;
        const int dropped = qBound(0, count, int(m_pFinishedList->size()));
        m_pFinishedList->erase(m_pFinishedList->begin(), m_pFinishedList->begin() + dropped);
        // The history dialog is modal, but printing and saving go on behind it.
        if (m_pHistory)
            m_pHistory->slot_FinishedJobsArchived(dropped);
    });
    // The parser names the file and what is wrong with it to the operator.
    const int code = m_pPrnFileParser->Init();
    if (code != 0)
        return code;
    // Rows are added only when the jobs outnumber the table's rows, so the minimum row count
    // stays.
    m_pPrnFileParser->readPrnLists(m_pPrintingList, m_pFinishedList);

    QTableWidget *table = ui->q_tabWidtPrtFilesList;
    if (m_pPrintingList->size() > table->rowCount())
        table->setRowCount(m_pPrintingList->size());
    // Each job gets the row at its own list index and a preview request.
    for (int i = 0; i < m_pPrintingList->size(); ++i) {
        fillJobRow(m_pPrintingList->at(i), i);
        requestPreview(m_pPrintingList->at(i));
    }
    return 0;
}

// The worker's answer is matched to jobs by absolute path, not by row, so the heap copy stays
// meaningful when rows move or are deleted while it is away. slot_FlushFolderItemPixmap takes it
// out of m_previewsInFlight and deletes it.
void QQuickPrint::requestPreview(const _PRNFILE_INFO &job)
{
    // The copy belongs to the worker until its answer comes back; without a
    // worker nobody would free it.
    if (!isSignalConnected(QMetaMethod::fromSignal(&QQuickPrint::signal_updatePreviewInfo)))
        return;
    auto *request = new _PRNFILE_INFO(job);
    m_previewsInFlight.insert(request);
    emit signal_updatePreviewInfo(request);
}

void QQuickPrint::fillJobRow(const _PRNFILE_INFO &prnFile, int nRow)
{
    QTableWidget *table = ui->q_tabWidtPrtFilesList;
    // The check box item is user-checkable and always starts unchecked, so refilling a row clears
    // its check.
    auto *check = new QTableWidgetItem;
    check->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    check->setCheckState(Qt::Unchecked);
    table->setItem(nRow, 0, check);
    table->setItem(nRow, 1, new QTableWidgetItem(jobName(prnFile.file)));
    // Cells 2 to 5 of a reused row may still hold another job's values, so they are taken out and
    // deleted rather than left behind.
    if (!hasReadableHeader(prnFile)) {
        for (int column = 2; column < kColumnCount; ++column)
            delete table->takeItem(nRow, column);
        return;
    }
    table->setItem(nRow, 2, new QTableWidgetItem(sizeText(prnFile, m_nSystemOfUnit)));
    table->setItem(nRow, 3,
        new QTableWidgetItem(QStringLiteral("%1*%2").arg(prnFile.xResolution()).arg(prnFile.yResolution())));
    table->setItem(nRow, 4, new QTableWidgetItem(QStringLiteral("%1").arg(prnFile.planes())));
    table->setItem(nRow, 5, new QTableWidgetItem(QString()));
}

// Sets the size column's title to feet or metres to match m_nSystemOfUnit, creating the header
// item if there is none. With bUpdateRows the size cells of every job are rewritten in the same
// unit, and rows without a size cell stay empty.
void QQuickPrint::updateTableHeader(bool bUpdateRows)
{
    QTableWidget *table = ui->q_tabWidtPrtFilesList;
    const QString title = m_nSystemOfUnit == 1 ? tr("Dimensions(ft)") : tr("Dimensions(m)");
    if (QTableWidgetItem *header = table->horizontalHeaderItem(2))
        header->setText(title);
    else
        table->setHorizontalHeaderItem(2, new QTableWidgetItem(title));
    if (!bUpdateRows || !m_pPrintingList)
        return;
    for (int row = 0; row < m_pPrintingList->size(); ++row) {
        if (QTableWidgetItem *item = table->item(row, 2))
            item->setText(sizeText(m_pPrintingList->at(row), m_nSystemOfUnit));
    }
}

// files is changed in place: entries whose path the job-list file cannot hold, or whose name is
// already listed, are removed with a message. Afterwards it holds exactly the files added.
// Duplicates are checked only against jobs already in the list.
void QQuickPrint::addPrnFile(QList<QFileInfo> &files)
{
    if (!m_pPrintingList)
        return;
    // k moves on only when a file is kept; after a removal the next file has slid into index k.
    for (int k = 0; k < files.size();) {
        const QString name = jobName(files.at(k));
        // A name the job-list file cannot hold as it is would come back as
        // another file, or make the file unreadable.
        if (!QPrnFileXMLParser::canStore(files.at(k).absoluteFilePath())) {
            const QString path = files.takeAt(k).absoluteFilePath();
            showMessageBox(tr("Vexlor"), tr("This file name cannot be kept in the job list:\n\n%1").arg(path), 1);
            continue;
        }
        const bool listed = std::any_of(m_pPrintingList->cbegin(), m_pPrintingList->cend(),
            [&name](const _PRNFILE_INFO &job) { return jobName(job.file) == name; });
        if (!listed) {
            ++k;
            continue;
        }
        files.removeAt(k);
        showMessageBox(tr("Vexlor"), tr("A file with same name is already opened:\n\n%1").arg(name), 1);
    }
    if (files.isEmpty())
        return;

    // n is the job count before the batch, so the new jobs take rows n onward; 3 jobs plus 2 files
    // fill rows 3 and 4.
    const int n = m_pPrintingList->size();
    QTableWidget *table = ui->q_tabWidtPrtFilesList;
    if (table->rowCount() < n + files.size())
        table->setRowCount(n + files.size());

    DeferredSaves oneSave(m_pPrnFileParser);
    for (int k = 0; k < files.size(); ++k) {
        // Passing n == 0 gives every file of a first batch the defaults. Testing only the list
        // would make the second file copy the first one's settings once the first is appended.
        _PRNFILE_INFO job = newJob(files.at(k), n == 0);
        // The record goes to the parser before the row and the list are filled, and all three get
        // the same order.
        m_pPrnFileParser->addPrnFile(&job, QPrnFileXMLParser::PrintingList);
        fillJobRow(job, n + k);
        m_pPrintingList->append(job);
        requestPreview(job);
    }
    // Rows that were empty may hold the highlight, and now a job.
    if (n == 0)
        highlightJob(files.size() - 1);
    else
        showHighlightedJob();
}

// Builds the record for a new job from the file's header, with counters zeroed. Repeat, margin and
// mode settings come either from defaults or from the first listed job.
_PRNFILE_INFO QQuickPrint::newJob(const QFileInfo &file, bool firstJobs) const
{
    _PRNFILE_INFO job;
    job.file = file;
    // RIPSoft stays -1 unless readPrnFileHeader reports the file was opened, which makes it 0.
    job.RIPSoft = -1;
    bool opened = false;
    job.state = readPrnFileHeader(job, &opened);
    if (opened)
        job.RIPSoft = 0;
    job.TotalPrinted = 0.0;
    job.LatestPrinted = 0.0;
    // The defaults are one copy in each direction, a Y cycle length of 100 and no spacing. The
    // margin comes from the stored X origin and the mode from the stored pass, or both are 0
    // without a setting store.
    if (firstJobs || m_pPrintingList->isEmpty()) {
        job.YCycleByCopy = true;
        job.YCycleLength = 100.0;
        job.YCycleTimes = 1;
        job.YCycleSpace = 0.0;
        job.XCycleByCopy = true;
        job.XCycleLength = 0.0;
        job.XCycleTimes = 1;
        job.XCycleSpace = 0.0;
        job.Margin = m_pSettingStore ? m_pSettingStore->get_fXOrigin() : 0.0;
        job.PrintMode = m_pSettingStore ? m_pSettingStore->get_nPass() : 0;
        return job;
    }
    // Every later job follows the first job's repeat, margin and print mode.
    const _PRNFILE_INFO &first = m_pPrintingList->first();
    job.YCycleByCopy = first.YCycleByCopy;
    job.YCycleLength = first.YCycleLength;
    job.YCycleTimes = first.YCycleTimes;
    job.YCycleSpace = first.YCycleSpace;
    job.XCycleByCopy = first.XCycleByCopy;
    job.XCycleLength = first.XCycleLength;
    job.XCycleTimes = first.XCycleTimes;
    job.XCycleSpace = first.XCycleSpace;
    job.Margin = first.Margin;
    job.PrintMode = first.PrintMode;
    return job;
}

// Removes a job from the table, list and file together, then adjusts the row indexes that pointed
// past it; indexes outside the list are ignored.
void QQuickPrint::removeJobRow(int nRow)
{
    if (!m_pPrintingList || nRow < 0 || nRow >= m_pPrintingList->size())
        return;
    QTableWidget *table = ui->q_tabWidtPrtFilesList;
    {
        // m_bChangingRows is true only while rows are removed or resized here, and it is restored
        // on leaving the block.
        QScopedValueRollback<bool> changing(m_bChangingRows, true);
        table->removeRow(nRow);
        // Removing a row can take the table below kMinimumRows, so it is grown back with empty
        // rows.
        if (table->rowCount() < kMinimumRows)
            table->setRowCount(kMinimumRows);
    }
    m_pPrintingList->removeAt(nRow);
    m_pPrnFileParser->removePrnFile(nRow, QPrnFileXMLParser::PrintingList);

    if (nRow <= m_nCurrentRow)
        --m_nCurrentRow;
    // The highlight follows its job: selected row 3 with row 1 removed becomes 2. When the
    // selected row itself is removed, the index lands on the next job, or on the new last one when
    // it was last (4 of 5 becomes 3); removing the only job gives -1.
    if (nRow < m_nSelectedRow)
        --m_nSelectedRow;
    else if (nRow == m_nSelectedRow && m_nSelectedRow >= m_pPrintingList->size())
        --m_nSelectedRow;
    highlightJob(m_nSelectedRow);
}

void QQuickPrint::highlightJob(int nRow)
{
    QTableWidget *table = ui->q_tabWidtPrtFilesList;
    // Any index outside the list clears the selection and sets m_nSelectedRow to -1; the details
    // then follow that index.
    const bool job = m_pPrintingList && nRow >= 0 && nRow < m_pPrintingList->size();
    {
        QScopedValueRollback<bool> changing(m_bChangingRows, true);
        if (job)
            table->selectRow(nRow);
        else
            table->clearSelection();
    }
    m_nSelectedRow = job ? nRow : -1;
    showSelectedDetails();
}

void QQuickPrint::showHighlightedJob()
{
    // The highlight may sit on an empty row; a row at or past the end of the list counts as none.
    const QModelIndexList rows = ui->q_tabWidtPrtFilesList->selectionModel()->selectedRows();
    const int row = rows.isEmpty() ? -1 : rows.first().row();
    m_nSelectedRow = m_pPrintingList && row < m_pPrintingList->size() ? row : -1;
    showSelectedDetails();
}

void QQuickPrint::slot_DeletePrnFiles()
{
    if (!m_pPrintingList)
        return;
    // m_nCurrentRow is -1 only when no job is printing; any other value blocks deletion.
    if (m_nCurrentRow >= 0) {
        showMessageBox(tr("XQVexlor"), tr("Files can not be deleted when printing."), 1);
        return;
    }
    // The question is asked once, at the first checked row. Declining leaves every job in place,
    // and with none checked nothing is asked.
    bool asked = false;
    DeferredSaves oneSave(m_pPrnFileParser);
    for (int row = 0; row < m_pPrintingList->size();) {
        if (!isRowChecked(row)) {
            ++row;
            continue;
        }
        if (!asked) {
            if (showMessageBox(tr("Vexlor"), tr("Are you sure to delete the selected files?"), 2)
                != VexlorMessage::Yes)
                return;
            asked = true;
        }
        // row is not advanced, because the next job has moved into this index.
        removeJobRow(row);
    }
    // An empty list leaves nothing to check, so the header box is cleared.
    if (m_pPrintingList->isEmpty())
        emit signal_HeaderCheckState(false);
}

// Moves one job from nFrom to nTo in the list, file and table, keeps the printing index on its job
// and highlights the moved job. The table takes focus even when the indexes are refused.
void QQuickPrint::moveJobRow(QTableWidget *table, int nFrom, int nTo)
{
    if (!table || nFrom == nTo)
        return;
    table->setFocus();
    if (!m_pPrintingList || nFrom < 0 || nTo < 0 || nFrom >= m_pPrintingList->size()
        || nTo >= m_pPrintingList->size())
        return;

    DeferredSaves oneSave(m_pPrnFileParser);
    m_pPrintingList->move(nFrom, nTo);
    // Jobs between the two positions shift one place back toward nFrom: moving 1 to 4 takes a job
    // printing at 3 to 2, and one at 4 to 3.
    const int towardsFrom = nFrom < nTo ? -1 : 1;
    if (m_nCurrentRow == nFrom)
        m_nCurrentRow = nTo;
    else if (m_nCurrentRow >= 0
        && (m_nCurrentRow == nTo || (m_nCurrentRow > qMin(nFrom, nTo) && m_nCurrentRow < qMax(nFrom, nTo))))
        m_nCurrentRow += towardsFrom;
    // Every record from the lower to the higher index has a new position, so each is rewritten in
    // the file at its new index.
    for (int i = qMin(nFrom, nTo); i <= qMax(nFrom, nTo); ++i)
        m_pPrnFileParser->updatePrnFile(&(*m_pPrintingList)[i], i);

    // The row is moved by inserting a row and taking the cells over. For 1 to 4 the new row goes
    // in at 5 and old row 1 is removed, leaving the job at 4. For 4 to 1 it goes in at 1, which
    // pushes the source down to 5.
    const int inserted = nFrom < nTo ? nTo + 1 : nTo;
    const int source = nFrom < nTo ? nFrom : nFrom + 1;
    {
        QScopedValueRollback<bool> changing(m_bChangingRows, true);
        table->insertRow(inserted);
        for (int column = 0; column < table->columnCount(); ++column)
            table->setItem(inserted, column, table->takeItem(source, column));
        table->removeRow(source);
    }
    highlightJob(nTo);
}

void QQuickPrint::slot_customContextMenuRequested(const QPoint &pos)
{
    QTableWidget *table = ui->q_tabWidtPrtFilesList;
    // QWidget::addAction never adds the same action twice, so adding them on every request keeps
    // one of each. A click outside any item shows no menu and keeps the last m_nContextMenuRow.
    m_pContextMenu->addAction(m_pMoveToTop);
    m_pContextMenu->addAction(m_pMoveToBottom);
    m_pContextMenu->addAction(m_pMoveToPrevious);
    m_pContextMenu->addAction(m_pMoveToNext);
    m_pContextMenu->addAction(m_pEstimatedInkAction);
    QTableWidgetItem *item = table->itemAt(pos);
    if (!item)
        return;
    m_nContextMenuRow = item->row();
    m_pContextMenu->exec(QCursor::pos());
}

// Targets out of range, such as previous from row 0 or next from the last job, are refused by
// moveJobRow.
void QQuickPrint::moveContextRow(int nTo)
{
    moveJobRow(ui->q_tabWidtPrtFilesList, m_nContextMenuRow, nTo);
}

void QQuickPrint::slot_MovetoTop()
{
    moveContextRow(0);
}

void QQuickPrint::slot_MovetoBottom()
{
    // -1 without a list, which moveJobRow refuses.
    moveContextRow(m_pPrintingList ? m_pPrintingList->size() - 1 : -1);
}

void QQuickPrint::slot_MovetoPrevious()
{
    moveContextRow(m_nContextMenuRow - 1);
}

void QQuickPrint::slot_MovetoNext()
{
    moveContextRow(m_nContextMenuRow + 1);
}

// Watches for the page being shown, to fit it to its texts, and for drops. A row dragged within
// the job table becomes a moveJobRow instead of the view's own cell move.
bool QQuickPrint::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->tab_QuickPrint && event->type() == QEvent::Show)
        fitPageToTexts();
    if (event->type() != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto *drop = static_cast<QDropEvent *>(event);
    // This is Qt's encoding of dragged model items; the stream starts with the first item's row
    // and column, and only its row is used.
    const QString format = QStringLiteral("application/x-qabstractitemmodeldatalist");
    // Other drops return false, so the watched object handles them as usual.
    if (!drop->mimeData() || !drop->mimeData()->hasFormat(format))
        return false;
    QByteArray encoded = drop->mimeData()->data(format);
    QDataStream stream(&encoded, QIODevice::ReadOnly);
    if (stream.atEnd())
        return QObject::eventFilter(watched, event);
    int sourceRow = -1;
    int sourceColumn = -1;
    QMap<int, QVariant> itemData;
    stream >> sourceRow >> sourceColumn >> itemData;

    QTableWidget *table = ui->q_tabWidtPrtFilesList;
    // A drop on empty space, or on the row it came from, moves nothing but is still accepted
    // below.
    if (QTableWidgetItem *target = table->itemAt(drop->pos())) {
        if (target->row() != sourceRow)
            moveJobRow(table, sourceRow, target->row());
    }
    // The page has moved the job itself: as a copy, the drag leaves the
    // source cells alone.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    return true;
}

bool QQuickPrint::isRowChecked(int nRow) const
{
    const QTableWidgetItem *item = ui->q_tabWidtPrtFilesList->item(nRow, 0);
    return item && item->checkState() == Qt::Checked;
}

void QQuickPrint::setRowChecked(int nRow, bool bChecked)
{
    if (QTableWidgetItem *item = ui->q_tabWidtPrtFilesList->item(nRow, 0))
        item->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

// Emits false at the first unchecked job and true after each checked one before it, so the last
// signal says whether every job is checked; an empty list emits nothing.
void QQuickPrint::updateHeaderCheckFromRows()
{
    const int count = m_pPrintingList ? m_pPrintingList->size() : 0;
    for (int row = 0; row < count; ++row) {
        if (!isRowChecked(row)) {
            emit signal_HeaderCheckState(false);
            return;
        }
        emit signal_HeaderCheckState(true);
    }
}

void QQuickPrint::slot_PrnTableRowClicked(int nRow, int nColumn)
{
    Q_UNUSED(nColumn)
    if (!m_pPrintingList)
        return;
    // Clicks on empty rows below the jobs change no details but still update the header box.
    if (nRow >= 0 && nRow < m_pPrintingList->size()) {
        m_nSelectedRow = nRow;
        showSelectedDetails();
    }
    updateHeaderCheckFromRows();
}

void QQuickPrint::slot_PrnTableRowDoubleClicked(int nRow, int nColumn)
{
    Q_UNUSED(nColumn)
    if (!m_pPrintingList)
        return;
    if (nRow >= 0 && nRow < m_pPrintingList->size()) {
        m_nSelectedRow = nRow;
        showSelectedDetails();
        // A double click also toggles the job's check box.
        setRowChecked(nRow, !isRowChecked(nRow));
    }
    updateHeaderCheckFromRows();
}

void QQuickPrint::slot_HeaderCheckStatusChange(bool bChecked)
{
    // With no jobs there is nothing to check, so the header is set back to unchecked.
    if (!m_pPrintingList || m_pPrintingList->isEmpty()) {
        emit signal_HeaderCheckState(false);
        return;
    }
    for (int row = 0; row < m_pPrintingList->size(); ++row)
        setRowChecked(row, bChecked);
}

void QQuickPrint::slot_AddPrnFiles()
{
    // The default folder is a Windows drive; elsewhere start at home.
    const QString folder = QDir(m_strPrnFolder).exists() ? m_strPrnFolder : QDir::homePath();
    const QStringList chosen = FileDialogs::getOpenFileNames(
        ui->q_MainTabWidget, tr("Open Files"), folder, tr("Rip File (*.prn *.prt)"));
    if (chosen.isEmpty())
        return;
    // The folder of the first chosen file is where the next dialog starts. Each add clears the
    // header box, since the new rows arrive unchecked.
    m_strPrnFolder = QFileInfo(chosen.first()).absolutePath();
    QList<QFileInfo> files;
    for (const QString &path : chosen)
        files.append(QFileInfo(path));
    addPrnFile(files);
    emit signal_HeaderCheckState(false);
}

void QQuickPrint::slot_FlushFolderItemPixmap(_PRNFILE_INFO *pPrnFile)
{
    if (!pPrnFile)
        return;
    m_previewsInFlight.remove(pPrnFile);
    const QString path = pPrnFile->file.absoluteFilePath();
    // Matched by absolute path, so the answer lands on the job wherever its row now is, and on
    // nothing if the job was removed.
    if (m_pPrintingList) {
        for (_PRNFILE_INFO &job : *m_pPrintingList) {
            if (job.file.absoluteFilePath() != path)
                continue;
            job.preview = pPrnFile->preview;
            job.state = pPrnFile->state;
            job.ink = pPrnFile->ink;
        }
    }
    // Only the job whose details are on show updates its labels. m_bFreshOutput asks for one
    // refresh of the output info on that answer and is then cleared.
    if (path == m_strShownFilePath) {
        if (m_bFreshOutput) {
            m_bFreshOutput = false;
            refreshOutputInfo();
        }
        showPreviewState(pPrnFile->preview.filePath(), pPrnFile->state);
    }
    delete pPrnFile;
}

void QQuickPrint::slot_ActivateFinishedPrnFile(int nIndex)
{
    if (!m_pFinishedList || nIndex < 0 || nIndex >= m_pFinishedList->size())
        return;
    // Goes through addPrnFile, so a finished job whose name is already listed is refused with the
    // same message.
    QList<QFileInfo> files { m_pFinishedList->at(nIndex).file };
    addPrnFile(files);
}

void QQuickPrint::slot_DeleteFinishedPrnFile(int nIndex)
{
    if (!m_pFinishedList || nIndex < 0 || nIndex >= m_pFinishedList->size())
        return;
    m_pFinishedList->removeAt(nIndex);
    m_pPrnFileParser->removePrnFile(nIndex, QPrnFileXMLParser::FinishedList);
}

void QQuickPrint::slot_ClearFinishedPrnFiles()
{
    if (!m_pFinishedList)
        return;
    DeferredSaves oneSave(m_pPrnFileParser);
    // Removing index 0 each time keeps the list and the file in the same order as they shrink.
    while (!m_pFinishedList->isEmpty()) {
        m_pFinishedList->removeFirst();
        m_pPrnFileParser->removePrnFile(0, QPrnFileXMLParser::FinishedList);
    }
}
