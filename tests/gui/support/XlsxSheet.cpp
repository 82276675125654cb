/*
 * Reads an .xlsx workbook by running the external unzip tool to pull single XML parts out of the
 * archive and parsing each with QDom. load fills m_cells, keyed by cell reference, and m_widths,
 * keyed by column number, from xl/worksheets/sheet1.xml. It resolves each cell's shared-string
 * index and style index through tables built from sharedStrings.xml and styles.xml. When loading
 * fails, the reason is left in m_error. rowCount derives its answer from the largest row number in
 * the stored references.
 */
#include "XlsxSheet.h"

#include <QDomDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QVector>

namespace {

bool readPart(const QString &path, const QString &part, QDomDocument *doc, QString *error)
{
    QProcess unzip;
    // With -p, unzip writes the part to its standard output. A timeout of 30 seconds, a crash or a
    // nonzero exit code all count as failure, and unzip's standard error is reported.
    unzip.start(QStringLiteral("unzip"), { QStringLiteral("-p"), path, part });
    if (!unzip.waitForFinished(30000) || unzip.exitStatus() != QProcess::NormalExit
        || unzip.exitCode() != 0) {
        *error = QStringLiteral("unzip could not read %1 of %2: %3")
                     .arg(part, path, QString::fromLocal8Bit(unzip.readAllStandardError()));
        return false;
    }
    QString parseError;
    if (!doc->setContent(unzip.readAllStandardOutput(), &parseError)) {
        *error = QStringLiteral("%1 is not XML: %2").arg(part, parseError);
        return false;
    }
    return true;
}

QVector<QDomElement> children(const QDomElement &parent, const QString &tag)
{
    QVector<QDomElement> out;
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
        out.append(e);
    return out;
}

struct Style
{
    bool bold = false;
    QString fill;
    QString horizontal;
    QString vertical;
    QString numberFormat;
};

QVector<Style> readStyles(const QDomDocument &doc)
{
    const QDomElement root = doc.documentElement();
    // Built-in formats 1 and 2 are seeded here, and declared numFmt entries may replace them. Any
    // other id reads as an empty string.
    QMap<int, QString> formats { { 1, QStringLiteral("0") }, { 2, QStringLiteral("0.00") } };
    for (const QDomElement &f :
        children(root.firstChildElement(QStringLiteral("numFmts")), QStringLiteral("numFmt")))
        formats.insert(
            f.attribute(QStringLiteral("numFmtId")).toInt(), f.attribute(QStringLiteral("formatCode")));
    // The position in this vector is the fontId, because fonts are appended in document order.
    QVector<bool> bold;
    for (const QDomElement &f :
        children(root.firstChildElement(QStringLiteral("fonts")), QStringLiteral("font")))
        bold.append(!f.firstChildElement(QStringLiteral("b")).isNull());
    QVector<QString> fills;
    for (const QDomElement &f :
        children(root.firstChildElement(QStringLiteral("fills")), QStringLiteral("fill"))) {
        const QDomElement pattern = f.firstChildElement(QStringLiteral("patternFill"));
        // Only solid fills keep a colour; every other pattern reads as an empty string.
        fills.append(pattern.attribute(QStringLiteral("patternType")) == QLatin1String("solid")
                ? pattern.firstChildElement(QStringLiteral("fgColor")).attribute(QStringLiteral("rgb"))
                : QString());
    }
    QVector<Style> styles;
    for (const QDomElement &xf :
        children(root.firstChildElement(QStringLiteral("cellXfs")), QStringLiteral("xf"))) {
        Style s;
        // value() gives false or empty for an id past the end, so a dangling id means no style
        // rather than a crash. A missing attribute reads as 0, which selects the first entry.
        s.bold = bold.value(xf.attribute(QStringLiteral("fontId")).toInt());
        s.fill = fills.value(xf.attribute(QStringLiteral("fillId")).toInt());
        s.numberFormat = formats.value(xf.attribute(QStringLiteral("numFmtId")).toInt());
        // Without an alignment element, the null element's attributes read as empty strings.
        const QDomElement align = xf.firstChildElement(QStringLiteral("alignment"));
        s.horizontal = align.attribute(QStringLiteral("horizontal"));
        s.vertical = align.attribute(QStringLiteral("vertical"));
        styles.append(s);
    }
    return styles;
}

QStringList readSharedStrings(const QDomDocument &doc)
{
    QStringList strings;
    for (const QDomElement &si : children(doc.documentElement(), QStringLiteral("si"))) {
        QString text;
        // The search covers all descendants, so rich-text runs are joined. Runs "Tot" and "al"
        // give "Total".
        const QDomNodeList ts = si.elementsByTagName(QStringLiteral("t"));
        for (int i = 0; i < ts.size(); ++i)
            text += ts.at(i).toElement().text();
        strings.append(text);
    }
    return strings;
}

} // namespace

bool XlsxSheet::load(const QString &path)
{
    m_cells.clear();
    m_widths.clear();
    QDomDocument sheet, shared, styles;
    if (!readPart(path, QStringLiteral("xl/worksheets/sheet1.xml"), &sheet, &m_error)
        || !readPart(path, QStringLiteral("xl/styles.xml"), &styles, &m_error))
        return false;
    QStringList strings;
    // The shared-strings part is optional. If it is missing, "s" cells read as empty text, and the
    // error it set is cleared below.
    if (readPart(path, QStringLiteral("xl/sharedStrings.xml"), &shared, &m_error))
        strings = readSharedStrings(shared);
    m_error.clear();
    const QVector<Style> xfs = readStyles(styles);

    const QDomElement root = sheet.documentElement();
    for (const QDomElement &col :
        children(root.firstChildElement(QStringLiteral("cols")), QStringLiteral("col"))) {
        // A col element with min 2, max 4 and width 9 gives columns 2, 3 and 4 a width of 9.
        for (int c = col.attribute(QStringLiteral("min")).toInt();
             c <= col.attribute(QStringLiteral("max")).toInt(); ++c)
            m_widths.insert(c, col.attribute(QStringLiteral("width")).toDouble());
    }
    const QDomElement data = root.firstChildElement(QStringLiteral("sheetData"));
    for (const QDomElement &row : children(data, QStringLiteral("row"))) {
        for (const QDomElement &c : children(row, QStringLiteral("c"))) {
            Cell cell;
            const QString value = c.firstChildElement(QStringLiteral("v")).text();
            const QString type = c.attribute(QStringLiteral("t"));
            if (type == QLatin1String("s"))
                cell.text = strings.value(value.toInt());
            else if (type == QLatin1String("inlineStr"))
                cell.text = c.firstChildElement(QStringLiteral("is")).text();
            else {
                cell.text = value;
                // Only untyped cells and "n" cells count as numbers; types such as "b" or "e" keep
                // the raw text.
                cell.number = type.isEmpty() || type == QLatin1String("n");
            }
            // A cell without an s attribute takes style 0.
            const Style style = xfs.value(c.attribute(QStringLiteral("s")).toInt());
            cell.bold = style.bold;
            cell.fill = style.fill;
            cell.horizontal = style.horizontal;
            cell.vertical = style.vertical;
            cell.numberFormat = style.numberFormat;
            // A later cell with the same reference replaces the earlier one.
            m_cells.insert(c.attribute(QStringLiteral("r")), cell);
        }
    }
    return true;
}

int XlsxSheet::rowCount() const
{
    int rows = 0;
    // Takes the trailing digits of each reference, so "B12" gives 12. An empty sheet gives 0.
    static const QRegularExpression digits(QStringLiteral("\\d+$"));
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
        rows = qMax(rows, digits.match(it.key()).captured().toInt());
    return rows;
}
