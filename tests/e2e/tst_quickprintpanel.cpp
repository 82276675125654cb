// The job page's panel in the whole program. Jobs printed through the
// Spooler, the device layer and the virtual printer become the history
// dialog's rows, newest first; activating puts them back in the job list,
// exporting writes the table as a workbook, and clearing empties the
// job-list file's finished list. The pass count is one setting shared with
// the calibration page. Questions and dialogs are answered through their seams.
#include "../gui/support/XlsxSheet.h"
#include "FileDialogs.h"
#include "KDVexlor.h"
#include "LocalFileOpener.h"
#include "QAbout.h"
#include "QHeightSystem.h"
#include "QHistory.h"
#include "QQuickPrint.h"
#include "RasterFileWriter.h"
#include "RealDo.h"
#include "VexlorMessage.h"
#include "support/JobListFile.h"
#include "support/TestAppDir.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Each test builds its own TestAppDir and KDVexlor window. The QSettings redirection done in
// initTestCase is the one piece of state the tests share.
class tst_QuickPrintPanel : public QObject
{
    Q_OBJECT

    static constexpr int kTimeout = 20000;

    // Returns the FinishedList job paths from the job-list file in `dir`, in the order the file
    // holds them.
    static QStringList finishedPaths(const TestAppDir &dir)
    {
        return JobListFile::paths(dir, QStringLiteral("FinishedList"));
    }

    // Runs the history dialog from its button; `act` works in it while it is
    // shown, then the dialog is closed.
    static void inHistory(KDVexlor &window, const std::function<void(QHistory &, QTableWidget &)> &act)
    {
        bool ran = false;
        // The zero-delay timer is armed before the click because the click does not return while
        // the modal history dialog is up. The timer therefore fires inside that dialog's event
        // loop. Armed after the click, it would only run once the dialog had closed.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QHistory *>(QApplication::activeModalWidget());
            // If no QHistory is the active modal widget, `act` is skipped and `ran` stays false,
            // so the QVERIFY below records the failure.
            if (!dialog)
                return;
            // The history rows are read from the table named q_tbWgtHistoryList inside the dialog.
            act(*dialog, *dialog->findChild<QTableWidget *>(QStringLiteral("q_tbWgtHistoryList")));
            ran = true;
            // Rejecting the dialog ends its loop, so the mouseClick below can return and later
            // `inHistory` calls start from a closed dialog.
            dialog->reject();
        });
        QTest::mouseClick(window.form().q_btnPrintHistory, Qt::LeftButton);
        QVERIFY(ran);
    }

    // History cells hold QLabel widgets rather than item text. A cell without a label reads as an
    // empty string.
    static QString cell(QTableWidget &table, int row, int column)
    {
        // cellWidget returns null for an empty cell, and qobject_cast passes that null through to
        // the check below.
        auto *label = qobject_cast<QLabel *>(table.cellWidget(row, column));
        return label ? label->text() : QString();
    }

    // Confirms the media height before each job, as the operator does.
    static void answerHeight(KDVexlor &window, QTimer &timer)
    {
        // Using the height dialog as the context object ties the connection to its lifetime. The
        // lambda clicks Btn_StartPrint only while the dialog is visible, so idle ticks do nothing.
        connect(&timer, &QTimer::timeout, window.heightSystem(), [&window] {
            if (window.heightSystem()->isVisible())
                QTest::mouseClick(
                    window.heightSystem()->findChild<QPushButton *>(QStringLiteral("Btn_StartPrint")),
                    Qt::LeftButton);
        });
        // Polling every 5 ms answers each height prompt soon after it appears, for as many jobs as
        // run, until the caller stops the timer.
        timer.start(5);
    }

    // A job-list file as an earlier run left it: one job with its repeat
    // settings and what it printed before.
    static bool writeJobList(const TestAppDir &dir, const QString &raster, int copies, double printedBefore)
    {
        QFile file(dir.filePath(QStringLiteral("PRNfile.xml")));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        // %1 is the raster path, %2 becomes YCycleTimes (the copy count) and %3 the TotalPrinted
        // carried over. FinishedList starts with a count of 0.
        const QString xml = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PrnList>\n"
            "    <PrintingList Count=\"1\">\n"
            "        <Job RIPSoft=\"0\" FilePathName=\"%1\" YCycleByCopy=\"1\" YCycleLength=\"100\""
            " YCycleTimes=\"%2\" YCycleSpace=\"0\" XCycleByCopy=\"1\" XCycleLength=\"0\" XCycleTimes=\"1\""
            " XCycleSpace=\"0\" Margin=\"0\" PrintMode=\"1\" TotalPrinted=\"%3\"/>\n"
            "    </PrintingList>\n    <FinishedList Count=\"0\"/>\n</PrnList>\n")
                                .arg(raster)
                                .arg(copies)
                                .arg(printedBefore);
        // The write counts as done only if every UTF-8 byte reached the file.
        return file.write(xml.toUtf8()) == xml.toUtf8().size();
    }

    // Holds the user-scope native settings for the whole run, so no test reads or writes the real
    // user settings.
    QTemporaryDir m_userSettings;

private slots:
    void initTestCase()
    {
        QVERIFY(m_userSettings.isValid());
        // Must run before any window exists, so every QSettings user-scope lookup lands in the
        // temporary directory.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userSettings.path());
        qputenv("KDVEXLOR_DRIVER", KDV_VIRTUAL_PRINTER);
        qputenv("KDVEXLOR_SIM", "speed=1000");
        // Short poll intervals let connection, status and board changes show well inside kTimeout.
        RealDoTimings fast;
        fast.connectionPollMs = 50;
        fast.monitorMs = 20;
        fast.boardStatusMs = 20;
        RealDo::setTimings(fast);
        LocalFileOpener::setRecording(true);
    }

    void printedJobsInTheHistory()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        QStringList paths;
        for (const char *name : { "first.prn", "second.prn" }) {
            RasterFormat format;
            // Sizes each raster's height so the file comes to about 64 KiB, keeping each print
            // short.
            format.height = RasterFileWriter::heightForSize(format, 64 * 1024);
            paths << appDir.filePath(QLatin1String(name));
            QVERIFY(RasterFileWriter::write(paths.last(), format));
        }
        KDVexlor window;
        Ui_KDVexlorClass &form = window.form();
        QTRY_COMPARE_WITH_TIMEOUT(form.q_lbStatusOnOff->text(), QStringLiteral("On line"), kTimeout);
        // The next open-file dialog returns both paths, so one Add click lists both jobs, first
        // then second.
        FileDialogs::setNextOpenFileNames(paths);
        QTest::mouseClick(form.q_btnAddFile, Qt::LeftButton);
        // Both rows are checked so Start prints both jobs.
        for (int row = 0; row < 2; ++row)
            form.q_tabWidtPrtFilesList->item(row, 0)->setCheckState(Qt::Checked);

        QTimer heightAnswers;
        answerHeight(window, heightAnswers);
        // A run that passes midnight prints on either day.
        const QStringList printDays { QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd ")) };
        QTest::mouseClick(form.q_btnStartPrint, Qt::LeftButton);
        // Waiting until both paths appear in FinishedList, in this order, shows both jobs
        // finished.
        QTRY_COMPARE_WITH_TIMEOUT(finishedPaths(appDir), paths, kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(form.q_lbPrinterStatus->text(), QStringLiteral("Idle"), kTimeout);
        heightAnswers.stop();

        // "first" leaves the job list; "second" stays listed.
        form.q_tabWidtPrtFilesList->item(0, 0)->setCheckState(Qt::Checked);
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        QTest::mouseClick(form.q_btnDeleteFile, Qt::LeftButton);
        QCOMPARE(form.q_tabWidtPrtFilesList->item(0, 1)->text(), QStringLiteral("second"));

        QTemporaryDir out;
        const QString workbook = out.filePath(QStringLiteral("history.xlsx"));
        QStringList shown;
        QString refusal;
        inHistory(window, [&](QHistory &dialog, QTableWidget &table) {
            for (int r = 0; r < table.rowCount(); ++r)
                shown << cell(table, r, 1) + QLatin1Char('|') + cell(table, r, 2) + QLatin1Char('|')
                        + cell(table, r, 4);
            // Export takes its file name from the save seam. The No is queued for the question
            // export asks; pendingAnswerCount below shows it was consumed.
            FileDialogs::setNextSaveFileName(workbook);
            VexlorMessage::setNextAnswer(VexlorMessage::No);
            dialog.findChild<QPushButton *>(QStringLiteral("q_btnExport"))->click();

            // Rows 0 and 1 are second and first, newest first. Activating both re-adds "first",
            // while "second", still listed, is refused by name.
            table.item(0, 0)->setCheckState(Qt::Checked);
            table.item(1, 0)->setCheckState(Qt::Checked);
            VexlorMessage::setNextAnswer(VexlorMessage::Yes);
            dialog.findChild<QPushButton *>(QStringLiteral("q_btnActivate"))->click();
            refusal = VexlorMessage::lastText();
        });

        // Newest first, printed today, the whole length of each.
        const QStringList days
            = printDays + QStringList { QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd ")) };
        const auto printedToday = [&days](const QString &row, const QString &path) {
            return std::any_of(days.cbegin(), days.cend(),
                [&](const QString &day) { return row.startsWith(path + QLatin1Char('|') + day); });
        };
        QCOMPARE(shown.size(), 2);
        QVERIFY2(printedToday(shown.at(0), paths.at(1)), qPrintable(shown.at(0)));
        QVERIFY2(printedToday(shown.at(1), paths.at(0)), qPrintable(shown.at(1)));
        // The refusal text names only "second", the job still in the list.
        QCOMPARE(refusal, QStringLiteral("A file with same name is already opened:\n\nsecond"));
        QCOMPARE(VexlorMessage::pendingAnswerCount(), 0);
        // "first" comes back below "second", and FinishedList stays unchanged.
        QCOMPARE(form.q_tabWidtPrtFilesList->item(1, 1)->text(), QStringLiteral("first"));
        QCOMPARE(finishedPaths(appDir), paths);

        XlsxSheet sheet;
        QVERIFY2(sheet.load(workbook), qPrintable(sheet.error()));
        // Row 1 is the header; B2 and B3 follow the table's newest-first order, giving three rows
        // in all.
        QCOMPARE(sheet.text(QStringLiteral("A1")), QStringLiteral("No."));
        QCOMPARE(sheet.text(QStringLiteral("B2")), paths.at(1));
        QCOMPARE(sheet.text(QStringLiteral("B3")), paths.at(0));
        // The sheet's date cell must equal a day string exactly, trailing space included. The
        // table's date cell only has to start with it.
        QVERIFY2(
            days.contains(sheet.text(QStringLiteral("C3"))), qPrintable(sheet.text(QStringLiteral("C3"))));
        QCOMPARE(sheet.rowCount(), 3);

        int rowsAfterClear = -1;
        inHistory(window, [&](QHistory &dialog, QTableWidget &table) {
            // Clearing empties the file but not the open table: it still shows 2 rows. Reopening
            // reads the emptied file and shows 0.
            dialog.findChild<QPushButton *>(QStringLiteral("q_btnClear"))->click();
            rowsAfterClear = table.rowCount();
        });
        QCOMPARE(rowsAfterClear, 2);
        QCOMPARE(finishedPaths(appDir), QStringList());
        int rowsReopened = -1;
        inHistory(window, [&](QHistory &, QTableWidget &table) { rowsReopened = table.rowCount(); });
        QCOMPARE(rowsReopened, 0);
    }

    // The driver reports the percentage sent; every printed length the
    // program shows or keeps is that share of what the job prints: here an
    // image of 6000 lines at 600 dpi (254 mm) in one or three copies.
    void printedLengthsAreThoseOfTheJob_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("copies");
        QTest::addColumn<QString>("completion");
        QTest::addColumn<QString>("shown");
        // 6000 lines at 600 dpi is 10 in, or 0.254 m, which shows as 0.25 m. Three copies make
        // 0.762 m, which is 2.50 ft since 0.762 / 0.3048 = 2.5.
        QTest::newRow("metres") << 0 << 1 << "Printing was completed(printed: 0.25m)."
                                << "0.25";
        QTest::newRow("feet, three copies") << 1 << 3 << "Printing was completed(printed: 2.50ft)."
                                            << "2.50";
    }

    void printedLengthsAreThoseOfTheJob()
    {
        QFETCH(int, unit);
        QFETCH(int, copies);
        QFETCH(QString, completion);
        QFETCH(QString, shown);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        // systemofunit selects the display unit (0 metres, 1 feet). totalprintedlength starts at
        // 10 so the added length can be checked.
        QVERIFY(
            appDir.setSetting(QStringLiteral("ZR"), QStringLiteral("systemofunit"), QString::number(unit)));
        QVERIFY(appDir.setSetting(
            QStringLiteral("ZR"), QStringLiteral("totalprintedlength"), QStringLiteral("10")));
        RasterFormat format;
        format.height = 6000;
        format.yDpi = 600;
        const QString raster = appDir.filePath(QStringLiteral("banner.prn"));
        QVERIFY(RasterFileWriter::write(raster, format));
        // 1.5 is the TotalPrinted left by an earlier run.
        QVERIFY(writeJobList(appDir, raster, copies, 1.5));
        // Stored lengths stay in metres whatever the display unit: 0.254 per copy.
        const double metres = 0.254 * copies;

        KDVexlor window;
        Ui_KDVexlorClass &form = window.form();
        // The about page keeps the running total where a host embeds it.
        QAbout about;
        QCOMPARE(about.Initialize(), 0);
        // The about page is connected to the job page's signal, so the test sees the same total a
        // host embedding it would.
        connect(window.jobPage(), &QQuickPrint::signal_UpdateTotalPrintedLength, &about,
            &QAbout::slot_UpdateTotalPrintedLength);
        QTRY_COMPARE_WITH_TIMEOUT(form.q_lbStatusOnOff->text(), QStringLiteral("On line"), kTimeout);
        // The job comes from PRNfile.xml and is listed by name without its extension.
        QCOMPARE(form.q_tabWidtPrtFilesList->item(0, 1)->text(), QStringLiteral("banner"));
        form.q_tabWidtPrtFilesList->item(0, 0)->setCheckState(Qt::Checked);
        QTimer heightAnswers;
        answerHeight(window, heightAnswers);
        QTest::mouseClick(form.q_btnStartPrint, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(finishedPaths(appDir), QStringList { raster }, kTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(form.q_lbPrinterStatus->text(), QStringLiteral("Idle"), kTimeout);

        // The table keeps the percentage; texts and stored lengths are the job's.
        QCOMPARE(form.q_tabWidtPrtFilesList->item(0, 5)->text(), QStringLiteral("100%"));
        const QString log = form.q_textMessage->toPlainText();
        QVERIFY2(log.contains(completion), qPrintable(log));
        // For three copies, LatestPrinted is 0.762, TotalPrinted 1.5 + 0.762 = 2.262, and the
        // setting 10 + 0.762 = 10.762.
        QCOMPARE(
            JobListFile::firstNumber(appDir, QStringLiteral("FinishedList"), QStringLiteral("LatestPrinted")),
            metres);
        QCOMPARE(
            JobListFile::firstNumber(appDir, QStringLiteral("PrintingList"), QStringLiteral("TotalPrinted")),
            1.5 + metres);
        QCOMPARE(appDir.setting(QStringLiteral("ZR"), QStringLiteral("totalprintedlength")).toDouble(),
            10.0 + metres);

        QTemporaryDir out;
        const QString workbook = out.filePath(QStringLiteral("history.xlsx"));
        QString row;
        inHistory(window, [&](QHistory &dialog, QTableWidget &table) {
            // History column 4 shows the length in the selected unit, matching the row's `shown`
            // text.
            row = cell(table, 0, 4);
            FileDialogs::setNextSaveFileName(workbook);
            VexlorMessage::setNextAnswer(VexlorMessage::No);
            dialog.findChild<QPushButton *>(QStringLiteral("q_btnExport"))->click();
        });
        QCOMPARE(row, shown);
        XlsxSheet sheet;
        QVERIFY2(sheet.load(workbook), qPrintable(sheet.error()));
        // The workbook holds the same length as a number, compared as a double.
        QCOMPARE(sheet.text(QStringLiteral("E2")).toDouble(), shown.toDouble());
    }

    // A margin or page header before the origin or beyond the model's limit
    // is refused: the field shows the length in use again and nothing is stored.
    void marginAndHeaderStayWithinTheirLimits()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        KDVexlor window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A byte snapshot of the settings file; any stored change would alter it.
        const QByteArray stored = appDir.settingsBytes();
        for (QLineEdit *edit : { window.form().q_editMargin_Konica, window.form().q_editPagerHeader }) {
            const QString inUse = edit->text();
            // "-5" lies before the origin and "99999999" is beyond the model's limit. selectAll
            // makes the typed text replace the field, and Return commits it.
            for (const char *typed : { "-5", "99999999" }) {
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, QLatin1String(typed));
                QTest::keyClick(edit, Qt::Key_Return);
                // After each refusal the field shows the value it held before typing.
                QCOMPARE(edit->text(), inUse);
            }
        }
        QCOMPARE(appDir.settingsBytes(), stored);
    }

    // Either page's pass box moves the other's; the stored pass follows.
    void passIsSharedWithTheCalibrationPage()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        KDVexlor window;
        // The calibration page's combo is found by object name anywhere under the window.
        auto *calibrationPass = window.findChild<QComboBox *>(QStringLiteral("q_comboCurrentPass"));
        QVERIFY(calibrationPass);
        QComboBox *jobPass = window.form().q_comBoxPass;

        // Index 9 is stored as nPass "10" because the stored pass is index + 1. Likewise, index 2
        // below is stored as "3".
        jobPass->setCurrentIndex(9);
        QCOMPARE(calibrationPass->currentIndex(), 9);
        QCOMPARE(appDir.setting(QStringLiteral("SFrequencySetting"), QStringLiteral("nPass")),
            QStringLiteral("10"));
        calibrationPass->setCurrentIndex(2);
        QCOMPARE(jobPass->currentIndex(), 2);
        QCOMPARE(appDir.setting(QStringLiteral("SFrequencySetting"), QStringLiteral("nPass")),
            QStringLiteral("3"));
    }
};

// QTEST_MAIN provides the QApplication that the widgets and modal dialogs need.
QTEST_MAIN(tst_QuickPrintPanel)
#include "tst_quickprintpanel.moc"
