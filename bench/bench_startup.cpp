// The program's start to the first frame of its maximised main window, as
// main does it (folder lock, language, main window against the virtual
// printer, style sheet), against a bare QMainWindow shown maximised the same way: each from
// the construction of QApplication to the end of the window's first paint,
// in a fresh process of its own on the offscreen platform, taken in turns.
// Prints the best of each and their ratio (goal: at most 10), for the time
// that passed and for the processor time the process used meanwhile (all
// its threads), which a busy machine disturbs less.
//
// Usage: bench_startup [rounds, default 7]

#include "BenchSupport.h"
#include "FontMapping.h"
#include "KDVexlor.h"
#include "LanguageChoice.h"
#include "StartUp.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLockFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Ends the event loop once the window's first paint has been drawn and flushed.
class FirstFrame : public QObject
{
public:
    FirstFrame(QWidget *window, const QElapsedTimer &clock)
        : m_clock(clock)
    {
        window->installEventFilter(this);
    }
    qint64 nanoseconds = -1;
    std::clock_t processorTime = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && nanoseconds < 0) {
            watched->removeEventFilter(this);
            // Runs when the paint that is starting, and its flush, are done.
            QTimer::singleShot(0, this, [this] {
                nanoseconds = m_clock.nsecsElapsed();
                processorTime = std::clock();
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    const QElapsedTimer &m_clock;
};

// One start in this process; prints the milliseconds to the first frame,
// passed and of processor time.
int startOnce(int argc, char *argv[], bool program)
{
    const std::clock_t processorStart = std::clock();
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    qint64 nanoseconds = -1;
    std::clock_t processorTime = 0;
    if (program) {
        FontMapping::install();
        QTranslator translator;
        QTranslator qtTranslator;
        QLockFile folderLock(StartUp::lockFilePath());
        if (!StartUp::lockApplicationFolder(folderLock))
            return 1;
        StartUp::preloadWindowBackground();
        const QString language = setUpLanguage(translator, qtTranslator);
        KDVexlor window(nullptr);
        StartUp::reportMissingTranslation(window, language);
        FirstFrame frame(&window, clock);
        if (!StartUp::showMainWindow(app, window, StartUp::styleSheetResource()))
            return 1;
        app.exec();
        nanoseconds = frame.nanoseconds;
        processorTime = frame.processorTime;
    } else {
        QMainWindow window;
        FirstFrame frame(&window, clock);
        window.setWindowState(Qt::WindowMaximized);
        window.show();
        app.exec();
        nanoseconds = frame.nanoseconds;
        processorTime = frame.processorTime;
    }
    std::printf(
        "%.3f %.3f\n", nanoseconds / 1e6, double(processorTime - processorStart) * 1000.0 / CLOCKS_PER_SEC);
    return nanoseconds < 0 ? 1 : 0;
}

struct Start
{
    double ms = -1, processorMs = -1;
};

Start startInProcess(const QString &which)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--start"), which });
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        std::fprintf(stderr, "%s", child.readAllStandardError().constData());
        return {};
    }
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    return figures.size() == 2 ? Start { figures[0].toDouble(), figures[1].toDouble() } : Start {};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--start") == 0)
        return startOnce(argc, argv, qstrcmp(argv[2], "program") == 0);

    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    // A scratch application folder with the shipped data, the virtual
    // printer, and settings of its own so the user's are never touched.
    QTemporaryDir appDir(QDir::tempPath() + QStringLiteral("/kdvexlor_bench_startup_XXXXXX"));
    if (!appDir.isValid() || !copyTree(QStringLiteral(KDVEXLOR_SOURCE_DIR "/data"), appDir.path())) {
        std::fprintf(stderr, "cannot prepare the application directory\n");
        return 1;
    }
    qputenv("KDVEXLOR_APPDIR", appDir.path().toUtf8());
    qputenv("KDVEXLOR_DRIVER", KDV_VIRTUAL_PRINTER);
    qputenv("XDG_CONFIG_HOME", appDir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_RUNTIME_DIR", appDir.path().toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");

    Start bare { 1e9, 1e9 }, program { 1e9, 1e9 };
    for (int r = 0; r < rounds; ++r) {
        const Start b = startInProcess(QStringLiteral("bare"));
        const Start p = startInProcess(QStringLiteral("program"));
        if (b.ms <= 0 || p.ms <= 0) {
            std::fprintf(stderr, "a start failed\n");
            return 1;
        }
        std::printf(
            "  round %d: bare window %.1f ms (processor %.1f ms), program %.1f ms (processor %.1f ms)\n",
            r + 1, b.ms, b.processorMs, p.ms, p.processorMs);
        bare = { std::min(bare.ms, b.ms), std::min(bare.processorMs, b.processorMs) };
        program = { std::min(program.ms, p.ms), std::min(program.processorMs, p.processorMs) };
    }
    std::printf("first frame, best of %d: bare window %.1f ms, program %.1f ms, ratio %.1f; "
                "processor time %.1f ms against %.1f ms, ratio %.1f\n",
        rounds, bare.ms, program.ms, program.ms / bare.ms, bare.processorMs, program.processorMs,
        program.processorMs / std::max(bare.processorMs, 0.001));
    return 0;
}
