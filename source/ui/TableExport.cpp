/*
 * Writes an ExportTable either as an xlsx workbook or as tab-separated text. writeWorkbook builds
 * the workbook with libxlsxwriter in a scratch folder and reads the finished file back into
 * memory. Only after that does it replace the target through saveWhole. writeText builds the whole
 * text in memory and saves it the same way. writeHeader fills sheet row 0, so writeRows starts at
 * row 1. textPath and workbookPath only derive file names.
 */
#include "TableExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>

#include <xlsxwriter.h>

#include <memory>

namespace {

constexpr lxw_color_t kHeaderGrey = 0xBFBFBF; // 191, 191, 191

bool saveWhole(const QString &path, const QByteArray &bytes, QString *error)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a failed or short write
    // leaves any old target in place.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    *error = file.errorString();
    return false;
}

// The workbook format refuses some cells (a text above 32,767 characters);
// such a table is not written as a workbook at all rather than with holes.
bool writeHeader(lxw_workbook *book, lxw_worksheet *sheet, const ExportTable &table)
{
    lxw_format *header = workbook_add_format(book);
    format_set_bold(header);
    format_set_bg_color(header, kHeaderGrey);
    format_set_pattern(header, LXW_PATTERN_SOLID);
    format_set_align(header, LXW_ALIGN_CENTER);
    format_set_align(header, LXW_ALIGN_VERTICAL_CENTER);
    // ok is combined after each column's calls, so the remaining columns are still written after a
    // failure while the result still records it.
    bool ok = true;
    for (int c = 0; c < table.columns.size(); ++c) {
        const ExportTable::Column &column = table.columns.at(c);
        ok = worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), column.width, nullptr) == LXW_NO_ERROR
            && worksheet_write_string(sheet, 0, lxw_col_t(c), column.header.toUtf8().constData(), header)
                == LXW_NO_ERROR
            && ok;
    }
    return ok;
}

bool writeRows(lxw_workbook *book, lxw_worksheet *sheet, const ExportTable &table)
{
    // One format per column, null for text columns; the list stays index-aligned with
    // table.columns.
    QList<lxw_format *> formats;
    for (const ExportTable::Column &column : table.columns) {
        lxw_format *format = nullptr;
        if (!column.numberFormat.isEmpty()) {
            format = workbook_add_format(book);
            format_set_num_format(format, column.numberFormat.toUtf8().constData());
        }
        formats.append(format);
    }
    for (int r = 0; r < table.rows.size(); ++r) {
        const QStringList &cells = table.rows.at(r);
        // Cells past the last column are dropped, and a short row leaves its remaining columns
        // empty.
        for (int c = 0; c < cells.size() && c < table.columns.size(); ++c) {
            const QString &text = cells.at(c);
            if (text.isEmpty())
                continue;
            bool number = false;
            // Only columns with a number format parse the text. The C locale is used, so "1.5"
            // parses even where the system uses a decimal comma. Text that does not parse, such as
            // "12 mm", is written as a string.
            const double value = formats.at(c) ? QLocale::c().toDouble(text, &number) : 0.0;
            // Row 0 holds the header, so table row 0 goes to sheet row 1.
            const lxw_row_t row = lxw_row_t(r + 1);
            const lxw_error written = number
                ? worksheet_write_number(sheet, row, lxw_col_t(c), value, formats.at(c))
                : worksheet_write_string(sheet, row, lxw_col_t(c), text.toUtf8().constData(), nullptr);
            if (written != LXW_NO_ERROR)
                return false;
        }
    }
    return true;
}

// Builds the workbook in a private scratch folder and returns its bytes;
// empty with *error set when the library could not make it.
QByteArray buildWorkbook(const ExportTable &table, QString *error)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        *error = scratch.errorString();
        return QByteArray();
    }
    const QString path = scratch.filePath(QStringLiteral("export.xlsx"));
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet *sheet = book ? workbook_add_worksheet(book, nullptr) : nullptr;
    if (!sheet) {
        if (book)
            workbook_close(book);
        *error = QStringLiteral("the workbook could not be created");
        return QByteArray();
    }
    const bool complete = writeHeader(book, sheet, table) && writeRows(book, sheet, table);
    // Closed even when a cell failed, because closing is what frees the workbook; a cell failure
    // is reported ahead of any close error.
    const lxw_error closed = workbook_close(book);
    if (!complete) {
        *error = QStringLiteral("a cell does not fit in a workbook");
        return QByteArray();
    }
    if (closed != LXW_NO_ERROR) {
        *error = QString::fromUtf8(lxw_strerror(closed));
        return QByteArray();
    }
    QFile built(path);
    if (!built.open(QIODevice::ReadOnly)) {
        *error = built.errorString();
        return QByteArray();
    }
    return built.readAll();
}

} // namespace

namespace TableExport {

Result writeWorkbook(const QString &path, const ExportTable &table, QString *error)
{
    const QByteArray bytes = buildWorkbook(table, error);
    // An empty result means buildWorkbook failed and already set *error; the target is never
    // opened in that case.
    if (bytes.isEmpty())
        return Result::WorkbookUnavailable;
    return saveWhole(path, bytes, error) ? Result::Written : Result::TargetFailed;
}

bool writeText(const QString &path, const ExportTable &table, QString *error)
{
    QStringList lines;
    QString line;
    for (const ExportTable::Column &column : table.columns)
        line += column.header + QLatin1Char('\t');
    lines.append(line);
    for (const QStringList &cells : table.rows) {
        line.clear();
        for (const QString &cell : cells)
            line += cell + QLatin1Char('\t');
        lines.append(line);
    }
    QTextCodec *codec = QTextCodec::codecForName("GB18030");
    QByteArray bytes = codec->fromUnicode(lines.join(QLatin1Char('\n')));
#ifdef Q_OS_WIN
    bytes.replace("\n", "\r\n"); // written in text mode there
#endif
    return saveWhole(path, bytes, error);
}

QString textPath(const QString &workbookPath)
{
    const QFileInfo info(workbookPath);
    QString path = workbookPath;
    // Example: report.xlsx becomes report.xls, archive.tar.gz becomes archive.tar.xls, and report
    // becomes report.xls.
    if (!info.suffix().isEmpty())
        path.chop(info.suffix().size() + 1);
    return path + QStringLiteral(".xls");
}

QString workbookPath(const QString &chosenPath)
{
    // Example: "report" becomes report.xlsx, while report.csv is kept as written.
    if (QFileInfo(chosenPath).suffix().isEmpty())
        return chosenPath + QStringLiteral(".xlsx");
    return chosenPath;
}

} // namespace TableExport
