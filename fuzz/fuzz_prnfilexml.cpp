// Feeds arbitrary bytes to the job-list reader as PRNfile.xml, started the
// way the program starts it, then changes the lists read from it the way the
// job page does, saving each time. Whatever the input, the file saved must
// read back whole: the same jobs, nothing left unread. And whatever document
// the bounded reader builds keeps within the bounds it promises: depth,
// nodes, attributes of an element, length of a value or a text.

#include "BoundedXml.h"
#include "QPrnFileXMLParser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// The application folder, emptied before each input of the copies the
// reader keeps of files it refused or could not read whole.
QString freshAppDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kdvexlor_fuzz_prnfilexml_XXXXXX"));
    static const bool set = [] {
        if (!dir.isValid())
            qFatal("cannot make the fuzz folder");
        return qputenv("KDVEXLOR_APPDIR", dir.path().toUtf8());
    }();
    Q_UNUSED(set)
    QDir folder(dir.path());
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        folder.remove(name);
    return dir.path();
}

struct Shape
{
    int deepest = 0; // the most nodes from the document down to a leaf
    qint64 nodes = 0;
    int attributes = 0; // the most of one element
    int longestValue = 0; // of an attribute or a text other than CDATA
};

// Walked without recursion; the declarations are the document type's, which
// is no child of the document.
Shape shapeOf(const QDomDocument &document)
{
    Shape shape;
    const QDomDocumentType type = document.doctype();
    shape.nodes = type.entities().count() + type.notations().count();
    int depth = 1;
    for (QDomNode node = document.firstChild(); !node.isNull();) {
        shape.deepest = std::max(shape.deepest, depth);
        ++shape.nodes;
        const QDomNamedNodeMap attributes = node.attributes();
        shape.nodes += attributes.count();
        shape.attributes = std::max(shape.attributes, attributes.count());
        for (int i = 0; i < attributes.count(); ++i)
            shape.longestValue = std::max(shape.longestValue, attributes.item(i).nodeValue().size());
        if (node.isText() && !node.isCDATASection())
            shape.longestValue = std::max(shape.longestValue, node.nodeValue().size());
        if (node.hasChildNodes()) {
            node = node.firstChild();
            ++depth;
            continue;
        }
        while (!node.isNull() && node.nextSibling().isNull()) {
            node = node.parentNode();
            --depth;
        }
        if (!node.isNull())
            node = node.nextSibling();
    }
    return shape;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    if (BoundedXml::read(bytes, QPrnFileXMLParser::kMaxFileBytes, &document, nullptr)) {
        const Shape shape = shapeOf(document);
        if (shape.deepest > BoundedXml::kMaxDepth + 1 // elements, and text in the deepest
            || shape.nodes > BoundedXml::maxNodes(BoundedXml::decode(bytes).size())
            || shape.attributes > BoundedXml::kMaxAttributes
            || shape.longestValue > BoundedXml::kMaxValueLength)
            __builtin_trap();
    }
    const QString path = freshAppDir() + QStringLiteral("/PRNfile.xml");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QPrnFileXMLParser parser;
    parser.Init();
    QList<_PRNFILE_INFO> printing, finished;
    if (parser.filePath().isEmpty() || parser.readPrnLists(&printing, &finished) != 0)
        return 0;
    _PRNFILE_INFO job = printing.value(0, finished.value(0));
    parser.addPrnFile(&job, QPrnFileXMLParser::PrintingList);
    parser.addPrnFile(&job, QPrnFileXMLParser::FinishedList);
    parser.updatePrnFile(&job, printing.size() / 2);
    parser.removePrnFile(0, QPrnFileXMLParser::PrintingList);
    parser.removePrnFile(finished.size(), QPrnFileXMLParser::FinishedList);

    QPrnFileXMLParser reader;
    QList<_PRNFILE_INFO> again, againFinished;
    if (reader.loadXMLFile(path) != 0 || reader.readPrnLists(&again, &againFinished) != 0
        || !reader.damagedFilePath().isEmpty() || again.size() != parser.printingCount()
        || againFinished.size() != parser.finishedCount())
        __builtin_trap();
    return 0;
}
