// Streams a generated raster file of at least 2 GiB from a start request to
// its completion through the Spooler, RealDo and the virtual printer at its
// fastest setting, against a plain chunked read of the same file in the same
// run. Prints the ratio and the peak resident memory after a small and after
// the large print, which must not grow with the file size.
//
// Usage: bench_printpath [size in MiB, default 2100] [rounds, default 3]

#include "BenchSupport.h"
#include "DiagnosticLog.h"
#include "JobInfo.h"
#include "PrinterDriver.h"
#include "PrinterVocabulary.h"
#include "RasterFileWriter.h"
#include "RealDo.h"
#include "Spooler.h"
#include "TransParam.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The main window's side of the road, reduced to what a print needs.
class Front : public QObject
{
    Q_OBJECT
public:
    int lastResult = -1;
    bool completed = false;

signals:
    void signal_open(int nPrinterId, _stuTransParam *block);
    void signal_close();
    void signal_printRequest(int nCmd, _stuTransParam *block);
    void finished();

public slots:
    void onPrintResponse(int cmd, _stuTransParam *block)
    {
        if (cmd == SPOOLER_CMD_COMPLETED)
            completed = true;
        else
            lastResult = transParamResult(block);
        freeTransParam(block);
        if (completed || lastResult != 0)
            emit finished();
    }
};

// The plain limit: read the file once in the chunks the print path uses.
double plainReadSeconds(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return -1;
    std::vector<char> buffer(kDriverMaxSendLength);
    unsigned long long sum = 0;
    qint64 n = 0;
    while ((n = file.read(buffer.data(), qint64(buffer.size()))) > 0)
        sum += static_cast<unsigned char>(buffer[size_t(n - 1)]); // keeps the read from being optimised away
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (sum == 1)
        std::printf(" ");
    return seconds;
}

// One print from the start request to its completion; -1 on failure.
double printSeconds(Front &front, const QString &path)
{
    _JOB_INFO job;
    job.strFilePath = path;
    job.nFilePrint = 1;
    _stuTransParam *request = allocTransParam(TRANSPARAM_POINTER, 1);
    transParamPointers(request)[0] = &job;
    front.lastResult = -1;
    front.completed = false;

    QEventLoop loop;
    QObject::connect(&front, &Front::finished, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    QTimer::singleShot(30 * 60 * 1000, &loop, &QEventLoop::quit);
    emit front.signal_printRequest(SPOOLER_CMD_START, request);
    loop.exec(); // the answers are queued: none has arrived yet
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (front.lastResult != 0 || !front.completed) {
        std::fprintf(stderr, "print failed: result %d\n", front.lastResult);
        return -1;
    }
    return seconds;
}

bool writeRaster(const QString &path, long long minBytes, long long *size)
{
    RasterFormat format;
    format.width = 8192;
    format.planes = 4;
    format.bitsPerPixel = 2;
    format.height = RasterFileWriter::heightForSize(format, minBytes);
    QString error;
    if (!RasterFileWriter::write(path, format, &error)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(error));
        return false;
    }
    *size = format.fileSize();
    return true;
}

bool copySettings(const QString &appDir)
{
    const QString from = QStringLiteral(KDVEXLOR_SOURCE_DIR "/data/ini/ZUVuvero/");
    const QString to = appDir + QStringLiteral("/ini/ZUVuvero/");
    return QDir().mkpath(to)
        && QFile::copy(from + QStringLiteral("printerH0.ini"), to + QStringLiteral("printerH0.ini"))
        && QFile::copy(from + QStringLiteral("PrinterH1.ini"), to + QStringLiteral("PrinterH1.ini"));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const long long sizeMiB = args.size() > 1 ? args.at(1).toLongLong() : 2100;
    const int rounds = std::max(1, args.size() > 2 ? args.at(2).toInt() : 3);

    QTemporaryDir dir;
    if (!dir.isValid() || !copySettings(dir.path())) {
        std::fprintf(stderr, "cannot prepare the application directory\n");
        return 1;
    }
    qputenv("KDVEXLOR_APPDIR", dir.path().toUtf8());
    qputenv("KDVEXLOR_DRIVER", KDV_VIRTUAL_PRINTER);
    qputenv("KDVEXLOR_SIM", "speed=1e9");
    initLogging(); // the print path logs as it does in the program, into the temporary folder
    if (!PrinterDriver::instance().isLoaded()) {
        std::fprintf(stderr, "%s\n", qPrintable(PrinterDriver::instance().errorString()));
        return 1;
    }
    PrinterDriver::instance().startNotifications(); // powers the board on with the fast setting
    PrinterDriver::instance().stopNotifications();

    const QString small = dir.filePath(QStringLiteral("small.prn"));
    const QString large = dir.filePath(QStringLiteral("large.prn"));
    long long smallSize = 0, largeSize = 0;
    std::printf("writing a raster file of %lld MiB...\n", sizeMiB);
    std::fflush(stdout);
    if (!writeRaster(small, 64LL << 20, &smallSize) || !writeRaster(large, sizeMiB << 20, &largeSize))
        return 1;

    QThread spoolerThread;
    spoolerThread.setObjectName(QStringLiteral("Spooler"));
    auto *spooler = new Spooler(&createRealDoDevice);
    spooler->moveToThread(&spoolerThread);
    QObject::connect(&spoolerThread, &QThread::finished, spooler, &QObject::deleteLater);
    spoolerThread.start();
    Front front;
    QObject::connect(&front, &Front::signal_open, spooler, &Spooler::slot_open, Qt::BlockingQueuedConnection);
    QObject::connect(
        &front, &Front::signal_close, spooler, &Spooler::slot_close, Qt::BlockingQueuedConnection);
    QObject::connect(&front, &Front::signal_printRequest, spooler, &Spooler::slot_printProc);
    QObject::connect(spooler, &Spooler::signal_printResponse, &front, &Front::onPrintResponse);
    emit front.signal_open(110, allocEmptyTransParam());

    int status = 0;
    if (printSeconds(front, small) < 0)
        status = 1;
    const long long peakSmall = peakResidentKiB();

    plainReadSeconds(large); // both contenders read from a warm page cache
    std::vector<double> plain, print;
    for (int i = 0; i < rounds && status == 0; ++i) {
        plain.push_back(plainReadSeconds(large));
        const double p = printSeconds(front, large);
        if (p < 0)
            status = 1;
        print.push_back(p);
    }
    const long long peakLarge = peakResidentKiB();

    emit front.signal_close();
    spoolerThread.quit();
    spoolerThread.wait();
    if (status != 0)
        return status;

    const double plainS = median(plain), printS = median(print);
    const double gib = double(largeSize) / double(1LL << 30);
    std::printf("file                 %lld bytes (%.2f GiB), %d rounds, medians\n", largeSize, gib, rounds);
    std::printf("plain read           %.3f s  (%.2f GiB/s)\n", plainS, gib / plainS);
    std::printf("print path           %.3f s  (%.2f GiB/s)\n", printS, gib / printS);
    std::printf("ratio                %.3f  (goal <= 1.2)\n", printS / plainS);
    std::printf("peak memory (VmHWM)  %lld KiB after a %lld-byte print, %lld KiB after the large prints\n",
        peakSmall, smallSize, peakLarge);
    return 0;
}

#include "bench_printpath.moc"
