/*
 * Tests the job-list store, which keeps printing and finished jobs in an XML file inside the
 * folder named by the application-folder environment variable. Each test gets a fresh temporary
 * folder from init and loses it in cleanup, so every test starts without a job list. A parser is
 * built, Init loads or creates the file, readPrnLists hands out both lists, and each add, remove
 * or update saves the whole file again. The tests write crafted files, then check what is read,
 * what is kept aside, which signals fire and what a second parser finds after a restart. Helpers
 * lower the file size limit to act as a full disk, and the same binary reruns itself as a save
 * loop that is killed at random moments.
 */
#include "AtomicFile.h"
#include "BoundedXml.h"
#include "CraftedXml.h"
#include "GlobalTables.h"
#include "LargeJobList.h"
#include "LogCapture.h"
#include "QPrnFileXMLParser.h"
#include "RasterFileWriter.h"

#include <QDomDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// An empty array stands for a file that could not be opened, so a missing file compares equal to
// an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the open succeeds and every byte is written; an existing file is truncated first.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Every field depends on n, so a job read back can be matched to the index it was added at. For n
// = 1: RIPSoft -1, YCycleByCopy false, YCycleLength 101.1, YCycleTimes 2, YCycleSpace 0.3,
// XCycleByCopy true, XCycleTimes -1, PrintMode 1. Fractions such as 1/3 and 1e-7 have no short
// decimal form, so a save that rounds them shows up in the comparison.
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

// For n = 3 this gives LatestPrinted 3.5, day 13 and the time 08:03:59, which is what
// roundTripOfBothLists expects back. The trailing space of the date must survive too, so a reader
// that trims values fails.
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

// The attributes of a job of each list, read back without a bad value.
const QByteArray kPrintingAttributes
    = "RIPSoft=\"0\" TotalPrinted=\"1\" YCycleByCopy=\"1\" YCycleLength=\"2\" YCycleTimes=\"3\" "
      "YCycleSpace=\"4\" XCycleByCopy=\"0\" XCycleLength=\"5\" XCycleTimes=\"6\" XCycleSpace=\"7\" "
      "Margin=\"8\" PrintMode=\"9\"";
// readingRules edits copies of these by exact text, such as LatestPrinted="1.5" and "d", so a
// change here must keep those pieces.
const QByteArray kFinishedAttributes = "RIPSoft=\"0\" LatestPrinted=\"1.5\" PrintDate=\"d\" PrintTime=\"t\"";

// File names only, not paths, so read jobs compare against short names such as "a" or "first".
QStringList fileNames(const QList<_PRNFILE_INFO> &jobs)
{
    QStringList names;
    for (const _PRNFILE_INFO &job : jobs)
        names << job.file.fileName();
    return names;
}

// Files of this process may not grow past a size while it lives, as if the
// disk were full there.
class FileSizeLimit
{
public:
    // SIGXFSZ is ignored before the limit is set, so a write past the limit fails with EFBIG
    // instead of ending the process. Only the soft limit is lowered; if it cannot be set, isSet
    // reports false and the tests that need it stop there.
    explicit FileSizeLimit(rlim_t bytes)
        : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        // The old limits are saved before any change, since the destructor puts them back.
        getrlimit(RLIMIT_FSIZE, &m_old);
        struct rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit is restored before the handler, so no write can run under the low limit with the
    // default SIGXFSZ action back in place.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    // A copy would restore the limit and handler a second time in its own destructor, so copies
    // are refused.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isSet() const { return m_set; }

private:
    // Value-initialized, so the destructor has defined fields to pass back.
    struct rlimit m_old
    {
    };
    void (*m_handler)(int);
    // Stays false unless setrlimit succeeded.
    bool m_set = false;
};

// The files of the finished jobs of a job-list file, read as another program
// would read it.
QStringList finishedPaths(const QString &path)
{
    // Reads with a plain stream reader, not with the parser under test, so the archive checks do
    // not rest on the code they check. A file that cannot be opened gives no paths.
    QFile file(path);
    QStringList paths;
    if (!file.open(QIODevice::ReadOnly))
        return paths;
    QXmlStreamReader xml(&file);
    // A depth counter, not a flag: an empty <FinishedList/> reports a start (+1) and then an end
    // (-1), so it ends at 0 again and later jobs are not counted as finished.
    int finished = 0; // inside the finished list
    // Reading stops at the first error; the paths found before it are still returned.
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (xml.name() == QLatin1String("FinishedList"))
            finished += xml.isStartElement() ? 1 : xml.isEndElement() ? -1 : 0;
        else if (finished > 0 && xml.isStartElement() && xml.name() == QLatin1String("Job"))
            paths << xml.attributes().value(QLatin1String("FilePathName")).toString();
    }
    return paths;
}

// Checks that each of the finished jobs is in exactly one file of the
// folder, its job list or a history archive: none lost, none twice.
QString whereFinishedJobsAre(const QString &folder, const QStringList &jobs)
{
    // Counts how often each path appears over the list and all archives. The third number is the
    // paths found that are not jobs: jobs {a, b}, found {a: 1, c: 1} gives 1 lost, 0 twice and 2 -
    // 2 + 1 = 1 other (c). The result is empty when all is well.
    const QDir dir(folder);
    QHash<QString, int> found;
    // PRNfile.xml is looked at even when it is absent; finishedPaths then yields nothing for it.
    for (const QString &name : QStringList { QStringLiteral("PRNfile.xml") }
            + dir.entryList({ QStringLiteral("PRNfile.history-*.xml") }))
        for (const QString &path : finishedPaths(dir.filePath(name)))
            ++found[path];
    int lost = 0, twice = 0;
    for (const QString &job : jobs) {
        lost += found.value(job) == 0;
        twice += found.value(job) > 1;
    }
    return lost || twice || found.size() != jobs.size()
        ? QStringLiteral("%1 jobs lost, %2 in two files, %3 others")
              .arg(lost)
              .arg(twice)
              .arg(found.size() - jobs.size() + lost)
        : QString();
}

// Indexed by the integer value of an AtomicFile::Step, to build the step log that the kill test
// compares word for word.
const char *const kStepNames[] = { "Written", "Renamed", "Removed" };

// The child side of the kill test: keeps adding jobs, each add saving the
// whole file, until it is killed.
int saveLoop(const QString &appDir)
{
    // The child gets its folder on the command line, so it points the environment variable there
    // itself. Return codes 2 and 3 tell a failed Init from a failed add; otherwise the loop runs
    // until the process is killed.
    qputenv("KDVEXLOR_APPDIR", appDir.toUtf8());
    QPrnFileXMLParser parser;
    if (parser.Init() != 0)
        return 2;
    QList<_PRNFILE_INFO> printing, finished;
    parser.readPrnLists(&printing, &finished);
    // Numbering goes on from the base name of the last printing job ("/jobs/17.prn" gives 18, an
    // empty list 0), so after each kill and restart the numbers stay one run, as
    // killedSaveLeavesAWholeFile checks.
    const int next = printing.isEmpty() ? 0 : printing.last().file.baseName().toInt() + 1;
    for (int n = next;; ++n) {
        _PRNFILE_INFO job = printingJob(QStringLiteral("/jobs/%1.prn").arg(n), n);
        if (parser.addPrnFile(&job, QPrnFileXMLParser::PrintingList) != 0)
            return 3;
        // An add that makes 61 jobs is followed by two removals from the front, leaving 59, so the
        // list stays between 59 and 61 jobs and stays a consecutive run.
        if (parser.printingCount() > 60) { // keep the file small so that kills land in every phase of a save
            parser.removePrnFile(0, QPrnFileXMLParser::PrintingList);
            parser.removePrnFile(0, QPrnFileXMLParser::PrintingList);
        }
    }
}

} // namespace

// Each test works in its own temporary folder; parsers in inner scopes are destroyed before a
// second parser reads, so the second one reads the disk, not memory.
class TestPrnFileXMLParser : public QObject
{
    Q_OBJECT

    QTemporaryDir *m_dir = nullptr;
    // Made once for the whole run; tests that count log lines clear it first.
    std::unique_ptr<LogCapture> m_log;
    QString xmlPath() const { return m_dir->filePath(QStringLiteral("PRNfile.xml")); }

private slots:
    void initTestCase()
    {
        // The global logger is set before any parser exists, so parser logging goes to the "log"
        // logger that LogCapture watches.
        g_logger = log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("log"));
        m_log = std::make_unique<LogCapture>();
    }

    void init()
    {
        // A new folder each test; pointing the environment variable at it makes each parser use
        // this folder's PRNfile.xml.
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        qputenv("KDVEXLOR_APPDIR", m_dir->path().toUtf8());
    }
    void cleanup()
    {
        // Deleting the temporary folder removes every file in it, and the variable is unset so no
        // later test sees a stale folder.
        delete m_dir;
        m_dir = nullptr;
        qunsetenv("KDVEXLOR_APPDIR");
    }

    // Init on an empty folder writes a declaration, a PrnList root and both lists empty with Count
    // 0, indented by four spaces, and readPrnLists then returns no jobs.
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
        // A 16 by 2 raster; header and fileSize come from RasterFileWriter for this format.
        RasterFormat format;
        format.width = 16;
        format.height = 2;
        const QString complete = m_dir->filePath(QStringLiteral("jobs/ok.prn"));
        QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("jobs"))));
        QByteArray bytes = RasterFileWriter::header(format);
        // Words 0, 1, 8, 13 and 20 get distinct little-endian values at byte 4*w (word 20 is -1020
        // at bytes 80 to 83), so the reader must hand back the stored header words, not recomputed
        // ones.
        for (int w : { 0, 1, 8, 13, 20 })
            qToLittleEndian<qint32>(-1000 - w, bytes.data() + 4 * w);
        // Padding after the first 84 bytes brings the file to exactly fileSize(), so it counts as
        // complete.
        bytes += QByteArray(int(format.fileSize() - 84), '\x55');
        QVERIFY(writeAll(complete, bytes));
        const QString shortFile = m_dir->filePath(QStringLiteral("jobs/short.prn"));
        // 83 bytes, one short of the 84 written as the header, so the reader cannot take a header
        // from it.
        QVERIFY(writeAll(shortFile, bytes.left(83)));
        // Never created, so this job reads back as missing.
        const QString missing = m_dir->filePath(QStringLiteral("jobs/missing.prn"));

        {
            QPrnFileXMLParser parser;
            QCOMPARE(parser.Init(), 0);
            // Each job's position equals its n, so the expected job can be rebuilt from its index
            // after reading.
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
        // The states by position: complete file loading, missing file, file too short to open.
        const QList<qint32> states { PRN_STATE_LOADING, PRN_STATE_FILE_MISSING, PRN_STATE_CANNOT_OPEN };
        for (int n = 0; n < 3; ++n) {
            // The path is taken from the job read, since this loop compares the other fields.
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
        // The short file yields a header of zeros rather than its partial bytes.
        QCOMPARE(printing[2].header[2], 0); // short header: all zero
        QCOMPARE(finished[0].file.absoluteFilePath(), complete);
        QCOMPARE(finished[0].LatestPrinted, 3.5);
        QCOMPARE(finished[0].PrintDate, QStringLiteral("2026-12-13 "));
        QCOMPARE(finished[0].PrintTime, QStringLiteral("08:03:59"));
        // The finished job names the same complete file, so it carries the same header words.
        QCOMPARE(finished[0].header[20], -1020);
    }

    // The reading rules, and what the file holds afterwards: exactly the jobs
    // read, each list's Count equal to its jobs, always well-formed XML; when
    // that dropped anything, the file as found was kept aside first.
    void readingRules_data()
    {
        // Each row: the file as written, the file names expected in each list, and whether the
        // file must be kept aside because reading dropped something.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("printing"); // file names read
        QTest::addColumn<QStringList>("finished");
        QTest::addColumn<bool>("keptAside");
        const QByteArray p = kPrintingAttributes, f = kFinishedAttributes;
        // Paths live under /j/, so the file name of each job is just its name.
        const auto job = [](const QByteArray &name, const QByteArray &attrs) {
            return "<Job FilePathName=\"/j/" + name + "\" " + attrs + "/>";
        };
        // A null count leaves the Count attribute out entirely, while "0" writes Count="0";
        // missing count stops relies on this.
        const auto list = [](const char *name, const QByteArray &count, const QByteArray &jobs) {
            return QByteArray("<") + name + (count.isNull() ? QByteArray() : " Count=\"" + count + "\"") + ">"
                + jobs + "</" + name + ">";
        };
        const auto doc = [](const QByteArray &lists) { return "<PrnList>" + lists + "</PrnList>"; };
        // a, b and c carry printing attributes, z finished ones.
        const QByteArray a = job("a", p), b = job("b", p), c = job("c", p), z = job("z", f);
        const QByteArray noFinished = list("FinishedList", "0", {});
        const QStringList none, justA { "a" }, ab { "a", "b" }, justZ { "z" };

        // A Count above the number of jobs drops nothing: both jobs are read and nothing is kept
        // aside.
        QTest::newRow("count above children")
            << doc(list("PrintingList", "5", a + b) + noFinished) << ab << none << false;
        QTest::newRow("count far above children")
            << doc(list("PrintingList", "2147483647", a) + noFinished) << justA << none << false;
        // Only the first Count jobs are read; b is dropped, so the file is kept aside.
        QTest::newRow("count below children")
            << doc(list("PrintingList", "1", a + b) + list("FinishedList", "1", z)) << justA << justZ << true;
        // A negative Count reads no job of that list.
        QTest::newRow("negative count")
            << doc(list("PrintingList", "-5", a + b) + noFinished) << none << none << true;
        QTest::newRow("comments are no jobs")
            << doc(list("PrintingList", "2", "<!-- a note -->" + a + "<!-- b -->" + b) + noFinished) << ab
            << none << false;
        QTest::newRow("attribute order free") << doc(list("FinishedList", "1",
            "<Job PrintTime=\"t\" PrintDate=\"d\" LatestPrinted=\"2\" FilePathName=\"/j/z\" "
            "RIPSoft=\"-1\"/>")) << none << justZ
                                              << false;
        // Reading a list stops at its first bad job: a is kept, b and c are dropped, the finished
        // list is read in full.
        QTest::newRow("bad value keeps jobs before it") << doc(
            list("PrintingList", "3", a + job("b", QByteArray(p).replace("Margin=\"8\"", "Margin=\"x\"")) + c)
            + list("FinishedList", "1", z)) << justA << justZ
                                                        << true;
        QTest::newRow("missing number stops")
            << doc(list("PrintingList", "2", a + job("b", QByteArray(p).replace("PrintMode=\"9\"", ""))))
            << justA << none << true;
        QTest::newRow("RIPSoft not a number") << doc(
            list("PrintingList", "1", job("a", QByteArray(p).replace("RIPSoft=\"0\"", "RIPSoft=\"0.5\""))))
                                              << none << none << true;
        // A child that is not a Job stops its list before a, so nothing of that list is read.
        QTest::newRow("other child stops")
            << doc(list("PrintingList", "2", "<Note/>" + a) + list("FinishedList", "1", z)) << none << justZ
            << true;
        QTest::newRow("missing count stops")
            << doc(list("PrintingList", QByteArray(), a) + list("FinishedList", "1", z)) << none << justZ
            << true;
        // A stop ends the reading of its own list only: the history stays.
        QTest::newRow("bad printing job beside two finished jobs")
            << doc(list("PrintingList", "1",
                       job("b", QByteArray(p).replace("YCycleTimes=\"3\"", "YCycleTimes=\"abc\"")))
                   + list("FinishedList", "2", job("y", f) + z))
            << none << QStringList { "y", "z" } << true;
        QTest::newRow("bad finished job beside a printing job") << doc(
            list("FinishedList", "2", z + job("y", QByteArray(f).replace("LatestPrinted=\"1.5\"", "")))
            + list("PrintingList", "1", a)) << justA << justZ << true;
        // Once a list has stopped, a later list of the same name is not read either, so c is
        // dropped.
        QTest::newRow("stop skips a later list of its name") << doc(list("PrintingList", "2", a + "<Note/>")
            + list("FinishedList", "1", z) + list("PrintingList", "1", c))
                                                             << justA << justZ << true;
        // An unknown element is skipped without keeping the file aside, and the lists may come in
        // either order.
        QTest::newRow("unknown lists skipped, finished first")
            << doc("<Other Count=\"x\"/>" + list("FinishedList", "1", z) + list("PrintingList", "1", a))
            << justA << justZ << false;
        // Without a stop, a second list of a name adds its jobs after the first list's.
        QTest::newRow("second list of a name joins the first")
            << doc(list("PrintingList", "1", a) + noFinished + list("PrintingList", "1", b)) << ab << none
            << false;
        // Values that a save could not write as XML, or that would name another file.
        QTest::newRow("NUL byte in a path")
            << doc(list("PrintingList", "2", a + job(QByteArray("b\0b", 3), p)) + noFinished) << justA << none
            << true;
        QTest::newRow("character reference to NUL in a path")
            << doc(list("PrintingList", "2", a + job("b&#0;", p)) + noFinished) << justA << none << true;
        QTest::newRow("control character in a path")
            << doc(list("PrintingList", "2", a + job("b\x01", p)) + noFinished) << justA << none << true;
        QTest::newRow("invalid UTF-8 in a path")
            << doc(list("PrintingList", "2", a + job("b\xff\xfe", p)) + noFinished) << justA << none << true;
        // The control character sits in the second finished job, so y is dropped and z kept.
        QTest::newRow("control character in a print date") << doc(list("PrintingList", "0", {})
            + list("FinishedList", "2", z + job("y", QByteArray(f).replace("\"d\"", "\"d&#7;\""))))
                                                           << none << justZ << true;
        QTest::newRow("control characters after a number")
            << doc(list("PrintingList", "2", a + job("b", QByteArray(p).replace("RIPSoft=\"0\"", "RIPSoft=\"0\x0b\x0b\"")))
                + noFinished)
            << justA << none << true;
        // The root holds only text with a NUL, which a save cannot write, so the file is kept
        // aside though no job is lost.
        QTest::newRow("root of unwritable text only")
            << doc(QByteArray("a\0b", 3)) << none << none << true;
        // A comment with a control character and an attribute referring to character 1 cannot be
        // written back, so the file is kept aside while the jobs are all read.
        QTest::newRow("unwritable text beside the lists")
            << doc("<!-- \x02 -->" + list("PrintingList", "1", a) + noFinished + "<Other x=\"&#1;\"/>")
            << justA << none << true;
    }
    // First the file is read and the result checked, then the saved file is checked with a strict
    // reader and the DOM, then a restart must read the same jobs without keeping anything aside.
    void readingRules()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, printing);
        QFETCH(QStringList, finished);
        QFETCH(bool, keptAside);
        QVERIFY(writeAll(xmlPath(), xml));
        const auto names = [](const QList<_PRNFILE_INFO> &jobs) {
            QStringList list;
            for (const _PRNFILE_INFO &job : jobs)
                list << job.file.fileName();
            return list;
        };
        {
            QPrnFileXMLParser parser;
            QSignalSpy messages(&parser, &QPrnFileXMLParser::signal_ErrorMessage);
            QCOMPARE(parser.Init(), 0);
            QList<_PRNFILE_INFO> p, f;
            QCOMPARE(parser.readPrnLists(&p, &f), 0);
            QCOMPARE(names(p), printing);
            QCOMPARE(names(f), finished);
            QCOMPARE(parser.printingCount(), printing.size());
            QCOMPARE(parser.finishedCount(), finished.size());
            // Every path lies under /j/, which does not exist, so each job reads as missing.
            for (const _PRNFILE_INFO &job : p + f)
                QCOMPARE(job.state, qint32(PRN_STATE_FILE_MISSING));
            // A kept-aside file holds the bytes as written, and the single message names its path.
            const QString aside = parser.damagedFilePath();
            QCOMPARE(!aside.isEmpty(), keptAside);
            if (keptAside) {
                QCOMPARE(readAll(aside), xml);
                QCOMPARE(messages.size(), 1);
                QVERIFY(messages[0].at(1).toString().contains(aside));
            }
        }

        // What the next start finds.
        const QByteArray saved = readAll(xmlPath());
        // The strict reader runs to the end, so a bad character anywhere in the saved file is
        // found, not only near the start.
        QXmlStreamReader strict(saved);
        while (!strict.atEnd())
            strict.readNext();
        QVERIFY2(!strict.hasError(), qPrintable(strict.errorString()));
        QDomDocument document;
        QVERIFY(document.setContent(saved));
        // Count of each list must equal its Job children in the saved file.
        for (const QString &name : { QStringLiteral("PrintingList"), QStringLiteral("FinishedList") }) {
            const QDomElement list = document.documentElement().firstChildElement(name);
            QCOMPARE(list.attribute(QStringLiteral("Count")).toInt(),
                int(list.elementsByTagName(QStringLiteral("Job")).size()));
        }
        QPrnFileXMLParser restarted;
        QCOMPARE(restarted.Init(), 0);
        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(restarted.readPrnLists(&p, &f), 0);
        QCOMPARE(names(p), printing);
        QCOMPARE(names(f), finished);
        // The save already left out what was dropped, so a restart finds nothing to keep aside.
        QVERIFY(restarted.damagedFilePath().isEmpty());
    }

    // Index i of remove and update is job i as read, in both lists, whatever
    // comments stand between the jobs.
    void indexesCountJobsOnly()
    {
        // Comments stand before each job; index 1 must still mean the second Job, not the second
        // child node.
        const QByteArray p = kPrintingAttributes, f = kFinishedAttributes;
        QVERIFY(writeAll(xmlPath(),
            "<PrnList><PrintingList Count=\"2\"><!--1--><Job FilePathName=\"/j/a\" " + p
                + "/><!--2--><Job FilePathName=\"/j/b\" " + p
                + "/></PrintingList><FinishedList Count=\"2\"><!--1--><Job FilePathName=\"/j/y\" " + f
                + "/><!--2--><Job FilePathName=\"/j/z\" " + f + "/></FinishedList></PrnList>"));
        {
            QPrnFileXMLParser parser;
            QCOMPARE(parser.Init(), 0);
            QList<_PRNFILE_INFO> printing, finished;
            QCOMPARE(parser.readPrnLists(&printing, &finished), 0);
            QVERIFY(parser.damagedFilePath().isEmpty());
            printing[1].PrintMode = 77;
            // Updating index 1 changes b only; removing printing index 0 then removes a, leaving b
            // with mode 77.
            QCOMPARE(parser.updatePrnFile(&printing[1], 1), 0);
            QCOMPARE(parser.removePrnFile(0, QPrnFileXMLParser::PrintingList), 0);
            // Removing finished index 1 drops z; the second call is past the end of the one-job
            // list and returns 0 with no change.
            QCOMPARE(parser.removePrnFile(1, QPrnFileXMLParser::FinishedList), 0);
            QCOMPARE(parser.removePrnFile(1, QPrnFileXMLParser::FinishedList), 0); // past the end now
        }
        QPrnFileXMLParser reader;
        QCOMPARE(reader.Init(), 0);
        QList<_PRNFILE_INFO> printing, finished;
        QCOMPARE(reader.readPrnLists(&printing, &finished), 0);
        QCOMPARE(printing.size(), 1);
        QCOMPARE(printing[0].file.fileName(), QStringLiteral("b"));
        QCOMPARE(printing[0].PrintMode, 77);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0].file.fileName(), QStringLiteral("y"));
        QCOMPARE(reader.printingCount(), 1);
        QCOMPARE(reader.finishedCount(), 1);
    }

    // Texts that XML cannot hold, or that stand for bytes of a file name that
    // did not decode, are refused; the file stays as it was.
    void unstorableTextsAreRefused_data()
    {
        // Each row gives a path and whether a save may store it.
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("stored");
        QTest::newRow("NUL") << QStringLiteral("/j/a") + QChar(0) + QStringLiteral("b.prn") << false;
        QTest::newRow("control character") << QStringLiteral("/j/a\x01.prn") << false;
        QTest::newRow("unpaired surrogate")
            << QStringLiteral("/j/a") + QChar(0xd800) + QStringLiteral(".prn") << false;
        // The replacement character stands for bytes of a file name that did not decode, so
        // storing it would name another file.
        QTest::newRow("replacement character") << QStringLiteral("/j/a\ufffd.prn") << false;
        // Tab and line break are characters XML can hold, so they are stored.
        QTest::newRow("tab and line break") << QStringLiteral("/j/a\tb\nc.prn") << true;
        // A character outside the basic plane is a paired surrogate in the string, so it is
        // stored.
        QTest::newRow("beyond the basic plane") << QStringLiteral("/j/\U0001F5A8 \u5370.prn") << true;
    }
    void unstorableTextsAreRefused()
    {
        QFETCH(QString, path);
        QFETCH(bool, stored);
        QPrnFileXMLParser parser;
        QCOMPARE(parser.Init(), 0);
        // A first job gives the list a file to compare against and an index 0 for the update
        // below.
        _PRNFILE_INFO a = printingJob(QStringLiteral("/j/a.prn"), 0);
        QCOMPARE(parser.addPrnFile(&a, QPrnFileXMLParser::PrintingList), 0);
        const QByteArray before = readAll(xmlPath());
        _PRNFILE_INFO job = printingJob(path, 1);
        QCOMPARE(QPrnFileXMLParser::canStore(job), stored);
        // Refused texts give 205 from add, update and a finished add alike, and leave the file
        // byte for byte as before.
        QCOMPARE(parser.addPrnFile(&job, QPrnFileXMLParser::PrintingList), stored ? 0 : 205);
        // Updating index 0 replaces a with the new job, so when stored both printing jobs carry
        // the new path.
        QCOMPARE(parser.updatePrnFile(&job, 0), stored ? 0 : 205);
        _PRNFILE_INFO done = finishedJob(QStringLiteral("/j/a.prn"), 0);
        // The refusal covers other text fields too, not only the file path.
        done.PrintTime = path;
        QCOMPARE(parser.addPrnFile(&done, QPrnFileXMLParser::FinishedList), stored ? 0 : 205);
        if (!stored) {
            QCOMPARE(readAll(xmlPath()), before);
            return;
        }
        QPrnFileXMLParser reader;
        QCOMPARE(reader.Init(), 0);
        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(reader.readPrnLists(&p, &f), 0);
        QCOMPARE(p.size(), 2);
        QCOMPARE(p[0].file.absoluteFilePath(), path);
        QCOMPARE(p[1].file.absoluteFilePath(), path);
        QCOMPARE(f.size(), 1);
        QCOMPARE(f[0].PrintTime, path);
    }

    // Nesting is bounded before the document is built: a deep file is kept
    // aside as an unparsable one, byte for byte, and the lists start empty.
    void deepNestingIsRefused_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("accepted");
        // 64 levels are the most accepted; 65 are already refused.
        QTest::newRow("64 levels") << 64 << true;
        QTest::newRow("65 levels") << 65 << false;
        QTest::newRow("100,000 levels") << 100000 << false;
    }
    void deepNestingIsRefused()
    {
        QFETCH(int, depth);
        QFETCH(bool, accepted);
        // The lists, then the rest of the depth inside an unknown element.
        QByteArray xml = "<PrnList><PrintingList Count=\"0\"/><FinishedList Count=\"0\"/>";
        // PrnList counts as one level, so depth - 1 nested x elements make the total depth: depth
        // 64 is PrnList plus 63 x levels.
        xml += QByteArray("<x>").repeated(depth - 1) + QByteArray("</x>").repeated(depth - 1) + "</PrnList>";
        QVERIFY(writeAll(xmlPath(), xml));
        QPrnFileXMLParser parser;
        QSignalSpy messages(&parser, &QPrnFileXMLParser::signal_ErrorMessage);
        // A refused file gives 205 from Init, yet readPrnLists still succeeds with empty lists and
        // an add is saved.
        QCOMPARE(parser.Init(), accepted ? 0 : 205);
        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(parser.readPrnLists(&p, &f), 0);
        _PRNFILE_INFO job = printingJob(QStringLiteral("/j/a"), 0);
        QCOMPARE(parser.addPrnFile(&job, QPrnFileXMLParser::PrintingList), 0);
        if (accepted) {
            QVERIFY(parser.damagedFilePath().isEmpty());
            return;
        }
        QCOMPARE(readAll(parser.damagedFilePath()), xml);
        QVERIFY(parser.damagedFilePath().contains(QStringLiteral("unparsable")));
        // The first message carries 205; the last names where the file was kept.
        QCOMPARE(messages.first().at(0).toInt(), 205);
        QVERIFY(messages.last().at(1).toString().contains(parser.damagedFilePath()));
        // The new list holds none of the deep content, so it stays small even after 100,000
        // levels.
        QVERIFY(readAll(xmlPath()).size() < 1000);
    }

    // Files crafted to pass a check of nesting and size while the DOM would
    // crash on them or fill the memory, files that would cost far more than
    // their size to read or to save, one past a bound of that cost or not,
    // and files that are not well-formed: each is kept aside as it is, the
    // operator told, the lists start empty and take new jobs.
    void craftedFilesAreKeptAside_data()
    {
        QTest::addColumn<QByteArray>("xml");
        const QString start
            = QStringLiteral("<PrnList><PrintingList Count=\"0\"/><FinishedList Count=\"0\"/>");
        const QString end = QStringLiteral("</PrnList>\n");
        // The samples come from CraftedXml, each under its own name as a row; atTheBounds with 1
        // gives the samples one past a bound.
        for (const auto &samples : { CraftedXml::hiddenNesting(start, end, 100000),
                 CraftedXml::hugeExpansions(start, end), CraftedXml::costly(start, end, 200, 5000),
                 CraftedXml::atTheBounds(start, end, 1), CraftedXml::notWellFormed(start, end) })
            for (const CraftedXml::Sample &sample : samples)
                QTest::newRow(sample.name.constData()) << sample.xml;
    }
    // Every sample must be refused with 205, kept aside byte for byte under an unparsable name,
    // and the parser must still take a new job.
    void craftedFilesAreKeptAside()
    {
        QFETCH(QByteArray, xml);
        QVERIFY(writeAll(xmlPath(), xml));
        QPrnFileXMLParser parser;
        QSignalSpy messages(&parser, &QPrnFileXMLParser::signal_ErrorMessage);
        QCOMPARE(parser.Init(), 205);
        QVERIFY(parser.damagedFilePath().contains(QStringLiteral("unparsable")));
        QVERIFY(readAll(parser.damagedFilePath()) == xml);
        QVERIFY(messages.last().at(1).toString().contains(parser.damagedFilePath()));
        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(parser.readPrnLists(&p, &f), 0);
        QVERIFY(p.isEmpty() && f.isEmpty());
        _PRNFILE_INFO job = printingJob(QStringLiteral("/j/a"), 0);
        QCOMPARE(parser.addPrnFile(&job, QPrnFileXMLParser::PrintingList), 0);
    }

    // What the DOM takes from a hand-edited file, well-formed or not, is
    // not refused for other reasons on its way there, nor is a file at a
    // bound of cost: its job is read, and what a change saves reads again.
    void filesTheDomTakesAreRead_data()
    {
        // Each row is a file the DOM accepts, and the path of its one job, or empty when it has
        // none.
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("job"); // the path of its one job; empty: none
        const QByteArray lists = "<PrintingList Count=\"0\"/><FinishedList Count=\"0\"/>";
        QTest::newRow("names beyond ASCII")
            << "<PrnList>" + lists + "<\xc3\xa9t\xc3\xa9 \xe5\x8d\xb0=\"1\"/></PrnList>" << QString();
        QTest::newRow("Latin-1 declared") << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><PrnList>"
                + lists + "<\xe9 a=\"\xe9\"/></PrnList>"
                                          << QString();
        QTest::newRow("undeclared prefix") << "<PrnList x:y=\"1\">" + lists + "<a:b/></PrnList>" << QString();
        const QString utf16
            = QStringLiteral("<PrnList>") + QString::fromLatin1(lists) + QStringLiteral("</PrnList>");
        // A little-endian byte-order mark followed by the string's UTF-16 code units as they lie
        // in memory.
        QTest::newRow("UTF-16 with a byte-order mark") << QByteArray("\xff\xfe", 2)
                + QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2)
                                                       << QString();
        QTest::newRow("references and control characters in values")
            << "<PrnList a=\"&#0;&#x1;\x02\">" + lists + "<!-- \x03 --></PrnList>" << QString();
        // The entity expands to an <x/> element, which the reader skips like any unknown element.
        QTest::newRow("internal entity")
            << "<!DOCTYPE PrnList [<!ENTITY e \"<x/>\">]><PrnList>" + lists + "&e;</PrnList>" << QString();
        // Written as they are read, so not bounded as values are.
        QTest::newRow("long CDATA section, comment and instruction") << "<PrnList>" + lists + "<x><![CDATA["
                + QByteArray(100000, '<') + "]]></x><!--" + QByteArray(100000, '"') + "--><?note "
                + QByteArray(100000, '&') + "?></PrnList>" << QString();
        QTest::newRow("element declarations")
            << "<!DOCTYPE PrnList [<!ELEMENT PrnList ((PrintingList, FinishedList) | (FinishedList))>"
               "<!ATTLIST PrintingList Count CDATA #REQUIRED>]><PrnList>"
                + lists + "</PrnList>"
            << QString();
        // The one job's path holds a non-ASCII character, so it must survive reading and saving.
        const QString path = QStringLiteral("/j/\u6b21.prn");
        const QString start
            = QStringLiteral("<PrnList><PrintingList Count=\"1\"><Job FilePathName=\"%1\" %2/>"
                             "</PrintingList><FinishedList Count=\"0\"/>")
                  .arg(path, QString::fromLatin1(kPrintingAttributes));
        const QString end = QStringLiteral("</PrnList>\n");
        // wellFormed samples, and atTheBounds with 0 for the samples that stay inside the bounds
        // and must be read.
        for (const auto &samples :
            { CraftedXml::wellFormed(start, end), CraftedXml::atTheBounds(start, end, 0) })
            for (const CraftedXml::Sample &sample : samples)
                QTest::newRow(sample.name.constData()) << sample.xml << path;
        // Grown past the bound, then cut to kMaxValueLength - 4 and given the four characters
        // ".prn", so the path is exactly kMaxValueLength long.
        QString longest = QStringLiteral("/home/op/jobs");
        while (longest.size() < BoundedXml::kMaxValueLength - 4)
            longest += QStringLiteral("/banners-of-the-week");
        longest = longest.left(BoundedXml::kMaxValueLength - 4) + QStringLiteral(".prn");
        QTest::newRow("path as long as a value may be")
            << "<PrnList><PrintingList Count=\"1\"><Job FilePathName=\"" + longest.toUtf8() + "\" "
                + kPrintingAttributes + "/></PrintingList><FinishedList Count=\"0\"/></PrnList>"
            << longest;
    }
    void filesTheDomTakesAreRead()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, job);
        // The row's premise is checked first: the DOM itself must accept the file.
        QVERIFY(QDomDocument().setContent(xml));
        QVERIFY(writeAll(xmlPath(), xml));
        const int jobs = job.isEmpty() ? 0 : 1;
        QPrnFileXMLParser parser;
        QCOMPARE(parser.Init(), 0);
        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(parser.readPrnLists(&p, &f), 0);
        QCOMPARE(p.size(), jobs);
        if (jobs)
            QCOMPARE(p[0].file.absoluteFilePath(), job);
        _PRNFILE_INFO added = printingJob(QStringLiteral("/j/a"), 0);
        QCOMPARE(parser.addPrnFile(&added, QPrnFileXMLParser::PrintingList), 0);
        // Only rows with a job assert this; the other rows may still drop content they cannot
        // write back.
        if (jobs) // nothing of a crafted well-formed file is dropped
            QVERIFY(parser.damagedFilePath().isEmpty());
        QPrnFileXMLParser restarted;
        QCOMPARE(restarted.Init(), 0);
        p.clear();
        QCOMPARE(restarted.readPrnLists(&p, &f), 0);
        // The restart finds the row's job, if any, and the added job last.
        QCOMPARE(p.size(), jobs + 1);
        QCOMPARE(p.last().file.absoluteFilePath(), QStringLiteral("/j/a"));
    }

    // The program never writes a job list its next start refuses: a history
    // that grows past the bound loses its oldest finished jobs to an archive
    // beside the list, in the list's own format, the operator told once, and
    // the next start reads the list with every job in one file or the other.
    // A save of the start itself hands out only the jobs left in the list.
    void aGrowingHistoryMovesToAnArchive_data()
    {
        // Whether the file is compact, and how many finished jobs the test adds to cross the
        // bound.
        QTest::addColumn<bool>("compact");
        QTest::addColumn<int>("added");
        QTest::newRow("finished jobs added") << false << 3;
        // With no jobs added, the start's own rewrite of a compact file is what grows past the
        // bound.
        QTest::newRow("a compact file rewritten at the start") << true << 0;
    }
    void aGrowingHistoryMovesToAnArchive()
    {
        QFETCH(bool, compact);
        QFETCH(int, added);
        const QByteArray xml
            = LargeJobList::nearTheBound(QStringLiteral("/j/first"), QStringLiteral("FinishedList"), 20,
                compact ? LargeJobList::Form::Compact : LargeJobList::Form::AsWritten);
        // The file lies within 400 bytes under the bound, so a few added jobs or a less compact
        // rewrite cross it.
        QVERIFY(xml.size() <= LargeJobList::kMaxFileBytes && xml.size() > LargeJobList::kMaxFileBytes - 400);
        QVERIFY(writeAll(xmlPath(), xml));
        QStringList all;
        // One "<Job " belongs to the printing job; the rest are finished, named with six padded
        // digits, so job 7 is "h000007".
        const int history = xml.count("<Job ") - 1; // after the printing job
        for (int n = 0; n < history; ++n)
            all << QStringLiteral("h%1").arg(n, 6, 10, QLatin1Char('0'));
        const auto archives = [&] {
            return QDir(m_dir->path())
                .entryInfoList({ QStringLiteral("PRNfile.history-*.xml") }, QDir::Files);
        };
        {
            QPrnFileXMLParser parser;
            QSignalSpy archived(&parser, &QPrnFileXMLParser::signal_FinishedJobsArchived);
            QSignalSpy messages(&parser, &QPrnFileXMLParser::signal_ErrorMessage);
            QCOMPARE(parser.Init(), 0);
            QList<_PRNFILE_INFO> p, f;
            QCOMPARE(parser.readPrnLists(&p, &f), 0);
            QVERIFY(parser.damagedFilePath().isEmpty());
            for (int n = 0; n < added; ++n) {
                f.append(finishedJob(QStringLiteral("/j/new%1").arg(n), n));
                all << f.last().file.fileName();
                // Each added job is recorded in all before the add, so all stays in the order the
                // jobs entered.
                QCOMPARE(parser.addPrnFile(&f.last(), QPrnFileXMLParser::FinishedList), 0);
            }
            // Each archive signal carries how many of the oldest jobs left the list, so erasing
            // that many from the front keeps f equal to the parser's list.
            for (const QList<QVariant> &signal : archived)
                f.erase(f.begin(), f.begin() + signal.at(0).toInt());
            // The start's own rewrite archives without the signal, since the lists it hands out
            // already lack those jobs.
            QCOMPARE(archived.size(), compact ? 0 : 1);
            QCOMPARE(parser.finishedCount(), f.size());
            QVERIFY(f.size() < all.size());
            QCOMPARE(messages.size(), 1);
            // Code 0 marks the archive message as information, and it names the archive file.
            QCOMPARE(messages[0].at(0).toInt(), 0); // information, not an error
            QCOMPARE(archives().size(), 1);
            QVERIFY(messages[0].at(1).toString().contains(archives().at(0).filePath()));
        }
        // The file on disk is back within the bound after archiving.
        QVERIFY(QFileInfo(xmlPath()).size() <= LargeJobList::kMaxFileBytes);

        QPrnFileXMLParser restarted;
        QCOMPARE(restarted.Init(), 0);
        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(restarted.readPrnLists(&p, &f), 0);
        QVERIFY(restarted.damagedFilePath().isEmpty());
        QCOMPARE(fileNames(p), QStringList { QStringLiteral("first") });
        QPrnFileXMLParser archive;
        QCOMPARE(archive.loadXMLFile(archives().at(0).filePath()), 0);
        QList<_PRNFILE_INFO> ap, af;
        QCOMPARE(archive.readPrnLists(&ap, &af), 0);
        QVERIFY(ap.isEmpty());
        QVERIFY(archive.damagedFilePath().isEmpty());
        // The archive's jobs followed by those left in the list give exactly all, in order: the
        // oldest went to the archive and none was lost.
        QCOMPARE(fileNames(af) + fileNames(f), all); // the oldest in the archive, nothing lost
        QCOMPARE(af.last().PrintDate, QStringLiteral("2026-01-01 "));
        QCOMPARE(archives().size(), 1);
    }

    // Printing jobs are never moved: a list too large even without its
    // finished jobs is not written, the failure reported once, and the next
    // start reads the file last written.
    void aPrintingListPastTheBoundIsNotWritten()
    {
        // Here the jobs near the bound are printing jobs, which are never archived.
        const QByteArray xml
            = LargeJobList::nearTheBound(QStringLiteral("/j/first"), QStringLiteral("PrintingList"), 20);
        QVERIFY(writeAll(xmlPath(), xml));
        QPrnFileXMLParser parser;
        QSignalSpy messages(&parser, &QPrnFileXMLParser::signal_ErrorMessage);
        QCOMPARE(parser.Init(), 0);
        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(parser.readPrnLists(&p, &f), 0);
        for (int n = 0; n < 2; ++n) {
            _PRNFILE_INFO job = printingJob(QStringLiteral("/j/more%1").arg(n), n);
            // Both adds return 0 and stay in memory, though neither can be written.
            QCOMPARE(parser.addPrnFile(&job, QPrnFileXMLParser::PrintingList), 0);
        }
        QCOMPARE(parser.printingCount(), p.size() + 2);
        QCOMPARE(messages.size(), 1);
        // One 204 message with the list's path, not one for each failed save.
        QCOMPARE(messages[0].at(0).toInt(), 204);
        QCOMPARE(messages[0].at(1).toString(), xmlPath());
        QVERIFY(readAll(xmlPath()) == xml);
        QVERIFY(QDir(m_dir->path()).entryList({ QStringLiteral("PRNfile.history-*.xml") }).isEmpty());
    }

    // A start that archives writes its files in turn, each step in place with
    // its folder flushed: the file as found (here it holds a job the start
    // cannot read), the archive under a pending name, the list without the
    // archived jobs (naming that archive), the archive's own name. A kill
    // after any step leaves the folder as it is then; the next start finds
    // every finished job in exactly one file, the list or one archive, and no
    // archive left pending. The order makes it hold after a power cut too.
    void anArchivingStartSurvivesAKillAfterEachStep()
    {
        // A compact file with 200 passed to LargeJobList, so the start's rewrite must archive.
        QByteArray xml = LargeJobList::nearTheBound(
            QStringLiteral("/j/first"), QStringLiteral("FinishedList"), 200, LargeJobList::Form::Compact);
        // A finished job with a RIPSoft that is not a number makes the start drop it, so the file
        // as found is kept aside as the first step.
        xml.replace("</FinishedList>", "<Job FilePathName=\"/j/bad\" RIPSoft=\"x\"/></FinishedList>");
        QVERIFY(xml.size() <= LargeJobList::kMaxFileBytes);
        QVERIFY(writeAll(xmlPath(), xml));
        // The bad job is not read by the parser, so it is no part of the history every snapshot
        // must hold.
        QStringList history = finishedPaths(xmlPath());
        QVERIFY(history.removeAll(QStringLiteral("/j/bad")) == 1);
        QTemporaryDir kills;
        QVERIFY(kills.isValid());
        QStringList steps;
        // After each AtomicFile step the folder is copied into kills/<step number>, standing for a
        // kill right after that step.
        AtomicFile::setStepObserver([&](AtomicFile::Step step, const QString &path) {
            steps << QStringLiteral("%1 %2").arg(
                QLatin1String(kStepNames[int(step)]), QFileInfo(path).fileName());
            const QDir killed(kills.filePath(QString::number(steps.size())));
            killed.mkpath(QStringLiteral("."));
            for (const QFileInfo &file : QDir(m_dir->path()).entryInfoList(QDir::Files))
                QFile::copy(file.filePath(), killed.filePath(file.fileName()));
        });
        {
            QPrnFileXMLParser parser;
            QCOMPARE(parser.Init(), 0);
            QList<_PRNFILE_INFO> p, f;
            QCOMPARE(parser.readPrnLists(&p, &f), 0);
            QVERIFY(!parser.damagedFilePath().isEmpty());
        }
        // Cleared so no later save makes snapshots into a folder that is about to go.
        AtomicFile::setStepObserver({});

        for (int n = 1; n <= steps.size(); ++n) {
            const QString folder = kills.filePath(QString::number(n));
            // Each snapshot is started as its own application folder, the way the next start after
            // that kill would see it.
            qputenv("KDVEXLOR_APPDIR", folder.toUtf8());
            {
                QPrnFileXMLParser restarted;
                QCOMPARE(restarted.Init(), 0);
                QList<_PRNFILE_INFO> p, f;
                QCOMPARE(restarted.readPrnLists(&p, &f), 0);
            }
            const QString where = whereFinishedJobsAre(folder, history);
            QVERIFY2(
                where.isEmpty(), qPrintable(QStringLiteral("killed after %1: %2").arg(steps[n - 1], where)));
            // The restart must settle any archive left under its pending name.
            QCOMPARE(QDir(folder).entryList({ QStringLiteral("*.pending") }), QStringList());
        }
        // Back to the test's own folder for what follows.
        qputenv("KDVEXLOR_APPDIR", m_dir->path().toUtf8());

        QVERIFY2(steps.size() == 4, qPrintable(steps.join(QLatin1String(", "))));
        // Step 4 reads "Renamed <archive>", so the text after the first space is the archive's
        // file name.
        const QString archive = steps[3].mid(steps[3].indexOf(QLatin1Char(' ')) + 1);
        // The first step writes the file as found, under an unread-jobs name, before anything is
        // archived.
        QVERIFY2(QRegularExpression(QStringLiteral("^Written PRNfile\\.unread-jobs-[-0-9]+\\.xml$"))
                     .match(steps[0])
                     .hasMatch(),
            qPrintable(steps.join(QLatin1String(", "))));
        QVERIFY2(
            QRegularExpression(QStringLiteral("^PRNfile\\.history-[-0-9]+\\.xml$")).match(archive).hasMatch(),
            qPrintable(steps.join(QLatin1String(", "))));
        // Then the archive under its pending name, the list without the archived jobs, and last
        // the archive's rename to its own name.
        QCOMPARE(steps.mid(1),
            QStringList({ QStringLiteral("Written %1.pending").arg(archive),
                QStringLiteral("Written PRNfile.xml"), QStringLiteral("Renamed ") + archive }));
    }

    // A full disk that takes the archive but not the list without its jobs
    // (here: no file may grow past 8 MB): nothing is archived, the pending
    // archive is gone again, every job stays in the list, in memory and on
    // the disk, the failure is reported once and logged with the system's
    // reason, and the next save with room archives as usual.
    void aFullDiskArchivesNothing_data()
    {
        // Whether the archiving save comes from adding a finished job or from the start's rewrite
        // of a compact file.
        QTest::addColumn<bool>("compact");
        QTest::newRow("a finished job added") << false;
        QTest::newRow("the start's own rewrite") << true;
    }
    void aFullDiskArchivesNothing()
    {
        QFETCH(bool, compact);
        const QByteArray xml
            = LargeJobList::nearTheBound(QStringLiteral("/j/first"), QStringLiteral("FinishedList"), 20,
                compact ? LargeJobList::Form::Compact : LargeJobList::Form::AsWritten);
        QVERIFY(writeAll(xmlPath(), xml));
        QStringList history = finishedPaths(xmlPath());
        m_log->clear();
        QPrnFileXMLParser parser;
        QSignalSpy archived(&parser, &QPrnFileXMLParser::signal_FinishedJobsArchived);
        QSignalSpy messages(&parser, &QPrnFileXMLParser::signal_ErrorMessage);
        QCOMPARE(parser.Init(), 0);
        QList<_PRNFILE_INFO> p, f;
        // For an added job the lists are read before the limit, so only the add's save runs under
        // it; for the compact file the archiving read itself runs under it.
        if (!compact)
            QCOMPARE(parser.readPrnLists(&p, &f), 0);
        {
            // 8 << 20 is 8,388,608 bytes; no file may grow past that while full lives.
            const FileSizeLimit full(8 << 20);
            QVERIFY(full.isSet());
            if (compact) {
                QCOMPARE(parser.readPrnLists(&p, &f), 0);
            } else {
                f.append(finishedJob(QStringLiteral("/j/new"), 0));
                history << f.last().file.absoluteFilePath();
                QCOMPARE(parser.addPrnFile(&f.last(), QPrnFileXMLParser::FinishedList), 0);
            }
        }
        // No job left memory: the local list and the parser's count still hold the whole history.
        QCOMPARE(f.size(), history.size());
        QCOMPARE(parser.finishedCount(), history.size());
        QVERIFY(archived.isEmpty());
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].at(0).toInt(), 204);
        QCOMPARE(messages[0].at(1).toString(), xmlPath());
        // Exactly one log line carries the system's text for EFBIG.
        QCOMPARE(m_log->messages(QStringLiteral("log")).filter(qt_error_string(EFBIG)).size(), 1);
        // The pending archive is gone again; only the list is in the folder, unchanged.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { QStringLiteral("PRNfile.xml") });
        QVERIFY(readAll(xmlPath()) == xml);

        // Without the limit the next save archives as usual, and the signal says how many jobs
        // moved.
        QVERIFY(parser.saveXMLFile());
        QCOMPARE(archived.size(), 1);
        QCOMPARE(parser.finishedCount(), history.size() - archived[0].at(0).toInt());
        const QString where = whereFinishedJobsAre(m_dir->path(), history);
        QVERIFY2(where.isEmpty(), qPrintable(where));
    }

    // What to archive is decided on the list as it would be written: finished
    // jobs whose one-line forms add up to what the list is above the bound,
    // while the list without them is still above it, are not archived. No
    // archive is written, the jobs stay, the failure is reported.
    void archivingDecidesOnTheMeasuredSize()
    {
        // 1,000 finished jobs, all in compact form.
        constexpr int finished = 1000;
        // The length, as the parser writes it, of a list with the given printing jobs and no
        // finished ones.
        const auto size = [](int printing) {
            return LargeJobList::jobList(printing, 0, LargeJobList::Form::AsWritten).size();
        };
        // The fewest printing jobs that are above the bound on their own.
        int printing = (LargeJobList::kMaxFileBytes - size(1)) / (size(2) - size(1));
        while (size(printing) <= LargeJobList::kMaxFileBytes)
            ++printing;
        // Compact, the file fits under the bound; as written, its printing jobs alone exceed it.
        const QByteArray xml = LargeJobList::jobList(printing, finished, LargeJobList::Form::Compact);
        QVERIFY(xml.size() <= LargeJobList::kMaxFileBytes);
        QVERIFY(writeAll(xmlPath(), xml));

        QPrnFileXMLParser parser;
        QSignalSpy archived(&parser, &QPrnFileXMLParser::signal_FinishedJobsArchived);
        QSignalSpy messages(&parser, &QPrnFileXMLParser::signal_ErrorMessage);
        QCOMPARE(parser.Init(), 0);
        QList<_PRNFILE_INFO> p, f;
        // Archiving every finished job would still leave a list above the bound, so nothing is
        // archived and the save fails once.
        QCOMPARE(parser.readPrnLists(&p, &f), 0); // its rewrite would be above the bound
        QCOMPARE(p.size(), printing);
        QCOMPARE(f.size(), finished);
        QVERIFY(archived.isEmpty());
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].at(0).toInt(), 204);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList { QStringLiteral("PRNfile.xml") });
        QVERIFY(readAll(xmlPath()) == xml);
    }

    // A history archive left under its pending name is settled by the next
    // start, as the list says: the archive the list names (saved without its
    // jobs) takes its name, any other goes (the list still holds its jobs).
    // Where no list could be read and an empty one was started, no list holds
    // the jobs and the archive takes its name. Another list's pending archive
    // and finished archives stay as they are; the next save names no archive.
    void aPendingArchiveIsSettledByTheList_data()
    {
        // Each row: the list file, and whether the pending archive ends under its own name.
        QTest::addColumn<QByteArray>("list"); // empty: no PRNfile.xml
        QTest::addColumn<bool>("kept");
        const QByteArray lists = "><PrintingList Count=\"0\"/><FinishedList Count=\"0\"/></PrnList>";
        QTest::newRow("named by the list")
            << "<PrnList HistoryArchive=\"PRNfile.history-20260101-000000.xml\"" + lists << true;
        QTest::newRow("not named") << "<PrnList" + lists << false;
        QTest::newRow("the list names another")
            << "<PrnList HistoryArchive=\"PRNfile.history-20250101-000000.xml\"" + lists << false;
        // A value with a folder part names no archive of this folder, so the pending archive is
        // removed.
        QTest::newRow("the list names a path")
            << "<PrnList HistoryArchive=\"../PRNfile.history-20260101-000000.xml\"" + lists << false;
        // No list at all: the start begins an empty list and keeps the archive.
        QTest::newRow("no list") << QByteArray() << true;
        // A list that does not parse also leaves the jobs in no readable list, so the archive is
        // kept.
        QTest::newRow("a list that does not parse") << QByteArray("<PrnList") << true;
    }
    void aPendingArchiveIsSettledByTheList()
    {
        QFETCH(QByteArray, list);
        QFETCH(bool, kept);
        const QDir dir(m_dir->path());
        // The archive under its pending name holds one finished job.
        const QString archive = dir.filePath(QStringLiteral("PRNfile.history-20260101-000000.xml"));
        const QByteArray archived = "<PrnList><PrintingList Count=\"0\"/><FinishedList Count=\"1\"><Job "
            + kFinishedAttributes + " FilePathName=\"/j/old\"/></FinishedList></PrnList>";
        // A finished archive and another list's pending archive, which the start must leave byte
        // for byte.
        const QStringList others { QStringLiteral("PRNfile.history-20250101-000000.xml"),
            QStringLiteral("Other.history-20260101-000000.xml.pending") };
        QVERIFY(writeAll(archive + QStringLiteral(".pending"), archived));
        for (const QString &name : others)
            QVERIFY(writeAll(dir.filePath(name), archived));
        if (!list.isEmpty())
            QVERIFY(writeAll(xmlPath(), list));

        QPrnFileXMLParser parser;
        // The result is not checked, since a list that does not parse makes Init fail by design of
        // that row.
        parser.Init();
        QVERIFY(!QFileInfo::exists(archive + QStringLiteral(".pending")));
        QCOMPARE(QFileInfo::exists(archive), kept);
        if (kept)
            QCOMPARE(readAll(archive), archived);
        for (const QString &name : others)
            QCOMPARE(readAll(dir.filePath(name)), archived);
        QVERIFY(parser.saveXMLFile());
        // Once the archive is settled, the next save names none.
        QVERIFY(!readAll(xmlPath()).contains("HistoryArchive"));
    }

    // A file above the size bound is not read: kept aside as it is, the
    // operator told, the lists start empty.
    void oversizeFileIsKeptAside()
    {
        const QByteArray head = "<PrnList><PrintingList Count=\"0\"/><FinishedList Count=\"0\"/><!--";
        // The filler leaves room for "--></PrnList>" (13 bytes), so the file is (16 << 20) - 1 =
        // 16,777,215 bytes long.
        QByteArray xml = head + QByteArray((16 << 20) - head.size() - 14, 'x') + "--></PrnList>";
        QVERIFY(writeAll(xmlPath(), xml));
        {
            QPrnFileXMLParser parser; // exactly 16 MB less one byte: read
            QCOMPARE(parser.Init(), 0);
        }
        // Two more bytes make it 16,777,217, past 16 MB, so this file is refused.
        xml.insert(head.size(), "xx");
        QVERIFY(writeAll(xmlPath(), xml));
        QPrnFileXMLParser parser;
        QSignalSpy messages(&parser, &QPrnFileXMLParser::signal_ErrorMessage);
        // An oversize file gives 204 from Init, unlike an unparsable one, and is kept aside as it
        // is.
        QCOMPARE(parser.Init(), 204);
        QCOMPARE(messages.first().at(0).toInt(), 204);
        QCOMPARE(messages.first().at(1).toString(), xmlPath());
        QVERIFY(messages.last().at(1).toString().contains(parser.damagedFilePath()));
        QVERIFY(readAll(parser.damagedFilePath()) == xml);
        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(parser.readPrnLists(&p, &f), 0);
        QVERIFY(p.isEmpty() && f.isEmpty());
    }

    // A file that declared an encoding nobody knows is written back as UTF-8,
    // so that the next start can still read it.
    void oddDeclarationIsSavedReadable()
    {
        // The declared encoding is unknown, yet Init reads the file.
        QVERIFY(writeAll(xmlPath(),
            "<?xml version=\"1.0\" encoding=\"UT'-8\"?>\n<PrnList><PrintingList Count=\"0\"/>"
            "<FinishedList Count=\"0\"/></PrnList>"));
        QPrnFileXMLParser parser;
        QCOMPARE(parser.Init(), 0);
        _PRNFILE_INFO job = printingJob(QStringLiteral("/j/\u00e9t\u00e9.prn"), 0);
        QCOMPARE(parser.addPrnFile(&job, QPrnFileXMLParser::PrintingList), 0);
        // The save writes a UTF-8 declaration, so the next start reads the non-ASCII name back.
        QVERIFY(readAll(xmlPath()).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QPrnFileXMLParser reader;
        QCOMPARE(reader.Init(), 0);
        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(reader.readPrnLists(&p, &f), 0);
        QCOMPARE(p.size(), 1);
        QCOMPARE(p[0].file.fileName(), QStringLiteral("\u00e9t\u00e9.prn"));
    }

    // A root without any child is refused for its content: Init succeeds, but reading, adding and
    // updating give 205, unlike a root with an unknown child in missingListsAreMadeEmpty.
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

    // A hand-edited file without the lists still takes the operator's jobs.
    void missingListsAreMadeEmpty_data()
    {
        // Files with an unknown child or only a finished list; the missing lists are made empty.
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("no list") << QByteArray("<PrnList><Other/></PrnList>");
        QTest::newRow("finished list only") << QByteArray("<PrnList><FinishedList Count=\"0\"/></PrnList>");
    }
    void missingListsAreMadeEmpty()
    {
        QFETCH(QByteArray, xml);
        QVERIFY(writeAll(xmlPath(), xml));
        {
            QPrnFileXMLParser parser;
            QCOMPARE(parser.Init(), 0);
            QList<_PRNFILE_INFO> p, f;
            QCOMPARE(parser.readPrnLists(&p, &f), 0);
            _PRNFILE_INFO job = printingJob(QStringLiteral("/j/a"), 0);
            QCOMPARE(parser.addPrnFile(&job, QPrnFileXMLParser::PrintingList), 0);
            QVERIFY(parser.damagedFilePath().isEmpty());
        }
        QDomDocument document;
        QVERIFY(document.setContent(readAll(xmlPath())));
        const QDomElement printing = document.documentElement().firstChildElement(QStringLiteral("PrintingList"));
        // After the save the printing list stands before the finished list, even when the file had
        // only the finished one.
        QVERIFY(!printing.nextSiblingElement(QStringLiteral("FinishedList")).isNull()); // the lists' order
        QPrnFileXMLParser restarted;
        QCOMPARE(restarted.Init(), 0);
        QList<_PRNFILE_INFO> p, f;
        QCOMPARE(restarted.readPrnLists(&p, &f), 0);
        QCOMPARE(p.size(), 1);
        QCOMPARE(p.first().file.fileName(), QStringLiteral("a"));
    }

    void removeAndUpdateBounds()
    {
        QPrnFileXMLParser parser;
        QCOMPARE(parser.Init(), 0);
        // Removing from an empty list gives 205, a negative index 202, and an unknown list number
        // 205.
        QCOMPARE(parser.removePrnFile(0, QPrnFileXMLParser::PrintingList), 205); // empty list
        QCOMPARE(parser.removePrnFile(-1, QPrnFileXMLParser::PrintingList), 202);
        QCOMPARE(parser.removePrnFile(0, 2), 205);
        _PRNFILE_INFO a = printingJob(QStringLiteral("/j/a"), 0), b = printingJob(QStringLiteral("/j/b"), 1);
        // An add to an unknown list number is refused with 205 and saves nothing.
        QCOMPARE(parser.addPrnFile(&a, 7), 205);
        QCOMPARE(parser.addPrnFile(&a, QPrnFileXMLParser::PrintingList), 0);
        QCOMPARE(parser.addPrnFile(&b, QPrnFileXMLParser::PrintingList), 0);
        const QByteArray before = readAll(xmlPath());
        // An index past the end gives 0 for remove and update, and the file stays byte for byte
        // the same.
        QCOMPARE(parser.removePrnFile(2, QPrnFileXMLParser::PrintingList), 0); // past the end
        QCOMPARE(parser.updatePrnFile(&a, 2), 0);
        QCOMPARE(readAll(xmlPath()), before);
        QCOMPARE(parser.printingCount(), 2);

        b.PrintMode = 77;
        // Updating index 0 puts b in place of a; removing index 1 then drops the first b, leaving
        // one b with mode 77.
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
        // The file ends inside an open tag, so it cannot parse.
        const QByteArray damaged = "<PrnList><PrintingList Count=\"1\"><Job RIPSoft=\"0\"";
        QVERIFY(writeAll(xmlPath(), damaged));
        QPrnFileXMLParser parser;
        QSignalSpy messages(&parser, &QPrnFileXMLParser::signal_ErrorMessage);
        QCOMPARE(parser.Init(), 205);
        const QString aside = parser.damagedFilePath();
        QVERIFY(aside.contains(QStringLiteral("unparsable")));
        // The kept file lies in the list's own folder.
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
        // Later saves write only the list; the kept file stays as it was.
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

        int added = -1, removed = -1;
        {
            // Under a 64-byte limit neither save of the add or the remove can be written.
            const FileSizeLimit tiny(64);
            QVERIFY(tiny.isSet());
            added = parser.addPrnFile(&b, QPrnFileXMLParser::PrintingList);
            removed = parser.removePrnFile(0, QPrnFileXMLParser::PrintingList);
        }

        // Both calls still return 0: memory changed, only the write failed.
        QCOMPARE(added, 0);
        QCOMPARE(removed, 0);
        QCOMPARE(readAll(xmlPath()), before);
        // Two failed saves give a single 204 message with the list's path.
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages[0].at(0).toInt(), 204);
        QCOMPARE(messages[0].at(1).toString(), xmlPath());
        // a removed and b added leave one job in memory.
        QCOMPARE(parser.printingCount(), 1);
        QStringList left = QDir(m_dir->path()).entryList(QDir::Files);
        QCOMPARE(left, QStringList { QStringLiteral("PRNfile.xml") }); // no temporary files left behind

        // With room again, the first save writes what memory holds, here b alone.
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
        // Only read and enter for the owner, so no file can be created in the folder.
        QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        // Both the file mode and the system's own answer are asked; a user that may still write,
        // such as one with full rights, skips the test.
        if (QFileInfo(m_dir->path()).isWritable() || access(qPrintable(m_dir->path()), W_OK) == 0) {
            QFile::setPermissions(m_dir->path(), old);
            QSKIP("this user may write into read-only folders");
        }
        QSignalSpy messages(&parser, &QPrnFileXMLParser::signal_ErrorMessage);
        // The save fails in the read-only folder, but the add returns 0 and the job stays in
        // memory, so a twice counts 2.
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
        // The first parser creates the file, so the children and the checks always find one.
        QPrnFileXMLParser first;
        QCOMPARE(first.Init(), 0);
        QElapsedTimer clock;
        clock.start();
        int kills = 0;
        // At most 300 kills or 40 seconds, whichever comes first.
        for (; kills < 300 && clock.elapsed() < 40000; ++kills) {
            QProcess child;
            child.start(
                QCoreApplication::applicationFilePath(), { QStringLiteral("--save-loop"), m_dir->path() });
            QVERIFY(child.waitForStarted());
            // 5 to 44 milliseconds, so kills land at many points of a save.
            QTest::qSleep(5 + QRandomGenerator::global()->bounded(40));
            // The child must still be running: an exit before the kill means its Init or an add
            // failed.
            QCOMPARE(child.state(), QProcess::Running);
            child.kill();
            QVERIFY(child.waitForFinished());

            QDomDocument doc;
            QFile file(xmlPath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(doc.setContent(&file), qPrintable(QStringLiteral("kill %1").arg(kills)));
            const QDomElement list = doc.documentElement().firstChildElement(QStringLiteral("PrintingList"));
            int jobs = 0, lastNumber = -1;
            // Each job's number must be the one before plus one, so the list is one run of whole
            // jobs.
            for (QDomElement e = list.firstChildElement(); !e.isNull(); e = e.nextSiblingElement(), ++jobs) {
                const int number = QFileInfo(e.attribute(QStringLiteral("FilePathName"))).baseName().toInt();
                QVERIFY(lastNumber < 0 || number == lastNumber + 1);
                lastNumber = number;
            }
            QCOMPARE(list.attribute(QStringLiteral("Count")).toInt(), jobs);
        }
        // Fewer than 50 kills would say too little about the phases of a save.
        QVERIFY2(kills >= 50, qPrintable(QStringLiteral("only %1 kills in the time given").arg(kills)));
    }
};

// The same binary serves as the save loop's child when called with --save-loop and a folder; any
// other call runs the tests.
int main(int argc, char *argv[])
{
    // The application object exists before either branch, since both use Qt's core services.
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--save-loop") == 0)
        return saveLoop(QString::fromLocal8Bit(argv[2]));
    TestPrnFileXMLParser test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_prnfilexmlparser.moc"
