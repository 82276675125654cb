// Full load of the shipped settings file through the settings store, and one
// setter, each against the plain file work they cannot avoid: reading the
// file, and reading plus writing it back.

#include "GlobalTables.h"
#include "PrinterSettingStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Set once by main before any benchmark runs, so every benchmark reads and rewrites the same copy
// in the temporary folder rather than the shipped file.
QString g_settingsPath;

// Returns an empty array when the file cannot be opened, so a failed open is timed as if it were a
// read.
QByteArray readSettings()
{
    QFile f(g_settingsPath);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

void BM_PlainRead(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readSettings());
}

void BM_StoreLoad(benchmark::State &state)
{
    // Each iteration takes the store and releases it again; get_nPass is passed to DoNotOptimize
    // so the result counts as used.
    for (auto _ : state) {
        int err = 0;
        PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
        if (!store) {
            state.SkipWithError("settings file did not load");
            return;
        }
        benchmark::DoNotOptimize(store->get_nPass());
        store->release();
    }
}

void BM_PlainReadWrite(benchmark::State &state)
{
    for (auto _ : state) {
        const QByteArray bytes = readSettings();
        // QSaveFile writes to a file beside the target and renames it on commit, so a failed open,
        // a short write or a failed commit stops the benchmark.
        QSaveFile out(g_settingsPath);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
            state.SkipWithError("cannot rewrite the settings file");
            return;
        }
    }
}

void BM_Setter(benchmark::State &state)
{
    int err = 0;
    // The store is taken once, outside the timed loop, so only the setter calls are measured.
    PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
    if (!store) {
        state.SkipWithError("settings file did not load");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        // For example, value 7 gives 1 + 7 % 8 = 8 and value 8 gives 1, so no two consecutive
        // calls set the same number.
        if (!store->set_nPass(1 + (++value % 8))) {
            state.SkipWithError("setter failed");
            break;
        }
    }
    store->release();
}

BENCHMARK(BM_PlainRead);
BENCHMARK(BM_StoreLoad);
BENCHMARK(BM_PlainReadWrite);
BENCHMARK(BM_Setter);

// Keeps each benchmark's time per iteration so that the ratios can be printed
// after the usual table.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        // A later run with the same name overwrites the time recorded for the earlier one.
        for (const Run &run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

void printRatio(const RatioReporter &r, const char *work, const char *baseline)
{
    const auto w = r.times.find(work);
    const auto b = r.times.find(baseline);
    // Skipped when either benchmark did not run or the baseline is not positive, which also avoids
    // dividing by zero; for example, 120 against 40 prints 3.0.
    if (w == r.times.end() || b == r.times.end() || b->second <= 0)
        return;
    std::printf("%s / %s: %.1f\n", work, baseline, w->second / b->second);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir appDir;
    qputenv("KDVEXLOR_APPDIR", appDir.path().toLocal8Bit());
    // Computed after KDVEXLOR_APPDIR is set, so the path lies inside the temporary folder.
    g_settingsPath = printerIniFilePath(g_nPrinterId, 0);
    QDir().mkpath(QFileInfo(g_settingsPath).absolutePath());
    if (!QFile::copy(
            QStringLiteral(KDVEXLOR_SOURCE_DIR "/data/ini/ZUVuvero/printerH0.ini"), g_settingsPath)) {
        std::fprintf(stderr, "cannot copy the shipped settings file\n");
        return 1;
    }
    // Makes the copy writable by its owner, which the read-write and setter benchmarks need.
    QFile::setPermissions(g_settingsPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "BM_StoreLoad", "BM_PlainRead");
    printRatio(reporter, "BM_Setter", "BM_PlainReadWrite");
    return 0;
}
