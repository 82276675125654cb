#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <QVector>

// The forms and the style sheet name Windows fonts. Each is mapped once, here,
// to an installed free font with the closest metrics, so the layouts drawn for
// those fonts keep their proportions; a CJK font follows every family so that
// Chinese texts and full-width punctuation always have glyphs.
namespace FontMapping {

struct Mapping
{
    QString family; // as the forms name it
    QStringList fallback; // in order of preference
};

// Every mapped family with its replacements.
const QVector<Mapping> &mappings();

// The interface font that widgets without a font of their own use.
QFont interfaceFont();

// Installs the substitutions and the interface font; call before any widget exists.
void install();

} // namespace FontMapping
