// Adds generated raster files to the job page in one selection, as the
// operator's "Add" does, and compares adding 2,000 files with adding 1,000:
// the job-list file is rewritten whole, which must not make one operator
// action quadratic. Also prints each against a plain baseline in the same
// run: reading every file's header and writing the resulting job-list file
// once.
//
// Usage: bench_addjobs [files, default 1000] [rounds, default 5]

#include "PrinterSettingStore.h"
#include "PrnFileInfo.h"
#include "QQuickPrint.h"
#include "RasterFileWriter.h"
#include "ui_KDVexlorClass.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QSaveFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

bool copySettings(const QString &appDir)
{
    const QString from = QStringLiteral(KDVEXLOR_SOURCE_DIR "/data/ini/ZUVuvero/");
    const QString to = appDir + QStringLiteral("/ini/ZUVuvero/");
    return QDir().mkpath(to)
        && QFile::copy(from + QStringLiteral("printerH0.ini"), to + QStringLiteral("printerH0.ini"))
        && QFile::copy(from + QStringLiteral("PrinterH1.ini"), to + QStringLiteral("PrinterH1.ini"));
}

QList<QFileInfo> writeRasters(const QString &folder, int count)
{
    RasterFormat format;
    format.width = 16;
    format.height = 16;
    QDir().mkpath(folder);
    QList<QFileInfo> files;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("%1/job%2.prn").arg(folder).arg(i, 5, 10, QLatin1Char('0'));
        if (!RasterFileWriter::write(path, format))
            return {};
        files.append(QFileInfo(path));
    }
    return files;
}

// One "Add" of all files to an empty job list in a fresh application folder.
double addSeconds(const QString &appDir, QList<QFileInfo> files)
{
    QFile::remove(appDir + QStringLiteral("/PRNfile.xml"));
    QMainWindow window;
    Ui_KDVexlorClass ui;
    ui.setupUi(&window);
    auto page = std::make_unique<QQuickPrint>(&ui, &window);
    if (page->Initialize() != 0)
        return -1;
    // The preview worker would render the new jobs on its own thread while
    // the page adds them; it waits until the add is measured, so the figure
    // is the page's work (its requests to the worker included).
    auto *previewThread = page->findChild<QThread *>(QStringLiteral("Preview"));
    QSemaphore held;
    QObject blocker;
    if (previewThread) {
        blocker.moveToThread(previewThread);
        QMetaObject::invokeMethod(
            &blocker, [&held] { held.acquire(); }, Qt::QueuedConnection);
    }
    QElapsedTimer timer;
    timer.start();
    page->addPrnFile(files);
    const double seconds = timer.nsecsElapsed() / 1e9;
    held.release();
    page.reset();
    return seconds;
}

// The plain limit: read each header and write one file with one line per job.
double baselineSeconds(const QString &appDir, const QList<QFileInfo> &files)
{
    QElapsedTimer timer;
    timer.start();
    QByteArray text;
    for (const QFileInfo &info : files) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray header = file.read(84);
        text += "<Job FilePathName=\"" + info.absoluteFilePath().toUtf8() + "\" RIPSoft=\""
            + QByteArray::number(header.size() == 84 ? 0 : -1) + "\"/>\n";
    }
    QSaveFile out(appDir + QStringLiteral("/baseline.xml"));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.commit())
        return -1;
    return timer.nsecsElapsed() / 1e9;
}

// The least disturbed round: the machine is shared, and noise only adds time.
double fastest(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int count = std::max(1, args.size() > 1 ? args.at(1).toInt() : 1000);
    const int rounds = std::max(1, args.size() > 2 ? args.at(2).toInt() : 5);

    QTemporaryDir dir;
    if (!dir.isValid() || !copySettings(dir.path())) {
        std::fprintf(stderr, "cannot prepare the application directory\n");
        return 1;
    }
    qputenv("KDVEXLOR_APPDIR", dir.path().toUtf8());
    const QList<QFileInfo> all = writeRasters(dir.filePath(QStringLiteral("jobs")), 2 * count);
    if (all.size() != 2 * count) {
        std::fprintf(stderr, "cannot write the raster files\n");
        return 1;
    }
    const QList<QFileInfo> half = all.mid(0, count);

    std::vector<double> single, twice, baseSingle, baseTwice;
    for (int round = 0; round < rounds; ++round) {
        single.push_back(addSeconds(dir.path(), half));
        twice.push_back(addSeconds(dir.path(), all));
        baseSingle.push_back(baselineSeconds(dir.path(), half));
        baseTwice.push_back(baselineSeconds(dir.path(), all));
    }
    if (std::min(
            { *std::min_element(single.begin(), single.end()), *std::min_element(twice.begin(), twice.end()),
                *std::min_element(baseSingle.begin(), baseSingle.end()),
                *std::min_element(baseTwice.begin(), baseTwice.end()) })
        < 0) {
        std::fprintf(stderr, "a round failed\n");
        return 1;
    }
    const double a = fastest(single), b = fastest(twice);
    std::printf("add %d files: %.3f s (baseline %.3f s, %.1fx)\n", count, a, fastest(baseSingle),
        a / fastest(baseSingle));
    std::printf("add %d files: %.3f s (baseline %.3f s, %.1fx)\n", 2 * count, b, fastest(baseTwice),
        b / fastest(baseTwice));
    std::printf("ratio %d / %d files: %.2f (goal: at most 2.5)\n", 2 * count, count, b / a);
    return b / a <= 2.5 ? 0 : 2;
}
