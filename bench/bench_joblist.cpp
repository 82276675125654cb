// Adding the 1,000th and the 2,000th job to the job-list file, each add
// saving the whole file as the job page does. Prints the median time of
// each and their ratio (goal: the 2,000th costs at most 2.5 times the
// 1,000th). The file lives in a temporary folder on the disk that /tmp is on.
//
// Usage: bench_joblist [repetitions, default 15]

#include "QPrnFileXMLParser.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

_PRNFILE_INFO jobNumber(int n)
{
    _PRNFILE_INFO job;
    job.file = QFileInfo(QStringLiteral("/home/op/jobs/week%1/banner-%2.prn").arg(n / 100).arg(n));
    job.RIPSoft = 0;
    job.YCycleByCopy = true;
    job.YCycleLength = 100.0;
    job.YCycleTimes = 1 + n % 3;
    job.XCycleByCopy = true;
    job.XCycleTimes = 1;
    job.Margin = 12.5;
    job.PrintMode = n % 4;
    job.TotalPrinted = n * 0.25;
    return job;
}

// Median time of adding job number count + 1 (it is removed again after each try).
double medianAddSeconds(QPrnFileXMLParser &parser, int count, int repetitions)
{
    std::vector<double> times;
    for (int r = 0; r < repetitions; ++r) {
        _PRNFILE_INFO job = jobNumber(count);
        QElapsedTimer clock;
        clock.start();
        parser.addPrnFile(&job, QPrnFileXMLParser::PrintingList);
        times.push_back(clock.nsecsElapsed() / 1e9);
        parser.removePrnFile(count, QPrnFileXMLParser::PrintingList);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void fillTo(QPrnFileXMLParser &parser, int count)
{
    while (parser.printingCount() < count) {
        _PRNFILE_INFO job = jobNumber(parser.printingCount());
        parser.addPrnFile(&job, QPrnFileXMLParser::PrintingList);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 15;
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kdvexlor_bench_joblist_XXXXXX"));
    qputenv("KDVEXLOR_APPDIR", dir.path().toUtf8());
    QPrnFileXMLParser parser;
    if (parser.Init() != 0) {
        std::fprintf(stderr, "cannot make the job-list file in %s\n", qPrintable(dir.path()));
        return 1;
    }
    fillTo(parser, 999);
    const double at1000 = medianAddSeconds(parser, 999, repetitions);
    const qint64 size1000 = QFileInfo(parser.filePath()).size();
    fillTo(parser, 1999);
    const double at2000 = medianAddSeconds(parser, 1999, repetitions);
    const qint64 size2000 = QFileInfo(parser.filePath()).size();
    std::printf("1000th job: %.2f ms (file %lld bytes); 2000th job: %.2f ms (file %lld bytes); ratio %.2f\n",
        at1000 * 1e3, size1000, at2000 * 1e3, size2000, at2000 / at1000);
    return 0;
}
