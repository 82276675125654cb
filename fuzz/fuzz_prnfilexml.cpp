// Feeds arbitrary bytes to the job-list reader as PRNfile.xml, started the
// way the program starts it, then changes the lists read from it the way the
// job page does, saving each time. Whatever the input, the file saved must
// read back whole: the same jobs, nothing left unread. And whatever document
// the bounded reader builds is as shallow as it promises.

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

// The most nodes from the document down to a leaf, walked without recursion.
int depthOf(const QDomDocument &document)
{
    int depth = 1;
    int deepest = 0;
    for (QDomNode node = document.firstChild(); !node.isNull();) {
        deepest = std::max(deepest, depth);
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
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDomDocument document;
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    if (BoundedXml::read(bytes, QPrnFileXMLParser::kMaxFileBytes, &document, nullptr)
        && depthOf(document) > BoundedXml::kMaxDepth + 1)
        __builtin_trap(); // elements, and text in the deepest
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
