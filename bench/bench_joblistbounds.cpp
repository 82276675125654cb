// A start's reading of the job list (Init and readPrnLists in a fresh
// application folder, as the program starts it) on crafted files against
// plain lists, each start in a child process of its own: the peak resident
// memory from the child's resource usage, the time of the reading from the
// child itself. Prints both for every case, then the ratios (goals: the
// crafted 49 KB file within 2.5 times the memory of an empty list; the
// crafted 1 MB and 5 MB files each within 3 times the time of a plain list
// of the same size).
//
// Every list but the empty one says there is one job more than it holds, as
// a hand-edited list may, so that the start rewrites it: a start that reads a
// list as it was written saves nothing.
//
// Usage: bench_joblistbounds [rounds, default 3]

#include "BoundedXml.h"
#include "CraftedXml.h"
#include "LargeJobList.h"
#include "QPrnFileXMLParser.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Outcome
{
    double milliseconds = -1;
    long peakKiB = -1;
    QByteArray report; // what the children say of the file and the start
};

const QString kStart = QStringLiteral("<PrnList><PrintingList Count=\"1\"/><FinishedList Count=\"0\"/>");
const QString kEnd = QStringLiteral("</PrnList>\n");

QByteArray crafted(const QByteArray &name)
{
    for (const CraftedXml::Sample &sample : CraftedXml::costly(kStart, kEnd, 16000, 1000000))
        if (sample.name == name)
            return sample.xml;
    return QByteArray();
}

QByteArray plainOf(int bytes)
{
    return LargeJobList::nearTheBound(QStringLiteral("/j/first"), QStringLiteral("FinishedList"),
        LargeJobList::kMaxFileBytes - bytes, LargeJobList::Form::Compact);
}

// About a megabyte of values as long as the reader takes, each all double
// quotes: what the writer's escaping costs at most on a list that is read.
QByteArray longestValues(int bytes)
{
    const QByteArray value = "<x y='" + QByteArray(BoundedXml::kMaxValueLength, '"') + "'/>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + kStart.toUtf8()
        + value.repeated(bytes / value.size()) + kEnd.toUtf8();
}

QByteArray emptyList()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PrnList>\n    <PrintingList Count=\"0\"/>\n"
           "    <FinishedList Count=\"0\"/>\n</PrnList>\n";
}

enum CaseIndex { Empty, Entity, Plain1, Quotes, Plain5, Ampersands, FourCharacterElements, LongestValues };

struct Case
{
    const char *name;
    QByteArray (*xml)();
};

const Case kCases[] = {
    { "empty list", emptyList },
    { "crafted: entity of 250 elements referenced 16,000 times",
        [] { return crafted("entity of elements referenced many times"); } },
    { "plain list of about 1 MB", [] { return plainOf(1 << 20); } },
    { "crafted: 1,000,000 double quotes in one value",
        [] { return crafted("double quotes in a single-quoted attribute"); } },
    { "plain list of about 5 MB", [] { return plainOf(5 << 20); } },
    { "crafted: 1,000,000 &amp; in one value", [] { return crafted("ampersands in an attribute"); } },
    { "crafted: 4,000,000 elements of four characters",
        [] { return crafted("elements of four characters"); } },
    { "values at the length bound, all double quotes", [] { return longestValues(1 << 20); } },
};
constexpr int kCaseCount = int(sizeof kCases / sizeof kCases[0]);

// A child: writes the job list of a case to a file, so that this process
// never holds it (a child's peak counts the memory of the process it was
// forked from); prints its size.
int writeCase(const char *index, const char *path)
{
    const QByteArray xml = kCases[std::clamp(QByteArray(index).toInt(), 0, kCaseCount - 1)].xml();
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size())
        return 1;
    std::printf("%d\n", int(xml.size()));
    return 0;
}

// A child: one start on the folder, timed; prints the time in nanoseconds,
// Init's result and the jobs read.
int startOnce(int argc, char *argv[])
{
    qputenv("KDVEXLOR_APPDIR", argv[2]);
    argc = 1; // the mode and the folder are not QCoreApplication's
    QCoreApplication app(argc, argv);
    QElapsedTimer clock;
    clock.start();
    QPrnFileXMLParser parser;
    const int result = parser.Init();
    QList<_PRNFILE_INFO> printing, finished;
    parser.readPrnLists(&printing, &finished);
    const qint64 nanoseconds = clock.nsecsElapsed();
    std::printf("%lld %d %d\n", static_cast<long long>(nanoseconds), result,
        static_cast<int>(printing.size() + finished.size()));
    return 0;
}

// Runs this program with the arguments in a child process; its standard
// output added to *output and its resource usage in *usage. False when it
// fails.
bool runChild(const char *self, const char *mode, const QByteArray &argument, const QByteArray &path,
    QByteArray *output, rusage *usage)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(self, self, mode, argument.constData(), path.constData(), static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        output->append(buffer, int(n));
    close(out[0]);
    int status = 0;
    return child > 0 && wait4(child, &status, 0, usage) == child && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
}

// A start on a fresh folder holding the case's job list, in a child process.
Outcome runStart(const char *self, int index)
{
    Outcome outcome;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kdvexlor_bench_joblistbounds_XXXXXX"));
    const QByteArray folder = dir.path().toLocal8Bit();
    QByteArray output;
    rusage usage {};
    if (!dir.isValid()
        || !runChild(self, "--write", QByteArray::number(index), folder + "/PRNfile.xml", &output, &usage)
        || !runChild(self, "--start", folder, QByteArray(), &output, &usage))
        return outcome;
    // The size of the file, then the start's time, result and jobs.
    const QList<QByteArray> words = output.simplified().split(' ');
    outcome.milliseconds = words.value(1).toLongLong() / 1e6;
    outcome.peakKiB = usage.ru_maxrss; // KiB on Linux
    outcome.report = words.value(0) + " bytes; Init " + words.value(2) + ", " + words.value(3) + " jobs read";
    return outcome;
}

// The best time and the least peak of the rounds.
Outcome best(const char *self, int index, int rounds)
{
    Outcome kept;
    for (int r = 0; r < rounds; ++r) {
        const Outcome outcome = runStart(self, index);
        if (outcome.milliseconds < 0)
            return outcome;
        kept.milliseconds = kept.milliseconds < 0 ? outcome.milliseconds
                                                  : std::min(kept.milliseconds, outcome.milliseconds);
        kept.peakKiB = kept.peakKiB < 0 ? outcome.peakKiB : std::min(kept.peakKiB, outcome.peakKiB);
        kept.report = outcome.report;
    }
    return kept;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 4 && QByteArray(argv[1]) == "--write")
        return writeCase(argv[2], argv[3]);
    if (argc == 4 && QByteArray(argv[1]) == "--start")
        return startOnce(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;
    std::vector<Outcome> outcomes;
    for (int index = 0; index < kCaseCount; ++index) {
        outcomes.push_back(best(argv[0], index, rounds));
        const Outcome &o = outcomes.back();
        if (o.milliseconds < 0) {
            std::fprintf(stderr, "the start on \"%s\" failed\n", kCases[index].name);
            return 1;
        }
        std::printf("%-56s %10.1f ms %8.1f MB peak  (%s)\n", kCases[index].name, o.milliseconds,
            o.peakKiB / 1024.0, o.report.constData());
        std::fflush(stdout);
    }
    const auto memoryRatio
        = [&](CaseIndex a, CaseIndex b) { return double(outcomes[a].peakKiB) / outcomes[b].peakKiB; };
    const auto timeRatio
        = [&](CaseIndex a, CaseIndex b) { return outcomes[a].milliseconds / outcomes[b].milliseconds; };
    std::printf(
        "crafted 49 KB / empty list, peak memory: %.2f (goal: at most 2.5)\n", memoryRatio(Entity, Empty));
    std::printf("crafted 1 MB / plain 1 MB, time: %.2f (goal: at most 3)\n", timeRatio(Quotes, Plain1));
    std::printf("crafted 5 MB / plain 5 MB, time: %.2f (goal: at most 3)\n", timeRatio(Ampersands, Plain5));
    std::printf("crafted 16 MB of elements / empty list, peak memory: %.2f\n",
        memoryRatio(FourCharacterElements, Empty));
    std::printf("values at the length bound / plain 1 MB, time: %.2f\n", timeRatio(LongestValues, Plain1));
    return 0;
}
