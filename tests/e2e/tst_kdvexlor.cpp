/*
 * Runs the whole program end to end. Each test builds a KDVexlor window inside a fresh TestAppDir,
 * with the virtual printer switched to fast mode. It then drives the Spooler thread with queued
 * slot calls, the printer driver with notifications, and the widgets with simulated clicks and
 * keys. Results are checked on the window's labels, signals and message log, and in the settings
 * files. Asynchronous steps are awaited with QTRY macros bounded by kTimeout, and the global
 * Spooler pointers are expected to live exactly as long as a window does.
 */
#include "HeaderView.h"
#include "JobInfo.h"
#include "KDVexlor.h"
#include "PrinterDriver.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "QHeightSystem.h"
#include "QQuickPrint.h"
#include "RasterFileWriter.h"
#include "Spooler.h"
#include "TransParam.h"
#include "VexlorMessage.h"
#include "support/FastVirtualPrinter.h"
#include "support/TestAppDir.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QtTest>

#include <memory>

// The whole program as main builds it, in a fresh application directory with
// the shipped settings, against the real Spooler, RealDo and the virtual
// printer, driven through the window and the printer as an operator and the
// board would.
class TestKDVexlor : public QObject
{
    Q_OBJECT

    static constexpr int kTimeout = 20000;

    // Sends a maintenance request to the Spooler as a page would.
    static void sendMaintain(int commandId, _stuTransParam *block)
    {
        // The call is queued, so the Spooler handles the block on its own thread and not inside
        // this call.
        QVERIFY(QMetaObject::invokeMethod(g_pSpooler, "slot_maintain", Qt::QueuedConnection,
            Q_ARG(int, commandId), Q_ARG(_stuTransParam *, block)));
    }

    // The message log is the text box on the window's form where pages append their lines, so
    // tests read results from it as plain text.
    static QString messageLog(KDVexlor &window) { return window.form().q_textMessage->toPlainText(); }

private slots:
    void initTestCase()
    {
        // The virtual printer runs at speed 1000 for every test, so measuring and printing finish
        // well within kTimeout.
        useFastVirtualPrinter("speed=1000");
    }

    void startUpBuildsTheWindowAndShutdownJoinsTheThreads()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        QPointer<QThread> spoolerThread;
        QPointer<Spooler> spooler;
        {
            // The window lives in an inner block so that it is destroyed before the checks after
            // the block run.
            KDVexlor window;
            QCOMPARE(window.startupStatus(), 0);
            QCOMPARE(window.windowTitle(), QStringLiteral("ZUVuvero"));
            // The window title and the model id 110 come from the shipped settings that TestAppDir
            // copies.
            QCOMPARE(window.printerModelId(), 110);

            // The tabs present follow the program's tab order, "Quick Print" first.
            const QStringList order { QStringLiteral("Quick Print"), QStringLiteral("Control Settings"),
                QStringLiteral("Calibration"), QStringLiteral("Print Settings"),
                QStringLiteral("Print Heads"), QStringLiteral("Factory Config") };
            QTabWidget *tabs = window.form().q_MainTabWidget;
            QVERIFY(tabs->count() >= 1);
            int next = 0;
            for (int i = 0; i < tabs->count(); ++i) {
                // indexOf starts searching just past the previous match, so the tabs must appear
                // in the listed order; tabs missing from the window are allowed, but unknown or
                // reordered ones fail.
                const int at = order.indexOf(tabs->tabText(i), next);
                QVERIFY2(at >= 0, qPrintable(tabs->tabText(i)));
                // Only the first tab is pinned, and it must be "Quick Print", at index 0 of the
                // order.
                QVERIFY(i != 0 || at == 0);
                next = at + 1;
            }

            QCOMPARE(window.form().q_lbStatusOnOff->text(), QStringLiteral("Off line"));
            QCOMPARE(window.form().q_lbPrinterStatus->text(), QStringLiteral("Connecting..."));
            // Both frames start hidden before the printer has reported anything.
            QVERIFY(window.form().frame_8->isHidden());
            QVERIFY(window.form().frame->isHidden());
            QVERIFY(window.heightSystem());
            // The height dialog is parented to the window, so the window owns it and deletes it.
            QCOMPARE(window.heightSystem()->parent(), &window);

            // QPointer clears itself when its object is deleted, so it can be checked after the
            // window is gone.
            spoolerThread = g_pSpoolerThread;
            spooler = g_pSpooler;
            QVERIFY(spoolerThread && spoolerThread->isRunning());
            QCOMPARE(spoolerThread->objectName(), QStringLiteral("Spooler"));
            QCOMPARE(spooler->thread(), spoolerThread.data());
            // An empty log is accepted; a log with text must not report a failure from start-up.
            QVERIFY(messageLog(window).isEmpty() || !messageLog(window).contains(QStringLiteral("failed")));
        }
        // The window was never shown; its destruction still ends everything.
        QVERIFY(spoolerThread.isNull());
        QVERIFY(spooler.isNull());
        QCOMPARE(g_pSpoolerThread, nullptr);
        QCOMPARE(g_pSpooler, nullptr);
    }

    // The job table gets the check-all header in place of its own, with the
    // look the form gives the table's header.
    void jobTableHeaderIsInstalledWithTheFormsLook()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        KDVexlor window;
        // The job table is the file list on the Quick Print form.
        QTableWidget *table = window.form().q_tabWidtPrtFilesList;
        HeaderView *header = window.jobTableHeader();
        QVERIFY(header);
        QCOMPARE(table->horizontalHeader(), header);
        QCOMPARE(header->parent(), table);
        QCOMPARE(header->orientation(), Qt::Horizontal);
        QVERIFY(!header->isHidden());
        // Section size 120, a stretched last section, no sort indicator and clickable sections are
        // the look the form gives the table's own header, and the replacement keeps them.
        QCOMPARE(header->defaultSectionSize(), 120);
        QVERIFY(header->stretchLastSection());
        QVERIFY(!header->isSortIndicatorShown());
        QVERIFY(header->sectionsClickable());
        // Six columns, with the file name in column 1; column 0 holds each row's check box.
        QCOMPARE(header->count(), 6);
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("File Name"));
        QVERIFY(!header->isChecked());

        // Both ways between the header and the job page are wired.
        QVERIFY(window.jobPage());
        const QString rasterPath = appDir.filePath(QStringLiteral("job.prn"));
        QVERIFY(RasterFileWriter::write(rasterPath, RasterFormat()));
        QList<QFileInfo> files { QFileInfo(rasterPath) };
        // Adding a file creates one row, which starts unchecked.
        window.jobPage()->addPrnFile(files);
        QCOMPARE(table->item(0, 0)->checkState(), Qt::Unchecked);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The click lands five pixels into section 1 at mid-height, and that is enough to toggle
        // the check-all state.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        QVERIFY(header->isChecked());
        // Checking the header checks every row, so the single row follows it.
        QCOMPARE(table->item(0, 0)->checkState(), Qt::Checked);
        // The other direction: the page's signal unchecks the header directly, without a click.
        emit window.jobPage()->signal_HeaderCheckState(false);
        QVERIFY(!header->isChecked());
    }

    // Traps travel from the Spooler to the job page. The page knows the
    // installed ink channels (C, M, Y, K, then white and varnish, which have
    // no tank picture) but draws no tank before the printer reports one.
    void trapsReachTheJobPageThroughTheSpooler()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        KDVexlor window;
        QLabel *tanks[] = { window.form().q_labInkStatus, window.form().q_labInkStatus2,
            window.form().q_labInkStatus3, window.form().q_labInkStatus4, window.form().q_labInkStatus5 };
        // A tank counts as showing a picture when its pixmap equals that picture scaled to the
        // label's size with aspect kept and smooth filtering.
        const auto shows = [](QLabel *label, const QString &picture) {
            return label->pixmap(Qt::ReturnByValue).toImage()
                == QPixmap(picture)
                       .scaled(label->width(), label->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                       .toImage();
        };
        // Before any report, the first tank holds the unscaled null.bmp placeholder, and that
        // image stands for "unknown".
        const QImage unknown = tanks[0]->pixmap(Qt::ReturnByValue).toImage();
        QCOMPARE(unknown, QPixmap(QStringLiteral(":/background/null.bmp")).toImage());

        QSignalSpy pressure(window.jobPage(), &QQuickPrint::signal_NegPressureChanged);
        _stuTransParam *reading = allocTransParam(TRANSPARAM_INT32, 1);
        // Trap 13 carries a raw pressure reading of 150, which the page is expected to emit as
        // -1.5 in the signal's second argument.
        transParamInts(reading)[0] = 150;
        QVERIFY(QMetaObject::invokeMethod(
            g_pSpooler, "slot_trap", Qt::QueuedConnection, Q_ARG(int, 13), Q_ARG(_stuTransParam *, reading)));
        QTRY_COMPARE_WITH_TIMEOUT(pressure.size(), 1, kTimeout);
        QCOMPARE(pressure.at(0).at(1).toDouble(), -1.5);

        // Magenta is empty, the other tanks have ink.
        _stuTransParam *report = allocTransParam(TRANSPARAM_INT32, 2);
        // Only element 1 of the two-element report is set; for this value the test expects magenta
        // shown empty (m_n.bmp) and cyan, yellow and black shown full.
        transParamInts(report)[1] = 0xFD;
        QVERIFY(QMetaObject::invokeMethod(
            g_pSpooler, "slot_trap", Qt::QueuedConnection, Q_ARG(int, 14), Q_ARG(_stuTransParam *, report)));
        // Waiting on the first tank alone is enough, because the report updates all tanks
        // together, so the rest are checked straight after.
        QTRY_VERIFY_WITH_TIMEOUT(shows(tanks[0], QStringLiteral(":/background/C.bmp")), kTimeout);
        QVERIFY(shows(tanks[1], QStringLiteral(":/background/m_n.bmp")));
        QVERIFY(shows(tanks[2], QStringLiteral(":/background/Y.bmp")));
        QVERIFY(shows(tanks[3], QStringLiteral(":/background/K.bmp")));
        // The fifth label belongs to a channel the board did not report, so it keeps the
        // placeholder.
        QCOMPARE(tanks[4]->pixmap(Qt::ReturnByValue).toImage(), unknown);

        // An alarm passes the Spooler's state machine, then the page asks
        // the operator to clear it and says it was cleared.
        QSignalSpy cleared(window.jobPage(), &QQuickPrint::signal_clearAlarm);
        // The canned answer Yes makes the next VexlorMessage box return at once, as if the
        // operator had confirmed clearing the alarm.
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        _stuTransParam *alarm = allocTransParam(TRANSPARAM_INT32, 1);
        // Trap 10 carries alarm code 20, which the checks below expect as the safety-door alarm
        // and as signal_clearAlarm's argument.
        transParamInts(alarm)[0] = 20;
        QVERIFY(QMetaObject::invokeMethod(
            g_pSpooler, "slot_trap", Qt::QueuedConnection, Q_ARG(int, 10), Q_ARG(_stuTransParam *, alarm)));
        QTRY_COMPARE_WITH_TIMEOUT(cleared.size(), 1, kTimeout);
        // The clear request carries the same code the trap reported.
        QCOMPARE(cleared.at(0).at(0).toInt(), 20);
        QCOMPARE(VexlorMessage::lastTitle(), QStringLiteral("Printer alarm"));
        // The box text starts with the alarm line followed by a blank line; only that prefix is
        // pinned.
        QVERIFY(VexlorMessage::lastText().startsWith(QStringLiteral("Alarm: Safety door opened!\n\n")));
        QVERIFY(messageLog(window).contains(QStringLiteral("Alarm: Safety door opened!")));
        QVERIFY(messageLog(window).contains(QStringLiteral("The alarm was cleared by user.")));
    }

    void driverNotificationsReachTheirReceivers()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        KDVexlor window;
        QSignalSpy status(&window, &KDVexlor::signal_updatePrinterStatus);

        // The virtual printer reports the connection as soon as the window
        // registers for notifications.
        QTRY_VERIFY_WITH_TIMEOUT(status.contains(QVariantList { int(KD_STATUS_IDLE) }), kTimeout);

        struct Case
        {
            int wParam;
            qint64 lParam;
            int status;
        };
        // Notification 22 maps its lParam to a status: 0 gives offline, 5 gives idle.
        for (const Case &c : { Case { 22, 0, KD_STATUS_OFFLINE }, Case { 22, 5, KD_STATUS_IDLE } }) {
            status.clear();
            // HandleDriverMessage emits the status synchronously, so the spy is checked without
            // waiting.
            window.HandleDriverMessage(c.wParam, c.lParam);
            QCOMPARE(status.size(), 1);
            QCOMPARE(status.at(0).at(0).toInt(), c.status);
        }

        // A driver error code, as the printer notifies it when a print opens.
        qputenv("KDVEXLOR_SIM", "speed=1000;error_code=255");
        PrinterDriver &driver = PrinterDriver::instance();
        driver.stopNotifications();
        // Stopping and restarting notifications makes the virtual printer read the changed
        // switches.
        driver.startNotifications(); // the board powers on again with the new switches
        const qint64 handle = driver.Printer_Open();
        QVERIFY(handle != 0);
        driver.Printer_Close(handle);
        // The log shows the code in hex, so 255 appears as FF.
        QTRY_VERIFY_WITH_TIMEOUT(messageLog(window).contains(QStringLiteral("ErrorCode:[FF]")), kTimeout);
        // The switches are reset so later tests run without the injected error.
        qputenv("KDVEXLOR_SIM", "speed=1000");
    }

    void printPercentagesFollowTheRuntimeFlag()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        RasterFormat format;
        // The raster's height is chosen so that the written file comes to 4 × 65536 bytes, as the
        // writer computes it.
        format.height = RasterFileWriter::heightForSize(format, 4 * 65536);
        const QString rasterPath = appDir.filePath(QStringLiteral("job.prn"));
        QVERIFY(RasterFileWriter::write(rasterPath, format));

        KDVexlor window;
        QSignalSpy jobPercent(&window, &KDVexlor::signal_printProgressUpdate);
        QSignalSpy calibrationPercent(&window, &KDVexlor::signal_UpdateCalibrationPrintPercent);
        QSignalSpy printResponses(g_pSpooler, &Spooler::signal_printResponse);
        int err = 0;
        // getInstance hands out the shared store, and the release at the end balances it.
        PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
        QVERIFY(store);

        // Each print runs twice: with the runtime flag set, percentages go to the job progress
        // signal; with it cleared, they go to the calibration signal.
        for (const bool filePrint : { true, false }) {
            // The job page receives the answers and frees the block and the job.
            auto *job = new _JOB_INFO;
            job->strFilePath = rasterPath;
            job->nFilePrint = 1;
            jobPercent.clear();
            calibrationPercent.clear();
            printResponses.clear();
            store->set_RuntimeFlag(filePrint);
            _stuTransParam *request = allocTransParam(TRANSPARAM_POINTER, 1);
            transParamPointers(request)[0] = job;
            // The request block's single pointer element carries the job.
            QVERIFY(QMetaObject::invokeMethod(g_pSpooler, "slot_printProc", Qt::QueuedConnection,
                Q_ARG(int, SPOOLER_CMD_START), Q_ARG(_stuTransParam *, request)));
            // Start answer, then completion.
            QTRY_COMPARE_WITH_TIMEOUT(printResponses.size(), 2, kTimeout);
            // Two responses are expected: the first answers the start and the second reports
            // completion.
            QCOMPARE(printResponses.at(1).at(0).toInt(), int(SPOOLER_CMD_COMPLETED));
            QTRY_VERIFY_WITH_TIMEOUT(!(filePrint ? jobPercent : calibrationPercent).isEmpty(), kTimeout);
            // Progress goes to exactly one of the two signals, never to both.
            QVERIFY((filePrint ? calibrationPercent : jobPercent).isEmpty());
            if (filePrint) {
                const QList<QVariant> last = jobPercent.last();
                // The last job progress has an empty first argument, a percentage in (0, 100], and
                // zero in the third and fourth arguments.
                QCOMPARE(last.at(0).toString(), QString());
                QVERIFY(last.at(1).toDouble() > 0.0 && last.at(1).toDouble() <= 100.0);
                QCOMPARE(last.at(2).toDouble(), 0.0);
                QCOMPARE(last.at(3).toInt(), 0);
            }
        }
        // The flag is cleared again so later users of the shared store see the default.
        store->set_RuntimeFlag(false);
        store->release();
    }

    void maintenanceAnswersAreRoutedAndFreed()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        KDVexlor window;
        // LB_Info is the height dialog's status label; setting a sentinel text shows whether any
        // answer reaches the dialog.
        QLabel *info = window.heightSystem()->findChild<QLabel *>(QStringLiteral("LB_Info"));
        info->setText(QStringLiteral("untouched"));

        // Keep wet: the answer's first element says what happened.
        struct KeepWet
        {
            int result;
            int value;
            QString text;
        };
        // With result 0, value 101 means the heads left the tray and value 100 means they were
        // kept wet; a non-zero result such as 7 reports failure even with value 100.
        for (const KeepWet &c : { KeepWet { 0, 101, QStringLiteral("Print heads has left tray.") },
                 KeepWet { 0, 100, QStringLiteral("Print heads have been kept wet.") },
                 KeepWet { 7, 100, QStringLiteral("keep wet operation failed.") } }) {
            _stuTransParam *block = allocTransParam(TRANSPARAM_INT32, 1);
            transParamInts(block)[0] = c.value;
            block->nResult = c.result;
            sendMaintain(HAL_CMD_ANSWER_ONLY_44, block);
            QTRY_VERIFY_WITH_TIMEOUT(messageLog(window).contains(c.text), kTimeout);
        }

        // An id no page owns: answered, freed, nobody told. The answers reach
        // the window in the order they were sent, so once the keep-wet answer
        // sent after it shows, the id-9 answer has been handled.
        QSignalSpy answers(g_pSpooler, &Spooler::signal_maintainResponse);
        const QString before = messageLog(window);
        // Id 9 goes out with an empty block and acts as the unowned command.
        sendMaintain(9, allocEmptyTransParam());
        _stuTransParam *marker = allocTransParam(TRANSPARAM_INT32, 1);
        transParamInts(marker)[0] = 100;
        sendMaintain(HAL_CMD_ANSWER_ONLY_44, marker);
        const QString markerText = QStringLiteral("Print heads have been kept wet.");
        // The marker line must appear exactly once more than before, so earlier copies of the same
        // text do not satisfy the wait.
        QTRY_COMPARE_WITH_TIMEOUT(
            messageLog(window).count(markerText), before.count(markerText) + 1, kTimeout);
        // The spy sees both answers, in send order, with the unowned id first.
        QCOMPARE(answers.size(), 2);
        QCOMPARE(answers.at(0).at(0).toInt(), 9);
        // The height dialog's label keeps its sentinel, so the id-9 answer reached no page.
        QCOMPARE(info->text(), QStringLiteral("untouched"));
        // The log was only appended to, never rewritten.
        QVERIFY(messageLog(window).startsWith(before));
        QCOMPARE(messageLog(window).mid(before.size()).count(QLatin1Char('\n')), 2); // the marker's line only
    }

    void heightDialogMeasuresAndStoresOnlyChanges()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        // Unit system "0" is set before the window is built, so the dialog reads it at start-up.
        QVERIFY(appDir.setSetting(QStringLiteral("ZR"), QStringLiteral("systemofunit"), QStringLiteral("0")));
        KDVexlor window;
        QHeightSystem *dialog = window.heightSystem();
        QLabel *info = dialog->findChild<QLabel *>(QStringLiteral("LB_Info"));

        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Btn_Measure")), Qt::LeftButton);
        // The label changes at once on the click, while the finished text comes later from the
        // printer's answer.
        QCOMPARE(info->text(), QStringLiteral("Measure height..."));
        QTRY_COMPARE_WITH_TIMEOUT(info->text(), QStringLiteral("measuring height is finished."), kTimeout);

        auto *paper = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("SB_PaperThick"));
        const QByteArray before = appDir.settingsBytes();
        QTest::keyClick(paper, Qt::Key_Return);
        // Pressing Return without changing the value leaves the settings file byte for byte as it
        // was.
        QCOMPARE(appDir.settingsBytes(), before);
        paper->selectAll();
        QTest::keyClicks(paper, QStringLiteral("50.8"));
        QTest::keyClick(paper, Qt::Key_Return);
        // The typed 50.8 is stored as 2.0, which is 50.8 divided by 25.4, under unit system "0".
        QCOMPARE(
            appDir.setting(QStringLiteral("SBaseSetting"), QStringLiteral("fPaperThick")).toDouble(), 2.0);
    }

    void heightDialogAnswersThePrintQuestion()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        KDVexlor window;
        QHeightSystem *dialog = window.heightSystem();
        const QList<QPair<QString, bool>> buttons
            = { { QStringLiteral("Btn_StartPrint"), true }, { QStringLiteral("Btn_CancelPrint"), false } };
        for (const auto &button : buttons) {
            // A zero-delay timer queues the click, so it runs from the event loop after the call
            // below has brought up the question, not before.
            QTimer::singleShot(0, dialog, [dialog, button] {
                QTest::mouseClick(dialog->findChild<QPushButton *>(button.first), Qt::LeftButton);
            });
            // The flag starts at the opposite of the expected answer, so the comparison proves the
            // call wrote it.
            bool print = !button.second;
            window.slot_ShowMeasureHeightDlg(print);
            QCOMPARE(print, button.second);
        }
    }
};

// QTEST_MAIN creates the application object and runs the private slots in the order they are
// declared, with initTestCase first.
QTEST_MAIN(TestKDVexlor)
#include "tst_kdvexlor.moc"
