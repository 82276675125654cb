/*
 * Runs the whole program against the simulated board and drives the calibration page, the
 * motion-control page and the height dialog through their widgets. Each case calls startProgram,
 * which gives a fresh TestAppDir and optional preset settings. It then puts the path of a call log
 * and the simulator switches (speed, calibration_refuse, move_refuse, busy_forever) into
 * KDVEXLOR_SIM before it builds the KDVexlor. Results are read three ways: widget texts, the
 * window's message log, and lines of the simulator's call log fetched through Program::calls.
 * Waits poll with QTRY macros up to kTimeout milliseconds, because the Spooler and the board
 * answer asynchronously.
 */
#include "FileDialogs.h"
#include "JobInfo.h"
#include "KDVexlor.h"
#include "PrinterDriver.h"
#include "PrinterVocabulary.h"
#include "QHeightSystem.h"
#include "QPrinterControl_Kenica.h"
#include "QPrinterParamSetting_Konica.h"
#include "RasterFileWriter.h"
#include "Spooler.h"
#include "support/FastVirtualPrinter.h"
#include "support/TestAppDir.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The calibration and motion-control tabs and the height dialog in the whole
// program: the main window, the Spooler, the device layer and the virtual
// printer, driven through the pages' widgets as an operator would.
class TestMachinePagesCalibration : public QObject
{
    Q_OBJECT

    static constexpr int kTimeout = 20000;

    // Holds one running program. appDir is declared before window, so the window is destroyed
    // first while its directory still exists. The two page pointers are children of the window,
    // found in startProgram, and are valid only while window lives.
    struct Program
    {
        TestAppDir appDir;
        std::unique_ptr<KDVexlor> window;
        // Set by startProgram; never null in a Program it returns.
        QPrinterParamSetting_Konica *calibration = nullptr;
        QPrinterControl_Kenica *control = nullptr;

        QString messageLog() const { return window->form().q_textMessage->toPlainText(); }
        // The simulator is told this path through "log=" in KDVEXLOR_SIM.
        QString callLogPath() const { return appDir.filePath(QStringLiteral("calls.log")); }
        // Re-reads the whole log on every call and keeps the lines that begin with prefix. prefix
        // is escaped, so "(" matches literally. An empty prefix keeps every line.
        QStringList calls(const QString &prefix) const
        {
            QFile file(callLogPath());
            // A log the simulator has not yet written gives an empty list, which lets the QTRY
            // waits keep polling.
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                return {};
            return QString::fromUtf8(file.readAll())
                .split(QLatin1Char('\n'))
                .filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(prefix)));
        }
    };

    // The program in a fresh application directory, the board powered on
    // with these switches and writing its call log there.
    static std::unique_ptr<Program> startProgram(
        const QString &switches, const QList<QPair<QString, QString>> &settings = {})
    {
        auto program = std::make_unique<Program>();
        if (!program->appDir.isValid())
            return nullptr;
        for (const auto &setting : settings) {
            // A setting is named "Group/Key"; at(0) is the group and at(1) the key.
            const QStringList where = setting.first.split(QLatin1Char('/'));
            if (!program->appDir.setSetting(where.at(0), where.at(1), setting.second))
                return nullptr;
        }
        // Read when the window is constructed on the next line, so it must be set first. Example:
        // "log=<appDir>/calls.log;speed=1000". Each program overwrites the previous value.
        qputenv("KDVEXLOR_SIM", QStringLiteral("log=%1;%2").arg(program->callLogPath(), switches).toUtf8());
        program->window = std::make_unique<KDVexlor>();
        program->calibration = program->window->findChild<QPrinterParamSetting_Konica *>();
        program->control = program->window->findChild<QPrinterControl_Kenica *>();
        // Returning null makes the caller's QVERIFY(program) fail.
        if (!program->calibration || !program->control)
            return nullptr;
        return program;
    }

    // Starts the chosen pattern and confirms the height dialog.
    static void printPattern(Program &program, int pattern)
    {
        const Ui_tab_ParamSetting_Konica &ui = program.calibration->form();
        // The pattern is the combo index. Index 8 is "Check Overlap Vertical", which the board
        // receives as code 22.
        ui.q_comboCalibration->setCurrentIndex(pattern);
        QHeightSystem *dialog = program.window->heightSystem();
        // Armed before the print click at 534. The zero-delay callback fires from the event loop,
        // which keeps running while the height dialog is up, and presses its start button.
        QTimer::singleShot(0, dialog, [dialog] {
            QTest::mouseClick(
                dialog->findChild<QPushButton *>(QStringLiteral("Btn_StartPrint")), Qt::LeftButton);
        });
        QTest::mouseClick(ui.q_btnCaliPrint, Qt::LeftButton);
    }

    static void click(QWidget *page, const char *button)
    {
        // The button is looked up by object name among the page's descendants.
        QTest::mouseClick(page->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }

    static void setMoveLength(Program &program, const QString &text)
    {
        // Goes through the keyboard, so the field's own editing and Return handling run as they do
        // for an operator.
        typeAndLeave(program.control->form().q_lnMoveLength, text);
    }

    static void typeAndLeave(QLineEdit *edit, const QString &text)
    {
        // Select-all followed by Delete empties the field, and Return then ends the edit.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // A job of about 3 MB: at speed 1 it prints for most of a second.
    static void startLongJob(Program &program)
    {
        RasterFormat format;
        // Default format. The height is chosen so the file comes to about 3 << 20 = 3,145,728
        // bytes.
        format.height = RasterFileWriter::heightForSize(format, 3 << 20);
        const QString path = program.appDir.filePath(QStringLiteral("long.prn"));
        QVERIFY(RasterFileWriter::write(path, format));
        QTRY_COMPARE_WITH_TIMEOUT(
            program.window->form().q_lbStatusOnOff->text(), QStringLiteral("On line"), kTimeout);
        // The next open-file dialog returns this path instead of asking, so the Add click puts the
        // file in the list.
        FileDialogs::setNextOpenFileNames({ path });
        QTest::mouseClick(program.window->form().q_btnAddFile, Qt::LeftButton);
        QTableWidget *table = program.window->form().q_tabWidtPrtFilesList;
        // Row 0 is the file just added to the program's empty list.
        table->item(0, 0)->setCheckState(Qt::Checked);
        QHeightSystem *dialog = program.window->heightSystem();
        // Same dialog confirmation as in printPattern, via click() instead of a mouse event.
        QTimer::singleShot(0, dialog, [dialog] {
            dialog->findChild<QPushButton *>(QStringLiteral("Btn_StartPrint"))->click();
        });
        QTest::mouseClick(program.window->form().q_btnStartPrint, Qt::LeftButton);
        // Waits until the job's row shows text in column 5.
        QTRY_VERIFY_WITH_TIMEOUT(!table->item(0, 5)->text().isEmpty(), kTimeout);
    }

    // Lives for the whole run, so every program in this test shares the redirected user settings.
    QTemporaryDir m_userSettings;

private slots:
    void initTestCase()
    {
        // The remembered raster folder must not reach the user's own settings.
        QVERIFY(m_userSettings.isValid());
        // The redirection has to happen before any program starts and reads or writes user
        // settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userSettings.path());
        // Called once, before any program is started.
        useFastVirtualPrinter();
    }

    void bothTabsAppearInOrderWithIcons()
    {
        // speed=1000 makes the board fast; speed=1 is the real-time rate used where long moves
        // matter.
        auto program = startProgram(QStringLiteral("speed=1000"));
        QVERIFY(program);
        QTabWidget *tabs = program->window->form().q_MainTabWidget;
        // Control at index 1 and calibration at 2, after the first tab.
        QCOMPARE(tabs->indexOf(program->control), 1);
        QCOMPARE(tabs->indexOf(program->calibration), 2);
        QCOMPARE(tabs->tabText(1), QStringLiteral("Control Settings"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Calibration"));
        QVERIFY(!tabs->tabIcon(1).isNull());
        QVERIFY(!tabs->tabIcon(2).isNull());
    }

    void calibrationPrintReachesThePrinterAndReportsOnThePage()
    {
        auto program = startProgram(QStringLiteral("speed=1000"));
        QVERIFY(program);
        // Spies on the job page's progress signal, to show that calibration percentages never go
        // there.
        QSignalSpy jobProgress(program->window.get(), &KDVexlor::signal_printProgressUpdate);
        const Ui_tab_ParamSetting_Konica &ui = program->calibration->form();

        printPattern(*program, 8); // "Check Overlap Vertical"
        QCOMPARE(ui.q_lbCaliPrint->text(), QStringLiteral("Start Calibration printing..."));
        QVERIFY(program->messageLog().contains(
            QStringLiteral("Start to print calibration image: Check Overlap Vertical")));
        // Pattern 8 is the board's calibration code 22.
        QTRY_COMPARE_WITH_TIMEOUT(program->calls(QStringLiteral("SendCalibrateCmd(")).size(), 1, kTimeout);
        // Call log lines read "Name(arguments) -> result".
        QCOMPARE(program->calls(QStringLiteral("SendCalibrateCmd(")).at(0),
            QStringLiteral("SendCalibrateCmd(22, 4) -> 1"));
        // Its percentages come to this page, none to the job page.
        QTRY_COMPARE_WITH_TIMEOUT(ui.q_lbCaliPercent->text(), QStringLiteral("100%"), kTimeout);
        // Checked after the page reached 100%, so no job progress was sent during the whole
        // pattern.
        QCOMPARE(jobProgress.size(), 0);

        QTRY_COMPARE_WITH_TIMEOUT(ui.q_lbCaliPrint->text(),
            QStringLiteral("Calibration printing is finished successfully."), kTimeout);
        QCOMPARE(ui.q_btnCaliPrint->text(), QStringLiteral("Print"));
        QVERIFY(ui.q_btnCaliPrint->isEnabled());
        // The page must also report itself idle, not only show "Print".
        QVERIFY(!program->calibration->isCalibrationRunning());
    }

    // A pattern keeps the board busy for a while: it runs with Stop offered
    // and every start refused until the board has finished it (or Stop has
    // ended it), and only then does any page report its end.
    void calibrationPrintRunsUntilTheBoardHasFinished_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("logged");
        // Each row gives the final page text and the message that must be logged exactly once.
        QTest::newRow("printed whole") << false << "Calibration printing is finished successfully."
                                       << "Printing was completed.";
        QTest::newRow("stopped") << true << "Calibration printing was terminated."
                                 << "Printing was terminated.";
    }

    void calibrationPrintRunsUntilTheBoardHasFinished()
    {
        QFETCH(bool, stop);
        QFETCH(QString, ending);
        QFETCH(QString, logged);
        // At speed 1 a pattern takes 5 s, so at speed 2 it takes 2.5 s, long enough to catch it
        // mid-run.
        auto program = startProgram(QStringLiteral("speed=2")); // a pattern of 2.5 s
        QVERIFY(program);
        const Ui_tab_ParamSetting_Konica &ui = program->calibration->form();
        const Ui_KDVexlorClass &main = program->window->form();
        // Starting before the board is idle could be refused, so the case waits for "Idle" first.
        QTRY_COMPARE_WITH_TIMEOUT(main.q_lbPrinterStatus->text(), QStringLiteral("Idle"), kTimeout);

        printPattern(*program, 0);
        const auto percent
            = [&ui] { return QString(ui.q_lbCaliPercent->text()).remove(QLatin1Char('%')).toInt(); };
        QTRY_VERIFY_WITH_TIMEOUT(percent() >= 10, kTimeout);
        // At least 10% and under 100% means the pattern is caught while it runs.
        QVERIFY2(percent() < 100, qPrintable(ui.q_lbCaliPercent->text()));
        QVERIFY(program->calibration->isCalibrationRunning());
        QCOMPARE(ui.q_lbCaliPrint->text(), QStringLiteral("Start Calibration printing..."));
        QCOMPARE(ui.q_btnCaliPrint->text(), QStringLiteral("Stop"));
        QVERIFY(ui.q_btnCaliPrint->isEnabled());
        QCOMPARE(main.q_lbPrinterStatus->text(), QStringLiteral("Calibrating..."));
        QVERIFY(main.q_btnStopPrint->isEnabled());
        QVERIFY(!main.q_btnStartPrint->isEnabled());
        // Neither ending has been logged yet.
        QVERIFY(!program->messageLog().contains(logged));

        // A second request that reached the Spooler now would be refused
        // before the board: the board got one pattern.
        _stuTransParam *second = allocTransParam(TRANSPARAM_POINTER, 1);
        // One pointer slot holding a new job record, sent as the second start request.
        transParamPointers(second)[0] = new _JOB_INFO;
        // Emitted straight from the page's signal, bypassing the Print button, so the refusal
        // tested is the Spooler's own.
        emit program->calibration->signal_calibrationRequest(SPOOLER_CMD_START_UNCHECKED, second);
        QTRY_VERIFY_WITH_TIMEOUT(
            program->messageLog().contains(QStringLiteral("The printer is not ready, please retry later.")),
            kTimeout);
        // The refusal leaves the running pattern untouched.
        QVERIFY(program->calibration->isCalibrationRunning());
        QCOMPARE(main.q_lbPrinterStatus->text(), QStringLiteral("Calibrating..."));

        if (stop) {
            // The same button reads "Stop" while the pattern runs.
            QTest::mouseClick(ui.q_btnCaliPrint, Qt::LeftButton);
            QCOMPARE(ui.q_btnCaliPrint->text(), QStringLiteral("Print"));
            // Shows "Print" but stays disabled until the board has ended the pattern.
            QVERIFY(!ui.q_btnCaliPrint->isEnabled());
            QCOMPARE(main.q_lbPrinterStatus->text(), QStringLiteral("Terminating..."));
            QVERIFY(!main.q_btnStartPrint->isEnabled() && !main.q_btnStopPrint->isEnabled());
        }
        // Both rows end here, with their own ending text.
        QTRY_COMPARE_WITH_TIMEOUT(ui.q_lbCaliPrint->text(), ending, kTimeout);
        if (!stop)
            QCOMPARE(ui.q_lbCaliPercent->text(), QStringLiteral("100%"));
        QCOMPARE(ui.q_btnCaliPrint->text(), QStringLiteral("Print"));
        QVERIFY(ui.q_btnCaliPrint->isEnabled());
        QCOMPARE(main.q_lbPrinterStatus->text(), QStringLiteral("Idle"));
        QVERIFY(main.q_btnStartPrint->isEnabled());
        // Once, even though a second start was attempted.
        QCOMPARE(program->messageLog().count(logged), 1);
        // One calibration command in all, so the refused request never reached the board.
        QCOMPARE(program->calls(QStringLiteral("SendCalibrateCmd(")).size(), 1);
        // The board is aborted only when Stop was pressed.
        QCOMPARE(program->calls(QStringLiteral("Printer_Abort()")).size(), stop ? 1 : 0);
    }

    void refusedCalibrationPrintIsReportedAsFailed()
    {
        // calibration_refuse=1 makes the simulator refuse the calibration command.
        auto program = startProgram(QStringLiteral("speed=1000;calibration_refuse=1"));
        QVERIFY(program);
        const Ui_tab_ParamSetting_Konica &ui = program->calibration->form();
        printPattern(*program, 0);
        // Waits for the command first, so the failure text below belongs to this attempt.
        QTRY_VERIFY_WITH_TIMEOUT(!program->calls(QStringLiteral("SendCalibrateCmd(")).isEmpty(), kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(
            ui.q_lbCaliPrint->text(), QStringLiteral("Calibration printing is failed."), kTimeout);
        QCOMPARE(ui.q_btnCaliPrint->text(), QStringLiteral("Print"));
        QVERIFY(ui.q_btnCaliPrint->isEnabled());
        // Usable again: a second print goes out.
        printPattern(*program, 0);
        // Two commands: after a failure the page accepts and sends the next print.
        QTRY_COMPARE_WITH_TIMEOUT(program->calls(QStringLiteral("SendCalibrateCmd(")).size(), 2, kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(
            ui.q_lbCaliPrint->text(), QStringLiteral("Calibration printing is failed."), kTimeout);
    }

    void passChoiceFollowsTheJobPageBothWays()
    {
        // nPass 4 and the fifth-index entry of the pass-step array are preset.
        auto program = startProgram(QStringLiteral("speed=1000"),
            { { QStringLiteral("SFrequencySetting/nPass"), QStringLiteral("4") },
                { QStringLiteral("SCalibrationSetting/nPassStepArray5"), QStringLiteral("170") } });
        QVERIFY(program);
        QComboBox *jobPass = program->window->form().q_comBoxPass;
        QComboBox *calibrationPass = program->calibration->form().q_comboCurrentPass;
        // The combo index is the pass count minus one: 4 passes gives index 3.
        QCOMPARE(calibrationPass->currentIndex(), 3);

        calibrationPass->setCurrentIndex(1);
        // A change on the calibration page reaches the job page.
        QTRY_COMPARE_WITH_TIMEOUT(jobPass->currentIndex(), 1, kTimeout);
        jobPass->setCurrentIndex(5);
        // And a change on the job page reaches the calibration page.
        QTRY_COMPARE_WITH_TIMEOUT(calibrationPass->currentIndex(), 5, kTimeout);
        // Index 5 shows entry 5 of the step array, the preset 170.
        QCOMPARE(program->calibration->form().q_lnStepLength->text(), QStringLiteral("170"));
        // Index 5 is stored as 6 passes.
        QCOMPARE(program->appDir.setting(QStringLiteral("SFrequencySetting"), QStringLiteral("nPass")),
            QStringLiteral("6"));
    }

    void carriageMoveIsAnsweredWhenTheBoardIsDone()
    {
        auto program = startProgram(QStringLiteral("speed=1000"));
        QVERIFY(program);
        click(program->control, "q_btLeft");
        // Reported at once, with the finish still outstanding.
        QVERIFY(program->messageLog().contains(QStringLiteral("Carriage is moving")));
        QVERIFY(!program->messageLog().contains(QStringLiteral("Carriage motion is finished.")));
        QTRY_VERIFY_WITH_TIMEOUT(
            program->messageLog().contains(QStringLiteral("Carriage motion is finished.")), kTimeout);
        // Answered only once the board reported itself idle after the move.
        const QStringList calls = program->calls(QString());
        // The first move the board accepted, that is with result 1 and more text after it.
        const int move = calls.indexOf(QRegularExpression(QStringLiteral("MoveCmd\\(.*-> 1 .*")));
        QVERIFY(move >= 0);
        // A GetBoardStatus that returned 0 must come after that move in the log.
        QVERIFY(calls.indexOf(QStringLiteral("GetBoardStatus() -> 0"), move) > move);

        click(program->control, "q_btMoveup");
        QTRY_VERIFY_WITH_TIMEOUT(
            program->messageLog().contains(QStringLiteral("Carriage is Lifted upmost.")), kTimeout);
    }

    void refusedMoveShowsTheFailureText()
    {
        // move_refuse=1 makes the simulator refuse moves.
        auto program = startProgram(QStringLiteral("speed=1000;move_refuse=1"));
        QVERIFY(program);
        // A belt move is reported as "Belt motion is failed.".
        click(program->control, "q_btBack");
        QTRY_VERIFY_WITH_TIMEOUT(
            program->messageLog().contains(QStringLiteral("Belt motion is failed.")), kTimeout);
        // The page holds no state: the next command goes out at once.
        click(program->control, "q_btRight");
        // Two lines: the belt failure and the carriage failure both contain "motion is failed.".
        QTRY_COMPARE_WITH_TIMEOUT(
            program->messageLog().count(QStringLiteral("motion is failed.")), 2, kTimeout);
    }

    void stopEndsALongMove()
    {
        // Real time: a move of ten metres keeps the board busy for minutes.
        auto program = startProgram(QStringLiteral("speed=1"));
        QVERIFY(program);
        // Waits until the simulator has logged the notify callback registration before moving.
        QTRY_VERIFY_WITH_TIMEOUT(
            !program->calls(QStringLiteral("SetNotifyCallback(callback)")).isEmpty(), kTimeout);
        // Ten metres at real-time speed.
        setMoveLength(*program, QStringLiteral("10000mm"));
        click(program->control, "q_btLeft");
        QTRY_COMPARE_WITH_TIMEOUT(program->calls(QStringLiteral("MoveCmd(")).size(), 1, kTimeout);
        const QString move = program->calls(QStringLiteral("MoveCmd(")).at(0);
        const QRegularExpressionMatch busy = QRegularExpression(QStringLiteral("busy (\\d+) ms")).match(move);
        // The simulator logs how long the move keeps it busy, and the case requires more than
        // 60000 ms, a full minute.
        QVERIFY2(busy.hasMatch() && busy.captured(1).toInt() > 60000, qPrintable(move));

        click(program->control, "q_btMoveStop");
        // Stop reaches the board as SendJetCommand(33, 0) with result 1.
        QTRY_COMPARE_WITH_TIMEOUT(
            program->calls(QStringLiteral("SendJetCommand(33, 0) -> 1")).size(), 1, kTimeout);
        // The stopped move is dropped unanswered; a short one is accepted
        // (not refused as pending) and answered.
        setMoveLength(*program, QStringLiteral("1mm"));
        // Accepted right after the stop, not refused as pending.
        click(program->control, "q_btRight");
        QTRY_VERIFY_WITH_TIMEOUT(
            program->messageLog().contains(QStringLiteral("Carriage motion is finished.")), kTimeout);
        // Exactly one "finished": the stopped move got no answer.
        QCOMPARE(program->messageLog().count(QStringLiteral("Carriage motion is finished.")), 1);
        QVERIFY(!program->messageLog().contains(QStringLiteral("failed")));
    }

    void stopFreesTheControlsOfABoardThatStaysBusy()
    {
        // busy_forever=1 keeps the board from ever reporting idle.
        auto program = startProgram(QStringLiteral("speed=1000;busy_forever=1"));
        QVERIFY(program);
        click(program->control, "q_btForward");
        QTRY_COMPARE_WITH_TIMEOUT(program->calls(QStringLiteral("MoveCmd(")).size(), 1, kTimeout);
        // Made after the move and before Stop, so it records only later Spooler answers.
        QSignalSpy answers(g_pSpooler, &Spooler::signal_maintainResponse);
        click(program->control, "q_btMoveStop");
        QTRY_COMPARE_WITH_TIMEOUT(
            program->calls(QStringLiteral("SendJetCommand(33, 0)")).size(), 1, kTimeout);
        // Had the first move still been pending, this one would be refused
        // without reaching the board.
        click(program->control, "q_btBack");
        // The second move reached the board even though the board never went idle.
        QTRY_COMPARE_WITH_TIMEOUT(program->calls(QStringLiteral("MoveCmd(")).size(), 2, kTimeout);
        // The stop's answer reaches the window before it closes, which frees it.
        QTRY_VERIFY_WITH_TIMEOUT(
            std::any_of(answers.begin(), answers.end(),
                [](const QList<QVariant> &args) { return args.at(0).toInt() == HAL_CMD_STOP; }),
            kTimeout);
        // Spins the event loop once, so the queued answer reaches the window before the log is
        // read.
        QTest::qWait(1);
        QVERIFY(!program->messageLog().contains(QStringLiteral("failed")));
        // Forward and back each logged "Belt or beam is moving".
        QCOMPARE(program->messageLog().count(QStringLiteral("Belt or beam is moving")), 2);
    }

    // A move or a measurement pressed while a job or a pattern prints would
    // have waited behind the print and moved the machine after it,
    // unannounced.
    void movesPressedDuringAPrintNeverReachTheBoard_data()
    {
        QTest::addColumn<bool>("calibration");
        QTest::addColumn<QString>("shown");
        QTest::newRow("job") << false << "Printing...";
        // Each row gives the status the main window shows while its print runs.
        QTest::newRow("calibration pattern") << true << "Calibrating...";
    }

    void movesPressedDuringAPrintNeverReachTheBoard()
    {
        QFETCH(bool, calibration);
        QFETCH(QString, shown);
        // A job of about 3 MB printing for 1.5 s, or a pattern of 5 s: long
        // enough for a loaded machine to press the buttons while it prints.
        auto program = startProgram(calibration ? QStringLiteral("speed=1") : QStringLiteral("speed=0.5"));
        QVERIFY(program);
        const Ui_KDVexlorClass &main = program->window->form();
        if (calibration) {
            QTRY_COMPARE_WITH_TIMEOUT(main.q_lbPrinterStatus->text(), QStringLiteral("Idle"), kTimeout);
            printPattern(*program, 0);
            // Waits for the first percentage, so the pattern is known to be under way.
            QTRY_VERIFY_WITH_TIMEOUT(!program->calibration->form().q_lbCaliPercent->text().isEmpty(), kTimeout);
            QVERIFY(program->calibration->isCalibrationRunning());
        } else {
            startLongJob(*program);
        }
        QCOMPARE(main.q_lbPrinterStatus->text(), shown);

        // A carriage move, a belt move and a lift, pressed while the print runs.
        for (const char *button : { "q_btLeft", "q_btForward", "q_btMoveup" })
            click(program->control, button);
        QHeightSystem *dialog = program->window->heightSystem();
        // A height measurement requested from the dialog during the print.
        dialog->findChild<QPushButton *>(QStringLiteral("Btn_Measure"))->click();

        // Refused at once, with the reason, and nothing claims a moving machine.
        const QString log = program->messageLog();
        const QString reason = QStringLiteral("Machine movements are refused while a print is running.");
        QVERIFY2(log.contains(QStringLiteral("Carriage motion is failed.\n") + reason), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Belt motion is failed.\n") + reason));
        QVERIFY(log.contains(QStringLiteral("Carriage lifting is failed.\n") + reason));
        // None of the refused commands logged a moving machine.
        QVERIFY(!log.contains(QStringLiteral("is moving")));
        QVERIFY(!log.contains(QStringLiteral("carriage height is adjusting...")));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("LB_Info"))->text(),
            QStringLiteral("Measuring height is refused while a print is running."));

        if (calibration) {
            // Past the page, the Spooler refuses it the same way; a pattern
            // leaves it free to answer at once.
            emit program->control->signal_maintainRequest(HAL_CMD_BELT_BACK, allocEmptyTransParam());
            QTRY_COMPARE_WITH_TIMEOUT(
                program->messageLog().count(QStringLiteral("Belt motion is failed.\n") + reason), 2, kTimeout);
            QVERIFY(program->calibration->isCalibrationRunning());
        }

        // Nothing reached the board, during the print or after it.
        QTRY_COMPARE_WITH_TIMEOUT(main.q_lbPrinterStatus->text(), QStringLiteral("Idle"), kTimeout);
        // The print must have ended normally.
        QVERIFY(program->messageLog().contains(QStringLiteral("Printing was completed")));
        // Gives any request held back during the print time to reach the board before the log is
        // checked.
        QTest::qWait(300);
        QCOMPARE(program->calls(QStringLiteral("MoveCmd(")), QStringList());
        // Nor any SendJetCommand whose first argument is 35.
        QCOMPARE(program->calls(QStringLiteral("SendJetCommand(35")), QStringList());

        // Once the print has ended the same button moves the carriage.
        click(program->control, "q_btLeft");
        // The same button is accepted once the status is back to idle.
        QTRY_COMPARE_WITH_TIMEOUT(program->calls(QStringLiteral("MoveCmd(")).size(), 1, kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(
            program->messageLog().contains(QStringLiteral("Carriage motion is finished.")), kTimeout);
    }

    // "5O" is refused; the field shows the length the moves use, and a move
    // then uses it (10 mm: 50 pulses a millimetre at 1270 pulses an inch).
    void aRefusedMoveLengthShowsTheLengthInUse()
    {
        // A stored move length of 10 mm and 1270 pulses per inch in X.
        auto program = startProgram(QStringLiteral("speed=1000"),
            { { QStringLiteral("ZR/MoveLength"), QStringLiteral("10") },
                { QStringLiteral("SPrinterProperty/fPulsePerInchX"), QStringLiteral("1270") } });
        QVERIFY(program);
        QLineEdit *length = program->control->form().q_lnMoveLength;
        // A byte snapshot of the settings file, compared after the refused inputs.
        const QByteArray before = program->appDir.settingsBytes();
        // A letter O in place of a zero, plain letters, and a comma as the decimal mark.
        for (const QString &typed : { QStringLiteral("5O"), QStringLiteral("abc"), QStringLiteral("25,5") }) {
            typeAndLeave(length, typed);
            // Each refused input puts back the length in use, with two decimals and "mm".
            QCOMPARE(length->text(), QStringLiteral("10.00mm"));
        }
        // Nothing was written for any refused input.
        QCOMPARE(program->appDir.settingsBytes(), before);
        click(program->control, "q_btRight");
        QTRY_COMPARE_WITH_TIMEOUT(program->calls(QStringLiteral("MoveCmd(")).size(), 1, kTimeout);
        // 1270 pulses an inch / 25.4 mm = 50 pulses a millimetre, and 50 × 10 mm = 500.
        QVERIFY2(program->calls(QStringLiteral("MoveCmd(")).at(0).startsWith(QStringLiteral("MoveCmd(2, 500, ")),
            qPrintable(program->calls(QStringLiteral("MoveCmd(")).at(0)));
        // The answer reaches the window before it closes, which frees it.
        QTRY_VERIFY_WITH_TIMEOUT(
            program->messageLog().contains(QStringLiteral("Carriage motion is finished.")), kTimeout);
    }

    // The field shows 7.125 as 7.13mm: passing through it keeps 7.125.
    void anUntouchedMoveLengthKeepsTheStoredValue()
    {
        // 7.125 has three decimals, more than the two the field shows.
        auto program = startProgram(QStringLiteral("speed=1000"),
            { { QStringLiteral("ZR/MoveLength"), QStringLiteral("7.125") },
                { QStringLiteral("SBaseSetting/fPaperThick"), QStringLiteral("0.125") } });
        QVERIFY(program);
        const QByteArray before = program->appDir.settingsBytes();
        // Both the move length field and the medium thickness field.
        for (QLineEdit *edit :
            { program->control->form().q_lnMoveLength, program->control->form().q_editMediumThickness }) {
            const QString shown = edit->text();
            edit->setFocus();
            // Ends editing without typing, so the field still holds its rounded display text.
            emit edit->editingFinished();
            QCOMPARE(edit->text(), shown);
        }
        // Leaving an unchanged field writes nothing.
        QCOMPARE(program->appDir.settingsBytes(), before);
        // The stored value stays 7.125, not the displayed 7.13.
        QCOMPARE(program->appDir.setting(QStringLiteral("ZR"), QStringLiteral("MoveLength")), QStringLiteral("7.125"));
        // Typed, it is stored.
        typeAndLeave(program->control->form().q_lnMoveLength, QStringLiteral("7.125"));
        // Typed in full, the value is stored at full precision while the display still rounds to
        // 7.13mm.
        QCOMPARE(program->control->form().q_lnMoveLength->text(), QStringLiteral("7.13mm"));
        QCOMPARE(program->appDir.setting(QStringLiteral("ZR"), QStringLiteral("MoveLength")).toDouble(), 7.125);
    }
};

// Creates the application object and runs the private slots in order.
QTEST_MAIN(TestMachinePagesCalibration)
#include "tst_machinepages_calibration.moc"
