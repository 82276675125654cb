/*
 * Shows the finished print jobs in a table, newest first, and lets the operator activate the
 * checked jobs, clear the list or export it. Init takes the settings store once, sets up the table
 * and fills it from the caller's list. The list-to-row reversal in fillTable is undone in
 * slot_Activate, and both depend on m_nRowCount matching the table's row count. Export builds an
 * ExportTable from the cell labels and writes a workbook. When no workbook writer is available it
 * writes a text file instead, and it reports failures and offers to open the result through
 * message boxes.
 */
#include "QHistory.h"

#include "FileDialogs.h"
#include "LocalFileOpener.h"
#include "PrinterSettingStore.h"
#include "PrnFileInfo.h"
#include "TableExport.h"
#include "VexlorMessage.h"

#include <QDir>
#include <QFont>
#include <QLabel>
#include <QStandardPaths>
#include <QTableWidgetItem>

namespace {

// Check box, file path, print date, print time and printed length; the label loops in fillTable
// and exportTable start at column 1.
constexpr int kColumns = 5;
constexpr double kMillimetresPerFoot = 304.8;

} // namespace

QHistory::QHistory()
    : QDialog(nullptr)
{
    ui.setupUi(this);
}

QHistory::~QHistory()
{
    // Init asks for the store only while none is held, so at most one reference is released here.
    if (m_pSettingStore)
        m_pSettingStore->release();
}

void QHistory::Init(QList<_PRNFILE_INFO> *pFinishedList)
{
    if (!m_pSettingStore) {
        int err = 0;
        m_pSettingStore = PrinterSettingStore::getInstance(&err, 0);
    }
    QTableWidget *table = ui.q_tbWgtHistoryList;
    table->setFont(QFont(QStringLiteral("Helvetica")));
    table->setColumnWidth(0, 30);
    table->setColumnWidth(1, 400);
    table->setColumnWidth(2, 100);
    table->setColumnWidth(3, 100);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    ui.q_btnDelete->setEnabled(false);
    ui.q_btnDelete->hide();

    // A unit of 1 shows lengths in feet; any other value, and a missing store, shows metres.
    m_nUnit = m_pSettingStore ? m_pSettingStore->get_systemofunit() : 0;
    if (QTableWidgetItem *header = table->horizontalHeaderItem(4))
        header->setText(m_nUnit == 1 ? tr("Printed Len(feet)") : tr("Printed Len(m)"));
    // A null list gives an empty table.
    fillTable(pFinishedList ? *pFinishedList : QList<_PRNFILE_INFO>());

    // UniqueConnection keeps repeated Init calls from connecting a button twice, which would run
    // its slot twice per click.
    connect(ui.q_btnExport, &QPushButton::clicked, this, &QHistory::slot_Export, Qt::UniqueConnection);
    connect(ui.q_btnActivate, &QPushButton::clicked, this, &QHistory::slot_Activate, Qt::UniqueConnection);
    connect(ui.q_btnClear, &QPushButton::clicked, this, &QHistory::slot_Clear, Qt::UniqueConnection);
}

void QHistory::DeInit() { }

void QHistory::fillTable(const QList<_PRNFILE_INFO> &finished)
{
    QTableWidget *table = ui.q_tbWgtHistoryList;
    m_nRowCount = finished.size();
    table->clearContents();
    table->setRowCount(m_nRowCount);
    for (int r = 0; r < m_nRowCount; ++r) {
        // Row r shows list entry count-1-r: with 3 jobs, row 0 is entry 2, the last one appended.
        const _PRNFILE_INFO &job = finished.at(m_nRowCount - 1 - r); // newest first
        auto *check = new QTableWidgetItem;
        check->setFlags(
            Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        check->setCheckState(Qt::Unchecked);
        table->setItem(r, 0, check);
        // In feet, 3.048 becomes 3.048 * 1000 / 304.8 = 10.00.
        const double length
            = m_nUnit == 1 ? job.LatestPrinted * 1000 / kMillimetresPerFoot : job.LatestPrinted;
        const QString texts[]
            = { job.file.absoluteFilePath(), job.PrintDate, job.PrintTime, QString::number(length, 'f', 2) };
        for (int c = 1; c < kColumns; ++c) {
            auto *cell = new QLabel(table);
            cell->setTextFormat(Qt::PlainText); // a file name as it is, markup or not
            cell->setText(texts[c - 1]);
            table->setCellWidget(r, c, cell);
        }
    }
}

void QHistory::slot_Activate()
{
    // Emits the list index, undoing fillTable's reversal: with 5 rows, a checked row 0 sends 4.
    // Rows without an item fail the null check and are skipped.
    for (int r = 0; r < m_nRowCount; ++r) {
        const QTableWidgetItem *check = ui.q_tbWgtHistoryList->item(r, 0);
        if (check && check->checkState() == Qt::Checked)
            emit signal_ActivateFinishedPrnFile(m_nRowCount - 1 - r);
    }
}

void QHistory::slot_FinishedJobsArchived(int nCount)
{
    // The rows dropped are at the bottom, which hold the oldest entries. nCount is clamped, so 7
    // on a 5-row table leaves 0 rows and a negative count removes none.
    m_nRowCount -= qBound(0, nCount, m_nRowCount);
    ui.q_tbWgtHistoryList->setRowCount(m_nRowCount);
}

void QHistory::slot_Clear()
{
    // Only the cells are cleared; the row count stays until slot_FinishedJobsArchived shrinks it.
    ui.q_tbWgtHistoryList->clearContents();
    emit signal_ClearFinishedPrnFiles();
}

ExportTable QHistory::exportTable() const
{
    const QTableWidget *table = ui.q_tbWgtHistoryList;
    ExportTable out;
    for (int c = 0; c < kColumns; ++c) {
        ExportTable::Column column;
        const QTableWidgetItem *header = table->horizontalHeaderItem(c);
        column.header = c == 0 ? tr("No.") : header ? header->text() : QString();
        // Pixel width divided by 6: the 400-pixel path column exports as 66.
        column.width = table->columnWidth(c) / 6;
        if (c == 0)
            column.numberFormat = QStringLiteral("0");
        else if (c == 4)
            column.numberFormat = QStringLiteral("0.00");
        out.columns.append(column);
    }
    for (int r = 0; r < table->rowCount(); ++r) {
        // The first exported cell is the 1-based row number, not the check box.
        QStringList cells { QString::number(r + 1) };
        for (int c = 1; c < kColumns; ++c) {
            const auto *label = qobject_cast<const QLabel *>(table->cellWidget(r, c));
            if (!label)
                return out; // the rows end at the first one without its cells
            cells.append(label->text());
        }
        out.rows.append(cells);
    }
    return out;
}

void QHistory::slot_Export()
{
    const QString chosen = FileDialogs::getSaveFileName(ui.q_tbWgtHistoryList, tr("Save as"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("Excel文件(*.xlsx)"));
    if (chosen.isEmpty())
        return;
    const QString path = TableExport::workbookPath(chosen);
    const ExportTable table = exportTable();
    QString error;
    switch (TableExport::writeWorkbook(path, table, &error)) {
    case TableExport::Result::Written:
        askToOpen(path);
        break;
    case TableExport::Result::TargetFailed:
        reportFailure(path, error);
        break;
    // Without a workbook writer, the same table goes to the text path derived from the chosen
    // name, and that file is offered for opening.
    case TableExport::Result::WorkbookUnavailable:
        if (exportAsText(path, table))
            askToOpen(TableExport::textPath(path));
        break;
    }
}

bool QHistory::exportAsText(const QString &workbookPath, const ExportTable &table)
{
    const QString path = TableExport::textPath(workbookPath);
    // The notice appears before the write, whatever its result.
    showMessage(tr("Export Tips"),
        tr("Excel is not detected, the export file will be saved as text-based format."), 1, tr("OK"));
    QString error;
    if (TableExport::writeText(path, table, &error))
        return true;
    reportFailure(path, error);
    return false;
}

void QHistory::askToOpen(const QString &path)
{
    // Two buttons; only a Yes answer opens the file.
    if (showMessage(tr("Export Finished"), tr("Open the exported file?       "), 2) == VexlorMessage::Yes)
        LocalFileOpener::open(QDir::toNativeSeparators(path));
}

void QHistory::reportFailure(const QString &path, const QString &reason)
{
    showMessage(tr("Export Failed"),
        tr("The history could not be saved as\n%1\n\n%2").arg(QDir::toNativeSeparators(path), reason), 1,
        tr("OK"));
}

int QHistory::showMessage(const QString &title, const QString &text, int buttons, const QString &yesText)
{
    VexlorMessage box;
    box.setMessage(title, text, buttons);
    // An empty yesText leaves the box's own label on the Yes button.
    if (!yesText.isEmpty())
        box.setYesText(yesText);
    return box.exec();
}
