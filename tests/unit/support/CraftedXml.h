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

// Files that would cost far more than their size to read or to save: an
// entity of 250 "<b/>" referenced `references` times (16,000: four million
// elements from 49 KB), and as many "<b/>" written out; an entity of 4,000
// characters referenced in as many elements; a value of `characters`
// characters that the writer escapes one at a time, a double quote in a
// single-quoted attribute, an ampersand in an attribute or a "<" in text
// (each character a reference in the file); and an element of 1,000
// attributes.
QList<Sample> costly(const QString &start, const QString &end, int references, int characters);

// Files at each of BoundedXml's bounds of cost (over 0) or one past it
// (over 1): an attribute value of double quotes and a text of escaped "<" as
// long as a value may be, an element of as many attributes as one may have,
// and a node for every kCharactersPerNode characters of the file's text.
QList<Sample> atTheBounds(const QString &start, const QString &end, int over);

// Not well-formed, though the DOM would take them: a repeated attribute, an
// undeclared entity, UTF-16 without a byte-order mark.
QList<Sample> notWellFormed(const QString &start, const QString &end);

// Well-formed: "&#" with a ";" after the end of a comment, a CDATA section
// or an instruction; an entity of 3,000 CJK characters; the document in
// ISO-2022-JP, where U+6B21 is spelled with the bytes "<!".
QList<Sample> wellFormed(const QString &start, const QString &end);

} // namespace CraftedXml
