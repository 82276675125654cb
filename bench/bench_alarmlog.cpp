// Opens the about page over a large alarm log, as a host's start does, and
// prints the time against a plain baseline in the same run: reading the same
// file line by line. Also compares a log twice as long, which must not take
// more than about twice the time.
//
// Usage: bench_alarmlog [alarms, default 100000] [rounds, default 3]

#include "QAbout.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

bool prepareAppDir(const QString &appDir, int alarms)
{
    const QString data = QStringLiteral(KDVEXLOR_SOURCE_DIR "/data/");
    const QString ini = appDir + QStringLiteral("/ini/ZUVuvero/");
    // QFile::copy does not overwrite an existing file, so the list from the previous size is
    // removed first; otherwise the second call's copy would fail and return false.
    QFile::remove(appDir + QStringLiteral("/Printerlist.xml"));
    if (!QDir().mkpath(ini)
        || !QFile::copy(
            data + QStringLiteral("Printerlist.xml"), appDir + QStringLiteral("/Printerlist.xml")))
        return false;
    // The result is not checked: on the second call the ini already exists, the copy fails, and
    // the earlier copy stays in place.
    QFile::copy(data + QStringLiteral("ini/ZUVuvero/printerH0.ini"), ini + QStringLiteral("printerH0.ini"));
    QFile log(appDir + QStringLiteral("/alarmlog.txt"));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QTextStream out(&log);
    out.setCodec("UTF-8");
    out << "No.\tDate\t\tTime\t\tContents\n";
    // Every line is the same except the number and the head, i % 8, so the file grows linearly
    // with the number of alarms.
    for (int i = 1; i <= alarms; ++i)
        out << i << "\t2026-12-12\t10:11:12\t\tHead " << (i % 8)
            << " temperature out of range\tprinting paused\n";
    return true;
}

// The page is destroyed after the time is read, so its teardown is not counted.
double pageSeconds()
{
    QWidget host;
    QElapsedTimer timer;
    timer.start();
    auto page = std::make_unique<QAbout>(&host);
    if (page->Initialize() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

double baselineSeconds(const QString &appDir)
{
    QElapsedTimer timer;
    timer.start();
    QFile log(appDir + QStringLiteral("/alarmlog.txt"));
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    QTextStream in(&log);
    in.setCodec("UTF-8");
    QString line;
    qint64 characters = 0;
    while (in.readLineInto(&line))
        characters += line.size();
    // An empty or unreadable log gives -1 instead of a time.
    return characters > 0 ? timer.nsecsElapsed() / 1e9 : -1;
}

// The running minimum starts at 1e9, so the first round always replaces it; with zero rounds that
// value is returned.
double best(int rounds, double (*run)(const QString &), const QString &appDir)
{
    double fastest = 1e9;
    for (int r = 0; r < rounds; ++r)
        fastest = std::min(fastest, run(appDir));
    return fastest;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int alarms = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    QTemporaryDir dir;
    qputenv("KDVEXLOR_APPDIR", dir.path().toUtf8());
    double page[2] = {};
    // The first pass writes `alarms` lines and the second twice as many, for example 100000 and
    // then 200000 with the defaults.
    for (int k = 0; k < 2; ++k) {
        const int n = alarms * (k + 1);
        if (!prepareAppDir(dir.path(), n)) {
            std::fprintf(stderr, "cannot prepare the application folder\n");
            return 1;
        }
        // A capture-free lambda converts to the function pointer that best takes; it ignores the
        // folder because pageSeconds takes none.
        page[k] = best(
            rounds, [](const QString &) { return pageSeconds(); }, dir.path());
        const double base = best(rounds, baselineSeconds, dir.path());
        std::printf(
            "%d alarms: page %.3f s, reading the log %.3f s, ratio %.1f\n", n, page[k], base, page[k] / base);
    }
    // About 2.0 means opening the page grows linearly with the log.
    std::printf("twice the alarms: %.2f times the time\n", page[1] / page[0]);
    return 0;
}
