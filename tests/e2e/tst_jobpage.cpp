/*
 * Drives the job page end to end through the real KDVexlor window. Each test builds a fresh
 * TestAppDir and writes raster files with RasterFileWriter, then constructs a Program holding the
 * window. It waits for "On line", adds files through the FileDialogs seam, checks rows and presses
 * Start while a HeightAnswerer clicks the height dialog. Results are read from table cells, the
 * message log, the shared QPrinterStatus value, the call log and the PrintingList and FinishedList
 * of PRNfile.xml through JobListFile. The simulated board is set through KDVEXLOR_SIM before each
 * Program is built, and tests that change it set it back to "speed=1000", the value initTestCase
 * gives.
 */
#include "../gui/support/ShownText.h"
#include "FileDialogs.h"
#include "KDVexlor.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "QFolderView.h"
#include "QHeightSystem.h"
#include "QPrinterParamSetting_Konica.h"
#include "QPrinterStatus.h"
#include "QQuickPrint.h"
#include "RasterFileWriter.h"
#include "RealDo.h"
#include "VexlorMessage.h"
#include "support/JobListFile.h"
#include "support/TestAppDir.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

#include <unistd.h>

// The job page in the whole program: the real main window, Spooler, device
// layer and virtual printer on their threads, in a fresh application
// directory, driven as an operator drives it. File dialogs, questions and
// the height dialog are answered through their seams or by pressing the
// dialog's own buttons.
class TestJobPage : public QObject
{
    Q_OBJECT

    static constexpr int kTimeout = 20000;

    // Presses a button of the height dialog whenever it is shown, as the
    // operator confirming (or refusing) the media height before each job.
    class HeightAnswerer
    {
    public:
        // Polls the window's height dialog from a private timer for as long as this object lives,
        // so it must be declared after the Program it watches and before the Start press that
        // shows the dialog.
        HeightAnswerer(KDVexlor &window, bool print)
        {
            // Btn_StartPrint confirms the height and Btn_CancelPrint refuses it; the choice is
            // fixed for every showing this answerer sees.
            const QString name = print ? QStringLiteral("Btn_StartPrint") : QStringLiteral("Btn_CancelPrint");
            QHeightSystem *dialog = window.heightSystem();
            // The dialog is the connection's context, so the lambda stops being called if the
            // dialog is destroyed. The timer is a member, so destroying the answerer also ends the
            // polling.
            QObject::connect(&m_timer, &QTimer::timeout, dialog, [this, dialog, name] {
                // The count rises on every tick that finds the dialog visible. It therefore equals
                // the number of showings only if the click hides the dialog before the next 5 ms
                // tick, which the tests' answered() checks depend on.
                if (!dialog->isVisible())
                    return;
                ++m_answered;
                QTest::mouseClick(dialog->findChild<QPushButton *>(name), Qt::LeftButton);
            });
            // A 5 ms period keeps the wait between the dialog appearing and being answered far
            // below the tests' timeouts.
            m_timer.start(5);
        }
        int answered() const { return m_answered; }

    private:
        QTimer m_timer;
        int m_answered = 0;
    };

    // One run of the program. Destroying it deletes the window, which is how
    // aRestartRestoresBothLists and the hand-edited-list test simulate quitting and starting again
    // over the same directory.
    struct Program
    {
        // The directory is only held by reference, so the TestAppDir must be declared before the
        // Program and outlive it.
        explicit Program(TestAppDir &dir)
            : appDir(dir)
            , window(new KDVexlor)
        {
        }
        QQuickPrint *page() const { return window->jobPage(); }
        Ui_KDVexlorClass &form() const { return window->form(); }
        // The job table: column 0 holds the check box, 1 the name, 4 the value that shows 5 for a
        // five-plane file, and 5 the progress text.
        QTableWidget *table() const { return window->form().q_tabWidtPrtFilesList; }
        QString log() const { return window->form().q_textMessage->toPlainText(); }
        // Reads the printer state shared with the rest of the program, for comparison with the
        // KD_STATUS_ values. Each getInstance is paired with a release before returning.
        int status() const
        {
            QPrinterStatus *holder = QPrinterStatus::getInstance();
            const int value = holder->getStatus();
            holder->release();
            return value;
        }

        TestAppDir &appDir;
        std::unique_ptr<KDVexlor> window;
    };

    // Sizes the raster to at least minBytes by choosing its line count, then writes it. It returns
    // an empty path if the write fails, so a later path comparison would show the failure. The
    // default gives a 64 KiB job.
    static QString makeRaster(const TestAppDir &dir, const QString &name, qint64 minBytes = 64 * 1024)
    {
        RasterFormat format;
        format.height = RasterFileWriter::heightForSize(format, minBytes);
        const QString path = dir.filePath(name);
        return RasterFileWriter::write(path, format) ? path : QString();
    }

    // The metres a raster of makeRaster prints: its lines at its Y resolution.
    static double printLength(qint64 minBytes)
    {
        RasterFormat format;
        format.height = RasterFileWriter::heightForSize(format, minBytes);
        // Lines divided by dots per inch gives inches, and 0.0254 turns inches into metres. For
        // example, 1200 lines at 600 dpi is 2 inches, or 0.0508 m. The same format and size as
        // makeRaster make the two agree.
        return format.height / double(format.yDpi) * 0.0254;
    }

    static QString completedText(double metres)
    {
        // Formats to two decimals, so 0.0508 becomes "0.05". The log must round the printed length
        // the same way for the exact-text checks to match.
        return QStringLiteral("Printing was completed(printed: %1m).").arg(metres, 0, 'f', 2);
    }

    static QString terminatedText(double metres)
    {
        return QStringLiteral("Printing was terminated(printed: %1m).").arg(metres, 0, 'f', 2);
    }

    // A job the printer stopped taking part-way: the message says so, and
    // nothing calls it a bad file or a failed start.
    static void waitForRunCutShortByThePrinter(Program &program)
    {
        // Waits for the terminated message first, so the checks below see the log as it stood once
        // the run had ended.
        QTRY_VERIFY_WITH_TIMEOUT(
            program.log().contains(QStringLiteral("Printing was terminated(printed: ")), kTimeout);
        const QString log = program.log();
        QVERIFY2(log.contains(QStringLiteral("The printer stopped taking data.")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("Failed to read the file.")));
        QVERIFY(!log.contains(QStringLiteral("Print start failed.")));
    }

    static double percentShown(Program &program, int row)
    {
        const QString progress = program.table()->item(row, 5)->text();
        // Returns -1 for any text without a trailing '%', including the empty cell before the
        // first report. That keeps the wait loop in stopEndsThePrintWithThePrintedLength waiting;
        // for example, "37.5%" gives 37.5.
        return progress.endsWith(QLatin1Char('%')) ? progress.chopped(1).toDouble() : -1.0;
    }

    static void addFiles(Program &program, const QStringList &paths)
    {
        // Queues the paths as the answer of the next open-file dialog, then presses Add, so no
        // real dialog is shown.
        FileDialogs::setNextOpenFileNames(paths);
        QTest::mouseClick(program.form().q_btnAddFile, Qt::LeftButton);
    }

    static void setChecked(Program &program, int row, bool checked)
    {
        // The row must already exist; rows are created by addFiles or by loading PRNfile.xml.
        program.table()->item(row, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }

    static bool isChecked(Program &program, int row)
    {
        return program.table()->item(row, 0)->checkState() == Qt::Checked;
    }

    static QString rowName(Program &program, int row)
    {
        // A row past the end has no item and gives an empty name, which shownNames uses as its end
        // marker.
        QTableWidgetItem *item = program.table()->item(row, 1);
        return item ? item->text() : QString();
    }

    // The FilePathName attributes of one list of PRNfile.xml.
    static QStringList listedPaths(const TestAppDir &dir, const QString &list)
    {
        return JobListFile::paths(dir, list);
    }

    // The operator's preparation: the printer online, the files added and the
    // given rows checked.
    static void loadJobs(Program &program, const QStringList &paths, const QList<int> &checkedRows)
    {
        // Waiting for the printer comes first, so the Start press that follows finds the page idle
        // and on line.
        waitOnline(program);
        addFiles(program, paths);
        for (int row : checkedRows)
            setChecked(program, row, true);
    }

    // Runs the board with these switches, writing its call log into the directory.
    static void useBoard(const TestAppDir &dir, const QString &switches)
    {
        // This replaces the whole KDVEXLOR_SIM value, so any other switch, such as speed, has to
        // be passed in switches. The call log goes to calls.log in the directory.
        qputenv("KDVEXLOR_SIM", QStringLiteral("log=%1;%2").arg(callLogPath(dir), switches).toUtf8());
    }

    static QString callLogPath(const TestAppDir &dir) { return dir.filePath(QStringLiteral("calls.log")); }

    // Counts the call-log lines that begin with prefix. A log that was never written counts as
    // zero calls.
    static int callCount(const TestAppDir &dir, const QString &prefix)
    {
        QFile file(callLogPath(dir));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return 0;
        int count = 0;
        for (const QByteArray &line : file.readAll().split('\n'))
            count += QString::fromUtf8(line).startsWith(prefix) ? 1 : 0;
        return count;
    }

    static QPrinterParamSetting_Konica *calibrationPage(Program &program)
    {
        // Takes the first QPrinterParamSetting_Konica found anywhere under the window; the callers
        // check it for null.
        return program.window->findChild<QPrinterParamSetting_Konica *>();
    }

    static void waitOnline(Program &program)
    {
        // Waits for the on-line label, then expects the state label to read "Idle" at that moment,
        // without waiting again.
        QTRY_COMPARE_WITH_TIMEOUT(
            program.form().q_lbStatusOnOff->text(), QStringLiteral("On line"), kTimeout);
        QCOMPARE(program.form().q_lbPrinterStatus->text(), QStringLiteral("Idle"));
    }

    // The temporary settings directory lives as long as the test object and is removed with it.
    QTemporaryDir m_userSettings;

private slots:
    void initTestCase()
    {
        // The remembered raster folder must not reach the user's own settings.
        QVERIFY(m_userSettings.isValid());
        // Only the user scope of the native format is redirected, which covers the remembered
        // raster folder named above.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userSettings.path());
        // KDV_VIRTUAL_PRINTER comes from the build and picks the virtual printer for every window
        // the tests create.
        qputenv("KDVEXLOR_DRIVER", KDV_VIRTUAL_PRINTER);
        qputenv("KDVEXLOR_SIM", "speed=1000");
        // Shorter poll and monitor intervals let connection and status changes reach the window
        // well within kTimeout.
        RealDoTimings fast;
        fast.connectionPollMs = 50;
        fast.monitorMs = 20;
        fast.boardStatusMs = 20;
        RealDo::setTimings(fast);
    }

    void init()
    {
        // Runs before each test, so answers queued and not used by one test cannot answer a
        // question in the next.
        VexlorMessage::clearNextAnswers();
        FileDialogs::clearNextAnswers();
    }

    void printsTheCheckedJobsOneAfterAnother_data()
    {
        // The same run is checked once with printed rows kept and once with them deleted
        // automatically.
        QTest::addColumn<bool>("autoDelete");
        QTest::newRow("rows kept") << false;
        QTest::newRow("rows deleted") << true;
    }

    void printsTheCheckedJobsOneAfterAnother()
    {
        QFETCH(bool, autoDelete);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        // The ZR/autodeleteprn setting is written before the Program is built; "1" deletes rows
        // after they print.
        QVERIFY(appDir.setSetting(QStringLiteral("ZR"), QStringLiteral("autodeleteprn"),
            autoDelete ? QStringLiteral("1") : QStringLiteral("0")));
        const QStringList paths { makeRaster(appDir, QStringLiteral("first.prn")),
            makeRaster(appDir, QStringLiteral("second.prn")),
            makeRaster(appDir, QStringLiteral("third.prn")) };
        Program program(appDir);
        waitOnline(program);

        addFiles(program, paths);
        // A row shows the file's base name, without its folder or .prn suffix.
        QCOMPARE(rowName(program, 2), QStringLiteral("third"));
        // Adding files writes them to the PrintingList of PRNfile.xml at once, in the order they
        // were added.
        QCOMPARE(listedPaths(appDir, QStringLiteral("PrintingList")), paths);
        // Row 1 is left unchecked, so the run must skip it and print rows 0 and 2 in table order.
        setChecked(program, 0, true);
        setChecked(program, 2, true);

        HeightAnswerer height(*program.window, true);
        QTest::mouseClick(program.form().q_btnStartPrint, Qt::LeftButton);
        // The third file starting is the sign that the first one is done; the waits below then
        // cover the second job finishing.
        QTRY_VERIFY_WITH_TIMEOUT(
            program.log().contains(QStringLiteral("Start to print: ") + paths.at(2)), kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(listedPaths(appDir, QStringLiteral("FinishedList")).size(), 2, kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(program.form().q_lbPrinterStatus->text(), QStringLiteral("Idle"), kTimeout);

        // One height question per printed job: two checked rows give two answers.
        QCOMPARE(height.answered(), 2);
        QCOMPARE(
            listedPaths(appDir, QStringLiteral("FinishedList")), (QStringList { paths.at(0), paths.at(2) }));
        // Both jobs used the default 64 KiB size, so the same completed text must appear exactly
        // twice.
        QCOMPARE(program.log().count(completedText(printLength(64 * 1024))), 2);
        QVERIFY(!program.log().contains(QStringLiteral("failed")));
        // With auto-delete the two printed rows leave the table and the list. "second" moves up to
        // row 0 and row 1 is empty.
        if (autoDelete) {
            QCOMPARE(listedPaths(appDir, QStringLiteral("PrintingList")), QStringList { paths.at(1) });
            QCOMPARE(rowName(program, 0), QStringLiteral("second"));
            QCOMPARE(rowName(program, 1), QString());
        } else {
            QCOMPARE(listedPaths(appDir, QStringLiteral("PrintingList")), paths);
            // Without auto-delete every row stays, each check is cleared after its print, and the
            // first row shows full progress.
            QVERIFY(!isChecked(program, 0) && !isChecked(program, 1) && !isChecked(program, 2));
            QCOMPARE(program.table()->item(0, 5)->text(), QStringLiteral("100%"));
        }
        QVERIFY(program.form().q_btnStartPrint->isEnabled());
        QVERIFY(!program.form().q_btnStopPrint->isEnabled());
    }

    void pauseHoldsThePrintAndResumeFinishesIt()
    {
        // At speed=1 a 3 MiB job is still printing when Pause is pressed; the speed is set back at
        // the end.
        qputenv("KDVEXLOR_SIM", "speed=1");
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        const QString path = makeRaster(appDir, QStringLiteral("long.prn"), 3 << 20);
        Program program(appDir);
        loadJobs(program, { path }, { 0 });
        HeightAnswerer height(*program.window, true);
        QPushButton *start = program.form().q_btnStartPrint;

        QTest::mouseClick(start, Qt::LeftButton);
        // Waits for the first progress report, which shows the job really is printing before it is
        // paused.
        QTRY_VERIFY_WITH_TIMEOUT(!program.table()->item(0, 5)->text().isEmpty(), kTimeout);
        // While a job prints, the Start button is the Pause button. The state is checked right
        // after the click with no wait, so pausing takes effect within the click.
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(program.status(), int(KD_STATUS_PAUSED));
        QCOMPARE(start->text(), QStringLiteral("  Resume"));
        QCOMPARE(program.form().q_lbPrinterStatus->text(), QStringLiteral("Paused"));
        QVERIFY(program.log().contains(QStringLiteral("Printing is paused.")));
        // The snapshot is taken only after 100 ms, so a report sent before the pause cannot be
        // mistaken for progress made while paused.
        QTest::qWait(100); // a report already on its way may still arrive
        const QString held = program.table()->item(0, 5)->text();
        QTest::qWait(400);
        QCOMPARE(program.table()->item(0, 5)->text(), held);
        QVERIFY(listedPaths(appDir, QStringLiteral("FinishedList")).isEmpty());

        // A second press on the same button resumes; its label goes back to "  Pause".
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(program.status(), int(KD_STATUS_PRINTING));
        QCOMPARE(start->text(), QStringLiteral("  Pause"));
        QVERIFY(program.log().contains(QStringLiteral("Printing is Resumed.")));
        QTRY_COMPARE_WITH_TIMEOUT(
            listedPaths(appDir, QStringLiteral("FinishedList")), QStringList { path }, kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(program.log().contains(completedText(printLength(3 << 20))), kTimeout);
        qputenv("KDVEXLOR_SIM", "speed=1000");
    }

    // Stopped at about half, the job printed about half its length.
    void stopEndsThePrintWithThePrintedLength()
    {
        // At half speed the progress moves slowly enough for the press to land near 50 %.
        qputenv("KDVEXLOR_SIM", "speed=0.5");
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        const qint64 size = 4 << 20;
        const QString path = makeRaster(appDir, QStringLiteral("long.prn"), size);
        Program program(appDir);
        loadJobs(program, { path }, { 0 });
        HeightAnswerer height(*program.window, true);

        QTest::mouseClick(program.form().q_btnStartPrint, Qt::LeftButton);
        QElapsedTimer waited;
        waited.start();
        // Polls every 2 ms until the shown progress reaches 50 % or the timeout passes. On timeout
        // it goes on, and the range check below then fails.
        while (percentShown(program, 0) < 50.0 && waited.elapsed() < kTimeout)
            QTest::qWait(2);
        QVERIFY(program.form().q_btnStopPrint->isEnabled());
        QTest::mouseClick(program.form().q_btnStopPrint, Qt::LeftButton);
        // Stop moves the state to terminating inside the click; the job then closes on the
        // printer's answer.
        QCOMPARE(program.status(), int(KD_STATUS_TERMINATING));
        QTRY_COMPARE_WITH_TIMEOUT(
            listedPaths(appDir, QStringLiteral("FinishedList")), QStringList { path }, kTimeout);

        const double percent = percentShown(program, 0);
        // The band from 50 up to 80 allows for reports that arrive after Stop was pressed and
        // before the job closed.
        QVERIFY2(percent >= 50.0 && percent < 80.0, qPrintable(QString::number(percent)));
        // The expected length comes from the final shown percentage. For example, 62 % of a job
        // length L is 0.62 L. The log, the job's LatestPrinted in the history and its TotalPrinted
        // in the job list must all hold that figure, and QCOMPARE on doubles is a fuzzy
        // comparison.
        const double printed = percent / 100.0 * printLength(size);
        QVERIFY2(program.log().contains(terminatedText(printed)), qPrintable(program.log()));
        QCOMPARE(
            JobListFile::firstNumber(appDir, QStringLiteral("FinishedList"), QStringLiteral("LatestPrinted")),
            printed);
        QCOMPARE(
            JobListFile::firstNumber(appDir, QStringLiteral("PrintingList"), QStringLiteral("TotalPrinted")),
            printed);
        QVERIFY(!program.log().contains(QStringLiteral("Print start failed.")));
        QCOMPARE(program.form().q_lbPrinterStatus->text(), QStringLiteral("Idle"));
        QVERIFY(program.form().q_btnStartPrint->isEnabled());
        QVERIFY(!program.form().q_btnStopPrint->isEnabled());
        QVERIFY(!isChecked(program, 0));
        qputenv("KDVEXLOR_SIM", "speed=1000");
    }

    // Start pressed at once after Stop: the stopped job is closed by its own
    // answer, nothing else is printed, and the job gets one history row.
    void startRightAfterStopStartsNothing()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        // useBoard gives this run a call log, and it also carries the slow speed this test needs.
        useBoard(appDir, QStringLiteral("speed=1"));
        const QStringList paths { makeRaster(appDir, QStringLiteral("first.prn"), 3 << 20),
            makeRaster(appDir, QStringLiteral("second.prn"), 3 << 20) };
        Program program(appDir);
        loadJobs(program, paths, { 0, 1 });
        HeightAnswerer height(*program.window, true);
        QPushButton *start = program.form().q_btnStartPrint;
        QPushButton *stop = program.form().q_btnStopPrint;

        QTest::mouseClick(start, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!program.table()->item(0, 5)->text().isEmpty(), kTimeout);
        QTest::mouseClick(stop, Qt::LeftButton);
        // Start is pressed while the stopped job is still terminating, and the page must ignore
        // it.
        QTest::mouseClick(start, Qt::LeftButton);
        QCOMPARE(program.status(), int(KD_STATUS_TERMINATING));
        QCOMPARE(program.form().q_lbPrinterStatus->text(), QStringLiteral("Terminating..."));
        // Both buttons are disabled until the terminating job has closed.
        QVERIFY(!start->isEnabled());
        QVERIFY(!stop->isEnabled());

        QTRY_COMPARE_WITH_TIMEOUT(program.form().q_lbPrinterStatus->text(), QStringLiteral("Idle"), kTimeout);
        // After idle, 300 ms more gives a wrongly started second job time to appear in the log or
        // history.
        QTest::qWait(300); // room for a print that should not come
        QTRY_COMPARE_WITH_TIMEOUT(
            listedPaths(appDir, QStringLiteral("FinishedList")), QStringList { paths.at(0) }, kTimeout);
        // A single Printer_Open line in the call log shows the second checked job was never
        // opened.
        QCOMPARE(callCount(appDir, QStringLiteral("Printer_Open() -> ")), 1);
        QCOMPARE(height.answered(), 1);
        QCOMPARE(program.log().count(QStringLiteral("Printing was terminated(printed: ")), 1);
        QVERIFY(!isChecked(program, 0));
        // Row 1 never printed, so its check is kept for a later run.
        QVERIFY(isChecked(program, 1));
        QVERIFY(start->isEnabled());
        QVERIFY(!stop->isEnabled());
        qputenv("KDVEXLOR_SIM", "speed=1000");
    }

    // A calibration asked for while a job prints is refused at once, before
    // the height is asked: the job prints on with its percentages to its end
    // and its history row, the job page shows the print throughout, and
    // nothing after the job reads as a failed start.
    void aCalibrationAskedForDuringAJobLeavesTheJobAlone()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        useBoard(appDir, QStringLiteral("speed=1"));
        // An 8 MiB job at speed=1 keeps printing while the calibration is requested and checked.
        const QString path = makeRaster(appDir, QStringLiteral("long.prn"), 8 << 20);
        Program program(appDir);
        loadJobs(program, { path }, { 0 });
        HeightAnswerer height(*program.window, true);
        QPrinterParamSetting_Konica *calibration = calibrationPage(program);
        QVERIFY(calibration);
        const Ui_tab_ParamSetting_Konica &cali = calibration->form();
        // The calibration percentage is read before the job, to show later that the refused
        // request left it untouched.
        const QString percentBefore = cali.q_lbCaliPercent->text();

        QTest::mouseClick(program.form().q_btnStartPrint, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!program.table()->item(0, 5)->text().isEmpty(), kTimeout);
        QTest::mouseClick(cali.q_btnCaliPrint, Qt::LeftButton);
        const QString refused = QStringLiteral("Calibration printing is refused while a print is running.");
        // The refusal appears on the calibration page straight after the click, without waiting.
        QCOMPARE(cali.q_lbCaliPrint->text(), refused);
        QVERIFY(program.log().contains(refused));
        // The count is still one, from the job itself, which shows the calibration was refused
        // before any height question.
        QCOMPARE(height.answered(), 1);
        QCOMPARE(program.form().q_lbPrinterStatus->text(), QStringLiteral("Printing..."));
        QCOMPARE(program.form().q_btnStartPrint->text(), QStringLiteral("  Pause"));
        QVERIFY(program.form().q_btnStopPrint->isEnabled());
        QVERIFY(!calibration->isCalibrationRunning());

        QTRY_COMPARE_WITH_TIMEOUT(
            listedPaths(appDir, QStringLiteral("FinishedList")), QStringList { path }, kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(program.form().q_lbPrinterStatus->text(), QStringLiteral("Idle"), kTimeout);
        QVERIFY2(program.log().contains(completedText(printLength(8 << 20))), qPrintable(program.log()));
        QCOMPARE(program.table()->item(0, 5)->text(), QStringLiteral("100%"));
        QVERIFY(!isChecked(program, 0));

        QCOMPARE(cali.q_lbCaliPrint->text(), refused);
        QVERIFY(!program.log().contains(QStringLiteral("The printer is not ready, please retry later.")));
        QVERIFY(!program.log().contains(QStringLiteral("Print start failed.")));
        QCOMPARE(cali.q_lbCaliPercent->text(), percentBefore);
        QVERIFY(cali.q_btnCaliPrint->isEnabled());
        // No SendCalibrateCmd line reached the call log, so nothing was sent to the board for the
        // calibration.
        QCOMPARE(callCount(appDir, QStringLiteral("SendCalibrateCmd(")), 0);
        qputenv("KDVEXLOR_SIM", "speed=1000");
    }

    void aVanishedOrShrunkFileDoesNotStopTheNextJob()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        const QString gone = makeRaster(appDir, QStringLiteral("gone.prn"));
        const QString shrunk = makeRaster(appDir, QStringLiteral("shrunk.prn"));
        const QString good = makeRaster(appDir, QStringLiteral("good.prn"));
        Program program(appDir);
        waitOnline(program);
        addFiles(program, { gone, shrunk, good });
        for (int row : { 0, 1, 2 })
            setChecked(program, row, true);
        // The files change after they were added and checked: one is removed, and the other is cut
        // to 1000 bytes, below the size it was written with.
        QVERIFY(QFile::remove(gone));
        QVERIFY(QFile::resize(shrunk, 1000));
        HeightAnswerer height(*program.window, true);

        // The vanished file is skipped; the shrunk one is refused by the Spooler.
        QTest::mouseClick(program.form().q_btnStartPrint, Qt::LeftButton);
        // The failure message from the shrunk file comes first, and the page must then return to
        // idle by itself.
        QTRY_VERIFY_WITH_TIMEOUT(program.log().contains(QStringLiteral("Print start failed.")), kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(program.form().q_lbPrinterStatus->text(), QStringLiteral("Idle"), kTimeout);
        QVERIFY(program.log().contains(QStringLiteral("Start to print: ") + shrunk));
        QVERIFY(!program.log().contains(QStringLiteral("Start to print: ") + gone));
        QVERIFY(listedPaths(appDir, QStringLiteral("FinishedList")).isEmpty());

        // The operator takes the refused job out of the run and starts again.
        setChecked(program, 1, false);
        QTest::mouseClick(program.form().q_btnStartPrint, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(
            listedPaths(appDir, QStringLiteral("FinishedList")), QStringList { good }, kTimeout);
        // One answer for the shrunk file's run and one for good.prn: the vanished file never
        // brings up the height question.
        QCOMPARE(height.answered(), 2);
    }

    void declinedHeightSendsNothing()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        Program program(appDir);
        loadJobs(program, { makeRaster(appDir, QStringLiteral("a.prn")) }, { 0 });
        // Every showing is answered with Btn_CancelPrint.
        HeightAnswerer height(*program.window, false);
        QTest::mouseClick(program.form().q_btnStartPrint, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(height.answered(), 1, kTimeout);
        // 200 ms lets any start that wrongly follows the refusal show in the status or the log.
        QTest::qWait(200);
        QCOMPARE(program.status(), int(KD_STATUS_IDLE));
        QCOMPARE(program.form().q_lbPrinterStatus->text(), QStringLiteral("Idle"));
        QVERIFY(!program.log().contains(QStringLiteral("Start to print")));
    }

    void aDisconnectMidJobTakesThePageOffline()
    {
        // The disconnect_after switch makes the board drop off during the 2 MiB job; the speed is
        // set back at the end.
        qputenv("KDVEXLOR_SIM", "speed=1;disconnect_after=400000");
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        const QString path = makeRaster(appDir, QStringLiteral("long.prn"), 2 << 20);
        Program program(appDir);
        loadJobs(program, { path }, { 0 });
        HeightAnswerer height(*program.window, true);
        QTest::mouseClick(program.form().q_btnStartPrint, Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(
            program.form().q_lbStatusOnOff->text(), QStringLiteral("Off line"), kTimeout);
        waitForRunCutShortByThePrinter(program);
        // With the printer gone, Stop is disabled even though the job did not finish.
        QVERIFY(!program.form().q_btnStopPrint->isEnabled());
        // Nothing claims the printer is there while it is not.
        QTest::qWait(200);
        QCOMPARE(program.form().q_lbStatusOnOff->text(), QStringLiteral("Off line"));
        QVERIFY(!program.form().q_btnStartPrint->isEnabled());
        // The cut-short job keeps its check for a reprint.
        QVERIFY(isChecked(program, 0));

        // A calibration asked for now is refused by the absent board and
        // leaves the printer shown offline.
        const Ui_tab_ParamSetting_Konica &cali = calibrationPage(program)->form();
        // The calibration button is still enabled while offline, so the request reaches the board
        // layer and is refused there.
        QVERIFY(cali.q_btnCaliPrint->isEnabled());
        QTest::mouseClick(cali.q_btnCaliPrint, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(
            cali.q_lbCaliPrint->text(), QStringLiteral("Calibration printing is failed."), kTimeout);
        QVERIFY(program.log().contains(QStringLiteral("The printer is in OFFLINE mode.")));
        QCOMPARE(program.form().q_lbStatusOnOff->text(), QStringLiteral("Off line"));
        // After the failed calibration, the state label shows "Connecting..." while the on-line
        // label stays "Off line".
        QCOMPARE(program.form().q_lbPrinterStatus->text(), QStringLiteral("Connecting..."));
        QVERIFY(!program.form().q_btnStartPrint->isEnabled());
        QVERIFY(!program.form().q_btnStopPrint->isEnabled());
        qputenv("KDVEXLOR_SIM", "speed=1000");
    }

    // The board drops off during a job and comes back by itself: the window
    // returns to on line and idle without the operator, the job list is as it
    // was, and the next job prints.
    void aBoardThatComesBackIsUsedAgain()
    {
        // Like the disconnect test, but reconnect_after lets the board return without the
        // operator.
        qputenv("KDVEXLOR_SIM", "speed=1;disconnect_after=400000;reconnect_after=1500");
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        const QStringList paths { makeRaster(appDir, QStringLiteral("long.prn"), 2 << 20),
            makeRaster(appDir, QStringLiteral("short.prn")) };
        Program program(appDir);
        loadJobs(program, paths, { 0 });
        HeightAnswerer height(*program.window, true);
        QTest::mouseClick(program.form().q_btnStartPrint, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(
            program.form().q_lbStatusOnOff->text(), QStringLiteral("Off line"), kTimeout);
        // While the board is away, Start is disabled.
        QVERIFY(!program.form().q_btnStartPrint->isEnabled());

        QTRY_COMPARE_WITH_TIMEOUT(program.form().q_lbStatusOnOff->text(), QStringLiteral("On line"), kTimeout);
        QCOMPARE(program.form().q_lbPrinterStatus->text(), QStringLiteral("Idle"));
        QVERIFY(program.form().q_btnStartPrint->isEnabled());
        QVERIFY(!program.form().q_btnStopPrint->isEnabled());
        QCOMPARE(rowName(program, 0), QStringLiteral("long"));
        QCOMPARE(rowName(program, 1), QStringLiteral("short"));
        // The checks survive the drop and the return: the cut-short row stays checked and the
        // other stays unchecked.
        QVERIFY(isChecked(program, 0) && !isChecked(program, 1));
        QCOMPARE(listedPaths(appDir, QStringLiteral("PrintingList")), paths);
        // The cut-short run is in the history with what it printed.
        QTRY_COMPARE_WITH_TIMEOUT(
            listedPaths(appDir, QStringLiteral("FinishedList")), QStringList { paths.at(0) }, kTimeout);

        // Only the short job is checked for the second run.
        setChecked(program, 0, false);
        setChecked(program, 1, true);
        QTest::mouseClick(program.form().q_btnStartPrint, Qt::LeftButton);
        // The history keeps both runs in order, with the cut-short long job first and the short
        // job after it.
        QTRY_COMPARE_WITH_TIMEOUT(listedPaths(appDir, QStringLiteral("FinishedList")), paths, kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(program.form().q_lbPrinterStatus->text(), QStringLiteral("Idle"), kTimeout);
        QVERIFY(program.log().contains(QStringLiteral("Printing was completed(printed: ")));
        QCOMPARE(program.form().q_lbStatusOnOff->text(), QStringLiteral("On line"));
        qputenv("KDVEXLOR_SIM", "speed=1000");
    }

    void aRestartRestoresBothLists()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        const QStringList paths { makeRaster(appDir, QStringLiteral("a.prn")),
            makeRaster(appDir, QStringLiteral("b.prn")) };
        {
            Program program(appDir);
            waitOnline(program);
            addFiles(program, paths);
            setChecked(program, 1, true);
            HeightAnswerer height(*program.window, true);
            QTest::mouseClick(program.form().q_btnStartPrint, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(
                listedPaths(appDir, QStringLiteral("FinishedList")).size(), 1, kTimeout);
            QTRY_COMPARE_WITH_TIMEOUT(
                program.form().q_lbPrinterStatus->text(), QStringLiteral("Idle"), kTimeout);
            // Row 0 is checked just before the window is destroyed, to show that checks do not
            // survive a restart.
            setChecked(program, 0, true);
        }
        Program program(appDir);
        QCOMPARE(rowName(program, 0), QStringLiteral("a"));
        QCOMPARE(rowName(program, 1), QStringLiteral("b"));
        // Only the two added files come back, with no extra row.
        QCOMPARE(rowName(program, 2), QString());
        QVERIFY(!isChecked(program, 0) && !isChecked(program, 1));
        // The finished job is back too: activating it is refused while it is listed.
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        // Called directly with row 0 of the finished list, which holds b after the restart.
        program.page()->slot_ActivateFinishedPrnFile(0);
        QCOMPARE(VexlorMessage::lastText(), QStringLiteral("A file with same name is already opened:\n\nb"));
        // The refusal leaves both lists as they were.
        QCOMPARE(listedPaths(appDir, QStringLiteral("PrintingList")), paths);
        QCOMPARE(listedPaths(appDir, QStringLiteral("FinishedList")), QStringList { paths.at(1) });
    }

    // Hand-edited job lists: the table shows what the file holds, so a
    // change lands on the job the operator sees and a restart shows what the
    // table showed. In "file", {a} stands for a job of a.prn and {b!} for one
    // with a bad value; "+x" adds x.prn, "-a" deletes the job a.
    void handEditedListsStayInStepWithTheTable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QStringList>("restart");
        // keptAside says whether an unread copy of the file is set aside. shown is the table after
        // loading, change is the operator's edits, and restart is the table after a restart.
        QTest::addColumn<bool>("keptAside");
        // Builds a PRNfile.xml with a PrintingList of the given Count and jobs and an empty
        // FinishedList.
        const auto lists = [](const QString &count, const QString &jobs) {
            return QStringLiteral("<PrnList><PrintingList Count=\"%1\">%2</PrintingList>"
                                  "<FinishedList Count=\"0\"/></PrnList>")
                .arg(count, jobs);
        };
        // A comment is skipped, both jobs are read and nothing is set aside.
        QTest::newRow("comment before the first job")
            << lists(QStringLiteral("2"), QStringLiteral("<!-- mine -->{a}{b}")) << QStringList { "a", "b" }
            << QStringList { "+x", "-a" } << QStringList { "b", "x" } << false;
        // Reading stops at the bad job: only a is shown, and the file is kept aside because c was
        // not read.
        QTest::newRow("bad value between jobs")
            << lists(QStringLiteral("3"), QStringLiteral("{a}{b!}{c}")) << QStringList { "a" }
            << QStringList { "+x", "-x" } << QStringList { "a" } << true;
        // Only Count jobs are read and the rest are kept aside. After the changes, only x remains.
        QTest::newRow("more jobs than Count")
            << lists(QStringLiteral("1"), QStringLiteral("{a}{b}")) << QStringList { "a" }
            << QStringList { "+x", "-a" } << QStringList { "x" } << true;
        // The largest int as Count with one job present loads that job without anything kept
        // aside.
        QTest::newRow("Count at the largest int")
            << lists(QStringLiteral("2147483647"), QStringLiteral("{a}")) << QStringList { "a" }
            << QStringList { "+x" } << QStringList { "a", "x" } << false;
        // A negative Count shows no jobs and keeps the file aside; the list then starts again from
        // the added x.
        QTest::newRow("negative Count")
            << lists(QStringLiteral("-5"), QStringLiteral("{a}{b}")) << QStringList {} << QStringList { "+x" }
            << QStringList { "x" } << true;
        // An unknown element before the jobs stops the reading before a: no job is shown and the
        // file is kept aside.
        QTest::newRow("other element before the jobs")
            << lists(QStringLiteral("2"), QStringLiteral("<Note/>{a}{b}")) << QStringList {}
            << QStringList { "+x" } << QStringList { "x" } << true;
        // Jobs of a second PrintingList are shown too, and a change to b lands on that list's job.
        QTest::newRow("second job list")
            << QStringLiteral(
                   "<PrnList><PrintingList Count=\"1\">{a}</PrintingList><FinishedList Count=\"0\"/>"
                   "<PrintingList Count=\"1\">{b}</PrintingList></PrnList>")
            << QStringList { "a", "b" } << QStringList { "-b", "+x" } << QStringList { "a", "x" } << false;
    }
    void handEditedListsStayInStepWithTheTable()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, change);
        QFETCH(QStringList, restart);
        QFETCH(bool, keptAside);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        // Matches {letter} with an optional '!', which marks a job whose Margin is written as
        // "none" instead of "0".
        static const QRegularExpression job(QStringLiteral("\\{(\\w)(!?)\\}"));
        // The search restarts from the start after each replacement, because the replaced text no
        // longer holds braces; the loop ends when no marker is left.
        for (QRegularExpressionMatch m = job.match(file); m.hasMatch(); m = job.match(file)) {
            const QString path = makeRaster(appDir, m.captured(1) + QStringLiteral(".prn"));
            file.replace(m.capturedStart(), m.capturedLength(),
                QStringLiteral(
                    "<Job RIPSoft=\"0\" FilePathName=\"%1\" YCycleByCopy=\"1\" YCycleLength=\"100\" "
                    "YCycleTimes=\"1\" YCycleSpace=\"0\" XCycleByCopy=\"1\" XCycleLength=\"0\" "
                    "XCycleTimes=\"1\" XCycleSpace=\"0\" Margin=\"%2\" PrintMode=\"4\" TotalPrinted=\"0\"/>")
                    .arg(path, m.captured(2).isEmpty() ? QStringLiteral("0") : QStringLiteral("none")));
        }
        // The exact bytes written are kept to compare with any copy set aside.
        const QByteArray written = file.toUtf8();
        const QString xml = appDir.filePath(QStringLiteral("PRNfile.xml"));
        {
            QFile out(xml);
            // The file is closed at the end of the block, before the Program reads it.
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(written) == written.size());
        }
        const auto shownNames = [](Program &program) {
            QStringList names;
            // Stops at the first row without a name, so the list holds just the rows shown.
            for (int row = 0; !rowName(program, row).isEmpty(); ++row)
                names << rowName(program, row);
            return names;
        };
        {
            Program program(appDir);
            QCOMPARE(shownNames(program), shown);
            // A set-aside copy is a file named PRNfile.unread-jobs-*.xml in the application
            // directory.
            const QStringList kept
                = QDir(appDir.path()).entryList({ QStringLiteral("PRNfile.unread-jobs-*.xml") }, QDir::Files);
            QCOMPARE(kept.size(), keptAside ? 1 : 0);
            if (keptAside) {
                QFile aside(appDir.filePath(kept.at(0)));
                QVERIFY(aside.open(QIODevice::ReadOnly));
                // The copy holds the file byte for byte, and the log names it so the operator can
                // find it.
                QCOMPARE(aside.readAll(), written);
                QVERIFY2(program.log().contains(aside.fileName()), qPrintable(program.log()));
            }
            for (const QString &step : change) {
                // A step is "+x" to add x.prn or "-a" to delete the job named a.
                const QString name = step.mid(1);
                if (step.startsWith(QLatin1Char('+'))) {
                    addFiles(program, { makeRaster(appDir, name + QStringLiteral(".prn")) });
                    continue;
                }
                // Deletion picks the row by name, checks it and presses Delete with Yes queued for
                // the confirmation.
                const int row = shownNames(program).indexOf(name);
                QVERIFY(row >= 0);
                setChecked(program, row, true);
                VexlorMessage::setNextAnswer(VexlorMessage::Yes);
                QTest::mouseClick(program.form().q_btnDeleteFile, Qt::LeftButton);
                QVERIFY(!shownNames(program).contains(name));
            }
        }
        Program program(appDir);
        QCOMPARE(shownNames(program), restart);
        // The Count attribute written back must match the number of jobs that come back after the
        // restart.
        QCOMPARE(JobListFile::count(appDir, QStringLiteral("PrintingList")), QString::number(restart.size()));
    }

    // A file whose name the job-list file cannot hold as it is (a control
    // character, bytes that are not UTF-8) is refused with the operator told;
    // the others of the same choice are added.
    void namesTheListCannotHoldAreRefused()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        // The name holds the BEL control character, \x07.
        const QString control = makeRaster(appDir, QStringLiteral("bell\x07.prn"));
        QVERIFY(!control.isEmpty());
        // Byte 0xff is not valid UTF-8. The hard link gives the same raster a second name built
        // from that byte, and decodeName turns it into the QString the dialog would return.
        const QByteArray undecodable = QFile::encodeName(appDir.filePath(QStringLiteral("x"))) + "\xff.prn";
        QCOMPARE(::link(QFile::encodeName(control).constData(), undecodable.constData()), 0);
        const QString good = makeRaster(appDir, QStringLiteral("good.prn"));
        Program program(appDir);
        // Two Yes answers are queued, one for each refused name; a zero pending count afterwards
        // shows both questions were asked.
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        addFiles(program, { control, QFile::decodeName(undecodable), good });
        QCOMPARE(VexlorMessage::pendingAnswerCount(), 0);
        // The last message is the second refusal, for the undecodable name.
        QCOMPARE(VexlorMessage::lastText(),
            QStringLiteral("This file name cannot be kept in the job list:\n\n")
                + QFile::decodeName(undecodable));
        QCOMPARE(rowName(program, 0), QStringLiteral("good"));
        QCOMPARE(rowName(program, 1), QString());
        // Only good.prn was written to the job list.
        QCOMPARE(listedPaths(appDir, QStringLiteral("PrintingList")), QStringList { good });
    }

    void aPressOnTheTableHeaderChecksEveryJob()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        Program program(appDir);
        // No waitOnline here: files are added with the printer in whatever state it has reached.
        addFiles(program,
            { makeRaster(appDir, QStringLiteral("a.prn")), makeRaster(appDir, QStringLiteral("b.prn")) });
        QHeaderView *header = program.table()->horizontalHeader();
        for (const bool expected : { true, false }) {
            // Aims 5 pixels into section 3 of the header, at half its height. The first press
            // checks both rows and the second clears them.
            const QPoint onSection(header->sectionViewportPosition(3) + 5, header->height() / 2);
            QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, onSection);
            QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, onSection);
            QCOMPARE(isChecked(program, 0), expected);
            QCOMPARE(isChecked(program, 1), expected);
        }
    }

    // The operator moves the highlight with the keys and the context menu; the
    // details and the preview tile always show the highlighted job, each
    // job its own picture (same.prn and same.prt of one folder too), and a
    // name as it is written.
    void theDetailsAreThoseOfTheHighlightedJob()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        // A five-plane .prt gives the second job its own picture and the 5 shown in column 4.
        RasterFormat fivePlanes;
        fivePlanes.planes = 5;
        const QString prt = appDir.filePath(QStringLiteral("same.prt"));
        QVERIFY(RasterFileWriter::write(prt, fivePlanes));
        const QStringList paths { makeRaster(appDir, QStringLiteral("same.prn")), prt,
            makeRaster(appDir, QStringLiteral("a & <test>.prn")) };
        Program program(appDir);
        // The window is shown so visual rectangles, clicks and key presses reach real positions.
        program.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(program.window.get()));
        addFiles(program, paths);
        QTableWidget *table = program.table();
        QFolderItem *tile = program.form().q_FolderView->folderItem();
        const auto shown = [&program] { return shownText(program.form().q_lbPrnInfo); };
        const auto cellCentre
            = [table](int row) { return table->visualRect(table->model()->index(row, 1)).center(); };
        QCOMPARE(rowName(program, 2), QStringLiteral("a & <test>"));
        // After adding, the last added job is the one whose details are shown.
        QCOMPARE(shown(), paths.at(2));

        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(0));
        QCOMPARE(shown(), paths.at(0));
        // The picture path is read only after fileState reaches 2.
        QTRY_COMPARE_WITH_TIMEOUT(tile->fileState(), 2, kTimeout);
        const QString prnPicture = tile->imagePath();
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(shown(), paths.at(1));
        // same.prt must get a different picture file from same.prn, although both share a folder
        // and base name.
        QTRY_VERIFY_WITH_TIMEOUT(tile->fileState() == 2 && tile->imagePath() != prnPicture, kTimeout);
        QVERIFY(QImage(tile->imagePath()) != QImage(prnPicture));
        QCOMPARE(program.table()->item(1, 4)->text(), QStringLiteral("5"));

        // A right press highlights the row; its menu moves it to the top.
        QTest::mouseClick(table->viewport(), Qt::RightButton, Qt::NoModifier, cellCentre(2));
        QCOMPARE(shown(), paths.at(2));
        bool moved = false;
        // Queued before the context menu request, it looks for the open popup, closes it and
        // triggers "Move to top". If no menu is up, moved stays false and the check below fails.
        QTimer::singleShot(0, [&moved] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            for (QAction *action : menu ? menu->actions() : QList<QAction *> {})
                if (action->text() == QStringLiteral("Move to top")) {
                    menu->close();
                    action->trigger();
                    moved = true;
                }
            if (menu && !moved)
                menu->close();
        });
        QContextMenuEvent request(
            QContextMenuEvent::Mouse, cellCentre(2), table->viewport()->mapToGlobal(cellCentre(2)));
        // sendEvent delivers the request at once to the table's viewport.
        QApplication::sendEvent(table->viewport(), &request);
        QVERIFY(moved);
        QCOMPARE(rowName(program, 0), QStringLiteral("a & <test>"));
        // The moved job stays highlighted at its new top row, and the details follow it.
        QCOMPARE(table->selectionModel()->selectedRows().value(0).row(), 0);
        QCOMPARE(shown(), paths.at(2));
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo(tile->imagePath()).fileName() == QStringLiteral("a & <test>.prn.png"), kTimeout);
    }

    // A run that printed part of the job before the board fell short or
    // dropped off: the history has it with what it printed, and the job stays
    // listed and checked for a reprint.
    void aRunThatFailedPartWayIsInTheHistory_data()
    {
        QTest::addColumn<QByteArray>("sim");
        QTest::addColumn<QString>("online");
        // The expected on-line text: a short send leaves the printer on line, and a disconnect
        // takes it off line.
        QTest::newRow("short send") << QByteArray("speed=1000;short_send=400000") << "On line";
        QTest::newRow("disconnect") << QByteArray("speed=1;disconnect_after=400000") << "Off line";
    }

    void aRunThatFailedPartWayIsInTheHistory()
    {
        QFETCH(QByteArray, sim);
        QFETCH(QString, online);
        // The switches of the current data row apply to this Program; the speed is set back at the
        // end.
        qputenv("KDVEXLOR_SIM", sim);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        const qint64 size = 1 << 20;
        const QString path = makeRaster(appDir, QStringLiteral("a.prn"), size);
        Program program(appDir);
        loadJobs(program, { path }, { 0 });
        HeightAnswerer height(*program.window, true);
        QTest::mouseClick(program.form().q_btnStartPrint, Qt::LeftButton);
        waitForRunCutShortByThePrinter(program);
        QCOMPARE(program.form().q_lbStatusOnOff->text(), online);

        QCOMPARE(listedPaths(appDir, QStringLiteral("FinishedList")), QStringList { path });
        const double length = printLength(size);
        const double printed = JobListFile::firstNumber(
            appDir, QStringLiteral("FinishedList"), QStringLiteral("LatestPrinted"));
        // 400000 of the file's bytes went out: 38 % of it.
        QVERIFY2(qAbs(printed - 0.38 * length) < 0.01 * length, qPrintable(QString::number(printed)));
        QCOMPARE(
            JobListFile::firstNumber(appDir, QStringLiteral("PrintingList"), QStringLiteral("TotalPrinted")),
            printed);
        QVERIFY2(program.log().contains(terminatedText(printed)), qPrintable(program.log()));
        QCOMPARE(listedPaths(appDir, QStringLiteral("PrintingList")), QStringList { path });
        // The job stays checked and listed for a reprint, as the comment above the data says.
        QVERIFY(isChecked(program, 0));
        qputenv("KDVEXLOR_SIM", "speed=1000");
    }

    void printerFaultsEndInAUsableIdlePage_data()
    {
        QTest::addColumn<QByteArray>("sim");
        QTest::addColumn<QString>("text");
        // Refused before any data went out: nothing printed, nothing recorded.
        QTest::newRow("nothing sent")
            << QByteArray("speed=1000;short_send=0") << "The printer stopped taking data.";
        // The board refuses to open the print task, so no data is sent and no history row is
        // written.
        QTest::newRow("open failure")
            << QByteArray("speed=1000;open_fail=1") << "Failed to initialize print task.";
    }

    void printerFaultsEndInAUsableIdlePage()
    {
        QFETCH(QByteArray, sim);
        QFETCH(QString, text);
        qputenv("KDVEXLOR_SIM", sim);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        Program program(appDir);
        loadJobs(program, { makeRaster(appDir, QStringLiteral("a.prn"), 1 << 20) }, { 0 });
        HeightAnswerer height(*program.window, true);
        QTest::mouseClick(program.form().q_btnStartPrint, Qt::LeftButton);
        // Both faults end in the failed-start message. The page is then expected to be idle, with
        // Start enabled and the job still checked.
        QTRY_VERIFY_WITH_TIMEOUT(program.log().contains(QStringLiteral("Print start failed.")), kTimeout);
        QVERIFY2(program.log().contains(text), qPrintable(program.log()));
        QCOMPARE(program.form().q_lbPrinterStatus->text(), QStringLiteral("Idle"));
        QVERIFY(program.form().q_btnStartPrint->isEnabled());
        QVERIFY(!program.form().q_btnStopPrint->isEnabled());
        QVERIFY(isChecked(program, 0));
        QVERIFY(listedPaths(appDir, QStringLiteral("FinishedList")).isEmpty());
        qputenv("KDVEXLOR_SIM", "speed=1000");
    }
};

// QTEST_MAIN creates the application object for the widget tests and runs every private slot in
// order, with init before each test.
QTEST_MAIN(TestJobPage)
#include "tst_jobpage.moc"
