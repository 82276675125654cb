/*
 * Shows and edits the printer's calibration settings held in PrinterSettingStore, and drives
 * calibration printing and step revision. Initialize fetches the store, fills the form and only
 * then connects the widgets and tables, so filling them stores nothing back; every slot that
 * reaches the store checks for it first, except showStepOfPass, which its callers guard. Each
 * table cell stands for one offset key from 0 to 63, and edits are range-checked against the
 * store's Min and Max before being stored. A calibration print goes from requested (m_bRequested)
 * to running (m_bRunning) to ended, as slot_updateCalibrationStatus reports the Spooler's and
 * board's answers.
 */
#include "QPrinterParamSetting_Konica.h"

#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "JobInfo.h"
#include "PrinterDriver.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "WholeTexts.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

// Stored offsets XLeftArray, XRightArray and nVerticalArray have 64 keys.
constexpr int kOffsetKeyCount = 64;
// ColorOfChannel holds the colour codes of 16 channels.
constexpr int kChannelSlots = 16;
// The pass combo lists counts 1 to 108; combo index i stands for pass count i + 1 and for step
// array index i.
constexpr int kPassCount = 108;
// More channels than this do not fit the calibration patterns.
constexpr int kMaxTableChannels = 8;
// Width handed to the title fitting of every table's columns.
constexpr int kTableColumnWidth = 50;
// Row 0 shows left offsets, row 1 right offsets.
constexpr int kOffsetRows = 2;
// The stored dpi-and-speed value runs 0 to 5 and splits into a resolution and one of three speeds:
// 4 gives dpi 1, speed 1.
constexpr int kDpiSpeedCount = 6;
constexpr int kSpeedsPerDpi = 3;
// Range of the line width spin box.
constexpr int kLineWidthMin = 1;
constexpr int kLineWidthMax = 255;
// The fine-tune spin box runs from -1000 to 1000.
constexpr double kFineTuneLimit = 1000.0;
// Hand-edited geometry is clamped to this before any product is formed, so
// key arithmetic never overflows; every index it yields is still out of range.
constexpr qint64 kGeometryLimit = 1 << 16;

// Where the step-revision block holds each value.
constexpr int kReviseStandardStepAt = 0;
// Byte offsets inside the block: pass count p's step sits at 4 * p, so pass 3 goes to byte 12,
// after the standard step at 0.
constexpr int kRevisePassStepStride = 4;
// 64 vertical offsets of four bytes each, from byte 436 up to 692.
constexpr int kReviseVerticalAt = 436;
// The correction for dpi d and speed s sits at 828 + 132 * (4 * d + s); dpi 1, speed 2 gives byte
// 1620.
constexpr int kReviseBidirAt = 828;
constexpr int kReviseBidirStride = 132;
constexpr int kReviseBidirSpeeds = 4;

// Matches the indices of the calibration type combo and the stored CalibrateType.
enum HorizontalKind { KindPerPiece = 0, KindPerColour = 1, KindPerHead = 2 };

// Negative hand-edited geometry counts as 0.
qint64 clampGeometry(int value)
{
    return std::clamp<qint64>(value, 0, kGeometryLimit);
}

// Stored offsets exist only for keys 0 to 63.
bool isOffsetKey(qint64 index)
{
    return index >= 0 && index < kOffsetKeyCount;
}

using StepReviseBlock = std::array<unsigned char, kDriverStepReviseBlockSize>;

// Writes value as four little-endian bytes starting at byte offset of the block.
void putInt32(StepReviseBlock *block, int offset, int value)
{
    qToLittleEndian<qint32>(value, block->data() + offset);
}

} // namespace

// Only builds the form; the settings are fetched in Initialize.
QPrinterParamSetting_Konica::QPrinterParamSetting_Konica(QWidget *parent)
    : QWidget(parent)
{
    ui.setupUi(this);
}

// Gives back the store instance taken in Initialize.
QPrinterParamSetting_Konica::~QPrinterParamSetting_Konica()
{
    if (m_pSettingStore) {
        m_pSettingStore->release();
        m_pSettingStore = nullptr;
    }
}

// On failure the groups are disabled and the store's error code returned, and no slot is
// connected. The cellChanged connections come after the tables are built, so filling cells
// triggers no edits.
int QPrinterParamSetting_Konica::Initialize()
{
    int err = 0;
    if (!m_pSettingStore)
        m_pSettingStore = PrinterSettingStore::getInstance(&err, 0);
    if (!m_pSettingStore) {
        KDV_LOG_ERROR(g_logger, "[UI]Calibration page: printer settings not available (%d)", err);
        disableWidgets();
        return err;
    }
    fillWidgets();
    connectWidgets();
    // The table opens on the stored type and the first colour.
    buildOffsetTable(m_pSettingStore->get_CalibrateType(), 0);
    buildVerticalTable();
    buildOverlapTable();
    using Page = QPrinterParamSetting_Konica;
    connect(ui.q_tableOffset, &QTableWidget::cellChanged, this, &Page::slot_OffsetAdjustChanged);
    connect(ui.q_tableVertical, &QTableWidget::cellChanged, this, &Page::slot_VerticalAdjustChanged);
    connect(ui.q_tableOverlap, &QTableWidget::cellChanged, this, &Page::slot_OverlapAdjustChanged);
    return 0;
}

void QPrinterParamSetting_Konica::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Translated items and captions may be wider than the form draws them.
    WholeTexts::fitToTexts(this);
}

void QPrinterParamSetting_Konica::disableWidgets()
{
    // Without settings nothing can be shown, stored or printed.
    for (QGroupBox *group :
        { ui.q_gbOffset_4, ui.q_gbOffset, ui.q_gbStepCali, ui.q_gbBidirOffset, ui.q_gbOverlap })
        group->setEnabled(false);
}

// Runs before connectWidgets, so setting these values and indices stores nothing.
void QPrinterParamSetting_Konica::fillWidgets()
{
    PrinterSettingStore &store = *m_pSettingStore;
    const DpiSpeed dpiSpeed = currentDpiSpeed();
    ui.q_lnTwoWay->setText(QString::number(store.get_BidirRevise(dpiSpeed.dpi, dpiSpeed.speed)));
    ui.q_sbLineWidth->setRange(kLineWidthMin, kLineWidthMax);
    ui.q_sbLineWidth->setValue(store.get_LineWidth());
    ui.q_lnStandardStep->setText(QString::number(store.get_nStepPerHead()));
    ui.q_comboCaliDpiSpeed->setCurrentIndex(store.get_CurrentDpiAndSpeed());

    ui.q_comboCaliColor->clear();
    // A negative count leaves the colour combo empty; more than 16 lists only the 16 slots.
    const int colours = std::clamp(store.get_m_nColorNum(), 0, kChannelSlots);
    for (int channel = 0; channel < colours; ++channel)
        ui.q_comboCaliColor->addItem(channelColorName(channel));

    const int kind = store.get_CalibrateType();
    ui.q_comboCaliType->setCurrentIndex(kind);
    // The colour picker matters only to the per-colour kind, where the table shows one colour.
    ui.q_lbColor->setVisible(kind == KindPerColour);
    ui.q_comboCaliColor->setVisible(kind == KindPerColour);

    ui.q_comboCurrentPass->clear();
    for (int pass = 1; pass <= kPassCount; ++pass)
        ui.q_comboCurrentPass->addItem(QStringLiteral("%1pass").arg(pass));
    // A pass count outside the list selects nothing and shows no step.
    const int passIndex = storedPassIndex();
    ui.q_comboCurrentPass->setCurrentIndex(passIndex);
    showStepOfPass(passIndex);

    ui.q_sbStepFineTune->setRange(-kFineTuneLimit, kFineTuneLimit);
}

void QPrinterParamSetting_Konica::connectWidgets()
{
    using Page = QPrinterParamSetting_Konica;
    // currentIndexChanged is overloaded, so the int form is picked explicitly.
    const auto indexChanged = QOverload<int>::of(&QComboBox::currentIndexChanged);
    connect(ui.q_lnTwoWay, &QLineEdit::editingFinished, this, &Page::slot_TwoWayChange);
    connect(ui.q_sbLineWidth, &QDoubleSpinBox::editingFinished, this, &Page::slot_LineWidthChange);
    connect(ui.q_lnStandardStep, &QLineEdit::editingFinished, this, &Page::slot_StandardChange);
    connect(ui.q_lnStepLength, &QLineEdit::editingFinished, this, &Page::slot_StepLengthChanged);
    connect(ui.q_comboCaliDpiSpeed, indexChanged, this, &Page::slot_DpiSpeedChange);
    connect(ui.q_comboCaliType, indexChanged, this, &Page::slot_CaliTypeChange);
    connect(ui.q_comboCaliColor, indexChanged, this, &Page::slot_CaliColorChange);
    connect(ui.q_comboCurrentPass, indexChanged, this, &Page::slot_ComBoxPassChange);
    connect(ui.q_btnCaliStep, &QPushButton::clicked, this, &Page::slot_SetStepLength);
    connect(ui.q_btnCaliPrint, &QPushButton::clicked, this, &Page::slot_StartCalibrationPrint);
}

void QPrinterParamSetting_Konica::MaintainResponse(int nCommandID, _stuTransParam *pParam)
{
    Q_UNUSED(nCommandID)
    Q_UNUSED(pParam)
}

QPrinterParamSetting_Konica::DpiSpeed QPrinterParamSetting_Konica::currentDpiSpeed() const
{
    // A value outside 0 to 5 falls back to dpi 0, speed 0.
    const int value = m_pSettingStore->get_CurrentDpiAndSpeed();
    if (value < 0 || value >= kDpiSpeedCount)
        return {};
    return { value / kSpeedsPerDpi, value % kSpeedsPerDpi };
}

int QPrinterParamSetting_Konica::channelCount() const
{
    // Summed wide: hand-edited counts may reach the ends of int. Any sum
    // beyond the tables' limit is as good as the limit plus one.
    const qint64 channels = qint64(m_pSettingStore->get_m_nColorNum()) + m_pSettingStore->get_WhiteNum()
        + m_pSettingStore->get_VarnishNum();
    // For instance 4 colours, 1 white and 1 varnish give 6.
    return int(std::clamp<qint64>(channels, 0, kMaxTableChannels + 1));
}

int QPrinterParamSetting_Konica::channelColumns() const
{
    const int channels = channelCount();
    // A count clamped to 9 means more channels than fit, so -1.
    return channels > kMaxTableChannels ? -1 : channels;
}

QString QPrinterParamSetting_Konica::channelColorName(int channel) const
{
    // Channels beyond the 16 slots, or colour codes beyond the abbreviation table, show as "?".
    if (channel < 0 || channel >= kChannelSlots)
        return QStringLiteral("?");
    const int code = m_pSettingStore->get_ColorOfChannel(channel);
    if (code < 0 || code >= kColorAbbrCount)
        return QStringLiteral("?");
    return g_strColorAbbr[code];
}

void QPrinterParamSetting_Konica::prepareTable(QTableWidget *table, int rows, int columns) const
{
    // clear() drops the items and the header labels before the new size is set.
    table->clear();
    table->setRowCount(rows);
    table->setColumnCount(columns);
    // Columns fitted to their contents would be measured again for every
    // cell and title set; they are fitted once the table is filled.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void QPrinterParamSetting_Konica::fitColumns(QTableWidget *table)
{
    // Titles such as "17(W1)" are wider than the columns were meant to be.
    WholeTexts::fitSectionsToTitles(table->horizontalHeader(), kTableColumnWidth);
}

void QPrinterParamSetting_Konica::fillCell(
    QTableWidget *table, int row, int column, int index, KeyGetter get) const
{
    // Every cell gets an item, so edits always find one; a keyless cell stays empty and cannot be
    // edited.
    auto *item = new QTableWidgetItem;
    if (isOffsetKey(index))
        item->setText(QString::number((m_pSettingStore->*get)(index)));
    else
        item->setFlags(item->flags() & ~Qt::ItemIsEditable); // no key behind it
    table->setItem(row, column, item);
}

int QPrinterParamSetting_Konica::buildOffsetTable(int nType, int nColor)
{
    QTableWidget *table = ui.q_tableOffset;
    // Blocks cellChanged while the cells are rebuilt, so rebuilding stores nothing.
    const QSignalBlocker blocker(table);
    prepareTable(table, 0, 0);
    m_offsetKeys.clear();
    m_nColumnCount = 0;
    // Too many channels leave the table empty, with no column keys, and return an error.
    if (channelColumns() < 0)
        return PrinterSettingStore::ErrorModelOrKey;

    const qint64 pieces = clampGeometry(m_pSettingStore->get_PieceOfHead());
    const qint64 heads = clampGeometry(m_pSettingStore->get_HeadCount());
    const qint64 colours = clampGeometry(m_pSettingStore->get_m_nColorNum());
    qint64 columns = 0;
    // With no piece per head the table has no columns.
    if (pieces >= 1) { // every key formula divides by it
        if (nType == KindPerPiece)
            columns = heads * pieces;
        else if (nType == KindPerColour)
            columns = heads - m_pSettingStore->get_WhiteNum() - m_pSettingStore->get_VarnishNum();
        else if (nType == KindPerHead)
            columns = heads;
    }
    // No column beyond the last key can have a key of its own.
    m_nColumnCount = int(std::clamp<qint64>(columns, 0, kOffsetKeyCount));

    prepareTable(table, kOffsetRows, m_nColumnCount);
    table->setVerticalHeaderLabels({ tr("Left Offset"), tr("Right Offset") });
    QStringList titles;
    for (int c = 0; c < m_nColumnCount; ++c) {
        qint64 key = -1;
        QString name;
        if (nType == KindPerPiece) {
            // Each column is one piece; its channel is column / pieces.
            key = c;
            name = channelColorName(int(c / pieces));
        } else if (nType == KindPerColour) {
            // With 4 colours, 2 pieces and colour 1, column 3 gives (4 * 1 + 1) * 2 + 1 = 11,
            // titled "12(...)".
            key = (colours * (c / pieces) + nColor) * pieces + c % pieces;
            name = channelColorName(nColor);
        } else {
            // Each column takes its head's last piece: with 2 pieces, columns 0 and 1 give keys 1
            // and 3.
            key = (c + 1) * pieces - 1;
            name = channelColorName(c);
        }
        // A key outside 0 to 63 gives a "?" title and a read-only, empty cell.
        const int index = isOffsetKey(key) ? int(key) : -1;
        titles << (index >= 0 ? QStringLiteral("%1(%2)").arg(index + 1).arg(name) : QStringLiteral("?"));
        // Kept per column so slot_OffsetAdjustChanged can find the key of an edited cell.
        m_offsetKeys << index;
        fillCell(table, 0, c, index, &PrinterSettingStore::get_XLeftArray);
        fillCell(table, 1, c, index, &PrinterSettingStore::get_XRightArray);
    }
    table->setHorizontalHeaderLabels(titles);
    fitColumns(table);
    return 0;
}

void QPrinterParamSetting_Konica::buildVerticalTable()
{
    QTableWidget *table = ui.q_tableVertical;
    const QSignalBlocker blocker(table);
    prepareTable(table, 0, 0);
    const int columns = channelColumns();
    if (columns < 0)
        return;
    // One row, where column c is key c of the vertical offsets.
    prepareTable(table, 1, columns);
    table->setVerticalHeaderLabels({ tr("Vertical") });
    table->setHorizontalHeaderLabels(channelColumnTitles(columns));
    for (int c = 0; c < columns; ++c)
        fillCell(table, 0, c, c, &PrinterSettingStore::get_nVerticalArray);
    fitColumns(table);
}

QStringList QPrinterParamSetting_Konica::channelColumnTitles(int columns) const
{
    // Without white, varnish columns follow the colours but keep the
    // varnish names.
    const int colours = m_pSettingStore->get_m_nColorNum();
    const bool varnishAfterColours
        = m_pSettingStore->get_WhiteNum() == 0 && m_pSettingStore->get_VarnishNum() > 0;
    QStringList titles;
    for (int c = 0; c < columns; ++c) {
        // With 4 colours, no white and 1 varnish, column 4 takes label 6.
        const int label = (varnishAfterColours && c >= colours) ? c + 2 : c;
        titles << QStringLiteral("%1(%2)").arg(label).arg(g_strColorAbbrYMCK[label]);
    }
    return titles;
}

int QPrinterParamSetting_Konica::overlapIndex(int row, int column) const
{
    // Overlap row r starts after r + 1 blocks of channelCount keys, so keys 0 to channelCount - 1
    // stay with the vertical table: with 6 channels, row 0 column 2 is key 8.
    const qint64 index = qint64(row + 1) * channelCount() + column;
    return isOffsetKey(index) ? int(index) : -1;
}

void QPrinterParamSetting_Konica::buildOverlapTable()
{
    QTableWidget *table = ui.q_tableOverlap;
    const QSignalBlocker blocker(table);
    prepareTable(table, 0, 0);
    const int columns = channelColumns();
    if (columns < 0)
        return;
    // Beyond this row no cell has a key.
    const int rows
        = int(std::clamp<qint64>(qint64(m_pSettingStore->get_HeadRows()) - 1, 0, kOffsetKeyCount - 1));
    prepareTable(table, rows, columns);

    QStringList rowTitles;
    for (int r = 0; r < rows; ++r) {
        if (r == 0)
            rowTitles << tr("Group1-2  ");
        else if (r == 1)
            rowTitles << tr("Group2-3");
        else
            rowTitles << tr("Group%1-%2").arg(r + 1).arg(r + 2);
    }
    table->setVerticalHeaderLabels(rowTitles);
    table->setHorizontalHeaderLabels(channelColumnTitles(columns));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            fillCell(table, r, c, overlapIndex(r, c), &PrinterSettingStore::get_nVerticalArray);
    fitColumns(table);
}

void QPrinterParamSetting_Konica::offsetEdited(
    QTableWidget *table, int row, int column, int index, KeyGetter get, KeySetter set)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!m_pSettingStore || !item || !isOffsetKey(index))
        return;
    // The text is parsed and checked against the store's Min and Max; a refused entry reverts to
    // the stored value.
    const int stored = (m_pSettingStore->*get)(index);
    const std::optional<int> typed = MachinePageRules::parseIntegerText(item->text());
    const bool valid = typed && *typed >= m_pSettingStore->get_Min() && *typed <= m_pSettingStore->get_Max();
    // Blocks the table so rewriting the text does not call this slot again.
    const QSignalBlocker blocker(table);
    item->setText(QString::number(valid ? *typed : stored));
    // Only a changed valid value reaches the store.
    if (valid && *typed != stored)
        (m_pSettingStore->*set)(index, *typed);
}

void QPrinterParamSetting_Konica::slot_OffsetAdjustChanged(int nRow, int nCol)
{
    // A column without a key, or past the list, gives -1 and nothing is stored.
    const int index = m_offsetKeys.value(nCol, -1);
    // Rows other than left and right are ignored.
    if (nRow == 0)
        offsetEdited(ui.q_tableOffset, nRow, nCol, index, &PrinterSettingStore::get_XLeftArray,
            &PrinterSettingStore::set_XLeftArray);
    else if (nRow == 1)
        offsetEdited(ui.q_tableOffset, nRow, nCol, index, &PrinterSettingStore::get_XRightArray,
            &PrinterSettingStore::set_XRightArray);
}

void QPrinterParamSetting_Konica::slot_VerticalAdjustChanged(int nRow, int nCol)
{
    // In the vertical table the column is the key.
    offsetEdited(ui.q_tableVertical, nRow, nCol, nCol, &PrinterSettingStore::get_nVerticalArray,
        &PrinterSettingStore::set_nVerticalArray);
}

void QPrinterParamSetting_Konica::slot_OverlapAdjustChanged(int nRow, int nCol)
{
    if (!m_pSettingStore)
        return;
    offsetEdited(ui.q_tableOverlap, nRow, nCol, overlapIndex(nRow, nCol),
        &PrinterSettingStore::get_nVerticalArray, &PrinterSettingStore::set_nVerticalArray);
}

// A whole number typed into a line edit, stored when it differs from the
// value in use; a refused entry gives way to the value in use at once.
void QPrinterParamSetting_Konica::storeWholeNumber(
    QLineEdit *edit, int inUse, const std::function<void(int)> &store)
{
    const std::optional<int> value = MachinePageRules::parseIntegerText(edit->text());
    // Text that is no whole number shows the value in use and stores nothing.
    edit->setText(QString::number(value.value_or(inUse)));
    MachinePageRules::storeIfChanged(inUse, value.value_or(inUse), store);
}

void QPrinterParamSetting_Konica::slot_TwoWayChange()
{
    if (!m_pSettingStore)
        return;
    const DpiSpeed dpiSpeed = currentDpiSpeed();
    // The correction edited is the one of the stored dpi and speed.
    storeWholeNumber(ui.q_lnTwoWay, m_pSettingStore->get_BidirRevise(dpiSpeed.dpi, dpiSpeed.speed),
        [&](int value) { m_pSettingStore->set_BidirRevise(dpiSpeed.dpi, dpiSpeed.speed, value); });
}

void QPrinterParamSetting_Konica::slot_LineWidthChange()
{
    // The spin box value is rounded to a whole width.
    if (m_pSettingStore)
        m_pSettingStore->set_LineWidth(qRound(ui.q_sbLineWidth->value()));
}

void QPrinterParamSetting_Konica::slot_StandardChange()
{
    if (!m_pSettingStore)
        return;
    storeWholeNumber(ui.q_lnStandardStep, m_pSettingStore->get_nStepPerHead(),
        [this](int value) { m_pSettingStore->set_nStepPerHead(value); });
}

int QPrinterParamSetting_Konica::storedPassIndex() const
{
    const int pass = m_pSettingStore->get_nPass();
    return (pass >= 1 && pass <= kPassCount) ? pass - 1 : -1;
}

void QPrinterParamSetting_Konica::slot_StepLengthChanged()
{
    // Without a stored pass count in range the edit is ignored and its text kept.
    const int passIndex = m_pSettingStore ? storedPassIndex() : -1;
    if (passIndex < 0)
        return;
    storeWholeNumber(ui.q_lnStepLength, m_pSettingStore->get_nPassStepArray(passIndex),
        [this, passIndex](int value) { m_pSettingStore->set_nPassStepArray(passIndex, value); });
}

void QPrinterParamSetting_Konica::slot_DpiSpeedChange(int nIndex)
{
    if (!m_pSettingStore || nIndex < 0)
        return;
    // currentDpiSpeed then reads back the stored index, so the field shows the new pair's
    // correction.
    m_pSettingStore->set_CurrentDpiAndSpeed(nIndex);
    const DpiSpeed dpiSpeed = currentDpiSpeed();
    ui.q_lnTwoWay->setText(QString::number(m_pSettingStore->get_BidirRevise(dpiSpeed.dpi, dpiSpeed.speed)));
}

void QPrinterParamSetting_Konica::slot_CaliTypeChange(int nType)
{
    if (!m_pSettingStore || nType < 0)
        return;
    ui.q_lbColor->setVisible(nType == KindPerColour);
    ui.q_comboCaliColor->setVisible(nType == KindPerColour);
    // The table is built from nType before it is stored; an empty colour combo counts as colour 0.
    buildOffsetTable(nType, std::max(ui.q_comboCaliColor->currentIndex(), 0));
    m_pSettingStore->set_CalibrateType(nType);
}

void QPrinterParamSetting_Konica::slot_CaliColorChange(int nColor)
{
    if (!m_pSettingStore || nColor < 0)
        return;
    // Rebuilds the per-colour table for the chosen colour under the stored type.
    buildOffsetTable(m_pSettingStore->get_CalibrateType(), nColor);
}

void QPrinterParamSetting_Konica::showStepOfPass(int nIndex)
{
    if (nIndex >= 0 && nIndex < kPassCount)
        ui.q_lnStepLength->setText(QString::number(m_pSettingStore->get_nPassStepArray(nIndex)));
    else
        ui.q_lnStepLength->clear();
}

void QPrinterParamSetting_Konica::slot_ComBoxPassChange(int nIndex)
{
    // The combo passes -1 when it is emptied; no pass count is 0.
    if (!m_pSettingStore || nIndex < 0 || nIndex >= kPassCount)
        return;
    showStepOfPass(nIndex);
    // Combo index i stores pass count i + 1; the signal lets others follow the pass.
    m_pSettingStore->set_nPass(nIndex + 1);
    emit signal_CurrentPassChange(nIndex);
}

void QPrinterParamSetting_Konica::slot_updateCurrentPass(int nValue)
{
    if (!m_pSettingStore || nValue < 0 || nValue >= kPassCount)
        return;
    // When the index changes, the combo's signal also runs slot_ComBoxPassChange, which stores the
    // pass and emits signal_CurrentPassChange.
    ui.q_comboCurrentPass->setCurrentIndex(nValue);
    showStepOfPass(nValue);
}

void QPrinterParamSetting_Konica::slot_SetStepLength()
{
    if (!m_pSettingStore)
        return;
    // Pass count 1 revises the standard step; any other count revises that pass's step.
    const int pass = ui.q_comboCurrentPass->currentIndex() + 1;
    if (pass < 1 || pass > kPassCount)
        return;
    const float adjust = float(ui.q_sbStepFineTune->value());
    const bool standard = pass == 1;

    // The zeroed block gets the standard step, this pass's step, all 64 vertical offsets and the
    // current bidirectional correction, each at its fixed byte offset.
    StepReviseBlock block {};
    putInt32(&block, kReviseStandardStepAt, m_pSettingStore->get_nStepPerHead());
    putInt32(&block, kRevisePassStepStride * pass, m_pSettingStore->get_nPassStepArray(pass - 1));
    for (int i = 0; i < kOffsetKeyCount; ++i)
        putInt32(&block, kReviseVerticalAt + 4 * i, m_pSettingStore->get_nVerticalArray(i));
    const DpiSpeed dpiSpeed = currentDpiSpeed();
    putInt32(&block,
        kReviseBidirAt + kReviseBidirStride * (kReviseBidirSpeeds * dpiSpeed.dpi + dpiSpeed.speed),
        m_pSettingStore->get_BidirRevise(dpiSpeed.dpi, dpiSpeed.speed));

    PrinterDriver &driver = PrinterDriver::instance();
    // An unloaded driver counts as the failure value 0.
    const int revised
        = driver.isLoaded() ? driver.GetStepReviseValue(adjust, pass, block.data(), standard) : 0;
    // 0 is the driver's failure value and no step is negative: storing
    // either would spoil the calibrated step.
    if (revised <= 0) {
        emit signal_ErrorMessage(
            MachinePageRules::LevelError, tr("The step could not be revised."), QString());
        return;
    }
    if (standard) {
        m_pSettingStore->set_nStepPerHead(revised);
        ui.q_lnStandardStep->setText(QString::number(revised));
    } else {
        m_pSettingStore->set_nPassStepArray(pass - 1, revised);
        ui.q_lnStepLength->setText(QString::number(revised));
    }
    // The fine tune is reset only after a stored revision.
    ui.q_sbStepFineTune->setValue(0.0);
}

void QPrinterParamSetting_Konica::slot_StartCalibrationPrint()
{
    // While a print runs the button stops it.
    if (m_bRunning) {
        stopCalibrationPrint();
        return;
    }
    // A request still waiting for its answer blocks a second one.
    if (!m_pSettingStore || m_bRequested)
        return;
    if (MachinePageRules::printUnderWay()) {
        // Sent now, the request would wait for the job's end and be refused
        // then, in words that read as if the job had failed.
        const QString refused = tr("Calibration printing is refused while a print is running.");
        ui.q_lbCaliPrint->setText(refused);
        emit signal_ErrorMessage(MachinePageRules::LevelError, refused, QString());
        return;
    }
    ui.q_btnCaliPrint->setText(tr("Stop"));
    bool confirmed = false;
    // confirmed stays false unless a receiver sets it before the emit returns, so with no receiver
    // nothing is printed.
    emit signal_ShowMeasureHeightDlg(confirmed);
    if (!confirmed) {
        ui.q_btnCaliPrint->setText(tr("Print"));
        return;
    }
    // The device layer prints the chosen pattern. The printer is not taken
    // over yet: that waits for the Spooler to accept the request, and until
    // its answer no second request can be sent.
    m_pSettingStore->set_CalibrationPrintType(ui.q_comboCalibration->currentIndex());
    emit signal_ErrorMessage(MachinePageRules::LevelInformation,
        tr("Start to print calibration image: %1").arg(ui.q_comboCalibration->currentText()), QString());
    m_bRequested = true;
    ui.q_lbCaliPrint->setText(tr("Start Calibration printing..."));
    // The button stays disabled until the Spooler answers.
    setPrintButton(tr("Print"), false);
    sendCalibrationRequest();
}

void QPrinterParamSetting_Konica::stopCalibrationPrint()
{
    // The board ends the pattern; its answer then clears the flag. Until
    // then the printer is terminating and nothing new can be started.
    PrinterDriver::instance().Printer_Abort();
    // The button stays disabled until the board's end status re-enables it.
    setPrintButton(tr("Print"), false);
    emit signal_updatePrinterStatus(KD_STATUS_TERMINATING);
}

void QPrinterParamSetting_Konica::setPrintButton(const QString &text, bool enabled)
{
    ui.q_btnCaliPrint->setText(text);
    ui.q_btnCaliPrint->setEnabled(enabled);
}

void QPrinterParamSetting_Konica::sendCalibrationRequest()
{
    // A calibration job has no file and every number 0; the receiver of the
    // answer frees the job and the block.
    _stuTransParam *block = allocTransParam(TRANSPARAM_POINTER, 1);
    transParamPointers(block)[0] = new _JOB_INFO;
    emit signal_calibrationRequest(SPOOLER_CMD_START_UNCHECKED, block);
}

void QPrinterParamSetting_Konica::slot_updateCalibrationStatus(int nResult)
{
    QString finished;
    switch (nResult) {
    // Accepted: the pending request becomes a running print and the button stops it.
    case CALIBRATION_STARTED:
        m_bRequested = false;
        m_bRunning = true;
        ui.q_lbCaliPrint->setText(tr("Start Calibration printing..."));
        setPrintButton(tr("Stop"), true);
        return;
    case CALIBRATION_REFUSED:
        // A refusal matters only while a request of ours is pending.
        if (!m_bRequested)
            return;
        m_bRequested = false;
        ui.q_lbCaliPrint->setText(tr("Calibration printing is failed."));
        setPrintButton(tr("Print"), true);
        return;
    case CALIBRATION_IDLE:
        finished = tr("Calibration printing is finished successfully.");
        break;
    case CALIBRATION_STOPPED:
        finished = tr("Calibration printing was terminated.");
        break;
    case CALIBRATION_FAILED:
        finished = tr("Calibration printing is failed.");
        break;
    case CALIBRATION_OFFLINE:
        // Offline ends any running print without a message; the button stays disabled until some
        // end status arrives.
        m_bRunning = false;
        ui.q_btnCaliPrint->setEnabled(false);
        return;
    default:
        return; // a job print of the job page, for one
    }
    // The end of some other print: a request of ours still waits for its answer.
    if (m_bRequested)
        return;
    if (m_bRunning) {
        m_bRunning = false;
        ui.q_lbCaliPrint->setText(finished);
    }
    // Also after an offline spell, whatever ran before it.
    setPrintButton(tr("Print"), true);
}

void QPrinterParamSetting_Konica::slot_UpdateCalibrationPrintPercent(int nPercent)
{
    // Shows the percent as it arrives, without checking its range.
    ui.q_lbCaliPercent->setText(QStringLiteral("%1%").arg(nPercent));
}
