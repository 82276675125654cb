#pragma once

#include <QMap>
#include <QString>

// The first worksheet of an .xlsx file as a spreadsheet program reads it:
// the package is unpacked with unzip and its XML parts are parsed, so a test
// sees what is in the file, not what the writer meant to put there.
class XlsxSheet
{
public:
    struct Cell
    {
        QString text; // the shared string, or the number as stored
        bool number = false;
        bool bold = false;
        QString fill; // the solid fill's ARGB, e.g. "FFBFBFBF"; empty when none
        QString horizontal; // alignment, e.g. "center"
        QString vertical;
        QString numberFormat; // e.g. "0.00"; empty for General
    };

    // False with error() set when the file is no workbook.
    bool load(const QString &path);
    QString error() const { return m_error; }

    // Cells by reference ("A1"); absent cells are not in the map.
    const QMap<QString, Cell> &cells() const { return m_cells; }
    Cell cell(const QString &ref) const { return m_cells.value(ref); }
    QString text(const QString &ref) const { return m_cells.value(ref).text; }
    // Width of a column (1 = A) as written in the file; -1 when not set.
    double columnWidth(int column) const { return m_widths.value(column, -1.0); }
    int rowCount() const; // the highest row number with a cell

private:
    QMap<QString, Cell> m_cells;
    QMap<int, double> m_widths;
    QString m_error;
};
