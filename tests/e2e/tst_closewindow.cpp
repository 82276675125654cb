#include "FileDialogs.h"
#include "KDVexlor.h"
#include "QHeightSystem.h"
#include "QPrinterParamSetting_Konica.h"
#include "QQuickPrint.h"
#include "RasterFileWriter.h"
#include "Spooler.h"
#include "VexlorMessage.h"
#include "support/FastVirtualPrinter.h"
#include "support/JobListFile.h"
#include "support/TestAppDir.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>

#include <memory>

// Closing the main window while the printer works, in the whole program
// against the virtual printer: the question, and a shutdown that no running
// print can hold. Questions are answered through the message box's seam.
class TestCloseWindow : public QObject
{
    Q_OBJECT

    static constexpr int kTimeout = 20000;
    static constexpr int kEndWithinMs = 5000;

    QTemporaryDir m_userSettings;

    // What the platform does when the window manager's close is pressed.
    static bool closeAsWindowManager(KDVexlor &window)
    {
        QCloseEvent event;
        QCoreApplication::sendEvent(window.windowHandle(), &event);
        return event.isAccepted();
    }

    static int spoolerState(KDVexlor &window)
    {
        int state = -1;
        emit window.signal_peekPrinterStatus(state);
        return state;
    }

    static std::unique_ptr<KDVexlor> shownWindow()
    {
        auto window = std::make_unique<KDVexlor>();
        window->show();
        return window;
    }

    static bool waitOnline(KDVexlor &window)
    {
        return QTest::qWaitFor(
            [&] { return window.form().q_lbPrinterStatus->text() == QLatin1String("Idle"); }, kTimeout);
    }

    static QString fileText(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Confirms the media-height dialog whenever it shows, as the operator
    // does before each job.
    static void confirmHeights(QTimer &timer, QHeightSystem *height)
    {
        connect(&timer, &QTimer::timeout, height, [height] {
            if (height->isVisible())
                height->findChild<QPushButton *>(QStringLiteral("Btn_StartPrint"))->click();
        });
        timer.start(5);
    }

    // Raster files of about 4 MB (a second at the board's speed 1), added
    // to the job list and checked.
    static QStringList addCheckedJobs(KDVexlor &window, const TestAppDir &appDir, int count)
    {
        RasterFormat format;
        format.height = RasterFileWriter::heightForSize(format, 4 * 1024 * 1024);
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            const QString path = appDir.filePath(QStringLiteral("job%1.prn").arg(i + 1));
            if (!RasterFileWriter::write(path, format))
                return {};
            paths << path;
        }
        FileDialogs::setNextOpenFileNames(paths);
        window.form().q_btnAddFile->click();
        QTableWidget *table = window.form().q_tabWidtPrtFilesList;
        if (!QTest::qWaitFor([&] { return table->item(count - 1, 0) != nullptr; }, kTimeout))
            return {};
        for (int row = 0; row < count; ++row)
            table->item(row, 0)->setCheckState(Qt::Checked);
        return paths;
    }

    // The open quit question, if there is one.
    static VexlorMessage *quitQuestion()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<VexlorMessage *>(widget);
            if (box && box->isVisible() && box->windowTitle() == QLatin1String("Quit"))
                return box;
        }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_userSettings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userSettings.path());
    }

    void init() { VexlorMessage::clearNextAnswers(); }

    void closingIdleAsksNothing()
    {
        useFastVirtualPrinter("speed=1000");
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        auto window = shownWindow();
        QVERIFY(waitOnline(*window));
        VexlorMessage::setNextAnswer(VexlorMessage::No);
        QVERIFY(closeAsWindowManager(*window));
        QVERIFY(!window->isVisible());
        QCOMPARE(VexlorMessage::pendingAnswerCount(), 1);
    }

    // A move the board never finishes keeps the Spooler in maintenance.
    void closingDuringAMachineCommand()
    {
        useFastVirtualPrinter("speed=1000;busy_forever=1");
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        auto window = shownWindow();
        QVERIFY(waitOnline(*window));
        window->findChild<QPushButton *>(QStringLiteral("q_btLeft"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(spoolerState(*window), int(Spooler::STATE_MAINTAIN), kTimeout);

        VexlorMessage::setNextAnswer(VexlorMessage::No);
        QVERIFY(!closeAsWindowManager(*window));
        QVERIFY(
            VexlorMessage::lastText().startsWith(QLatin1String("The printer is carrying out a command.")));
        QVERIFY(window->isVisible());
        QCOMPARE(spoolerState(*window), int(Spooler::STATE_MAINTAIN));

        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        closeAsWindowManager(*window);
        // Stopped as the page's stop button stops it, then closed.
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), kEndWithinMs);
        QCOMPARE(spoolerState(*window), int(Spooler::STATE_IDLE));
    }

    // A calibration print lasts until the board has printed the pattern.
    void closingDuringACalibrationPrint()
    {
        useFastVirtualPrinter("speed=0.5");
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        auto window = shownWindow();
        QVERIFY(waitOnline(*window));
        QHeightSystem *height = window->heightSystem();
        QTimer confirm;
        connect(&confirm, &QTimer::timeout, height, [height] {
            if (height->isVisible())
                height->findChild<QPushButton *>(QStringLiteral("Btn_StartPrint"))->click();
        });
        confirm.start(5);
        auto *calibration = window->findChild<QPrinterParamSetting_Konica *>();
        QVERIFY(calibration);
        window->findChild<QPushButton *>(QStringLiteral("q_btnCaliPrint"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(calibration->isCalibrationRunning(), kTimeout);

        VexlorMessage::setNextAnswer(VexlorMessage::No);
        QVERIFY(!closeAsWindowManager(*window));
        QVERIFY(VexlorMessage::lastText().startsWith(QLatin1String("A calibration image is printing.")));
        QVERIFY(calibration->isCalibrationRunning());

        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        closeAsWindowManager(*window);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), kEndWithinMs);
        QVERIFY(!calibration->isCalibrationRunning());
        // Stopped as the page's own stop button stops it.
        QCOMPARE(calibration->findChild<QLabel *>(QStringLiteral("q_lbCaliPrint"))->text(),
            QStringLiteral("Calibration printing was terminated."));
    }

    // The operator answers only after the print has ended on its own. Yes
    // quits at once: the board is not told to stop, the job stays recorded
    // as completed and no further job was started behind the question. No
    // goes on with the next checked job.
    void answeringAfterThePrintEnded_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::addColumn<int>("answer");
        QTest::newRow("one job, stop and quit") << 1 << int(VexlorMessage::Yes);
        QTest::newRow("two jobs, stop and quit") << 2 << int(VexlorMessage::Yes);
        QTest::newRow("two jobs, keep working") << 2 << int(VexlorMessage::No);
    }

    void answeringAfterThePrintEnded()
    {
        QFETCH(int, jobs);
        QFETCH(int, answer);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        const QString boardLog = appDir.filePath(QStringLiteral("board.log"));
        useFastVirtualPrinter("speed=1;log=" + boardLog.toLocal8Bit());
        auto window = shownWindow();
        QVERIFY(waitOnline(*window));
        const QStringList paths = addCheckedJobs(*window, appDir, jobs);
        QVERIFY(!paths.isEmpty());
        QTimer heights;
        confirmHeights(heights, window->heightSystem());

        // The question is answered once the first job has been recorded.
        bool firstJobEnded = false;
        connect(window->jobPage(), &QQuickPrint::signal_UpdateTotalPrintedLength, this,
            [&firstJobEnded] { firstJobEnded = true; });
        QTimer operatorAnswers;
        connect(&operatorAnswers, &QTimer::timeout, this, [&] {
            VexlorMessage *box = firstJobEnded ? quitQuestion() : nullptr;
            if (!box)
                return;
            operatorAnswers.stop();
            const char *button = answer == VexlorMessage::Yes ? "q_btnYes" : "q_btnNo";
            box->findChild<QPushButton *>(QLatin1String(button))->click();
        });
        operatorAnswers.start(5);

        window->form().q_btnStartPrint->click();
        QTableWidget *table = window->form().q_tabWidtPrtFilesList;
        QTRY_VERIFY_WITH_TIMEOUT(!table->item(0, 5)->text().isEmpty(), kTimeout);
        const bool closed = closeAsWindowManager(*window);
        QVERIFY(firstJobEnded);
        QVERIFY(VexlorMessage::lastText().startsWith(QLatin1String("A job is printing.")));

        if (answer == VexlorMessage::Yes) {
            // Nothing ran any more: closed at once, the first job alone printed.
            QVERIFY(closed);
            QVERIFY(!window->isVisible());
            QCOMPARE(JobListFile::paths(appDir, QStringLiteral("FinishedList")), paths.mid(0, 1));
            QCOMPARE(fileText(boardLog).count(QLatin1String("Printer_Open()")), 1);
        } else {
            QVERIFY(!closed);
            QVERIFY(window->isVisible());
            QTRY_COMPARE_WITH_TIMEOUT(
                JobListFile::paths(appDir, QStringLiteral("FinishedList")), paths, kTimeout);
            QTRY_COMPARE_WITH_TIMEOUT(
                window->form().q_lbPrinterStatus->text(), QStringLiteral("Idle"), kTimeout);
            QVERIFY(closeAsWindowManager(*window));
        }
        const QString messages = window->form().q_textMessage->toPlainText();
        QVERIFY(messages.contains(QLatin1String("Printing was completed")));
        QVERIFY(!messages.contains(QLatin1String("Printing was terminated")));
        QVERIFY(!messages.contains(QLatin1String("Terminating")));
        window.reset();
        QVERIFY2(
            !fileText(boardLog).contains(QLatin1String("Printer_Abort")), qPrintable(fileText(boardLog)));
    }

    // However the window goes, a paused print (whose send the board holds)
    // must not hold the program's end, and the job is recorded as ended.
    void destroyingTheWindowDuringAPausedPrintEnds()
    {
        useFastVirtualPrinter("speed=0.25");
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        RasterFormat format;
        format.height = RasterFileWriter::heightForSize(format, 12 * 1024 * 1024);
        const QString path = appDir.filePath(QStringLiteral("banner.prn"));
        QVERIFY(RasterFileWriter::write(path, format));
        auto window = shownWindow();
        QVERIFY(waitOnline(*window));
        FileDialogs::setNextOpenFileNames({ path });
        window->form().q_btnAddFile->click();
        QTableWidget *table = window->form().q_tabWidtPrtFilesList;
        QTRY_VERIFY(table->item(0, 0));
        table->item(0, 0)->setCheckState(Qt::Checked);

        QHeightSystem *height = window->heightSystem();
        QTimer confirm;
        connect(&confirm, &QTimer::timeout, height, [height] {
            if (height->isVisible())
                height->findChild<QPushButton *>(QStringLiteral("Btn_StartPrint"))->click();
        });
        confirm.start(5);
        window->form().q_btnStartPrint->click();
        QTRY_VERIFY_WITH_TIMEOUT(!table->item(0, 5)->text().isEmpty(), kTimeout);
        window->form().q_btnStartPrint->click();
        QCOMPARE(window->form().q_lbPrinterStatus->text(), QStringLiteral("Paused"));

        QElapsedTimer clock;
        clock.start();
        window.reset();
        QVERIFY2(clock.elapsed() < kEndWithinMs, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(g_pSpoolerThread, nullptr);
        // The aborted print's answer still closed the job.
        QCOMPARE(JobListFile::paths(appDir, QStringLiteral("FinishedList")), QStringList { path });
    }
};

QTEST_MAIN(TestCloseWindow)
#include "tst_closewindow.moc"
