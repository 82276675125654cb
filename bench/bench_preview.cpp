// Preview and ink count of a generated raster file of at least 2 GiB (2 bits
// per pixel, 4 and then 5 planes, then 4 planes of random bytes, preview size limit off, a printer whose
// drop sizes are defined) against a plain chunked read of the same file in
// the same run, page cache warm for both (16 MiB reads; a read in the
// worker's 1 MiB pieces is timed too, the worker itself counting straight
// from mapped windows of the file; its plain reading path, which files that
// cannot be mapped take, is timed too). Prints the ratio (goal: at most 1.0)
// and the peak resident memory while a small and a large file are
// previewed, which must not grow with the file.
//
// Usage: bench_preview [size in MiB, default 2100 | raster file] [rounds, default 3]
// A raster file given (for example one written by rastergen) is measured
// alone, as it is, and left in place.

#include "BenchSupport.h"
#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "PrinterSettingStore.h"
#include "QPreviewPaintThread.h"
#include "RasterFileWriter.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

bool switchPreviewLimitOff(const QString &iniPath)
{
    QFile f(iniPath);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = f.readAll();
    f.close();
    const int at = text.indexOf("\npreviewautooff=1");
    if (at < 0)
        return false;
    text[at + int(qstrlen("\npreviewautooff="))] = '0';
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// A wide print, 60000 pixels at 720 x 600 dpi and 2 bits per pixel, drawn
// by the raster generator (its pattern repeats every 64 lines) or filled
// with random bytes, which is the hardest case for the PNG encoder.
bool writeRaster(const QString &path, int planes, qint64 minBytes, bool random)
{
    RasterFormat format;
    format.width = 60000;
    format.planes = planes;
    format.bitsPerPixel = 2;
    format.xDpi = 720;
    format.yDpi = 600;
    format.height = RasterFileWriter::heightForSize(format, minBytes);
    const qint64 lineBytes = format.bytesPerRow() * planes;
    QByteArray chunk;
    if (random) {
        chunk.resize(int(lineBytes * 64));
        QRandomGenerator rng(7);
        rng.fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
    } else {
        for (int line = 0; line < 64; ++line)
            for (int plane = 0; plane < planes; ++plane)
                chunk += RasterFileWriter::planeRow(format, plane, line);
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(RasterFileWriter::header(format)) != 84)
        return false;
    for (qint64 written = 0; written < format.height; written += 64) {
        const qint64 n = std::min<qint64>(64, format.height - written);
        if (f.write(chunk.constData(), n * lineBytes) != n * lineBytes)
            return false;
    }
    return true;
}

// Time passed and processor time used (by all threads), in seconds; a busy
// machine disturbs the second less.
struct Timing
{
    double seconds = 1e9, processorSeconds = 1e9;

    static Timing since(const QElapsedTimer &clock, std::clock_t processorStart)
    {
        return { clock.nsecsElapsed() / 1e9, double(std::clock() - processorStart) / CLOCKS_PER_SEC };
    }
    void keepBest(const Timing &t)
    {
        seconds = std::min(seconds, t.seconds);
        processorSeconds = std::min(processorSeconds, t.processorSeconds);
    }
};

// The plain limit: read the file once in chunks of chunkBytes and touch every page.
Timing plainRead(const QString &path, qint64 chunkBytes)
{
    const std::clock_t processorStart = std::clock();
    QElapsedTimer clock;
    clock.start();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    std::vector<char> buffer(static_cast<size_t>(chunkBytes));
    unsigned sum = 0;
    qint64 n = 0;
    while ((n = f.read(buffer.data(), qint64(buffer.size()))) > 0)
        for (qint64 i = 0; i < n; i += 4096)
            sum += unsigned(buffer[size_t(i)]);
    static volatile unsigned sink = 0;
    sink = sink + sum;
    return Timing::since(clock, processorStart);
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// What a preview produced, for comparing the mapped and the reading path.
QByteArray outcome(const _PRNFILE_INFO &job)
{
    QByteArray all = QByteArray::number(job.state) + ' ' + QByteArray::number(int(job.ink.complete));
    for (quint64 total : job.ink.totals)
        all += ' ' + QByteArray::number(total);
    return all + fileBytes(job.preview.filePath())
        + fileBytes(job.preview.path() + QLatin1Char('/') + job.file.fileName() + QStringLiteral("_W.png"));
}

// Times one preview; *peakKiB: the peak resident set while it ran (-1 when unknown).
Timing preview(const QString &path, _PRNFILE_INFO *result, long long *peakKiB, bool map = true)
{
    QDir(QStringLiteral("preview")).removeRecursively();
    QPreviewPaintThread worker;
    RasterBodyReader::Options reading;
    reading.map = map;
    worker.setReadOptions(reading);
    _PRNFILE_INFO job;
    job.file = QFileInfo(path);
    job.state = readPrnFileHeader(job);
    const bool peakReset = resetPeakResident();
    const std::clock_t processorStart = std::clock();
    QElapsedTimer clock;
    clock.start();
    worker.slot_updatePreviewInfo(&job);
    const Timing timing = Timing::since(clock, processorStart);
    *peakKiB = peakReset ? peakResidentKiB() : -1;
    *result = job;
    return timing;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A number is the size of the files to generate; anything else names a raster file to measure.
    bool isSize = true;
    const qint64 sizeMiB = argc > 1 ? QByteArray(argv[1]).toLongLong(&isSize) : 2100;
    const QString givenFile
        = isSize ? QString() : QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const int rounds = argc > 2 ? QByteArray(argv[2]).toInt() : 3;

    QTemporaryDir appDir(QDir::tempPath() + QStringLiteral("/kdvexlor_bench_preview_XXXXXX"));
    qputenv("KDVEXLOR_APPDIR", appDir.path().toUtf8());
    if (!copyTree(QStringLiteral(KDVEXLOR_SOURCE_DIR "/data"), appDir.path())
        || !switchPreviewLimitOff(printerIniFilePath(g_nPrinterId, 0)) || !QDir::setCurrent(appDir.path())) {
        std::fprintf(stderr, "cannot prepare the application directory\n");
        return 1;
    }
    initLogging();
    // The shipped model's settings, held for the whole run, with the drop
    // sizes of a printer that defines them.
    int err = 0;
    PrinterSettingStore *settings = PrinterSettingStore::getInstance(&err, 0);
    if (!settings) {
        std::fprintf(stderr, "no printer settings (%d)\n", err);
        return 1;
    }
    g_nPrinterId = 101;

    const QString path = appDir.filePath(QStringLiteral("jobs/bench.prn"));
    QDir().mkpath(QFileInfo(path).path());
    _PRNFILE_INFO result;
    if (!writeRaster(path, 4, 8 << 20, false)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return 1;
    }
    long long smallPeak = -1;
    preview(path, &result, &smallPeak);
    std::printf("small file (8 MiB): peak resident during its preview %lld KiB\n", smallPeak);

    const auto measure = [&](const QString &file, const char *what) {
        const double gib = QFileInfo(file).size() / double(1 << 30);
        plainRead(file, 16 << 20); // warm the page cache
        Timing plain, smallChunks, mapped, reading;
        long long peak = -1, readingPeak = -1;
        bool identical = true;
        for (int r = 0; r < rounds; ++r) {
            plain.keepBest(plainRead(file, 16 << 20));
            smallChunks.keepBest(plainRead(file, QPreviewPaintThread::kChunkBytes));
            long long roundPeak = -1;
            mapped.keepBest(preview(file, &result, &roundPeak));
            peak = std::max(peak, roundPeak);
            const QByteArray mappedOutcome = outcome(result);
            reading.keepBest(preview(file, &result, &roundPeak, false));
            readingPeak = std::max(readingPeak, roundPeak);
            identical = identical && outcome(result) == mappedOutcome;
        }
        std::printf("  plain read in the worker's %lld KiB pieces: %.3f s; preview + ink reading the file "
                    "instead of mapping it %.3f s (ratio %.2f, peak resident %lld KiB), images and ink %s\n",
            QPreviewPaintThread::kChunkBytes >> 10, smallChunks.seconds, reading.seconds,
            reading.seconds / plain.seconds, readingPeak, identical ? "identical" : "DIFFERENT");
        std::printf(
            "%s, %.2f GiB: plain read %.3f s (%.2f GiB/s), preview + ink %.3f s (%.2f GiB/s), "
            "ratio %.2f (processor time %.3f s against %.3f s, ratio %.2f); state %d, preview %s, ink plane "
            "0 "
            "%llu, complete %d; peak resident during the preview %lld KiB; digest of images and ink %s\n",
            what, gib, plain.seconds, gib / plain.seconds, mapped.seconds, gib / mapped.seconds,
            mapped.seconds / plain.seconds, mapped.processorSeconds, plain.processorSeconds,
            mapped.processorSeconds / plain.processorSeconds, result.state,
            qPrintable(result.preview.fileName()), result.ink.totals[0], int(result.ink.complete), peak,
            QCryptographicHash::hash(outcome(result), QCryptographicHash::Md5).toHex().constData());
    };
    if (!givenFile.isEmpty()) {
        measure(givenFile, "given file");
        settings->release();
        return 0;
    }

    const struct
    {
        int planes;
        bool random;
        const char *what;
    } cases[] = { { 4, false, "4 planes, generator pattern" }, { 5, false, "5 planes, generator pattern" },
        { 4, true, "4 planes, random bytes" } };
    for (const auto &c : cases) {
        if (!writeRaster(path, c.planes, sizeMiB << 20, c.random)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        measure(path, c.what);
    }
    QFile::remove(path);
    settings->release();
    return 0;
}
