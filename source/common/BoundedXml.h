#pragma once

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// Reading the XML files that operators copy and edit by hand (the job list,
// the printer catalogue) into a DOM without letting a crafted file crash the
// program or exhaust its memory. The DOM parses, saves and frees its tree
// recursively, one stack frame per level, so a document nested some
// thousands of levels deep crashes it; and an entity referenced many times
// can make a small file hold gigabytes of text.
//
// The bytes are decoded once, and the very text the DOM then parses is first
// run through the DOM's own reader, with the DOM's own settings, which stops
// as soon as the document passes a bound: elements (or, checked on the text
// beforehand, the groups of an element declaration) nested more than
// kMaxDepth deep, more than kMaxDeclarations declarations, a parameter entity (its text
// would be expanded inside the declarations, before any bound could see it),
// a declared entity whose references could make the text longer than the
// caller's bound or than kMaxExpansion times the file's own text, or a
// reference to an entity whose text the reader does not have (an undeclared
// or external one). A repeated attribute, which the DOM would take, is
// refused as well: the file is not well-formed.
//
// Reading and saving a document let through cost in step with its text: the
// DOM builds at most maxNodes() nodes for it, no element has more than
// kMaxAttributes attributes, and no attribute value or text holds more than
// kMaxValueLength characters. The DOM's writer escapes a value one character
// at a time, moving the rest of the value for each, so that a longer value
// costs with the square of its length; and the readers walk an element's
// attributes by index, each index a walk from the first.
namespace BoundedXml {

// Far above any file of ours (three levels), far below what the DOM survives.
constexpr int kMaxDepth = 64;
// Ours declare nothing.
constexpr int kMaxDeclarations = 256;
// Entities make the text at most this many times as long as the file's own.
constexpr int kMaxExpansion = 8;
// Ours give a node 14 characters or more, the shortest job included.
constexpr int kCharactersPerNode = 8;
// What any file may have beyond one node per kCharactersPerNode characters.
constexpr int kNodesOfAnyFile = 64;
// A job of ours has 13.
constexpr int kMaxAttributes = 64;
// A path of this system is at most 4096 bytes; a date or a number is short.
constexpr int kMaxValueLength = 4096;

// The most nodes (elements, attributes, text, CDATA sections, comments,
// instructions, declarations) the DOM may build for a text of that length.
constexpr qint64 maxNodes(qint64 textLength)
{
    return kNodesOfAnyFile + textLength / kCharactersPerNode;
}

// The text of an XML file: decoded by its byte-order mark, else by the
// encoding its XML declaration names, else (no declaration, or a name no
// codec answers to) as UTF-8. Bytes that do not decode become U+FFFD.
QString decode(const QByteArray &bytes);

// A node as the program writes these files back: UTF-8, each level
// indented by kIndent blanks.
constexpr int kIndent = 4;
QByteArray toUtf8(const QDomNode &node, QDomNode::EncodingPolicy policy);

// Builds *document from bytes when the document keeps within the bounds
// above and its text, entities replaced, within maxCharacters; else false
// with *error (when given) saying why and where, and *document untouched.
bool read(const QByteArray &bytes, qint64 maxCharacters, QDomDocument *document, QString *error);

} // namespace BoundedXml
