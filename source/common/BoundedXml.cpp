#include "BoundedXml.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTextCodec>
#include <QTextStream>
#include <QVector>
#include <QXmlDefaultHandler>
#include <QXmlSimpleReader>

#include <algorithm>

// Qt 5.15 marks the DOM's reader deprecated; the first pass has to be that
// very reader, so that it sees exactly what the DOM will see.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

QTextCodec *declaredCodec(const QByteArray &bytes)
{
    static const QRegularExpression declaration(
        QStringLiteral("^<\\?xml\\s+version\\s*=\\s*(?:\"[^\"]*\"|'[^']*')"
                       "\\s+encoding\\s*=\\s*([\"'])([A-Za-z][A-Za-z0-9._-]*)\\1"));
    const QRegularExpressionMatch match = declaration.match(QString::fromLatin1(bytes.left(256)));
    return match.hasMatch() ? QTextCodec::codecForName(match.captured(2).toLatin1()) : nullptr;
}

// As QDomDocument::setContent() sets up its reader without namespace processing.
void setUpAsTheDomDoes(QXmlSimpleReader &reader)
{
    reader.setFeature(QStringLiteral("http://xml.org/sax/features/namespaces"), false);
    reader.setFeature(QStringLiteral("http://xml.org/sax/features/namespace-prefixes"), true);
    reader.setFeature(
        QStringLiteral("http://trolltech.com/xml/features/report-whitespace-only-CharData"), false);
}

qint64 saturatedSum(qint64 a, qint64 b, qint64 cap)
{
    return a > cap - b ? cap : a + b;
}

qint64 saturatedProduct(qint64 a, qint64 b, qint64 cap)
{
    return b != 0 && a > cap / b ? cap : std::min(a * b, cap);
}

// The first pass: stops the reader at the first bound the document passes.
class BoundsCheck final : public QXmlDefaultHandler
{
public:
    BoundsCheck(const QString &text, qint64 maxCharacters)
        : m_textLength(text.size())
        , m_references(text.count(QLatin1Char('&')))
        , m_maxCharacters(std::min(maxCharacters, qint64(text.size()) * BoundedXml::kMaxExpansion))
        , m_maxNodes(BoundedXml::maxNodes(text.size()))
    {
    }

    void setDocumentLocator(QXmlLocator *locator) override { m_locator = locator; }

    bool startElement(
        const QString &, const QString &, const QString &, const QXmlAttributes &attributes) override
    {
        if (++m_depth > BoundedXml::kMaxDepth)
            return refuse(
                QStringLiteral("elements nested more than %1 levels deep").arg(BoundedXml::kMaxDepth));
        if (attributes.count() > BoundedXml::kMaxAttributes)
            return refuse(
                QStringLiteral("an element of more than %1 attributes").arg(BoundedXml::kMaxAttributes));
        QSet<QString> names;
        for (int i = 0; i < attributes.count(); ++i) {
            if (names.contains(attributes.qName(i)))
                return refuse(QStringLiteral("attribute %1 given twice").arg(attributes.qName(i)));
            if (attributes.value(i).size() > BoundedXml::kMaxValueLength)
                return refuse(QStringLiteral("attribute %1 longer than %2 characters")
                                  .arg(attributes.qName(i))
                                  .arg(BoundedXml::kMaxValueLength));
            names.insert(attributes.qName(i));
        }
        return built(1 + attributes.count());
    }

    bool endElement(const QString &, const QString &, const QString &) override
    {
        --m_depth;
        return true;
    }

    // Written as it is read, without escapes.
    bool startCDATA() override
    {
        m_inCdata = true;
        return true;
    }

    bool endCDATA() override
    {
        m_inCdata = false;
        return true;
    }

    // The DOM makes a node of each piece of text the reader reports.
    bool characters(const QString &text) override
    {
        if (!m_inCdata && text.size() > BoundedXml::kMaxValueLength)
            return refuse(QStringLiteral("text longer than %1 characters").arg(BoundedXml::kMaxValueLength));
        return built(1);
    }

    bool comment(const QString &) override { return built(1); }

    bool processingInstruction(const QString &, const QString &) override { return built(1); }

    bool startDTD(const QString &, const QString &, const QString &) override { return built(1); }

    bool skippedEntity(const QString &name) override
    {
        return refuse(QStringLiteral("entity %1 is not declared in the file").arg(name));
    }

    bool internalEntityDecl(const QString &name, const QString &value) override
    {
        if (!declare(name))
            return false;
        Entity entity { value.size(), {} };
        static const QRegularExpression reference(QStringLiteral("&([^&;#\\s]+);"));
        for (QRegularExpressionMatchIterator it = reference.globalMatch(value); it.hasNext();)
            ++entity.references[it.next().captured(1)];
        m_entities[name].append(entity);
        return expansionWithinBound();
    }

    bool externalEntityDecl(const QString &name, const QString &, const QString &) override
    {
        return declare(name);
    }

    bool unparsedEntityDecl(const QString &name, const QString &, const QString &, const QString &) override
    {
        return declare(name);
    }

    bool notationDecl(const QString &name, const QString &, const QString &) override
    {
        return declare(name);
    }

    bool attributeDecl(
        const QString &, const QString &name, const QString &, const QString &, const QString &) override
    {
        return declare(name);
    }

    bool fatalError(const QXmlParseException &exception) override
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("%1 (line %2, column %3)")
                          .arg(exception.message())
                          .arg(exception.lineNumber())
                          .arg(exception.columnNumber());
        return false;
    }

    QString errorString() const override { return m_error; }

private:
    struct Entity
    {
        qint64 length;
        QHash<QString, qint64> references; // times each name is referenced
    };

    bool refuse(const QString &why)
    {
        m_error = m_locator ? QStringLiteral("%1 (line %2, column %3)")
                                  .arg(why)
                                  .arg(m_locator->lineNumber())
                                  .arg(m_locator->columnNumber())
                            : why;
        return false;
    }

    bool declare(const QString &name)
    {
        // A parameter entity's text is expanded where it is referenced,
        // inside the declarations, before any of them is reported.
        if (name.startsWith(QLatin1Char('%')))
            return refuse(QStringLiteral("parameter entity %1 declared").arg(name));
        if (++m_declarations > BoundedXml::kMaxDeclarations)
            return refuse(QStringLiteral("more than %1 declarations").arg(BoundedXml::kMaxDeclarations));
        return built(1);
    }

    bool built(qint64 nodes)
    {
        m_nodes += nodes;
        if (m_nodes > m_maxNodes)
            return refuse(QStringLiteral("more than %1 nodes, one for every %2 characters of the text")
                              .arg(m_maxNodes)
                              .arg(BoundedXml::kCharactersPerNode));
        return true;
    }

    // Every reference in the file begins with an ampersand of the file's
    // text, and none stands for more than the longest entity: checked at
    // every declaration, before anything can refer to what it declares.
    bool expansionWithinBound()
    {
        QHash<QString, qint64> lengths;
        qint64 longest = 0;
        for (auto it = m_entities.cbegin(); it != m_entities.cend(); ++it) {
            QSet<QString> open;
            const qint64 length = expandedLength(it.key(), lengths, open);
            if (length < 0)
                return refuse(QStringLiteral("entity %1 refers to itself").arg(it.key()));
            longest = std::max(longest, length);
        }
        const qint64 cap = m_maxCharacters + 1;
        if (saturatedSum(m_textLength, saturatedProduct(m_references, longest, cap), cap) > m_maxCharacters)
            return refuse(QStringLiteral("entities could make the text longer than %1 characters")
                              .arg(m_maxCharacters));
        return true;
    }

    // -1 when the entity's text refers back to itself. Declared names are
    // few, so each declaration's references are looked up by them.
    qint64 expandedLength(const QString &name, QHash<QString, qint64> &lengths, QSet<QString> &open) const
    {
        if (lengths.contains(name))
            return lengths.value(name);
        if (open.contains(name))
            return -1;
        open.insert(name);
        const qint64 cap = m_maxCharacters + 1;
        qint64 longest = 0;
        for (const Entity &entity : m_entities.value(name)) {
            qint64 length = entity.length;
            for (auto declared = m_entities.cbegin(); declared != m_entities.cend(); ++declared) {
                const qint64 times = entity.references.value(declared.key());
                if (times == 0)
                    continue;
                const qint64 inner = expandedLength(declared.key(), lengths, open);
                if (inner < 0)
                    return -1;
                length = saturatedSum(length, saturatedProduct(times, inner, cap), cap);
            }
            longest = std::max(longest, length);
        }
        open.remove(name);
        lengths.insert(name, longest);
        return longest;
    }

    const qint64 m_textLength;
    const qint64 m_references;
    const qint64 m_maxCharacters; // the caller's bound or kMaxExpansion times the text, the lower
    const qint64 m_maxNodes;
    QXmlLocator *m_locator = nullptr;
    int m_depth = 0;
    int m_declarations = 0;
    qint64 m_nodes = 0;
    bool m_inCdata = false;
    QHash<QString, QVector<Entity>> m_entities; // every declaration of each name
    QString m_error;
};

// The reader follows the groups of an element declaration's content model
// by recursion, and reports nothing of them that could stop it. Such a
// declaration holds no quoted text and no comment, ends at the first ">",
// and comes from nowhere but the text (parameter entities are refused), so
// the text itself tells how deep its groups go. Counting on through a
// declaration that starts inside another gives no less than counting from
// its own start.
int deepestContentModel(const QString &text)
{
    const QString declaration = QStringLiteral("<!ELEMENT");
    int deepest = 0;
    for (int at = text.indexOf(declaration); at >= 0; at = text.indexOf(declaration, at)) {
        int depth = 0;
        for (; at < text.size() && text.at(at) != QLatin1Char('>'); ++at) {
            if (text.at(at) == QLatin1Char('('))
                deepest = std::max(deepest, ++depth);
            else if (text.at(at) == QLatin1Char(')'))
                depth = std::max(0, depth - 1);
        }
    }
    return deepest;
}

// Why the DOM must not read text; empty when it may.
QString whyRefused(const QString &text, qint64 maxCharacters)
{
    if (text.size() > maxCharacters)
        return QStringLiteral("longer than %1 characters").arg(maxCharacters);
    if (deepestContentModel(text) > BoundedXml::kMaxDepth)
        return QStringLiteral("an element declaration nests groups more than %1 levels deep")
            .arg(BoundedXml::kMaxDepth);
    QXmlInputSource source;
    source.setData(text);
    QXmlSimpleReader reader;
    setUpAsTheDomDoes(reader);
    BoundsCheck check(text, maxCharacters);
    reader.setContentHandler(&check);
    reader.setErrorHandler(&check);
    reader.setLexicalHandler(&check);
    reader.setDeclHandler(&check);
    reader.setDTDHandler(&check);
    if (reader.parse(&source))
        return QString();
    return check.errorString().isEmpty() ? QStringLiteral("not well-formed") : check.errorString();
}

} // namespace

namespace BoundedXml {

QString decode(const QByteArray &bytes)
{
    QTextCodec *codec = QTextCodec::codecForUtfText(bytes, nullptr);
    if (!codec)
        codec = declaredCodec(bytes);
    if (!codec)
        codec = QTextCodec::codecForMib(106); // UTF-8
    return codec->toUnicode(bytes);
}

QByteArray toUtf8(const QDomNode &node, QDomNode::EncodingPolicy policy)
{
    QByteArray bytes;
    QTextStream stream(&bytes, QIODevice::WriteOnly);
    stream.setCodec("UTF-8");
    node.save(stream, kIndent, policy);
    stream.flush();
    return bytes;
}

bool read(const QByteArray &bytes, qint64 maxCharacters, QDomDocument *document, QString *error)
{
    const QString text = decode(bytes);
    QString why = whyRefused(text, maxCharacters);
    QDomDocument built;
    QString message;
    int line = 0;
    int column = 0;
    if (why.isEmpty() && !built.setContent(text, false, &message, &line, &column))
        why = QStringLiteral("%1 (line %2, column %3)").arg(message).arg(line).arg(column);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    *document = built;
    return true;
}

} // namespace BoundedXml

QT_WARNING_POP
