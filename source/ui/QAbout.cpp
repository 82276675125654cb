/*
 * Loads the printer catalogue from the application directory, shows the installed printer and lets
 * the operator pick another one; the choice is written back as a whole file and takes effect after
 * a restart. The alarm log file stays open while the page lives. loadAlarmLog reads the file into
 * the table and repairs a missing header or an unfinished last line. slot_AlarmInfo appends each
 * new alarm to the file and the table. slot_ClearErrLogs rewrites the file to its header and loads
 * it again. Exports copy the alarm log to a workbook, or to a text file when no workbook can be
 * written, and copy the log*.txt files into a "log" folder. The total printed length is kept in
 * the settings store in metres and shown in metres or feet.
 */
#include "QAbout.h"

#include "AppDir.h"
#include "AtomicFile.h"
#include "DiagnosticLog.h"
#include "FileDialogs.h"
#include "GlobalTables.h"
#include "LocalFileOpener.h"
#include "NoFocusDelegate.h"
#include "PrinterSettingStore.h"
#include "RegularFile.h"
#include "StringListModel.h"
#include "TableExport.h"
#include "VexlorMessage.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QHeaderView>
#include <QLocale>
#include <QPixmap>
#include <QStandardPaths>
#include <QTableWidgetItem>

#include <cmath>
#include <vector>

namespace {

const QString kAlarmLogName = QStringLiteral("alarmlog.txt");
// The location that is sent with signal_ErrorMessage when the catalogue cannot be used.
const QString kCatalogueLocation = QStringLiteral("QAbout::InitPrinterList");
const QString kVersion = QStringLiteral("1.7 SP4");
// The error id that is sent with signal_ErrorMessage when a file cannot be opened, saved or
// cleared.
constexpr int kFileError = 204;
// The number of columns in both the alarm table and the exported workbook.
constexpr int kAlarmColumns = 4;
// Used with the store's metres multiplied by 1000. For example, 100 m gives 100000 / 304.8 ≈
// 328.08 feet.
constexpr double kMillimetresPerFoot = 304.8;

// One line of the alarm log: number TAB date TAB time TAB TAB text, the
// text's line breaks stored as TABs.
struct AlarmLine
{
    QString number;
    QString date;
    QString time;
    QString text;
};

// A line that lacks separators (edited by hand, cut short) gives empty
// fields rather than pieces of its neighbours.
AlarmLine splitAlarmLine(const QString &line)
{
    const QChar tab = QLatin1Char('\t');
    AlarmLine alarm;
    // Example: "7\tD\tT\t\tjam\tleft" gives number "7", date "D", time "T" and text "jam\nleft".
    const int afterNumber = line.indexOf(tab);
    // With no TAB, left(-1) returns the whole line, so the whole line becomes the number and every
    // other field stays empty.
    alarm.number = line.left(afterNumber);
    if (afterNumber < 0)
        return alarm;
    const int afterDate = line.indexOf(tab, afterNumber + 1);
    // A length of -1 makes mid take the rest of the line when no TAB follows the date.
    alarm.date = line.mid(afterNumber + 1, afterDate < 0 ? -1 : afterDate - afterNumber - 1);
    if (afterDate < 0)
        return alarm;
    // The time ends at the double TAB that separates it from the text. A single TAB inside the
    // text is a flattened line break, not a field separator.
    const int afterTime = line.indexOf(QStringLiteral("\t\t"), afterDate + 1);
    alarm.time = line.mid(afterDate + 1, afterTime < 0 ? -1 : afterTime - afterDate - 1);
    // TABs turn back into line breaks, which reverses flattenLineBreaks for display.
    if (afterTime >= 0)
        alarm.text = line.mid(afterTime + 2).replace(tab, QLatin1Char('\n'));
    return alarm;
}

// Every kind of line break becomes one TAB, so an alarm always stays on one
// line of the log.
QString flattenLineBreaks(QString text)
{
    // "\r\n" is replaced before the lone characters. For "a\r\nb", doing the lone '\r' first would
    // leave "a\t\tb", which is two breaks where there was one.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\t"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\t'));
    text.replace(QLatin1Char('\n'), QLatin1Char('\t'));
    return text;
}

// Reads every line of the alarm log after the header from the open file.
void readAlarmLines(QFile &file, std::vector<AlarmLine> *alarms, int *lineCount)
{
    QTextStream in(&file);
    // The same codec as the append stream, so text written by the page reads back unchanged.
    in.setCodec("UTF-8");
    int lines = 0;
    QString line;
    while (in.readLineInto(&line)) {
        // The first line counts but is skipped whatever it holds, because it is taken to be the
        // header. lineCount includes it.
        if (lines++ > 0)
            alarms->push_back(splitAlarmLine(line));
    }
    *lineCount = lines;
}

QTableWidgetItem *alarmItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Rows are read-only at item level as well as through the table's edit triggers.
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

// Rows are added in one go: a log of many thousand alarms then takes one
// layout pass instead of one per alarm.
void appendAlarmRows(QTableWidget *table, const std::vector<AlarmLine> &alarms)
{
    if (alarms.empty())
        return;
    table->setUpdatesEnabled(false);
    int row = table->rowCount();
    // Rows go after those already present, so slot_AlarmInfo can add a single alarm to the loaded
    // table.
    table->setRowCount(row + int(alarms.size()));
    for (const AlarmLine &alarm : alarms) {
        table->setItem(row, 0, alarmItem(alarm.number));
        table->setItem(row, 1, alarmItem(alarm.date));
        table->setItem(row, 2, alarmItem(alarm.time));
        table->setItem(row, 3, alarmItem(alarm.text));
        ++row;
    }
    table->setUpdatesEnabled(true);
}

// Whole metres or feet, cut rather than rounded; never "-0".
QString lengthNumber(double value, int decimals)
{
    if (decimals == 0)
        value = std::trunc(value) + 0.0;
    return QString::number(value, 'f', decimals);
}

// Empties an existing "log" folder or makes a new one; false when the
// folder cannot be made ready (a file of that name, a read-only place, a
// file that will not go).
bool prepareLogFolder(const QString &target)
{
    const QFileInfo info(target);
    if (!info.exists())
        return QDir().mkpath(target);
    if (!info.isDir())
        return false;
    bool emptied = true;
    QDir folder(target);
    // Only the files at the top of the folder are removed; subfolders stay.
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        emptied = folder.remove(name) && emptied;
    return emptied;
}

} // namespace

QAbout::QAbout(QWidget *parent)
    : QWidget(parent)
{
    ui.setupUi(this);
    ui.q_listviewPrinter->setViewMode(QListView::ListMode);
    ui.q_listviewPrinter->setSpacing(8);
}

QAbout::~QAbout()
{
    // Flushes and closes the alarm log. The store handle taken in Initialize is released here.
    closeAlarmLog();
    if (m_pSettingStore)
        m_pSettingStore->release();
}

int QAbout::Initialize()
{
    // On a catalogue failure the table, connections and unit are not set up, and the catalogue's
    // code is returned.
    const int catalogue = loadCatalogue();
    if (catalogue != PrinterCatalogue::Ok)
        return catalogue;
    if (m_catalogue.printerCount() != 0) {
        QAbstractItemModel *previous = ui.q_listviewPrinter->model();
        ui.q_listviewPrinter->setModel(new StringListModel(m_catalogue.listedNames(), this));
        // Only a model that an earlier Initialize made is deleted. A model set elsewhere is left
        // to its owner.
        if (qobject_cast<StringListModel *>(previous))
            delete previous;
    }

    if (!m_pMessage)
        m_pMessage = std::make_unique<VexlorMessage>();
    int err = 0;
    // The store is asked for only once. Its status in err does not stop the setup and is what
    // Initialize returns when the catalogue loaded.
    if (!m_pSettingStore)
        m_pSettingStore = PrinterSettingStore::getInstance(&err, 0);
    ui.q_lbSystemVersion->setText(QStringLiteral("%1").arg(kVersion));
    slot_FreshPrinterCharact(true);

    setUpAlarmTable();
    loadAlarmLog();

    // UniqueConnection keeps a second Initialize from connecting each slot twice.
    connect(
        ui.q_listviewPrinter, &QListView::clicked, this, &QAbout::slot_ChoicePrinter, Qt::UniqueConnection);
    connect(
        ui.q_btnSetupPrinter, &QPushButton::clicked, this, &QAbout::slot_SetupPrinter, Qt::UniqueConnection);
    connect(
        ui.q_btnOperlogogExport, &QPushButton::clicked, this, &QAbout::slot_LogExport, Qt::UniqueConnection);
    connect(ui.q_btnAlarmMGT, &QPushButton::clicked, this, &QAbout::slot_ErrLogsExport, Qt::UniqueConnection);
    connect(
        ui.q_btnClearErrLogs, &QPushButton::clicked, this, &QAbout::slot_ClearErrLogs, Qt::UniqueConnection);

    // With no store the unit stays metres, and showTotalPrintedLength shows nothing.
    m_nUnit = m_pSettingStore ? m_pSettingStore->get_systemofunit() : 0;
    showTotalPrintedLength(0);
    return err;
}

int QAbout::loadCatalogue()
{
    const QString path = AppDir::filePath(PrinterCatalogue::kFileName);
    QString error;
    const int result = m_catalogue.load(path, &error);
    // The globals follow the installed printer whenever it was read, even when the load as a whole
    // then fails. An id of -1 shows as "No Printer".
    if (m_catalogue.installedPrinterRead()) {
        const _stuPrinterInfo &installed = m_catalogue.installedPrinter();
        g_nPrinterId = installed.nPrinterID;
        g_strPrinterName = installed.nPrinterID == -1 ? tr("No Printer") : installed.strPrinterName;
    }
    if (result != PrinterCatalogue::Ok) {
        KDV_LOG_ERROR(g_logger, "[UI]Error: the printer list %s cannot be used: %s", qUtf8Printable(path),
            qUtf8Printable(error));
        emit signal_ErrorMessage(result, PrinterCatalogue::kFileName, kCatalogueLocation);
    }
    return result;
}

void QAbout::slot_FreshPrinterCharact(bool bSetup)
{
    const _stuPrinterInfo &installed = m_catalogue.installedPrinter();
    // With no installed printer, a transparent pixmap of the label's size replaces any earlier
    // picture.
    if (installed.nPrinterID == -1) {
        QPixmap clear(ui.q_lbPrinterPixmap->size());
        clear.fill(Qt::transparent);
        ui.q_lbPrinterPixmap->setPixmap(clear);
        ui.q_lbPrinterCharact->clear();
        ui.q_lbPrinterName->setText(tr("No Printer"));
        ui.q_btnSetupPrinter->setText(tr("Setup"));
        ui.q_lbSetupResult->setPixmap(QPixmap(QStringLiteral(":/icon/error.png")));
        return;
    }
    // The printer picture is the resource named after the printer's type.
    ui.q_lbPrinterPixmap->setPixmap(QPixmap(QStringLiteral(":/printer/%1.png").arg(installed.strType)));
    ui.q_lbPrinterName->setText(installed.strPrinterName);
    ui.q_btnSetupPrinter->setText(tr("Change to"));
    if (bSetup) {
        ui.q_lbPrinterCharact->setText(tr("PrinterHead: %1\n\n").arg(installed.strPrintHead)
            + tr("Head Count: %1\n\n").arg(installed.nHeadCount)
            + tr("Colors: %1\n\n").arg(installed.strColorCount));
        ui.q_lbSetupResult->setPixmap(QPixmap(QStringLiteral(":/icon/ok.png")));
    } else {
        ui.q_lbPrinterCharact->setText(
            tr("DO NOT found Printer driver!\n\nPlease setup correct driver first."));
        ui.q_lbSetupResult->setPixmap(QPixmap(QStringLiteral(":/icon/error.png")));
    }
}

void QAbout::slot_ChoicePrinter(const QModelIndex &index)
{
    m_nChosenRow = index.row();
    const QList<_stuPrinterInfo> &printers = m_catalogue.printers();
    // Compared with the printer the file now installs, so that after one
    // change the operator can still go back to the running printer.
    const bool other = m_nChosenRow >= 0 && m_nChosenRow < printers.size()
        && printers.at(m_nChosenRow).nPrinterID != m_catalogue.setupPrinterId();
    // A row outside the catalogue disables the button.
    ui.q_btnSetupPrinter->setEnabled(other);
}

void QAbout::slot_SetupPrinter()
{
    // setupPrinter changes the catalogue held in memory. The whole document is then saved in one
    // atomic write.
    if (m_catalogue.setupPrinter(m_nChosenRow) == PrinterCatalogue::Setup::NoSuchPrinter)
        return;
    const QString path = AppDir::filePath(PrinterCatalogue::kFileName);
    QString error;
    if (!AtomicFile::write(path, m_catalogue.toXml(), &error)) {
        // The button stays enabled so that the operator can try again.
        KDV_LOG_ERROR(g_logger, "[UI]Error: cannot save %s: %s", qUtf8Printable(path), qUtf8Printable(error));
        emit signal_ErrorMessage(kFileError, path, QStringLiteral("QAbout::slot_SetupPrinter"));
        messageBox(tr("XQVexlor"),
            tr("The printer could not be set up: %1 was not saved.\n%2")
                .arg(QDir::toNativeSeparators(path), error));
        return;
    }
    // Disabled after a save, because the saved printer is now the one the row was compared with.
    ui.q_btnSetupPrinter->setEnabled(false);
    messageBox(tr("XQVexlor"), tr("Please restart the software to make the change take effect."));
}

int QAbout::messageBox(const QString &title, const QString &text)
{
    // Created on demand, so a message can be shown even before Initialize.
    if (!m_pMessage)
        m_pMessage = std::make_unique<VexlorMessage>();
    m_pMessage->setMessage(title, text, 1);
    m_pMessage->setYesText(tr("OK"));
    return m_pMessage->exec();
}

void QAbout::setUpAlarmTable()
{
    QTableWidget *table = ui.q_tabWidgetAlarmList;
    table->setColumnWidth(0, 80);
    table->setColumnWidth(1, 120);
    table->setColumnWidth(2, 120);
    QFont font(QStringLiteral("Miriam Fixed"), 10);
    font.setStyle(QFont::StyleNormal);
    table->setFont(font);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The check keeps repeated setup from replacing the delegate each time. The table, as parent,
    // owns the delegate.
    if (!qobject_cast<NoFocusDelegate *>(table->itemDelegate())) {
        auto *delegate = new NoFocusDelegate;
        delegate->setParent(table);
        table->setItemDelegate(delegate);
    }
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

QString QAbout::alarmLogHeader() const
{
    // The header's separators differ from those of an alarm line. This does not matter because
    // readAlarmLines skips the first line.
    return QStringLiteral("%1\t%2\t\t%3\t\t%4").arg(tr("No."), tr("Date"), tr("Time"), tr("Contents"));
}

void QAbout::writeAlarmLine(const QString &line)
{
    m_alarmStream << line << QLatin1Char('\n');
    // Flushed at once: an alarm that reached the page survives a crash.
    m_alarmStream.flush();
}

void QAbout::loadAlarmLog()
{
    // Any earlier file is closed and the table emptied, so a reload after clearing starts afresh.
    closeAlarmLog();
    m_nAlarmCount = 0;
    ui.q_tabWidgetAlarmList->setRowCount(0); // the table shows the file, nothing older
    const QString path = AppDir::filePath(kAlarmLogName);
    const bool existed = QFileInfo::exists(path);
    // An existing log is opened for reading and writing so it can be read first and then written
    // at its end. A missing one is created in append mode.
    const QIODevice::OpenMode mode
        = existed ? QIODevice::ReadWrite | QIODevice::Text : QIODevice::Append | QIODevice::Text;
    QString why;
    if (!RegularFile::open(m_alarmFile, path, mode, &why)) {
        KDV_LOG_ERROR(g_logger, "[UI]Error: cannot open the alarm log %s: %s", qUtf8Printable(path),
            qUtf8Printable(why));
        emit signal_ErrorMessage(kFileError, path, QString());
        return;
    }
    std::vector<AlarmLine> alarms;
    int lines = 0;
    if (existed)
        readAlarmLines(m_alarmFile, &alarms, &lines);
    appendAlarmRows(ui.q_tabWidgetAlarmList, alarms);
    // The header is not counted. For example, a header and 3 alarms give 4 lines and a count of 3,
    // so the next alarm is numbered 4. An empty file gives 0.
    m_nAlarmCount = std::max(0, lines - 1);

    const qint64 size = m_alarmFile.size();
    char last = '\n';
    // The last byte shows whether the file ends with a line break. For an empty file, last stays
    // '\n'.
    if (size > 0 && m_alarmFile.seek(size - 1))
        m_alarmFile.getChar(&last);
    // Writing continues at the end, after the reading and the peek at the last byte.
    m_alarmFile.seek(size);
    m_alarmStream.setDevice(&m_alarmFile);
    m_alarmStream.setCodec("UTF-8");
    if (size == 0)
        writeAlarmLine(alarmLogHeader());
    else if (last != '\n')
        writeAlarmLine(QString()); // ends a line cut short, so the next alarm starts its own
}

void QAbout::closeAlarmLog()
{
    // Also runs when nothing is open, as it does at the first load and in the destructor.
    m_alarmStream.flush();
    m_alarmStream.setDevice(nullptr);
    m_alarmFile.close();
}

void QAbout::slot_AlarmInfo(QString &text)
{
    // The caller's string is flattened in place. The table row keeps the original line breaks.
    const QString shown = text;
    text = flattenLineBreaks(text);
    if (!m_alarmFile.isOpen())
        return; // the log could not be opened; the operator was told at start
    ++m_nAlarmCount;
    const QDateTime now = QDateTime::currentDateTime();
    // The C locale keeps the date and time digits the same whatever the operator's locale.
    const QString date = QLocale::c().toString(now.date(), QStringLiteral("yyyy-MM-dd"));
    const QString time = QLocale::c().toString(now.time(), QStringLiteral("hh:mm:ss"));
    // The file line is numbered from the running count, and the table row from its position in the
    // table.
    writeAlarmLine(QStringLiteral("%1\t%2\t%3\t\t%4").arg(QString::number(m_nAlarmCount), date, time, text));
    QTableWidget *table = ui.q_tabWidgetAlarmList;
    appendAlarmRows(table, { AlarmLine { QString::number(table->rowCount() + 1), date, time, shown } });
}

void QAbout::slot_ClearErrLogs()
{
    const QString path = AppDir::filePath(kAlarmLogName);
    // A missing log is not an error: loadAlarmLog creates it with its header.
    if (QFileInfo::exists(path)) {
        closeAlarmLog();
        // Replaced whole: the log is never left without its header. What is
        // no log file (a pipe, a folder) is not replaced.
        QString error = RegularFile::isOtherThanRegular(path) ? RegularFile::notRegularReason() : QString();
        if (!error.isEmpty()
            || !AtomicFile::write(path, (alarmLogHeader() + QLatin1Char('\n')).toUtf8(), &error)) {
            KDV_LOG_ERROR(g_logger, "[UI]Error: cannot clear the alarm log %s: %s", qUtf8Printable(path),
                qUtf8Printable(error));
            emit signal_ErrorMessage(kFileError, path, QString());
        }
    }
    // Also runs after a failure, so the page reopens whatever file is left.
    loadAlarmLog();
}

ExportTable QAbout::alarmExportTable(bool *readable) const
{
    ExportTable table;
    const QString headers[kAlarmColumns] = { tr("Num"), tr("Date"), tr("Time"), tr("Contents") };
    for (int c = 0; c < kAlarmColumns; ++c) {
        ExportTable::Column column;
        column.header = headers[c];
        // Pixel widths become the workbook's column widths, for example 120 px gives 12.
        column.width = ui.q_tabWidgetAlarmList->columnWidth(c) / 10;
        if (c == 0)
            column.numberFormat = QStringLiteral("0");
        table.columns.append(column);
    }
    QFile file;
    std::vector<AlarmLine> alarms;
    int lines = 0;
    *readable
        = RegularFile::open(file, AppDir::filePath(kAlarmLogName), QIODevice::ReadOnly | QIODevice::Text);
    if (*readable)
        readAlarmLines(file, &alarms, &lines);
    for (const AlarmLine &alarm : alarms)
        table.rows.append({ alarm.number, alarm.date, alarm.time, alarm.text });
    return table;
}

bool QAbout::slot_ErrLogsExport()
{
    const QString chosen = FileDialogs::getSaveFileName(this, tr("Save as"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("Excel文件(*.xlsx)"));
    if (chosen.isEmpty())
        return false;
    // The workbook is written to the path TableExport gives for the chosen name, and that path is
    // the one offered for opening.
    const QString path = TableExport::workbookPath(chosen);
    bool readable = false;
    const ExportTable table = alarmExportTable(&readable);
    if (!readable) {
        // An unreadable log is reported as a failed export, and nothing is written.
        askToOpen(path, false);
        return false;
    }
    QString error;
    switch (TableExport::writeWorkbook(path, table, &error)) {
    case TableExport::Result::Written:
        askToOpen(path, true);
        return true;
    case TableExport::Result::TargetFailed:
        KDV_LOG_ERROR(g_logger, "[UI]Error: cannot export the alarm log to %s: %s", qUtf8Printable(path),
            qUtf8Printable(error));
        askToOpen(path, false);
        return false;
    case TableExport::Result::WorkbookUnavailable:
        break;
    }
    KDV_LOG_WARN(
        g_logger, "[UI]No workbook for the alarm log (%s); offering a text file", qUtf8Printable(error));
    // Only an unavailable workbook leads here. The operator is then asked for a text file name.
    return exportAlarmsAsText();
}

bool QAbout::exportAlarmsAsText()
{
    messageBox(tr("Export Tips"), tr("Excel is not detected, the export file will be saved as txt format."));
    const QString name = FileDialogs::getSaveFileName(this, tr("Save as"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("Txt文件(*.txt)"));
    if (name.isEmpty())
        return false;
    // The copy goes through a temporary file and refuses an existing target,
    // so nothing half-written and nothing overwritten is left.
    const bool copied = QFile::copy(AppDir::filePath(kAlarmLogName), name);
    askToOpen(name, copied);
    return copied;
}

void QAbout::askToOpen(const QString &path, bool success)
{
    if (!success) {
        messageBox(tr("Tip"), tr("Export alarm log file failed"));
        return;
    }
    VexlorMessage box;
    // Opening is offered only after a successful export, and only on a Yes answer.
    box.setMessage(tr("Export Finished"), tr("Open the exported file?       "), 2);
    if (box.exec() == VexlorMessage::Yes)
        LocalFileOpener::open(QDir::toNativeSeparators(path));
}

void QAbout::slot_LogExport()
{
    const QString folder = FileDialogs::getExistingDirectory(
        this, QStringLiteral("保存于..."), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    if (folder.isEmpty())
        return;
    const QString target = QDir(folder).filePath(QStringLiteral("log"));
    // The folder is emptied before any copy, so copies do not meet existing files with the same
    // name.
    if (!prepareLogFolder(target)) {
        messageBox(tr("Tip"), tr("Export log failed"));
        return;
    }
    // The folder is already prepared here, yet an id above 250 ends the export with no message. So
    // does an application folder with no matching logs.
    if (g_nPrinterId > 250)
        return;
    const QDir appDir(AppDir::path());
    // Every file whose name starts with "log" and contains ".txt", in name order.
    const QStringList logs = appDir.entryList({ QStringLiteral("log*.txt*") }, QDir::Files, QDir::Name);
    if (logs.isEmpty())
        return;
    // Every copy counts: one that failed is not hidden by a later success.
    bool all = true;
    for (const QString &name : logs)
        all = QFile::copy(appDir.filePath(name), QDir(target).filePath(name)) && all;
    messageBox(tr("Tip"), all ? tr("Export log successfully") : tr("Export log failed"));
}

void QAbout::showTotalPrintedLength(int decimals)
{
    if (!m_pSettingStore)
        return;
    const double metres = m_pSettingStore->get_totalprintedlength();
    // Unit 1 means feet, and any other value means metres. For example, 1.5 m with 2 decimals
    // shows "4.92feet".
    if (m_nUnit == 1)
        ui.q_lbTotalPrintedLen->setText(
            tr("%1feet").arg(lengthNumber(metres * 1000 / kMillimetresPerFoot, decimals)));
    else
        ui.q_lbTotalPrintedLen->setText(tr("%1m").arg(lengthNumber(metres, decimals)));
}

void QAbout::slot_UpdateTotalPrintedLength(double dMetres)
{
    if (!m_pSettingStore)
        return;
    // The store keeps the running total in metres. Each finished length is added to it and shown
    // in whole units.
    m_pSettingStore->set_totalprintedlength(m_pSettingStore->get_totalprintedlength() + dMetres);
    showTotalPrintedLength(0);
}

void QAbout::slot_InchAndMMChanged()
{
    if (!m_pSettingStore)
        return;
    m_nUnit = m_pSettingStore->get_systemofunit();
    // After a unit change the length shows two decimals, for example 12.5 m as "12.50m".
    showTotalPrintedLength(2);
}

void QAbout::slot_ShowPeripheralsInfo(QString strVersion)
{
    ui.q_lbPeripheralVersion->setText(strVersion);
}
