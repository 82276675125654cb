/*
 * Fills the estimated-ink window. Init takes the shared setting store and makes the job table
 * read-only and stretched; clearRows empties the table and titles the length column in feet or
 * metres; addRow inserts one job's name and printed length in that unit. setInkValue writes a
 * channel's text into the label named with its index. jobInkMl turns a job's counted drop totals
 * into millilitres, scaled to the printed share of the image. The store is fetched in Init and
 * released in the destructor, so clearRows and addRow show metres until Init has run.
 */
#include "ShowEstimatedInk.h"

#include "NoFocusDelegate.h"
#include "PrinterSettingStore.h"
#include "PrnFileInfo.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidgetItem>

namespace {

// Example: 3048 mm / 304.8 = 10.00 ft, while in metres the divisor is 1000, so the same job shows
// 3.05.
constexpr double kMillimetresPerFoot = 304.8;
// Drop sizes are in picolitres.
constexpr double kPicolitresPerMillilitre = 1e9;

} // namespace

ShowEstimatedInk::ShowEstimatedInk(QWidget *parent)
    : QWidget(parent)
{
    ui.setupUi(this);
}

ShowEstimatedInk::~ShowEstimatedInk()
{
    // Released only when Init obtained it; a window that was never initialised holds nothing to
    // release.
    if (m_pSettingStore)
        m_pSettingStore->release();
}

int ShowEstimatedInk::Init()
{
    // A repeated Init keeps the store it already has, so the destructor's single release matches a
    // single getInstance.
    if (!m_pSettingStore) {
        int err = 0;
        m_pSettingStore = PrinterSettingStore::getInstance(&err, 0);
    }
    QTableWidget *table = ui.q_tabWidtFilesList;
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setStretchLastSection(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setFrameShape(QFrame::NoFrame);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Parented to the table so that Qt deletes it with the table; setItemDelegate alone does not
    // take ownership.
    auto *delegate = new NoFocusDelegate;
    delegate->setParent(table);
    table->setItemDelegate(delegate);
    return 0;
}

void ShowEstimatedInk::clearRows()
{
    QTableWidget *table = ui.q_tabWidtFilesList;
    table->clearContents();
    table->setRowCount(0);
    const bool feet = m_pSettingStore && m_pSettingStore->get_systemofunit() == 1;
    if (QTableWidgetItem *header = table->horizontalHeaderItem(1))
        header->setText(feet ? tr("Actual Image Len(ft)") : tr("Actual Image Len(m)"));
}

void ShowEstimatedInk::addRow(_PRNFILE_INFO *job, int row)
{
    if (!job)
        return;
    QTableWidget *table = ui.q_tabWidtFilesList;
    // An out-of-range row is clamped: row -1 inserts at the top, and row 99 in a 3-row table
    // appends at row 3.
    row = qBound(0, row, table->rowCount());
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(job->file.baseName()));
    double length = 0.0;
    QString text = tr("Unknown");
    // When the printed length is unknown the cell reads "Unknown" rather than a misleading 0.
    if (job->printLengthMm(&length)) {
        const bool feet = m_pSettingStore && m_pSettingStore->get_systemofunit() == 1;
        text.setNum(length / (feet ? kMillimetresPerFoot : 1000.0), 'f', 2);
    }
    table->setItem(row, 1, new QTableWidgetItem(text));
}

void ShowEstimatedInk::setInkValue(int index, QString text)
{
    // Example: index 3 looks up q_lbestimatedInkCost_3; an index with no such label is ignored.
    if (auto *label = findChild<QLabel *>(QStringLiteral("q_lbestimatedInkCost_%1").arg(index)))
        label->setText(text);
}

bool ShowEstimatedInk::jobInkMl(const _PRNFILE_INFO &job, double (&ml)[kChannels])
{
    double image = 0.0;
    double printed = 0.0;
    // ml is left untouched when any of these checks fails.
    if (!job.ink.counted || !job.ink.dropSizesDefined || !job.ink.complete || !job.imageLengthMm(&image)
        || !job.printLengthMm(&printed))
        return false;
    // The count covers one image; the job prints this much of it.
    const double share = printed / image;
    const RasterPlanes::Roles roles = RasterPlanes::roles(job.planes());
    // Window channels C, M, Y, K, Or, R, B, Lk; the four extra planes of an
    // 8-plane file are orange, red, blue and light black.
    const int planes[kChannels] = { roles.cyan, roles.magenta, roles.yellow, roles.black, roles.extra[0],
        roles.extra[1], roles.extra[2], roles.extra[3] };
    for (int i = 0; i < kChannels; ++i) {
        // A channel whose plane index falls outside 0 to kMaxPlanes-1 counts as absent and gets 0
        // ml.
        const bool present = planes[i] >= 0 && planes[i] < RasterPlanes::kMaxPlanes;
        // Example: 2e9 pl counted for one image, printed three times over (share 3), gives 2e9 /
        // 1e9 * 3 = 6 ml.
        ml[i] = present ? double(job.ink.totals[planes[i]]) / kPicolitresPerMillilitre * share : 0.0;
    }
    return true;
}
