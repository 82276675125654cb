/*
 * Builds labelled XML byte arrays for parser tests, each placing crafted content between start and
 * end texts given by the caller. The families are: nesting hidden behind other markup or
 * encodings, entity expansions that grow very large, inputs made costly by many references or
 * escapes, inputs just around BoundedXml's limits, malformed ones, and well-formed look-alikes of
 * the tricky cases. The helpers add a UTF-8 declaration, an internal DTD subset, or UTF-7
 * encoding.
 */
#include "CraftedXml.h"

#include "BoundedXml.h"

#include <QTextCodec>

namespace {

const QByteArray kUtf8Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

QByteArray utf8(const QString &start, const QByteArray &middle, const QString &end)
{
    // start and end are converted to UTF-8 while middle is appended as raw bytes.
    return kUtf8Declaration + start.toUtf8() + middle + end.toUtf8();
}

QByteArray withEntities(
    const QByteArray &declarations, const QString &start, const QByteArray &middle, const QString &end)
{
    // No XML declaration is written, and the DOCTYPE is named root whatever start holds.
    return "<!DOCTYPE root [" + declarations + "]>\n" + start.toUtf8() + middle + end.toUtf8();
}

// UTF-7: characters beyond ASCII in base64, and markup characters too
// when asked to.
QByteArray utf7(const QString &text, bool markupInBase64)
{
    // Each UTF-16 unit that is escaped becomes its own "+...-" run of its two big-endian bytes in
    // unpadded base64: '<' is bytes 00 3C, giving "+ADw-".
    QByteArray out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // Markup characters are escaped only when markupInBase64 is set, so start and end stay
        // readable while the nesting is hidden.
        if (u < 0x80 && !(markupInBase64 && QByteArrayLiteral("<>/=\"!?").contains(char(u)))) {
            out += char(u);
            continue;
        }
        const char utf16[2] = { char(u >> 8), char(u & 0xff) };
        out += '+' + QByteArray(utf16, 2).toBase64(QByteArray::OmitTrailingEquals) + '-';
    }
    return out;
}

} // namespace

namespace CraftedXml {

QList<Sample> hiddenNesting(const QString &start, const QString &end, int levels)
{
    // levels openings of a followed by as many closings, for example "<a><a></a></a>" for 2.
    const QByteArray nesting = QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels);
    // In the first three, "&#" sits inside a CDATA section, comment or instruction and its ";"
    // comes only after that construct ends, with the nesting following; a closing marker of the
    // same construct also comes after the nesting.
    return {
        { "nesting after a CDATA section holding &#",
            utf8(start, "<![CDATA[&#]]>;" + nesting + "<?pi ]]>?>", end) },
        { "nesting after a comment holding &#", utf8(start, "<!--&#-->;" + nesting + "-->", end) },
        { "nesting after an instruction holding &#", utf8(start, "<?pi &#?>;" + nesting + "?>", end) },
        { "nesting spelled in UTF-7",
            "<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n" + utf7(start, false)
                + utf7(QString::fromLatin1(nesting), true) + utf7(end, false) },
        { "groups of an element declaration nested deep",
            withEntities("<!ELEMENT a " + QByteArray("(b|").repeated(levels) + "b"
                    + QByteArray(")").repeated(levels) + ">",
                start, "<a/>", end) },
        { "nesting made of entity references",
            withEntities("<!ENTITY o \"&#60;a&#62;\"><!ENTITY c \"&#60;/a&#62;\">", start,
                QByteArray("&o;").repeated(levels) + QByteArray("&c;").repeated(levels), end) },
    };
}

QList<Sample> hugeExpansions(const QString &start, const QString &end)
{
    // 200,000 references to a 4,000-character entity expand to 800,000,000 characters.
    const QByteArray big = "<!ENTITY big \"" + QByteArray(4000, 'x') + "\">";
    const QByteArray references = QByteArray("&big;").repeated(200000);
    QByteArray chain;
    // Each e(i) refers to e(i+1), and e100000 ends the chain with "z", giving 100,001
    // declarations.
    for (int i = 0; i < 100000; ++i)
        chain += "<!ENTITY e" + QByteArray::number(i) + " \"&e" + QByteArray::number(i + 1) + ";\">";
    chain += "<!ENTITY e100000 \"z\">";
    // In "entities of entities", a holds 1,000 characters, b 1,000 references to a and c 1,000 to
    // b, so one "&c;" expands to 1,000,000,000 characters.
    return {
        { "entity referenced 200,000 times in text", withEntities(big, start, references, end) },
        { "entity referenced 200,000 times in an attribute",
            withEntities(big, start, "<x y=\"" + references + "\"/>", end) },
        { "entities of entities",
            withEntities("<!ENTITY a \"" + QByteArray(1000, 'x')
                    + "\">"
                      "<!ENTITY b \""
                    + QByteArray("&a;").repeated(1000)
                    + "\">"
                      "<!ENTITY c \""
                    + QByteArray("&b;").repeated(1000) + "\">",
                start, "&c;", end) },
        { "100,000 chained declarations", withEntities(chain, start, "&e0;", end) },
        { "entity referring to itself",
            withEntities("<!ENTITY a \"x&b;\"><!ENTITY b \"&a;\">", start, "&a;", end) },
        { "parameter entity declaring an entity",
            withEntities("<!ENTITY % p \"<!ENTITY o '&#38;#60;a&#38;#62;'>\">%p;", start,
                QByteArray("&o;").repeated(100), end) },
    };
}

QList<Sample> costly(const QString &start, const QString &end, int references, int characters)
{
    // Each reference to b adds 250 empty elements; the second sample writes the same 250 times
    // references elements out directly.
    const QByteArray elements = "<!ENTITY b \"" + QByteArray("<b/>").repeated(250) + "\">";
    QByteArray attributes;
    for (int i = 0; i < 1000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"1\"";
    return {
        { "entity of elements referenced many times",
            withEntities(elements, start, QByteArray("&b;").repeated(references), end) },
        { "elements of four characters", utf8(start, QByteArray("<b/>").repeated(250 * references), end) },
        { "entity of text referenced in many elements",
            withEntities("<!ENTITY t \"" + QByteArray(4000, 'x') + "\">", start,
                QByteArray("<x>&t;</x>").repeated(references), end) },
        { "double quotes in a single-quoted attribute",
            utf8(start, "<x y='" + QByteArray(characters, '"') + "'/>", end) },
        { "ampersands in an attribute",
            utf8(start, "<x y=\"" + QByteArray("&amp;").repeated(characters) + "\"/>", end) },
        { "less-than signs in text",
            utf8(start, "<x>" + QByteArray("&lt;").repeated(characters) + "</x>", end) },
        { "element of 1,000 attributes", utf8(start, "<x" + attributes + "/>", end) },
    };
}

QList<Sample> atTheBounds(const QString &start, const QString &end, int over)
{
    // over shifts each value past its BoundedXml limit when positive and below it when negative;
    // node spacing moves the other way, so a positive over packs nodes more densely.
    const int length = BoundedXml::kMaxValueLength + over;
    const int count = BoundedXml::kMaxAttributes + over;
    const int spacing = BoundedXml::kCharactersPerNode - over;
    QByteArray attributes;
    for (int i = 0; i < count; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"1\"";
    // Each node is "<b/>" padded with spaces to spacing characters, which needs spacing of at
    // least 4.
    const QByteArray node = "<b/>" + QByteArray(spacing - 4, ' ');
    return {
        { "value of " + QByteArray::number(length) + " double quotes",
            utf8(start, "<x y='" + QByteArray(length, '"') + "'/>", end) },
        { "text of " + QByteArray::number(length) + " escaped characters",
            utf8(start, "<x>" + QByteArray("&lt;").repeated(length) + "</x>", end) },
        { "element of " + QByteArray::number(count) + " attributes",
            utf8(start, "<x" + attributes + "/>", end) },
        { "a node for every " + QByteArray::number(spacing) + " characters",
            utf8(start, node.repeated(2000), end) },
    };
}

QList<Sample> notWellFormed(const QString &start, const QString &end)
{
    const QString document = start + end;
    QByteArray utf16le;
    // Only start and end are encoded, low byte first, with neither a byte-order mark nor a
    // declaration.
    for (const QChar c : document)
        utf16le += QByteArray(1, char(c.unicode() & 0xff)) + char(c.unicode() >> 8);
    return {
        { "repeated attribute", utf8(start, "<x a=\"1\" a=\"2\"/>", end) },
        { "undeclared entity", utf8(start, "<x>&nbsp;</x>", end) },
        { "undeclared entity in an attribute", utf8(start, "<x a=\"&nbsp;\"/>", end) },
        { "UTF-16 without a byte-order mark", utf16le },
    };
}

QList<Sample> wellFormed(const QString &start, const QString &end)
{
    QString cjk;
    // 3,000 consecutive code points from U+4E00, each three bytes in UTF-8.
    for (int i = 0; i < 3000; ++i)
        cjk += QChar(0x4e00 + i);
    // The comments around start and end hold non-ASCII text, so the encoded bytes contain the
    // encoding's escape sequences.
    const QString jis = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-2022-JP\"?>\n<!-- \u6b21 -->")
        + start + QStringLiteral("<!-- \u6b21\u6b21 -->") + end;
    // The first three are the well-formed counterparts of hiddenNesting's first three, without any
    // nesting.
    return {
        { "comment holding &# with a ; after it", utf8(start, "<!-- AT&#T -->;", end) },
        { "CDATA section holding &# with a ; after it", utf8(start, "<x><![CDATA[AT&#T]]>;</x>", end) },
        { "instruction holding &# with a ; after it", utf8(start, "<?note AT&#T?>;", end) },
        { "entity of 3,000 CJK characters",
            withEntities("<!ENTITY e \"" + cjk.toUtf8() + "\">", start, "<x>&e;</x><x y=\"&e;\"/>", end) },
        { "ISO-2022-JP", QTextCodec::codecForName("ISO-2022-JP")->fromUnicode(jis) },
    };
}

} // namespace CraftedXml
