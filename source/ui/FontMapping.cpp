#include "FontMapping.h"

#include <QGuiApplication>
#include <QVector>

namespace FontMapping {

namespace {

    // Chinese glyphs and full-width punctuation; Noto's Simplified Chinese face
    // covers the Traditional characters as well.
    QStringList cjkFallback()
    {
        return { QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC") };
    }

    QStringList withCjk(const QString &family)
    {
        return QStringList { family } + cjkFallback();
    }

} // namespace

const QVector<Mapping> &mappings()
{
    // Miriam Fixed is fixed-pitch at 0.6 em, like Courier New; Arial Unicode
    // MS has Arial's widths; SimSun's Latin letters are half an em wide, as
    // in Noto's fixed-pitch CJK face. The Windows interface fonts (Segoe UI,
    // Tahoma behind "MS Shell Dlg 2") are nearest to Arial's widths.
    static const QVector<Mapping> table = {
        { QStringLiteral("Miriam Fixed"), withCjk(QStringLiteral("Liberation Mono")) },
        { QStringLiteral("Arial Unicode MS"), withCjk(QStringLiteral("Liberation Sans")) },
        { QStringLiteral("Arial"), withCjk(QStringLiteral("Liberation Sans")) },
        { QStringLiteral("Courier New"), withCjk(QStringLiteral("Liberation Mono")) },
        { QStringLiteral("SimSun-ExtB"),
            QStringList { QStringLiteral("Noto Sans Mono CJK SC") } + cjkFallback() },
        { QStringLiteral("SimSun"), QStringList { QStringLiteral("Noto Sans Mono CJK SC") } + cjkFallback() },
        { QStringLiteral("MS Shell Dlg 2"), withCjk(QStringLiteral("Liberation Sans")) },
        { QStringLiteral("Segoe UI"), withCjk(QStringLiteral("Liberation Sans")) },
        { QStringLiteral("Liberation Sans"), cjkFallback() },
        { QStringLiteral("Liberation Mono"), cjkFallback() },
    };
    return table;
}

QFont interfaceFont()
{
    return QFont(QStringLiteral("Liberation Sans"), 9);
}

void install()
{
    for (const Mapping &m : mappings())
        QFont::insertSubstitutions(m.family, m.fallback);
    QGuiApplication::setFont(interfaceFont());
}

} // namespace FontMapping
