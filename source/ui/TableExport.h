#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A table as the exports write it: a header row and rows of cell texts.
struct ExportTable
{
    struct Column
    {
        QString header;
        int width = 8; // in the spreadsheet's character widths
        // Empty: the cells are text. Otherwise a cell whose text is a plain
        // number is written as a number shown with this format ("0", "0.00").
        QString numberFormat;
    };

    QList<Column> columns;
    QList<QStringList> rows; // one text per column
};

// Writes a table as a workbook or as tab-separated text. Both routes replace
// the target in one step: either the whole new file is there afterwards or
// the old one is untouched, and nothing half-written is left behind.
namespace TableExport {

enum class Result {
    Written,
    // The workbook itself could not be made (the library or its scratch
    // space failed); the target folder was not touched.
    WorkbookUnavailable,
    // The target could not be written (missing or read-only folder, a
    // folder of that name, full disk).
    TargetFailed,
};

// The first row holds the headers, bold on grey 191,191,191 and centred;
// every column gets its width.
Result writeWorkbook(const QString &path, const ExportTable &table, QString *error);

// Every header and cell text followed by a tab, the lines joined by line
// breaks, encoded as GB18030 (byte for byte GB2312 for every character
// GB2312 has; characters it lacks are kept rather than turned into '?').
bool writeText(const QString &path, const ExportTable &table, QString *error);

// The text route's file beside the workbook: the same folder and name with
// the last suffix replaced by ".xls" (appended when there is none).
QString textPath(const QString &workbookPath);

// A chosen workbook name without a suffix gets ".xlsx".
QString workbookPath(const QString &chosenPath);

} // namespace TableExport
