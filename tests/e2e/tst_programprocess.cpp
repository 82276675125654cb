#include "RasterFileWriter.h"
#include "support/JobListFile.h"
#include "support/ProgramProcess.h"
#include "support/TestAppDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSysInfo>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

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

    // A test never opens a pipe itself: that would block it.
    static bool makePipe(const QString &path)
    {
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    }

    static bool isPipe(const QString &path)
    {
        struct stat status;
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
    }

    // Sets the modification time of a file or a pipe without opening it;
    // secondsAgo < 0: now.
    static bool setModified(const QString &path, qint64 secondsAgo)
    {
        timespec times[2] {};
        times[0].tv_nsec = UTIME_OMIT;
        times[1].tv_sec = std::time(nullptr) - std::time_t(std::max<qint64>(secondsAgo, 0));
        times[1].tv_nsec = secondsAgo < 0 ? UTIME_NOW : 0;
        return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
    }

    // Keeps a file's modification time at now while it lives, as a start
    // still writing its lock would.
    class KeptFresh
    {
    public:
        explicit KeptFresh(const QString &path)
            : m_thread([this, path] {
                while (!m_stop) {
                    setModified(path, -1);
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
            })
        {
        }
        ~KeptFresh()
        {
            m_stop = true;
            m_thread.join();
        }

    private:
        std::atomic<bool> m_stop { false };
        std::thread m_thread;
    };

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
        QCOMPARE(second.process().exitCode(), 3); // a refused second start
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

    // A power cut while a start writes its lock leaves it empty, or with NUL
    // bytes or text that names no process; a pipe there is no lock either
    // (and Qt would wait for good reading it). Such a lock, old enough, is
    // taken over; one that a start may still be writing (here kept fresh
    // while the program starts) holds the start off.
    void aLockThatNamesNoProcess_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: a pipe
        QTest::addColumn<bool>("beingWritten");
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("text") << QByteArray("KDVexlor\nfolder lock\n") << false;
        QTest::newRow("NUL bytes") << QByteArray(64, '\0') << false;
        QTest::newRow("pipe") << QByteArray() << false;
        QTest::newRow("empty, being written") << QByteArray("") << true;
    }

    void aLockThatNamesNoProcess()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, beingWritten);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        const QString lock = appDir.filePath(QStringLiteral("kdvexlor.lock"));
        if (content.isNull()) {
            QVERIFY(makePipe(lock));
        } else {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        }
        QVERIFY(setModified(lock, beingWritten ? -1 : 3600));
        std::unique_ptr<KeptFresh> writing(beingWritten ? new KeptFresh(lock) : nullptr);

        ProgramProcess program(appDir.path());
        program.setEnvironment(QStringLiteral("KDVEXLOR_SIM"), QStringLiteral("speed=1000"));
        program.setProbe(QStringLiteral(KDV_OPERATOR_PROBE),
            beingWritten ? QStringLiteral("answer=1") : QStringLiteral("online;close"));
        QVERIFY(program.start());
        QVERIFY2(program.waitForEnd(kTimeout), qPrintable(program.standardError()));
        writing.reset();
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        const QString error = program.standardError();
        QCOMPARE(error.contains(QLatin1String("probe: online")), !beingWritten);
        QCOMPARE(error.contains(QLatin1String("KDVexlor is already running with this application folder")),
            beingWritten);
        QCOMPARE(program.process().exitCode(), beingWritten ? 3 : 0);
        // Taken over, it went with the program's end; held off, it stays as it was.
        QCOMPARE(QFileInfo::exists(lock), beingWritten);
        if (beingWritten)
            QCOMPARE(fileText(lock).toUtf8(), content);
    }

    // A pipe in place of a file of the program's own would block an ordinary
    // open for good. The start goes on and the operator is told; the pipe is
    // never opened nor replaced. The job list is kept aside as an unreadable
    // one, and an empty list started in its place.
    void aPipeInPlaceOfAFileOfOurs_data()
    {
        QTest::addColumn<QString>("file"); // in the application folder; "~/": in the user's settings folder
        QTest::addColumn<QString>("told"); // %1: the file; in the message log, or else on standard error
        const QString cannotOpen = QStringLiteral("File can't be opened. --File: %1");
        QTest::newRow("job list") << QStringLiteral("PRNfile.xml")
                                  << QStringLiteral("The job list is not a regular file and was kept as ");
        QTest::newRow("user log") << QStringLiteral("loguser.txt") << cannotOpen;
        QTest::newRow("settings") << QStringLiteral("ini/ZUVuvero/printerH0.ini") << cannotOpen;
        QTest::newRow("diagnostic log") << QStringLiteral("logrd.txt") << cannotOpen;
        QTest::newRow("user settings") << QStringLiteral(
            "~/KDVexlor.conf") << QStringLiteral("KDVexlor: the user settings file %1 is not a regular file");
    }

    void aPipeInPlaceOfAFileOfOurs()
    {
        QFETCH(QString, file);
        QFETCH(QString, told);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        ProgramProcess program(appDir.path());
        const bool userSettings = file.startsWith(QLatin1String("~/"));
        const QString path
            = userSettings ? QDir(program.settingsFolder()).filePath(file.mid(2)) : appDir.filePath(file);
        QFile::remove(path);
        QVERIFY(makePipe(path));
        told = told.contains(QLatin1String("%1")) ? told.arg(QDir::toNativeSeparators(path)) : told;

        program.setEnvironment(QStringLiteral("KDVEXLOR_SIM"), QStringLiteral("speed=1000"));
        program.setProbe(QStringLiteral(KDV_OPERATOR_PROBE),
            userSettings ? QStringLiteral("online;close") : QStringLiteral("message=%1;close").arg(told));
        QVERIFY(program.start());
        QVERIFY2(program.waitForEnd(kTimeout),
            qPrintable(QStringLiteral("blocked with a pipe as %1\n").arg(file) + program.standardError()));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        const QString error = program.standardError();
        QVERIFY2(error.contains(userSettings ? told : QStringLiteral("probe: message=") + told),
            qPrintable(error));
        QVERIFY(error.contains(QLatin1String("probe: close")));
        QVERIFY2(!error.contains(QLatin1String("log4cplus:ERROR")), qPrintable(error));

        if (file != QLatin1String("PRNfile.xml")) {
            QVERIFY(isPipe(path));
            return;
        }
        const QStringList aside
            = QDir(appDir.path()).entryList({ QStringLiteral("PRNfile.unreadable-*.xml") }, QDir::System);
        QCOMPARE(aside.size(), 1);
        QVERIFY(isPipe(appDir.filePath(aside.at(0))));
        QVERIFY(fileText(appDir.filePath(QStringLiteral("loguser.txt")))
                    .contains(told + appDir.filePath(aside.at(0))));
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(JobListFile::count(appDir, QStringLiteral("PrintingList")), QStringLiteral("0"));
        QCOMPARE(JobListFile::count(appDir, QStringLiteral("FinishedList")), QStringLiteral("0"));
    }

    // After a container restart a start can get the very PID its folder's
    // lock names: that lock was left before the restart, and is taken over.
    // Naming the PID on another machine (a shared folder) it is not ours,
    // and the start is refused.
    void aLockNamingTheStartingProcess_data()
    {
        QTest::addColumn<bool>("otherMachine");
        QTest::addColumn<bool>("starts");
        QTest::newRow("this machine") << false << true;
        QTest::newRow("another machine") << true << false;
    }

    void aLockNamingTheStartingProcess()
    {
        QFETCH(bool, otherMachine);
        QFETCH(bool, starts);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        // The lock as the program writes it, but for the PID: the process's
        // own, written by the process itself just before it becomes the program.
        const QByteArray machine = otherMachine
            ? QByteArrayLiteral("elsewhere\n0123456789abcdef\n")
            : QSysInfo::machineHostName().toUtf8() + '\n' + QSysInfo::machineUniqueId() + '\n';
        QFile tail(appDir.filePath(QStringLiteral("lock.tail")));
        QVERIFY(tail.open(QIODevice::WriteOnly));
        tail.write("kdvexlor\n" + machine + QSysInfo::bootUniqueId() + '\n');
        tail.close();
        const QString lock = appDir.filePath(QStringLiteral("kdvexlor.lock"));

        ProgramProcess program(appDir.path());
        program.setEnvironment(QStringLiteral("KDVEXLOR_SIM"), QStringLiteral("speed=1000"));
        program.setShellPrelude(QStringLiteral("{ echo $$; cat '%1'; } > '%2'").arg(tail.fileName(), lock));
        program.setProbe(QStringLiteral(KDV_OPERATOR_PROBE),
            starts ? QStringLiteral("online;close") : QStringLiteral("answer=1"));
        QVERIFY(program.start());
        QVERIFY2(program.waitForEnd(kTimeout), qPrintable(program.standardError()));
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        const QString error = program.standardError();
        QCOMPARE(error.contains(QLatin1String("probe: online")), starts);
        QCOMPARE(error.contains(QLatin1String("KDVexlor is already running with this application folder")),
            !starts);
        QCOMPARE(program.process().exitCode(), starts ? 0 : 3);
        QCOMPARE(QFile::exists(lock), !starts);
    }
};

QTEST_GUILESS_MAIN(TestProgramProcess)
#include "tst_programprocess.moc"
