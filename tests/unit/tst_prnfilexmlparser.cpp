#include "QPrnFileXMLParser.h"
#include "RasterFileWriter.h"

#include <QDomDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

_PRNFILE_INFO printingJob(const QString &path, int n)
{
    _PRNFILE_INFO job;
    job.file = QFileInfo(path);
    job.RIPSoft = n % 2 ? -1 : 0;
    job.YCycleByCopy = n % 2 == 0;
    job.YCycleLength = 100.0 + n + 0.1;
    job.YCycleTimes = n + 1;
    job.YCycleSpace = 0.3 * n;
    job.XCycleByCopy = n % 2 == 1;
    job.XCycleLength = 1.0 / 3.0;
    job.XCycleTimes = -n;
    job.XCycleSpace = 1e-7;
    job.Margin = 12.7;
    job.PrintMode = n % 4;
    job.TotalPrinted = 1234.5678;
    return job;
}

_PRNFILE_INFO finishedJob(const QString &path, int n)
{
    _PRNFILE_INFO job;
    job.file = QFileInfo(path);
    job.RIPSoft = 0;
    job.LatestPrinted = 0.5 + n;
    job.PrintDate = QStringLiteral("2026-12-%1 ").arg(10 + n);
    job.PrintTime = QStringLiteral("08:0%1:59").arg(n);
    return job;
}

// The child side of the kill test: keeps adding jobs, each add saving the
// whole file, until it is killed.
int saveLoop(const QString &appDir)
{
    qputenv("KDVEXLOR_APPDIR", appDir.toUtf8());
    QPrnFileXMLParser parser;
    if (parser.Init() != 0)
        return 2;
    QList<_PRNFILE_INFO> printing, finished;
    parser.readPrnLists(&printing, &finished);
    const int next = printing.isEmpty() ? 0 : printing.last().file.baseName().toInt() + 1;
    for (int n = next;; ++n) {
        _PRNFILE_INFO job = printingJob(QStringLiteral("/jobs/%1.prn").arg(n), n);
        if (parser.addPrnFile(&job, QPrnFileXMLParser::PrintingList) != 0)
            return 3;
        if (parser.printingCount() > 60) { // keep the file small so that kills land in every phase of a save
            parser.removePrnFile(0, QPrnFileXMLParser::PrintingList);
            parser.removePrnFile(0, QPrnFileXMLParser::PrintingList);
        }
    }
}

} // namespace

class TestPrnFileXMLParser : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_dir = nullptr;
    QString xmlPath() const { return m_dir->filePath(QStringLiteral("PRNfile.xml")); }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        qputenv("KDVEXLOR_APPDIR", m_dir->path().toUtf8());
    }
    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
        qunsetenv("KDVEXLOR_APPDIR");
    }

    void firstStartMakesEmptyLists()
    {
        QPrnFileXMLParser parser;
        QCOMPARE(parser.Init(), 0);
        const QString text = QString::fromUtf8(readAll(xmlPath()));
        QVERIFY2(text.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PrnList>\n")),
            qPrintable(text));
        QVERIFY(text.contains(
            QStringLiteral("\n    <PrintingList Count=\"0\"/>\n    <FinishedList Count=\"0\"/>\n")));
        QList<_PRNFILE_INFO> printing, finished;
        QCOMPARE(parser.readPrnLists(&printing, &finished), 0);
        QVERIFY(printing.isEmpty() && finished.isEmpty());
        QCOMPARE(parser.filePath(), xmlPath());
    }

    // Every attribute of both lists, and the raster checks of the reader:
    // a complete file (header words kept), a short one and a missing one.
    void roundTripOfBothLists()
    {
        RasterFormat format;
        format.width = 16;
        format.height = 2;
        const QString complete = m_dir->filePath(QStringLiteral("jobs/ok.prn"));
        QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("jobs"))));
        QByteArray bytes = RasterFileWriter::header(format);
        for (int w : { 0, 1, 8, 13, 20 })
            qToLittleEndian<qint32>(-1000 - w, bytes.data() + 4 * w);
        bytes += QByteArray(int(format.fileSize() - 84), '\x55');
        QVERIFY(writeAll(complete, bytes));
        const QString shortFile = m_dir->filePath(QStringLiteral("jobs/short.prn"));
        QVERIFY(writeAll(shortFile, bytes.left(83)));
        const QString missing = m_dir->filePath(QStringLiteral("jobs/missing.prn"));

        {
            QPrnFileXMLParser parser;
            QCOMPARE(parser.Init(), 0);
            QList<_PRNFILE_INFO> in { printingJob(complete, 0), printingJob(missing, 1),
                printingJob(shortFile, 2) };
            for (_PRNFILE_INFO &job : in)
                QCOMPARE(parser.addPrnFile(&job, QPrnFileXMLParser::PrintingList), 0);
            _PRNFILE_INFO done = finishedJob(complete, 3);
            QCOMPARE(parser.addPrnFile(&done, QPrnFileXMLParser::FinishedList), 0);
            QCOMPARE(parser.printingCount(), 3);
            QCOMPARE(parser.finishedCount(), 1);
        }

        QPrnFileXMLParser parser;
        QCOMPARE(parser.Init(), 0);
        QList<_PRNFILE_INFO> printing, finished;
        QCOMPARE(parser.readPrnLists(&printing, &finished), 0);
        QCOMPARE(printing.size(), 3);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(parser.printingCount(), 3);
        const QList<qint32> states { PRN_STATE_LOADING, PRN_STATE_FILE_MISSING, PRN_STATE_CANNOT_OPEN };
        for (int n = 0; n < 3; ++n) {
            const _PRNFILE_INFO want = printingJob(printing[n].file.absoluteFilePath(), n);
            const _PRNFILE_INFO &got = printing[n];
            QCOMPARE(got.state, states[n]);
            QCOMPARE(got.RIPSoft, want.RIPSoft);
            QCOMPARE(got.YCycleByCopy, want.YCycleByCopy);
            QCOMPARE(got.YCycleLength, want.YCycleLength);
            QCOMPARE(got.YCycleTimes, want.YCycleTimes);
            QCOMPARE(got.YCycleSpace, want.YCycleSpace);
            QCOMPARE(got.XCycleByCopy, want.XCycleByCopy);
            QCOMPARE(got.XCycleLength, want.XCycleLength);
            QCOMPARE(got.XCycleTimes, want.XCycleTimes);
            QCOMPARE(got.XCycleSpace, want.XCycleSpace);
            QCOMPARE(got.Margin, want.Margin);
            QCOMPARE(got.PrintMode, want.PrintMode);
            QCOMPARE(got.TotalPrinted, want.TotalPrinted);
        }
        QCOMPARE(printing[0].file.absoluteFilePath(), complete);
        QCOMPARE(printing[1].RIPSoft, -1);
        for (int w : { 0, 1, 8, 13, 20 })
            QCOMPARE(printing[0].header[w], -1000 - w);
        QCOMPARE(printing[0].width(), 16);
        QCOMPARE(printing[2].header[2], 0); // short header: all zero
        QCOMPARE(finished[0].file.absoluteFilePath(), complete);
        QCOMPARE(finished[0].LatestPrinted, 3.5);
        QCOMPARE(finished[0].PrintDate, QStringLiteral("2026-12-13 "));
        QCOMPARE(finished[0].PrintTime, QStringLiteral("08:03:59"));
        QCOMPARE(finished[0].header[20], -1020);
    }

    void readingRules_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QStringList>("printing"); // file names read
        QTest::addColumn<QStringList>("finished");
        QTest::addColumn<int>("printingCount");
        const QString p = QStringLiteral(
            "RIPSoft=\"0\" TotalPrinted=\"1\" YCycleByCopy=\"1\" YCycleLength=\"2\" YCycleTimes=\"3\" "
            "YCycleSpace=\"4\" XCycleByCopy=\"0\" XCycleLength=\"5\" XCycleTimes=\"6\" XCycleSpace=\"7\" "
            "Margin=\"8\" PrintMode=\"9\"");
        const QString f
            = QStringLiteral("RIPSoft=\"0\" LatestPrinted=\"1.5\" PrintDate=\"d\" PrintTime=\"t\"");
        const auto job = [](const QString &name, const QString &attrs) {
            return QStringLiteral("<Job FilePathName=\"/j/%1\" %2/>").arg(name, attrs);
        };
        const auto doc
            = [](const QString &lists) { return QStringLiteral("<PrnList>%1</PrnList>").arg(lists); };

        QTest::newRow("count above children")
            << doc(QStringLiteral("<PrintingList Count=\"5\">%1%2</PrintingList><FinishedList Count=\"0\"/>")
                       .arg(job(QStringLiteral("a"), p), job(QStringLiteral("b"), p)))
            << QStringList { QStringLiteral("a"), QStringLiteral("b") } << QStringList {} << 5;
        QTest::newRow("count below children") << doc(
            QStringLiteral(
                "<PrintingList Count=\"1\">%1%2</PrintingList><FinishedList Count=\"1\">%3</FinishedList>")
                .arg(job(QStringLiteral("a"), p), job(QStringLiteral("b"), p), job(QStringLiteral("c"), f)))
                                              << QStringList { QStringLiteral("a") }
                                              << QStringList { QStringLiteral("c") } << 1;
        QTest::newRow("attribute order free") << doc(
            QStringLiteral("<FinishedList Count=\"1\"><Job PrintTime=\"t\" PrintDate=\"d\" "
                           "LatestPrinted=\"2\" FilePathName=\"/j/z\" RIPSoft=\"-1\"/></FinishedList>"))
                                              << QStringList {} << QStringList { QStringLiteral("z") } << 0;
        QTest::newRow("bad value keeps jobs before it") << doc(
            QStringLiteral(
                "<PrintingList Count=\"3\">%1%2%3</PrintingList><FinishedList Count=\"1\">%4</FinishedList>")
                .arg(job(QStringLiteral("a"), p),
                    job(QStringLiteral("b"),
                        QString(p).replace(QStringLiteral("Margin=\"8\""), QStringLiteral("Margin=\"x\""))),
                    job(QStringLiteral("c"), p), job(QStringLiteral("d"), f)))
                                                        << QStringList { QStringLiteral("a") }
                                                        << QStringList {} << 3;
        QTest::newRow("missing number stops")
            << doc(QStringLiteral("<PrintingList Count=\"2\">%1%2</PrintingList>")
                       .arg(job(QStringLiteral("a"), p),
                           job(QStringLiteral("b"), QString(p).remove(QStringLiteral("PrintMode=\"9\"")))))
            << QStringList { QStringLiteral("a") } << QStringList {} << 2;
        QTest::newRow("RIPSoft not a number") << doc(
            QStringLiteral("<PrintingList Count=\"1\">%1</PrintingList>")
                .arg(job(QStringLiteral("a"),
                    QString(p).replace(QStringLiteral("RIPSoft=\"0\""), QStringLiteral("RIPSoft=\"0.5\"")))))
                                              << QStringList {} << QStringList {} << 1;
        QTest::newRow("other child stops") << doc(QStringLiteral(
            "<PrintingList Count=\"2\"><Note/>%1</PrintingList><FinishedList Count=\"1\">%2</FinishedList>")
                                                      .arg(job(QStringLiteral("a"), p),
                                                          job(QStringLiteral("c"), f)))
                                           << QStringList {} << QStringList {} << 2;
        QTest::newRow("missing count stops") << doc(
            QStringLiteral("<PrintingList>%1</PrintingList><FinishedList Count=\"1\">%2</FinishedList>")
                .arg(job(QStringLiteral("a"), p), job(QStringLiteral("c"), f)))
                                             << QStringList {} << QStringList {} << 0;
        QTest::newRow("unknown lists skipped, finished first")
            << doc(QStringLiteral("<Other Count=\"x\"/><FinishedList "
                                  "Count=\"1\">%1</FinishedList><PrintingList Count=\"1\">%2</PrintingList>")
                       .arg(job(QStringLiteral("c"), f), job(QStringLiteral("a"), p)))
            << QStringList { QStringLiteral("a") } << QStringList { QStringLiteral("c") } << 1;
    }
    void readingRules()
    {
        QFETCH(QString, xml);
        QFETCH(QStringList, printing);
        QFETCH(QStringList, finished);
        QFETCH(int, printingCount);
        QVERIFY(writeAll(xmlPath(), xml.toUtf8()));
        QPrnFileXMLParser parser;
        QCOMPARE(parser.Init(), 0);
        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(parser.readPrnLists(&p, &f), 0);
        QStringList names;
        for (const _PRNFILE_INFO &job : p)
            names << job.file.fileName();
        QCOMPARE(names, printing);
        names.clear();
        for (const _PRNFILE_INFO &job : f)
            names << job.file.fileName();
        QCOMPARE(names, finished);
        QCOMPARE(parser.printingCount(), printingCount);
        for (const _PRNFILE_INFO &job : p + f)
            QCOMPARE(job.state, qint32(PRN_STATE_FILE_MISSING));
    }

    // A file that declared an encoding nobody knows is written back as UTF-8,
    // so that the next start can still read it.
    void oddDeclarationIsSavedReadable()
    {
        QVERIFY(writeAll(xmlPath(),
            "<?xml version=\"1.0\" encoding=\"UT'-8\"?>\n<PrnList><PrintingList Count=\"0\"/>"
            "<FinishedList Count=\"0\"/></PrnList>"));
        QPrnFileXMLParser parser;
        QCOMPARE(parser.Init(), 0);
        _PRNFILE_INFO job = printingJob(QStringLiteral("/j/\u00e9t\u00e9.prn"), 0);
        QCOMPARE(parser.addPrnFile(&job, QPrnFileXMLParser::PrintingList), 0);
        QVERIFY(readAll(xmlPath()).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QPrnFileXMLParser reader;
        QCOMPARE(reader.Init(), 0);
        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(reader.readPrnLists(&p, &f), 0);
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0].file.fileName(), QStringLiteral("\u00e9t\u00e9.prn"));
    }

    void emptyRootIsAContentError()
    {
        QVERIFY(writeAll(xmlPath(), "<PrnList/>"));
        QPrnFileXMLParser parser;
        QCOMPARE(parser.Init(), 0);
        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(parser.readPrnLists(&p, &f), 205);
        _PRNFILE_INFO job = printingJob(QStringLiteral("/j/a"), 0);
        QCOMPARE(parser.addPrnFile(&job, 0), 205);
        QCOMPARE(parser.updatePrnFile(&job, 0), 205);
    }

    void removeAndUpdateBounds()
    {
        QPrnFileXMLParser parser;
        QCOMPARE(parser.Init(), 0);
        QCOMPARE(parser.removePrnFile(0, QPrnFileXMLParser::PrintingList), 205); // empty list
        QCOMPARE(parser.removePrnFile(-1, QPrnFileXMLParser::PrintingList), 202);
        QCOMPARE(parser.removePrnFile(0, 2), 205);
        _PRNFILE_INFO a = printingJob(QStringLiteral("/j/a"), 0), b = printingJob(QStringLiteral("/j/b"), 1);
        QCOMPARE(parser.addPrnFile(&a, 7), 205);
        QCOMPARE(parser.addPrnFile(&a, QPrnFileXMLParser::PrintingList), 0);
        QCOMPARE(parser.addPrnFile(&b, QPrnFileXMLParser::PrintingList), 0);
        const QByteArray before = readAll(xmlPath());
        QCOMPARE(parser.removePrnFile(2, QPrnFileXMLParser::PrintingList), 0); // past the end
        QCOMPARE(parser.updatePrnFile(&a, 2), 0);
        QCOMPARE(readAll(xmlPath()), before);
        QCOMPARE(parser.printingCount(), 2);

        b.PrintMode = 77;
        QCOMPARE(parser.updatePrnFile(&b, 0), 0);
        QCOMPARE(parser.removePrnFile(1, QPrnFileXMLParser::PrintingList), 0);
        QPrnFileXMLParser reader;
        QCOMPARE(reader.Init(), 0);
        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(reader.readPrnLists(&p, &f), 0);
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0].file.fileName(), QStringLiteral("b"));
        QCOMPARE(p[0].PrintMode, 77);
        QCOMPARE(reader.printingCount(), 1);
    }

    // A file that does not parse is kept aside, never replaced by an empty list.
    void unparsableFileIsKeptAside()
    {
        const QByteArray damaged = "<PrnList><PrintingList Count=\"1\"><Job RIPSoft=\"0\"";
        QVERIFY(writeAll(xmlPath(), damaged));
        QPrnFileXMLParser parser;
        QSignalSpy messages(&parser, &QPrnFileXMLParser::signal_ErrorMessage);
        QCOMPARE(parser.Init(), 205);
        const QString aside = parser.damagedFilePath();
        QVERIFY(aside.contains(QStringLiteral("unparsable")));
        QCOMPARE(QFileInfo(aside).absolutePath(), QFileInfo(xmlPath()).absolutePath());
        QCOMPARE(readAll(aside), damaged);
        bool told = false;
        for (const QList<QVariant> &m : messages)
            told = told || m.at(1).toString().contains(aside);
        QVERIFY2(told, "the operator is told where the file went");

        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(parser.readPrnLists(&p, &f), 0);
        QVERIFY(p.isEmpty());
        _PRNFILE_INFO job = printingJob(QStringLiteral("/j/a"), 0);
        QCOMPARE(parser.addPrnFile(&job, QPrnFileXMLParser::PrintingList), 0);
        QCOMPARE(readAll(aside), damaged);
        QVERIFY(readAll(xmlPath()).contains("/j/a"));
    }

    // A save that cannot be written (here: the process may write no file
    // larger than a few bytes, as on a full disk) leaves the old file whole,
    // is reported once with the path, and the next change saves everything.
    void failedSaveIsReportedOnceAndRetried()
    {
        QPrnFileXMLParser parser;
        QCOMPARE(parser.Init(), 0);
        _PRNFILE_INFO a = printingJob(QStringLiteral("/j/a"), 0), b = printingJob(QStringLiteral("/j/b"), 1);
        QCOMPARE(parser.addPrnFile(&a, QPrnFileXMLParser::PrintingList), 0);
        const QByteArray before = readAll(xmlPath());
        QSignalSpy messages(&parser, &QPrnFileXMLParser::signal_ErrorMessage);

        struct rlimit old
        {
        };
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit tiny = old;
        tiny.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
        const int added = parser.addPrnFile(&b, QPrnFileXMLParser::PrintingList);
        const int removed = parser.removePrnFile(0, QPrnFileXMLParser::PrintingList);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(added, 0);
        QCOMPARE(removed, 0);
        QCOMPARE(readAll(xmlPath()), before);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].at(0).toInt(), 204);
        QCOMPARE(messages[0].at(1).toString(), xmlPath());
        QCOMPARE(parser.printingCount(), 1);
        QStringList left = QDir(m_dir->path()).entryList(QDir::Files);
        QCOMPARE(left, QStringList { QStringLiteral("PRNfile.xml") }); // no temporary files left behind

        QVERIFY(parser.saveXMLFile());
        QPrnFileXMLParser reader;
        QCOMPARE(reader.Init(), 0);
        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(reader.readPrnLists(&p, &f), 0);
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0].file.fileName(), QStringLiteral("b"));
    }

    void readOnlyFolderKeepsTheOldFile()
    {
        QPrnFileXMLParser parser;
        QCOMPARE(parser.Init(), 0);
        _PRNFILE_INFO a = printingJob(QStringLiteral("/j/a"), 0);
        QCOMPARE(parser.addPrnFile(&a, QPrnFileXMLParser::PrintingList), 0);
        const QByteArray before = readAll(xmlPath());
        QFile::Permissions old = QFile::permissions(m_dir->path());
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        if (QFileInfo(m_dir->path()).isWritable() || access(qPrintable(m_dir->path()), W_OK) == 0) {
            QFile::setPermissions(m_dir->path(), old);
            QSKIP("this user may write into read-only folders");
        }
        QSignalSpy messages(&parser, &QPrnFileXMLParser::signal_ErrorMessage);
        QCOMPARE(parser.addPrnFile(&a, QPrnFileXMLParser::PrintingList), 0);
        QVERIFY(QFile::setPermissions(m_dir->path(), old));
        QCOMPARE(readAll(xmlPath()), before);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].at(0).toInt(), 204);
        QCOMPARE(parser.printingCount(), 2);
    }

    // kill -9 at random moments of a save loop: the file always parses, and
    // its Count always matches its jobs, which are a run of whole jobs.
    void killedSaveLeavesAWholeFile()
    {
        QPrnFileXMLParser first;
        QCOMPARE(first.Init(), 0);
        QElapsedTimer clock;
        clock.start();
        int kills = 0;
        for (; kills < 300 && clock.elapsed() < 40000; ++kills) {
            QProcess child;
            child.start(
                QCoreApplication::applicationFilePath(), { QStringLiteral("--save-loop"), m_dir->path() });
            QVERIFY(child.waitForStarted());
            QTest::qSleep(5 + QRandomGenerator::global()->bounded(40));
            QCOMPARE(child.state(), QProcess::Running);
            child.kill();
            QVERIFY(child.waitForFinished());

            QDomDocument doc;
            QFile file(xmlPath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(doc.setContent(&file), qPrintable(QStringLiteral("kill %1").arg(kills)));
            const QDomElement list = doc.documentElement().firstChildElement(QStringLiteral("PrintingList"));
            int jobs = 0, lastNumber = -1;
            for (QDomElement e = list.firstChildElement(); !e.isNull(); e = e.nextSiblingElement(), ++jobs) {
                const int number = QFileInfo(e.attribute(QStringLiteral("FilePathName"))).baseName().toInt();
                QVERIFY(lastNumber < 0 || number == lastNumber + 1);
                lastNumber = number;
            }
            QCOMPARE(list.attribute(QStringLiteral("Count")).toInt(), jobs);
        }
        QVERIFY2(kills >= 50, qPrintable(QStringLiteral("only %1 kills in the time given").arg(kills)));
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--save-loop") == 0)
        return saveLoop(QString::fromLocal8Bit(argv[2]));
    TestPrnFileXMLParser test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_prnfilexmlparser.moc"
