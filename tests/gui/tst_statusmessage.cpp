/*
 * Exercises QStatusMessage, a shared message service handed out by getInstance and counted down by
 * release; it is deleted at zero references or together with its parent. Each slot_ErrorMessage
 * call turns an id and an object into a stamped, coloured line in the message box, raises
 * signal_AlarmInfo for alarm kinds and appends a dated line to a user log in the folder named by
 * KDVEXLOR_APPDIR. On each multiple of 200 messages the log's size is checked, and a log above 5
 * MiB is renamed to a single backup. A log that cannot be opened is reported in the box and in the
 * diagnostic log set up once by initLogging.
 */
#include "DiagnosticLog.h"
#include "QStatusMessage.h"

#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QtTest>

#include <memory>

// Every case gets its own application directory and its own instance; the
// message count, like in the program, runs on across instances.
class TestStatusMessage : public QObject
{
    Q_OBJECT

private:
    // initLogging reads KDVEXLOR_APPDIR once, so logrd.txt stays here even though each case then
    // points the variable at its own folder.
    QTemporaryDir m_diagnosticDir;
    // Replaced in init and destroyed in cleanup, so every case starts with no user log, and the
    // old folder goes with its files.
    std::unique_ptr<QTemporaryDir> m_appDir;
    // A QPointer turns null when the instance is deleted, which cleanup uses to prove that the
    // last release freed it.
    QPointer<QStatusMessage> m_service;

    // Returns no lines when the log cannot be opened; SkipEmptyParts drops the empty piece after
    // the final line end.
    static QStringList userLogLines()
    {
        QFile file(QStatusMessage::userLogPath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // "yyyy-mm-dd " is 11 characters and "hh:mm " is 6, the same counts that lineLength adds.
    static QString datePattern() { return QStringLiteral("\\d{4}-\\d\\d-\\d\\d "); }
    static QString timePattern() { return QStringLiteral("\\d\\d:\\d\\d "); }

    // Length in bytes of the user-log line of an id-0 message: date, time,
    // the text and the line end.
    static qint64 lineLength(const QString &text) { return 11 + 6 + text.toUtf8().size() + 1; }

    // Grows the user log behind the service's back in 1 MiB chunks, so sizes of several MiB take
    // only a few writes. A failed QVERIFY here leaves only this helper, and the calling test goes
    // on.
    static void appendBytes(qint64 count)
    {
        QFile file(QStatusMessage::userLogPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
        const QByteArray chunk(1 << 20, 'x');
        while (count > 0) {
            const qint64 n = qMin<qint64>(count, chunk.size());
            QCOMPARE(file.write(chunk.constData(), n), n);
            count -= n;
        }
    }

    // Reads logrd.txt from the run's diagnostic folder; a missing file reads as empty, so a
    // contains check on it then fails.
    QString diagnosticLog() const
    {
        QFile file(m_diagnosticDir.filePath(QStringLiteral("logrd.txt")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Sends id-0 messages until the next one is a multiple of 200.
    void sendUntilJustBeforeRollOverCheck()
    {
        // The count carries over from earlier cases, so the number of fillers varies. With 198
        // sent, (198 + 1) % 200 is 199, so one filler goes out; with 199 sent, (199 + 1) % 200 is
        // 0 and nothing is sent. Either way the next message is a multiple of 200.
        while ((QStatusMessage::messageCount() + 1) % QStatusMessage::kRollOverEvery != 0)
            m_service->slot_ErrorMessage(0, QStringLiteral("filler"), QString());
    }

private slots:
    void initTestCase()
    {
        // The diagnostic log stays in its own folder for the whole run.
        QVERIFY(m_diagnosticDir.isValid());
        // Set before initLogging so that the diagnostic log is created in this folder.
        qputenv("KDVEXLOR_APPDIR", m_diagnosticDir.path().toUtf8());
        initLogging();
    }

    void init()
    {
        m_appDir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_appDir->isValid());
        // userLogPath follows this variable, so each case's user log lives in its own new folder.
        qputenv("KDVEXLOR_APPDIR", m_appDir->path().toUtf8());
    }

    void cleanup()
    {
        // release answers the number of references left; 0 means this case held the only one, and
        // the QPointer check then confirms that the instance was deleted.
        if (m_service)
            QCOMPARE(m_service->release(), 0);
        QVERIFY(!m_service);
        m_appDir.reset();
    }

    void messageBoxShowsEachKind_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("shown"); // after the "hh:mm " prefix
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<bool>("alarm");

        // Information is grey and every alarm kind is red. Ids 204 to 210 wrap the object in a
        // fixed sentence, while id 2 shows it as given.
        const QColor grey(240, 240, 240);
        const QColor red(255, 30, 30);
        QTest::newRow("information") << 0 << QStringLiteral("Printer ready")
                                     << QStringLiteral("Printer ready") << grey << false;
        QTest::newRow("error") << 2 << QStringLiteral("Head too hot") << QStringLiteral("Head too hot") << red
                               << true;
        QTest::newRow("file open") << 204 << QStringLiteral("a.prn")
                                   << QStringLiteral("File can't be opened.\n--File: a.prn") << red << true;
        QTest::newRow("file content")
            << 205 << QStringLiteral("a.prn") << QStringLiteral("File -a.prn- has an error!") << red << true;
        QTest::newRow("folder") << 206 << QStringLiteral("preview")
                                << QStringLiteral("preview folder has an error") << red << true;
        QTest::newRow("module") << 210 << QStringLiteral("Printer Control")
                                << QStringLiteral(
                                       "the software startup was failed!\n--Module: Printer Control")
                                << red << true;
        // The object appears as plain text, so tags and ampersands must show literally rather than
        // as markup.
        QTest::newRow("markup in a file name is shown as typed")
            << 205 << QStringLiteral("a & <b>b</b> <test>.prn")
            << QStringLiteral("File -a & <b>b</b> <test>.prn- has an error!") << red << true;
        // The object's own %1 and %2 must reach the box unreplaced.
        QTest::newRow("placeholders in the object stay as they are")
            << 205 << QStringLiteral("%1%2.prn") << QStringLiteral("File -%1%2.prn- has an error!") << red
            << true;
    }

    void messageBoxShowsEachKind()
    {
        QFETCH(int, id);
        QFETCH(QString, object);
        QFETCH(QString, shown);
        QFETCH(QColor, colour);
        QFETCH(bool, alarm);

        QTextEdit box;
        m_service = QStatusMessage::getInstance(&box, nullptr);
        QVERIFY(m_service);
        // Clears whatever getInstance already wrote, such as a log-open failure, so the pattern
        // sees only this message.
        box.clear();
        QStringList alarms;
        connect(
            m_service, &QStatusMessage::signal_AlarmInfo, this, [&alarms](QString &text) { alarms << text; });

        QVERIFY(m_service->slot_ErrorMessage(id, object, QStringLiteral("somewhere")));

        const QString text = box.toPlainText();
        // The message must be the box's only line: an "hh:mm " stamp, then the escaped expected
        // text, then one line end.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d ") + QRegularExpression::escape(shown)
                     + QStringLiteral("\n$"))
                     .match(text)
                     .hasMatch(),
            qPrintable(text));
        // charFormat reports the character before the cursor, so position 1 reads the colour of
        // the stamp's first character.
        QTextCursor firstCharacter(box.document());
        firstCharacter.setPosition(1);
        QCOMPARE(firstCharacter.charFormat().foreground().color(), colour);
        // After each message the box's current colour returns to grey, so text added later is not
        // drawn red.
        QCOMPARE(box.textColor(), QColor(240, 240, 240));
        // Alarm kinds emit the bare object, not the formatted sentence; information emits nothing.
        QCOMPARE(alarms, alarm ? QStringList { object } : QStringList {});
    }

    void userLogHasStartLineAndOneDatedLinePerMessage()
    {
        m_service = QStatusMessage::getInstance(nullptr, nullptr);
        // A fresh, writable folder lets the log open at once.
        QVERIFY(m_service->isUserLogOpen());
        m_service->slot_ErrorMessage(0, QStringLiteral("Printer ready"), QString());
        m_service->slot_ErrorMessage(204, QStringLiteral("/jobs/a.prn"), QString());
        m_service->slot_ErrorMessage(210, QStringLiteral("Printer Control"), QString());
        // An unknown id still writes a dated line with no text, plus a diagnostic entry; both are
        // checked below.
        m_service->slot_ErrorMessage(999, QStringLiteral("ignored"), QString());
        m_service->slot_ErrorMessage(2, QStringLiteral("last"), QString());

        const QStringList lines = userLogLines();
        const QString stamp = QStringLiteral("^") + datePattern() + timePattern();
        // Creating the instance writes the start line first. Ids 204 and 210 log their detail on
        // an unstamped second line.
        const QStringList expected = {
            stamp + QStringLiteral("the software started\\.$"),
            stamp + QStringLiteral("Printer ready$"),
            stamp + QStringLiteral("File can't be opened\\.$"),
            QStringLiteral("^--File: /jobs/a\\.prn$"),
            stamp + QStringLiteral("the software startup was failed!$"),
            QStringLiteral("^--Module: Printer Control$"),
            QStringLiteral("^") + datePattern() + QStringLiteral("$"), // unknown id: the date alone
            stamp + QStringLiteral("last$"),
        };
        QCOMPARE(lines.size(), expected.size());
        for (int i = 0; i < lines.size(); ++i)
            QVERIFY2(
                QRegularExpression(expected.at(i)).match(lines.at(i)).hasMatch(), qPrintable(lines.at(i)));
        QVERIFY(diagnosticLog().contains(QStringLiteral("[UI]Unknown error message: 999\n")));
    }

    void aSecondStartAppendsToTheUserLog()
    {
        m_service = QStatusMessage::getInstance(nullptr, nullptr);
        m_service->slot_ErrorMessage(0, QStringLiteral("first run"), QString());
        QCOMPARE(m_service->release(), 0);

        m_service = QStatusMessage::getInstance(nullptr, nullptr);
        const QStringList lines = userLogLines();
        // The first run's start line and message remain, and the second start appends after them
        // rather than truncating the file.
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.at(1).endsWith(QStringLiteral("first run")));
        QVERIFY(lines.at(2).endsWith(QStringLiteral("the software started.")));
    }

    // The size is checked after the line is written: the roll-over needs the
    // file strictly above 5 MiB at a multiple of 200 messages.
    void rollOverOnlyAboveTheLimit_data()
    {
        QTest::addColumn<qint64>("sizeAfterLine");
        QTest::addColumn<bool>("rolled");
        QTest::newRow("exactly 5 MiB") << QStatusMessage::kRollOverSize << false;
        // kRollOverSize is 5 MiB: a log exactly that size stays, and one byte more rolls over.
        QTest::newRow("one byte above") << QStatusMessage::kRollOverSize + 1 << true;
    }

    void rollOverOnlyAboveTheLimit()
    {
        QFETCH(qint64, sizeAfterLine);
        QFETCH(bool, rolled);

        m_service = QStatusMessage::getInstance(nullptr, nullptr);
        sendUntilJustBeforeRollOverCheck();
        const QString text = QStringLiteral("the checked one");
        // Pads the log so that writing the checked line lands exactly on sizeAfterLine. The line
        // takes 11 + 6 + 15 + 1 = 33 bytes; with the log at S bytes, S + (sizeAfterLine - 33 - S)
        // + 33 = sizeAfterLine.
        appendBytes(sizeAfterLine - lineLength(text) - QFileInfo(QStatusMessage::userLogPath()).size());

        QVERIFY(m_service->slot_ErrorMessage(0, text, QString()));
        // Confirms that the checked message really was a multiple of 200.
        QCOMPARE(QStatusMessage::messageCount() % QStatusMessage::kRollOverEvery, 0);
        QCOMPARE(QFileInfo::exists(QStatusMessage::userLogBackupPath()), rolled);
        if (rolled) {
            // The backup keeps the whole old file, including the checked line, and the new log
            // starts empty, without a start line.
            QCOMPARE(QFileInfo(QStatusMessage::userLogBackupPath()).size(), sizeAfterLine);
            QCOMPARE(QFileInfo(QStatusMessage::userLogPath()).size(), qint64(0));
            // The next message lands in the new file.
            m_service->slot_ErrorMessage(0, QStringLiteral("after"), QString());
            QCOMPARE(userLogLines().size(), 1);
            QVERIFY(userLogLines().constFirst().endsWith(QStringLiteral("after")));
        } else {
            QCOMPARE(QFileInfo(QStatusMessage::userLogPath()).size(), sizeAfterLine);
        }
    }

    void largeLogRollsOnlyOnEvery200thMessage()
    {
        m_service = QStatusMessage::getInstance(nullptr, nullptr);
        // 6 MiB is already over the limit, yet only a message on a multiple of 200 looks at the
        // size.
        appendBytes(6 * 1024 * 1024);
        // Up to one message before the check: however large, no roll-over.
        sendUntilJustBeforeRollOverCheck();
        QVERIFY(!QFileInfo::exists(QStatusMessage::userLogBackupPath()));

        m_service->slot_ErrorMessage(0, QStringLiteral("first check"), QString());
        QVERIFY(QFileInfo::exists(QStatusMessage::userLogBackupPath()));

        // The new file grows past the limit again: nothing happens until the
        // next multiple of 200, which replaces the one backup.
        appendBytes(6 * 1024 * 1024);
        sendUntilJustBeforeRollOverCheck();
        QVERIFY(QFileInfo(QStatusMessage::userLogPath()).size() > QStatusMessage::kRollOverSize);
        m_service->slot_ErrorMessage(0, QStringLiteral("second check"), QString());

        QFile backup(QStatusMessage::userLogBackupPath());
        QVERIFY(backup.open(QIODevice::ReadOnly));
        // "second check\n" is 13 bytes, so the last 20 bytes are enough to find it at the end of
        // the newest backup.
        backup.seek(backup.size() - 20);
        QVERIFY(backup.readAll().endsWith("second check\n"));
        const QStringList logs
            = QDir(m_appDir->path()).entryList({ QStringLiteral("loguser*") }, QDir::Files);
        // Only one backup name exists: the second roll-over replaces loguser.txt.1 instead of
        // adding a further file.
        QCOMPARE(logs, (QStringList { QStringLiteral("loguser.txt"), QStringLiteral("loguser.txt.1") }));
    }

    void unwritableApplicationDirectoryStillShowsMessages()
    {
        // A folder below a plain file can never be created, not even by root.
        QFile blocker(m_appDir->filePath(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Creating this folder would need a directory under a regular file, so opening the user
        // log must fail.
        qputenv("KDVEXLOR_APPDIR", blocker.fileName().toUtf8() + "/app");

        // Taken the way the main window does, from its form.
        struct MainForm
        {
            QTextEdit *q_textMessage;
        };
        QTextEdit box;
        MainForm form { &box };
        m_service = QStatusMessage::getInstance(&form, nullptr);
        QVERIFY(m_service);
        QVERIFY(!m_service->isUserLogOpen());
        // userLogPath follows the variable, so this is the unreachable path; the failure is
        // reported in the box as a file-open message.
        QVERIFY(box.toPlainText().contains(
            QStringLiteral("File can't be opened.\n--File: ") + QStatusMessage::userLogPath()));
        QVERIFY(diagnosticLog().contains(
            QStringLiteral("[UI]The user log can't be opened: ") + QStatusMessage::userLogPath()));

        // A failed log does not stop messages: the call still succeeds and the text still appears.
        QVERIFY(m_service->slot_ErrorMessage(2, QStringLiteral("still shown"), QString()));
        QVERIFY(box.toPlainText().contains(QStringLiteral("still shown")));
    }

    // The roll-over renames the log and opens a new one; here the new one
    // cannot be opened (the application directory has become a path below a
    // plain file). The answer is false and the message is not shown; its
    // line is kept in the rolled log. Later messages are shown, unlogged.
    void userLogLostInItsRollOver()
    {
        struct MainForm
        {
            QTextEdit *q_textMessage;
        };
        QTextEdit box;
        MainForm form { &box };
        m_service = QStatusMessage::getInstance(&form, nullptr);
        // One byte over the limit makes the next multiple of 200 roll the log over.
        appendBytes(QStatusMessage::kRollOverSize + 1);
        sendUntilJustBeforeRollOverCheck();
        // Read before the variable changes, since userLogPath afterwards points at the unreachable
        // folder.
        const QString logPath = QStatusMessage::userLogPath();

        QFile blocker(m_appDir->filePath(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("KDVEXLOR_APPDIR", blocker.fileName().toUtf8() + "/app");

        // Reopening the log after the roll-over fails, so this call answers false.
        QVERIFY(!m_service->slot_ErrorMessage(2, QStringLiteral("the checked one"), QString()));
        QVERIFY(!m_service->isUserLogOpen());
        QVERIFY(!box.toPlainText().contains(QStringLiteral("the checked one")));
        QFile kept(logPath);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.seek(kept.size() - 20));
        QVERIFY(kept.readAll().endsWith("the checked one\n"));

        // Later messages are shown, and the call succeeds even with no log open.
        QVERIFY(m_service->slot_ErrorMessage(0, QStringLiteral("later"), QString()));
        QVERIFY(box.toPlainText().contains(QStringLiteral("later")));
    }

    void lastReleaseDeletesAndParentDeletionLeavesNoDanglingInstance()
    {
        auto *parent = new QObject;
        QStatusMessage *first = QStatusMessage::getInstance(nullptr, parent);
        // A second getInstance, even with no parent given, hands back the same instance and adds a
        // reference.
        QCOMPARE(QStatusMessage::getInstance(nullptr, nullptr), first);
        QPointer<QStatusMessage> watch(first);
        // The first release drops one of the two references and keeps the instance alive.
        QCOMPARE(first->release(), 1);
        QVERIFY(watch);
        QCOMPARE(first->release(), 0);
        QVERIFY(!watch);

        // An instance deleted with its parent is not handed out again.
        QStatusMessage *owned = QStatusMessage::getInstance(nullptr, parent);
        watch = owned;
        // Deleting the parent deletes the instance even with a reference outstanding, and the next
        // getInstance builds a fresh one.
        delete parent;
        QVERIFY(!watch);
        // cleanup releases this fresh instance, so the case still ends with zero references.
        m_service = QStatusMessage::getInstance(nullptr, nullptr);
        QVERIFY(m_service->slot_ErrorMessage(0, QStringLiteral("fresh"), QString()));
    }
};

QTEST_MAIN(TestStatusMessage)
#include "tst_statusmessage.moc"
