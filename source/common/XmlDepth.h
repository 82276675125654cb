#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QTextCodec>
#include <QXmlStreamReader>

// Nesting bound of the XML files that operators copy and edit by hand,
// checked with a streaming reader before the DOM is built: the DOM parses,
// saves and frees its tree recursively, one stack frame per level, so a
// document nested some thousands of levels deep crashes it.
//
// The check judges the markup only, so it reads a copy in which what the DOM
// takes and the streaming reader would stop at cannot stop it: the text is
// decoded by its byte-order mark, else byte by byte, whatever the declared
// encoding, and every character beyond ASCII becomes a letter (markup is
// ASCII, and a letter may stand in names and values alike); the declaration
// is dropped, prefixes are not resolved, and character references and
// control characters become blanks. Whether such values are acceptable is
// for the reader of the document to say. Markup the streaming reader cannot
// follow even so (a repeated attribute, an undeclared entity) fails the
// check: its depth is unknown.
namespace XmlDepth {

// Far above any file of ours (three levels), far below what the DOM survives.
constexpr int kMaxDepth = 64;

inline QString markupOnly(const QByteArray &xml)
{
    QString text = QTextCodec::codecForUtfText(xml, QTextCodec::codecForName("ISO-8859-1"))->toUnicode(xml);
    static const QRegularExpression declaration(QStringLiteral("^\\x{feff}?\\s*<\\?xml\\s[^>]*\\?>"));
    static const QRegularExpression reference(QStringLiteral("&#[^;<]*;"));
    text.remove(declaration);
    if (text.contains(QLatin1String("&#")))
        text.replace(reference, QStringLiteral(" "));
    for (QChar &c : text) {
        const ushort u = c.unicode();
        if (u >= 0x80)
            c = QLatin1Char('x');
        else if (u < 0x20 && u != '\t' && u != '\n' && u != '\r')
            c = QLatin1Char(' ');
    }
    return text;
}

// True when no element of xml lies more than maxDepth levels deep and the
// markup can be followed to its end; else false with *error saying why.
inline bool within(const QByteArray &xml, QString *error, int maxDepth = kMaxDepth)
{
    QXmlStreamReader reader(markupOnly(xml));
    reader.setNamespaceProcessing(false); // as the DOM reads it
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement && ++depth > maxDepth) {
            if (error)
                *error = QStringLiteral("elements nested more than %1 levels deep (line %2)")
                             .arg(maxDepth)
                             .arg(reader.lineNumber());
            return false;
        }
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    if (reader.hasError() && error)
        *error = QStringLiteral("%1 (line %2, column %3)")
                     .arg(reader.errorString())
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber());
    return !reader.hasError();
}

} // namespace XmlDepth
