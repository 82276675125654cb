#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Files crafted against the readers of hand-edited XML files: deep nesting
// and huge text hidden from a check that reads another text than the DOM,
// and well-formed files that such a check refused. Each document is
// start + (what the sample adds) + end, start opening its root element.
namespace CraftedXml {

struct Sample
{
    QByteArray name;
    QByteArray xml;
};

// levels nested <a> elements hidden: behind a CDATA section, a comment or
// an instruction holding "&#" with a ";" after its end; in base64 in a
// UTF-7 file; or made of references to entities standing for "<a>" and
// "</a>". And a content model of levels nested groups.
QList<Sample> hiddenNesting(const QString &start, const QString &end, int levels);

// Entities that would make a file of some hundred kilobytes hold gigabytes
// (in text, in an attribute), a chain of 100,000 declarations, an entity
// that refers to itself, and parameter entities.
QList<Sample> hugeExpansions(const QString &start, const QString &end);

// Not well-formed, though the DOM would take them: a repeated attribute, an
// undeclared entity, UTF-16 without a byte-order mark.
QList<Sample> notWellFormed(const QString &start, const QString &end);

// Well-formed: "&#" with a ";" after the end of a comment, a CDATA section
// or an instruction; an entity of 3,000 CJK characters; the document in
// ISO-2022-JP, where U+6B21 is spelled with the bytes "<!".
QList<Sample> wellFormed(const QString &start, const QString &end);

} // namespace CraftedXml
