#include "RasterFileWriter.h"
#include "support/ProgramProcess.h"
#include "support/JobListFile.h"
#include "support/TestAppDir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

// The program as a process, started as the operator starts it: closing its
// window while it prints, and one program per application folder. The
// operator probe presses the buttons and closes the window from inside.
class TestProgramProcess : public QObject
{
    Q_OBJECT

    static constexpr int kTimeout = 60000;
    // "A few seconds" from the operator's answer to the process's end.
    static constexpr int kEndWithinMs = 5000;

    // A job list holding one job, as the program writes it.
    static bool writeJobList(const TestAppDir &dir, const QString &rasterPath)
    {
        QFile file(dir.filePath(QStringLiteral("PRNfile.xml")));
        const QString job = QStringLiteral(
            "<Job RIPSoft=\"0\" FilePathName=\"%1\" YCycleByCopy=\"1\" YCycleLength=\"0\" YCycleTimes=\"1\" "
            "YCycleSpace=\"0\" XCycleByCopy=\"1\" XCycleLength=\"0\" XCycleTimes=\"1\" XCycleSpace=\"0\" "
            "Margin=\"0\" PrintMode=\"0\" TotalPrinted=\"0\"/>")
                                .arg(rasterPath.toHtmlEscaped());
        const QString xml
            = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PrnList><PrintingList "
                             "Count=\"1\">%1</PrintingList><FinishedList Count=\"0\"/></PrnList>\n")
                  .arg(job);
        return file.open(QIODevice::WriteOnly) && file.write(xml.toUtf8()) > 0;
    }

    // A job that takes about 12 s on the virtual printer at speed 0.25.
    static QString makeJob(const TestAppDir &dir)
    {
        RasterFormat format;
        format.height = RasterFileWriter::heightForSize(format, 12 * 1024 * 1024);
        const QString path = dir.filePath(QStringLiteral("banner.prn"));
        return RasterFileWriter::write(path, format) && writeJobList(dir, path) ? path : QString();
    }

    static QString fileText(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void closingWhileAJobPrints_data()
    {
        QTest::addColumn<QString>("steps");
        // Keep working: the job goes on printing; closing again, stop and quit.
        QTest::newRow("printing") << QStringLiteral(
            "online;check=0;click=q_btnStartPrint;progress=5;close;answer=2;progress=30;close;answer=1");
        // A paused print holds the board's send until it is resumed or aborted.
        QTest::newRow("paused") << QStringLiteral(
            "online;check=0;click=q_btnStartPrint;progress=5;click=q_btnStartPrint;close;answer=1");
    }

    void closingWhileAJobPrints()
    {
        QFETCH(QString, steps);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        const QString job = makeJob(appDir);
        QVERIFY(!job.isEmpty());
        const QString boardLog = appDir.filePath(QStringLiteral("board.log"));
        ProgramProcess program(appDir.path());
        program.setEnvironment(QStringLiteral("KDVEXLOR_SIM"), QStringLiteral("speed=0.25;log=") + boardLog);
        program.setProbe(QStringLiteral(KDV_OPERATOR_PROBE), steps);
        QVERIFY(program.start());

        const QString question = QStringLiteral("probe: question: Quit | A job is printing.");
        QVERIFY2(program.waitForError(question, kTimeout), qPrintable(program.standardError()));
        if (steps.contains(QLatin1String("answer=2"))) {
            QVERIFY2(program.waitForError(QStringLiteral("probe: answer=2"), kTimeout),
                qPrintable(program.standardError()));
            QVERIFY(program.isRunning());
            // Kept working: the print went on while the window stayed, and
            // nothing asked again until the next close.
            QVERIFY2(program.waitForError(QStringLiteral("probe: progress=30"), kTimeout),
                qPrintable(program.standardError()));
            const QString error = program.standardError();
            const int secondQuestion
                = error.indexOf(QLatin1String("probe: question:"), error.indexOf(question) + 1);
            QVERIFY(secondQuestion < 0
                || secondQuestion > error.indexOf(
                       QLatin1String("probe: close"), error.indexOf(QLatin1String("probe: progress=30"))));
        }
        QVERIFY2(program.waitForError(QStringLiteral("probe: answer=1"), kTimeout),
            qPrintable(program.standardError()));
        QElapsedTimer sinceAnswer;
        sinceAnswer.start();
        QVERIFY2(program.waitForEnd(kTimeout), "the program still runs after stop and quit");
        QVERIFY2(sinceAnswer.elapsed() < kEndWithinMs,
            qPrintable(QStringLiteral("ended %1 ms after the answer").arg(sinceAnswer.elapsed())));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);

        // Stopped as Stop stops it, and recorded as terminated.
        const QString board = fileText(boardLog);
        QVERIFY(board.contains(QLatin1String("Printer_Abort() print ended")));
        QCOMPARE(JobListFile::paths(appDir, QStringLiteral("FinishedList")), QStringList { job });
        QVERIFY(fileText(appDir.filePath(QStringLiteral("loguser.txt")))
                    .contains(QLatin1String("Printing was terminated")));
    }

    // The estimated-ink window is a window of its own; the program ends with
    // its main window all the same.
    void closingEndsTheProgramWithAnotherWindowOpen()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        ProgramProcess program(appDir.path());
        program.setEnvironment(QStringLiteral("KDVEXLOR_SIM"), QStringLiteral("speed=1000"));
        program.setProbe(QStringLiteral(KDV_OPERATOR_PROBE),
            QStringLiteral("online;invoke=QQuickPrint.slot_showEstimatedInk;close"));
        QVERIFY(program.start());
        QVERIFY2(program.waitForError(QStringLiteral("probe: close"), kTimeout),
            qPrintable(program.standardError()));
        QVERIFY2(program.waitForEnd(kEndWithinMs), "the program still runs after its window closed");
        QCOMPARE(program.process().exitCode(), 0);
        QVERIFY(!program.standardError().contains(QLatin1String("probe: question")));
    }

    void secondStartOnTheSameFolderIsRefused()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        ProgramProcess first(appDir.path());
        first.setEnvironment(QStringLiteral("KDVEXLOR_SIM"), QStringLiteral("speed=1000"));
        first.setProbe(QStringLiteral(KDV_OPERATOR_PROBE), QStringLiteral("online"));
        QVERIFY(first.start());
        QVERIFY2(
            first.waitForError(QStringLiteral("probe: online"), kTimeout), qPrintable(first.standardError()));

        const QString secondBoardLog = appDir.filePath(QStringLiteral("second-board.log"));
        const QByteArray jobList = fileText(appDir.filePath(QStringLiteral("PRNfile.xml"))).toUtf8();
        ProgramProcess second(appDir.path());
        second.setEnvironment(
            QStringLiteral("KDVEXLOR_SIM"), QStringLiteral("speed=1000;log=") + secondBoardLog);
        second.setProbe(QStringLiteral(KDV_OPERATOR_PROBE), QStringLiteral("answer=1"));
        QVERIFY(second.start());
        QVERIFY2(second.waitForEnd(kTimeout), qPrintable(second.standardError()));
        QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
        QVERIFY(second.process().exitCode() != 0);
        const QString told = QStringLiteral("KDVexlor is already running with this application folder");
        QVERIFY2(second.standardError().contains(QStringLiteral("probe: question: KDVexlor | ") + told),
            qPrintable(second.standardError()));
        QVERIFY(second.standardError().contains(told + QLatin1Char(':')));
        // It never reached the printer, nor the running program's files.
        QVERIFY(!QFile::exists(secondBoardLog));
        QCOMPARE(fileText(appDir.filePath(QStringLiteral("PRNfile.xml"))).toUtf8(), jobList);
        QVERIFY(first.isRunning());

        // Killed, the first leaves its lock behind; the next start takes it over.
        first.process().kill();
        QVERIFY(first.waitForEnd(kTimeout));
        QVERIFY(QFile::exists(appDir.filePath(QStringLiteral("kdvexlor.lock"))));
        ProgramProcess third(appDir.path());
        third.setEnvironment(QStringLiteral("KDVEXLOR_SIM"), QStringLiteral("speed=1000"));
        third.setProbe(QStringLiteral(KDV_OPERATOR_PROBE), QStringLiteral("online;close"));
        QVERIFY(third.start());
        QVERIFY2(
            third.waitForError(QStringLiteral("probe: online"), kTimeout), qPrintable(third.standardError()));
        QVERIFY(third.waitForEnd(kTimeout));
        QCOMPARE(third.process().exitCode(), 0);
        // A program that ended as it should leaves no lock.
        QVERIFY(!QFile::exists(appDir.filePath(QStringLiteral("kdvexlor.lock"))));
    }
};

QTEST_GUILESS_MAIN(TestProgramProcess)
#include "tst_programprocess.moc"
