/*
 * Shows and edits per-head temperatures and voltages in two tables. Initialize takes
 * reference-counted settings-store and error-text instances, which the destructor releases, then
 * fills both tables from real-time head records read through PrinterDriver and connects the
 * widgets. The read and write buttons emit signal_maintainRequest with a parameter block. The
 * answer arrives in MaintainResponse, which fills the temperature Read row or the base-voltage
 * rows and reports on the status labels. Values typed into the Set row or the adjust-voltage rows
 * are checked against the store's bounds and written to the store. QSignalBlocker keeps the page's
 * own cell writes from running the change slots again.
 */
#include "QHeadparameter_Konica.h"

#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "PrinterDriver.h"
#include "PrinterSettingBlocks.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "QErrorString.h"
#include "QStatusMessage.h"
#include "WholeTexts.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// Page-level result codes that Initialize and the table builders return, besides the code passed
// on from the store getter.
constexpr int kResultDriverFailed = 200;
constexpr int kResultNoErrorTexts = 201;
constexpr int kResultSettings = 202;
constexpr int kMaxColours = 8;
constexpr int kColumnWidth = 65;
constexpr int kTemperatureHeaderWidth = 98;
constexpr int kVoltageHeaderWidth = 60;
// The table build reads these fields of every record.
constexpr int kMaskTemperatureTable = 32;
constexpr int kMaskVoltageTable = 12;
// Rows 0-3 hold the adjust voltages, rows from 4 the base voltages.
constexpr int kAdjustRows = 4;
constexpr int kFirstBaseRow = 4;
constexpr int kReadRow = 0;
constexpr int kSetRow = 1;
// Error texts exist for codes below this one.
constexpr int kFirstUnknownCode = 110;
// No head temperature or drive voltage comes near this; a record holding
// more is garbage and is not shown as a reading.
constexpr double kAbsurdMagnitude = 1000.0;

QString oneDecimal(double value)
{
    // Example: 40.04 gives "40.0" and -3 gives "-3.0".
    return QStringLiteral("%1").arg(value, 0, 'f', 1);
}

// A value the board reported, as a cell shows it.
QString readingText(double value)
{
    // NaN, infinities and any value of magnitude 1000 or more show as "--"; that includes 1000.0
    // itself.
    return std::isfinite(value) && std::fabs(value) < kAbsurdMagnitude ? oneDecimal(value)
                                                                       : QStringLiteral("--");
}

// Both bounds are inclusive. With the show functions' fallback bounds of 0 and -1 no value passes,
// because the minimum is above the maximum.
bool withinBounds(double value, double minimum, double maximum)
{
    // Written so that NaN is outside.
    return value >= minimum && value <= maximum;
}

// The text the page last showed in a cell, for a cell that takes no entry.
constexpr int kShownTextRole = Qt::UserRole;

// Sets a cell's text, creating its item when missing; cells the table does
// not have are left alone.
void setCellText(QTableWidget *table, int row, int column, const QString &text)
{
    // Out-of-range coordinates are ignored, so a value for a row or column the table lacks is
    // simply dropped.
    if (row < 0 || column < 0 || row >= table->rowCount() || column >= table->columnCount())
        return;
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    item->setText(text);
    // The copy stored under kShownTextRole lets slot_HeadVoltageChanged put back a base-voltage
    // cell the operator typed over.
    item->setData(kShownTextRole, text);
}

QString cellText(const QTableWidget *table, int row, int column)
{
    const QTableWidgetItem *item = table->item(row, column);
    return item ? item->text() : QString();
}

// The value typed into a cell when it is a number within the bounds.
std::optional<double> typedValue(const QString &text, double minimum, double maximum)
{
    // Gives no value when the text does not parse or falls outside the inclusive bounds.
    const std::optional<double> value = MachinePageRules::parseNumberText(text);
    if (!value || !withinBounds(*value, minimum, maximum))
        return std::nullopt;
    return value;
}

} // namespace

QHeadparameter_Konica::QHeadparameter_Konica(QWidget *parent)
    : QWidget(parent)
{
    ui.setupUi(this);
}

QHeadparameter_Konica::~QHeadparameter_Konica()
{
    if (m_pSettingStore) {
        m_pSettingStore->release();
        m_pSettingStore = nullptr;
    }
    if (m_pErrorString) {
        m_pErrorString->release();
        m_pErrorString = nullptr;
    }
}

int QHeadparameter_Konica::Initialize()
{
    int err = 0;
    // When a store is already held, the model-specific getter is used, otherwise the plain one.
    m_pSettingStore = m_pSettingStore ? PrinterSettingStore::getInstanceForModel(&err, 0)
                                      : PrinterSettingStore::getInstance(&err, 0);
    if (!m_pSettingStore) {
        KDV_LOG_ERROR(g_logger, "[UI]Head page: printer settings not available (%d)", err);
        return err;
    }
    // The error-text instance is taken once and kept across later calls.
    if (!m_pErrorString)
        m_pErrorString = QErrorString::getInstance();
    if (!m_pErrorString) {
        emit signal_ErrorMessage(QStatusMessage::ModuleStartError, QStringLiteral("QErrorString"),
            QStringLiteral("QHeadparameter_Konica::Initialize"));
        return kResultNoErrorTexts;
    }
    // A table the printer cannot fill stays empty; the page still works.
    InitTemperatureTable();
    InitVoltageTable();
    connectWidgets();
    // The table builders' statuses are not returned; the result is err as the store getter left
    // it.
    return err;
}

void QHeadparameter_Konica::connectWidgets()
{
    connect(ui.q_tableTemperature, &QTableWidget::cellChanged, this,
        &QHeadparameter_Konica::slot_HeadTemperatureChanged, Qt::UniqueConnection);
    connect(ui.q_tableVoltage, &QTableWidget::cellChanged, this,
        &QHeadparameter_Konica::slot_HeadVoltageChanged, Qt::UniqueConnection);
    connect(ui.q_btnReadTemp, &QPushButton::clicked, this, &QHeadparameter_Konica::slot_ReadTemperature,
        Qt::UniqueConnection);
    connect(ui.q_btnWriteTemp, &QPushButton::clicked, this, &QHeadparameter_Konica::slot_WriteTemperature,
        Qt::UniqueConnection);
    connect(ui.q_btnReadVoltage, &QPushButton::clicked, this, &QHeadparameter_Konica::slot_ReadBaseVoltage,
        Qt::UniqueConnection);
    connect(ui.q_btnWriteVoltage, &QPushButton::clicked, this,
        &QHeadparameter_Konica::slot_WriteAdjustVoltage, Qt::UniqueConnection);
}

// Zero without a store, and a negative count clamps to zero; either way the voltage table gets no
// rows.
int QHeadparameter_Konica::piecesPerHead() const
{
    // The record has room for sixteen pieces of each voltage kind.
    return m_pSettingStore
        ? std::clamp(m_pSettingStore->get_PieceOfHead(), 0, RealTimeHeadBuffer::kVoltageSlots)
        : 0;
}

int QHeadparameter_Konica::readHeadRecords(QTableWidget *table, RealTimeHeadBuffer &buffer, int mask)
{
    // The blocker keeps clear() and the column-count change from emitting cellChanged.
    const QSignalBlocker blocker(table);
    table->clear();
    // Reset first, so any failure leaves zero columns and the later loops do nothing.
    m_nHeadColumnCount = 0;
    if (!m_pSettingStore)
        return kResultSettings;
    int status = 0;
    if (!PrinterDriver::instance().GetRealTimeInfo2(buffer.data(), buffer.countPointer(), mask)) {
        KDV_LOG_ERROR(g_logger, "[UI]Head page: reading the head records failed, mask %d", mask);
        status = kResultDriverFailed;
    } else if (m_pSettingStore->get_m_nColorNum() > kMaxColours) {
        status = kResultSettings;
    } else {
        // Never more columns than the buffer has records.
        m_nHeadColumnCount = std::clamp(buffer.count(), 0, RealTimeHeadBuffer::kRecordCount);
    }
    // Without head data there is no column an operator could type into.
    table->setColumnCount(m_nHeadColumnCount);
    return status;
}

void QHeadparameter_Konica::setUpColumns(
    QTableWidget *table, const RealTimeHeadBuffer &buffer, int minimumHeaderWidth)
{
    table->setColumnCount(m_nHeadColumnCount);
    // Columns fitted to their contents would be measured again for every
    // cell and title set; fitColumns fits them once the table is filled.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->verticalHeader()->setMinimumWidth(minimumHeaderWidth);
    QStringList labels;
    for (int c = 0; c < m_nHeadColumnCount; ++c)
        labels << QStringLiteral("%1(%2)").arg(QString::number(c), buffer.name(c));
    table->setHorizontalHeaderLabels(labels);
}

int QHeadparameter_Konica::InitTemperatureTable()
{
    QTableWidget *table = ui.q_tableTemperature;
    // The record buffer lives on the heap and only for the length of this build.
    auto buffer = std::make_unique<RealTimeHeadBuffer>();
    const int status = readHeadRecords(table, *buffer, kMaskTemperatureTable);
    if (status != 0)
        return status;

    const QSignalBlocker blocker(table);
    table->setVerticalHeaderLabels({ tr("Read"), tr("Set") });
    setUpColumns(table, *buffer, kTemperatureHeaderWidth);
    for (int c = 0; c < m_nHeadColumnCount; ++c) {
        // The Read row shows the board's reading and cannot be edited; the Set row shows the
        // store's set point and can be.
        auto *reading = new QTableWidgetItem(readingText(double(buffer->temperature(c))));
        reading->setFlags(reading->flags() & ~Qt::ItemIsEditable);
        table->setItem(kReadRow, c, reading);
        table->setItem(
            kSetRow, c, new QTableWidgetItem(readingText(m_pSettingStore->get_cTemperatureSet(c))));
    }
    fitColumns(table);
    return 0;
}

int QHeadparameter_Konica::InitVoltageTable()
{
    QTableWidget *table = ui.q_tableVoltage;
    auto buffer = std::make_unique<RealTimeHeadBuffer>();
    const int status = readHeadRecords(table, *buffer, kMaskVoltageTable);
    if (status != 0)
        return status;

    const QSignalBlocker blocker(table);
    // The labels are fixed at four pieces whatever the row count.
    table->setVerticalHeaderLabels({ tr("Adjust Voltage"), QString(), QString(), QString(),
        tr("Base Voltage"), QString(), QString(), QString() });
    // Two rows per piece. Four pieces give rows 0-3 adjust and 4-7 base. Two pieces give only rows
    // 0-3, and rows 2 and 3 map to no piece. Six pieces give twelve rows: 0-3 adjust, 4-9 base
    // pieces 0-5, and 10-11 none.
    table->setRowCount(2 * piecesPerHead());
    setUpColumns(table, *buffer, kVoltageHeaderWidth);
    for (int r = 0; r < table->rowCount(); ++r) {
        const int piece = pieceOfRow(r);
        for (int c = 0; c < m_nHeadColumnCount; ++c) {
            if (piece < 0) {
                // A head with fewer than four pieces has nothing in this row.
                auto *none = new QTableWidgetItem;
                none->setFlags(none->flags() & ~Qt::ItemIsEditable);
                table->setItem(r, c, none);
                continue;
            }
            // Adjust rows show the board's voltage field and base rows its base-voltage field,
            // both for the same piece number.
            const float value = r < kAdjustRows ? buffer->voltage(c, piece) : buffer->baseVoltage(c, piece);
            setCellText(table, r, c, readingText(double(value)));
        }
    }
    fitColumns(table);
    return 0;
}

void QHeadparameter_Konica::fitColumns(QTableWidget *table)
{
    // The head names come from the printer: a column widens to its whole title.
    WholeTexts::fitSectionsToTitles(table->horizontalHeader(), kColumnWidth);
}

int QHeadparameter_Konica::pieceOfRow(int row) const
{
    const int piece = row < kAdjustRows ? row : row - kFirstBaseRow;
    // Example with four pieces: row 2 is piece 2, and row 6 is piece 2 of the base block; with two
    // pieces, row 3 gives -1.
    return row >= 0 && piece < piecesPerHead() ? piece : -1;
}

void QHeadparameter_Konica::requestCommand(int nCommandID, int nCount, const QString &progress)
{
    // While printing, the command is refused and no block is allocated.
    if (MachinePageRules::refuseWhilePrinting(*this, nCommandID))
        return;
    // A negative count is sent as zero. When the block cannot be allocated, no request goes out
    // and the label keeps its text.
    _stuTransParam *block = allocTransParam(TRANSPARAM_DOUBLE, std::max(nCount, 0));
    if (!block)
        return;
    emit signal_maintainRequest(nCommandID, block);
    // The temperature commands report on the temperature label, every other command on the voltage
    // label.
    QLabel *label = nCommandID == HAL_CMD_READ_TEMPERATURES || nCommandID == HAL_CMD_WRITE_TEMPERATURES
        ? ui.q_lbTemperature
        : ui.q_lbVoltage;
    label->setText(progress);
}

void QHeadparameter_Konica::slot_ReadTemperature()
{
    const int heads = m_pSettingStore ? m_pSettingStore->get_HeadCount() : 0;
    requestCommand(HAL_CMD_READ_TEMPERATURES, heads, tr("Reading temperature..."));
}

void QHeadparameter_Konica::slot_WriteTemperature()
{
    const int heads = m_pSettingStore ? m_pSettingStore->get_HeadCount() : 0;
    requestCommand(HAL_CMD_WRITE_TEMPERATURES, heads, tr("Writing temperature..."));
}

void QHeadparameter_Konica::slot_ReadBaseVoltage()
{
    const int heads = m_pSettingStore ? m_pSettingStore->get_HeadCount() : 0;
    // Computed wide: absurd settings must not overflow the count.
    const qint64 values = qint64(heads) * piecesPerHead();
    requestCommand(
        HAL_CMD_READ_VOLTAGES, int(std::min<qint64>(values, 1 << 16)), tr("Reading Voltage offset..."));
}

void QHeadparameter_Konica::slot_WriteAdjustVoltage()
{
    const int heads = m_pSettingStore ? m_pSettingStore->get_HeadCount() : 0;
    requestCommand(HAL_CMD_WRITE_VOLTAGES, heads, tr("Writing Voltage adjust value..."));
}

QString QHeadparameter_Konica::errorText(int result) const
{
    // The while-printing code gets its own text before the error-text lookup.
    if (result == KD_RESULT_COMMAND_WHILE_PRINTING)
        return MachinePageRules::commandRefusedWhilePrintingText();
    if (result < kFirstUnknownCode && m_pErrorString)
        return m_pErrorString->GetErrorString(result);
    return tr("unknown error code");
}

void QHeadparameter_Konica::MaintainResponse(int nCommandID, _stuTransParam *pParam)
{
    // transParamResult supplies the command's result code; command ids not listed in the switch
    // are ignored.
    const int result = transParamResult(pParam);
    switch (nCommandID) {
    case HAL_CMD_READ_TEMPERATURES:
        showTemperatures(pParam, result);
        break;
    case HAL_CMD_WRITE_TEMPERATURES:
        ui.q_lbTemperature->setText(result == 0
                ? tr("Temperature writing is successfully.")
                : tr("Temperature writing is failed!--%1").arg(errorText(result)));
        break;
    case HAL_CMD_READ_VOLTAGES:
        showBaseVoltages(pParam, result);
        break;
    case HAL_CMD_WRITE_VOLTAGES:
        ui.q_lbVoltage->setText(result == 0 ? tr("Voltage writing is successfully.")
                                            : tr("Voltage writing is failed!--%1").arg(errorText(result)));
        break;
    default:
        break;
    }
}

void QHeadparameter_Konica::showTemperatures(const _stuTransParam *pParam, int result)
{
    if (result != 0) {
        ui.q_lbTemperature->setText(tr("Temperature reading is failed!--%1").arg(errorText(result)));
        return;
    }
    const double minimum = m_pSettingStore ? m_pSettingStore->get_MinTemperature() : 0.0;
    const double maximum = m_pSettingStore ? m_pSettingStore->get_MaxTemperature() : -1.0;
    const double *values = transParamDoubles(pParam);
    QString text = tr("Temperature reading is successfully.");
    const QSignalBlocker blocker(ui.q_tableTemperature);
    // Each column takes the value at its own index. A missing array, the wrong kind or too short a
    // count stops the loop with the failure text and leaves the later cells as they were.
    for (int c = 0; c < m_nHeadColumnCount; ++c) {
        if (!values || pParam->nKind != TRANSPARAM_DOUBLE || c >= pParam->nCount) {
            text = tr("Temperature reading is failed! --return Value is abnormal!");
            break;
        }
        // An out-of-range value shows "--" and sets the abnormal text, but later columns are still
        // filled; a stop further on replaces that text with the failure one.
        if (withinBounds(values[c], minimum, maximum)) {
            setCellText(ui.q_tableTemperature, kReadRow, c, oneDecimal(values[c]));
        } else {
            setCellText(ui.q_tableTemperature, kReadRow, c, QStringLiteral("--"));
            text = tr("some heads temperature is abnormal!");
        }
    }
    ui.q_lbTemperature->setText(text);
}

void QHeadparameter_Konica::showBaseVoltages(const _stuTransParam *pParam, int result)
{
    if (result != 0) {
        ui.q_lbVoltage->setText(tr("Voltage reading is failed!--%1").arg(errorText(result)));
        return;
    }
    const int pieces = piecesPerHead();
    const double minimum = m_pSettingStore ? m_pSettingStore->get_MinVoltageBase() : 0.0;
    const double maximum = m_pSettingStore ? m_pSettingStore->get_MaxVoltageBase() : -1.0;
    const double *values = transParamDoubles(pParam);
    QString text = tr("Voltage reading is successfully.");
    const QSignalBlocker blocker(ui.q_tableVoltage);
    // With no pieces per head there is nothing to place (and nothing to divide by).
    for (int i = 0; i < m_nHeadColumnCount * pieces; ++i) {
        if (!values || pParam->nKind != TRANSPARAM_DOUBLE || i >= pParam->nCount) {
            text = tr("Voltage reading is failed, --return Value is abnormal!");
            break;
        }
        // Values come head by head. With four pieces, value 5 goes to column 1, row 5 (base piece
        // 1). With two pieces the table has only four rows, so the computed rows 4 and 5 do not
        // exist and setCellText drops those values.
        const int row = i % pieces + kFirstBaseRow;
        const int column = i / pieces;
        if (withinBounds(values[i], minimum, maximum)) {
            setCellText(ui.q_tableVoltage, row, column, oneDecimal(values[i]));
        } else {
            setCellText(ui.q_tableVoltage, row, column, QStringLiteral("--"));
            text = tr("Some heads voltage can't be read! --return Value is abnormal!");
        }
    }
    ui.q_lbVoltage->setText(text);
}

void QHeadparameter_Konica::slot_HeadTemperatureChanged(int row, int column)
{
    QTableWidget *table = ui.q_tableTemperature;
    // Only the Set row takes entries; the Read row is not editable in any case.
    if (row != kSetRow || !m_pSettingStore || column < 0 || column >= table->columnCount())
        return;
    const double old = m_pSettingStore->get_cTemperatureSet(column);
    const std::optional<double> value = typedValue(cellText(table, row, column),
        m_pSettingStore->get_MinTemperature(), m_pSettingStore->get_MaxTemperature());
    const QSignalBlocker blocker(table);
    if (!value) {
        // A rejected entry puts back the stored set point, formatted the way a reading is.
        setCellText(table, row, column, readingText(old));
        return;
    }
    // An accepted entry is rewritten with one decimal, so "45" becomes "45.0".
    setCellText(table, row, column, oneDecimal(*value));
    // The comparison uses the parsed value, not the one-decimal text, so typing 45.04 stores 45.04
    // while the cell shows 45.0.
    if (*value != old)
        m_pSettingStore->set_cTemperatureSet(column, *value);
}

void QHeadparameter_Konica::slot_HeadVoltageChanged(int row, int column)
{
    QTableWidget *table = ui.q_tableVoltage;
    if (row < 0 || !m_pSettingStore || column < 0 || column >= table->columnCount())
        return;
    // Base voltages are the board's own: typing into them stores nothing,
    // and the reading comes back at once.
    if (row >= kAdjustRows) {
        const QSignalBlocker blocker(table);
        // Restores the text setCellText last wrote into kShownTextRole.
        if (QTableWidgetItem *item = table->item(row, column))
            item->setText(item->data(kShownTextRole).toString());
        return;
    }
    // A row that names no piece of a head would land on the next head's voltages.
    if (pieceOfRow(row) < 0) {
        const QSignalBlocker blocker(table);
        setCellText(table, row, column, QString());
        return;
    }
    // The store index runs piece by piece within each head: with four pieces, row 2 of column 3 is
    // index 2 + 4 × 3 = 14.
    const int index = row + piecesPerHead() * column;
    const double old = m_pSettingStore->get_cVoltage(index);
    const std::optional<double> value = typedValue(
        cellText(table, row, column), m_pSettingStore->get_MinVoltage(), m_pSettingStore->get_MaxVoltage());
    const QSignalBlocker blocker(table);
    // Handled as in the Set row: a bad entry puts back the stored voltage, and a good one is shown
    // with one decimal and stored only if it differs.
    if (!value) {
        setCellText(table, row, column, readingText(old));
        return;
    }
    setCellText(table, row, column, oneDecimal(*value));
    if (*value != old)
        m_pSettingStore->set_cVoltage(index, *value);
}
