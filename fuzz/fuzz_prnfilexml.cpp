// Feeds arbitrary bytes to the job-list reader as PRNfile.xml, then changes
// the lists read from it the way the job page does, saving each time.

#include "QPrnFileXMLParser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

const QString &fuzzDir()
{
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kdvexlor_fuzz_prnfilexml_XXXXXX"));
    static const bool set = [] {
        qputenv("KDVEXLOR_APPDIR", dir.path().toUtf8());
        return true;
    }();
    Q_UNUSED(set)
    static const QString path = dir.path();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzDir() + QStringLiteral("/PRNfile.xml");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    QPrnFileXMLParser parser;
    if (parser.loadXMLFile(path) != 0)
        return 0;
    QList<_PRNFILE_INFO> printing, finished;
    if (parser.readPrnLists(&printing, &finished) != 0)
        return 0;
    _PRNFILE_INFO job = printing.value(0, finished.value(0));
    parser.addPrnFile(&job, QPrnFileXMLParser::PrintingList);
    parser.addPrnFile(&job, QPrnFileXMLParser::FinishedList);
    parser.updatePrnFile(&job, printing.size() / 2);
    parser.removePrnFile(0, QPrnFileXMLParser::PrintingList);
    parser.removePrnFile(finished.size(), QPrnFileXMLParser::FinishedList);

    // What was saved must read back.
    QPrnFileXMLParser reader;
    QList<_PRNFILE_INFO> again, againFinished;
    if (reader.loadXMLFile(path) != 0 || reader.readPrnLists(&again, &againFinished) != 0)
        __builtin_trap();
    return 0;
}
