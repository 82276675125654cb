/*
 * Checks the program's logging setup. After initLogging, the logger "log" writes at INFO level and
 * above into logrd.txt in the folder KDVEXLOR_APPDIR names, one timestamped line per message. The
 * tests also check that the caller's file, line and function are kept and that long messages stay
 * whole. Finally, the file must roll over at 10 MiB with five backups. LogCapture stands in for
 * the file where exact events are compared.
 */
#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <log4cplus/logger.h>

class TestDiagnosticLog : public QObject
{
    Q_OBJECT
private:
    // Serves as the application folder for every test, so all of them write the same logrd.txt.
    QTemporaryDir m_appDir;

    QStringList logFileLines() const
    {
        QFile file(m_appDir.filePath(QStringLiteral("logrd.txt")));
        // No log file yet gives an empty list.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_appDir.isValid());
        // Set before any initLogging, so that the log file lands in this folder.
        qputenv("KDVEXLOR_APPDIR", m_appDir.path().toUtf8());
        // The original locale name does not exist here; it must not throw.
        qputenv("LC_ALL", "chs");
    }

    void writesRollingLogInTheApplicationDirectory()
    {
        // Runs before any other test calls initLogging, as QtTest runs the slots in the order they
        // are declared.
        QVERIFY(!isLoggerBound(g_logger));
        KDV_LOG_INFO(g_logger, "[UI]dropped before start %d", 1); // unbound: dropped, no crash

        initLogging();
        initLogging(); // a second call adds no second appender
        QVERIFY(isLoggerBound(g_logger));
        QCOMPARE(QString::fromStdString(g_logger.getName()), QStringLiteral("log"));
        QCOMPARE(g_logger.getLogLevel(), log4cplus::INFO_LOG_LEVEL);

        KDV_LOG_INFO(g_logger, "[UI]Open file %s, %d copies", "a.prn", 3);
        KDV_LOG_TRACE(g_logger, "[UI]below the level %d", 2);
        const log4cplus::Logger spooler = log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("log.spooler"));
        KDV_LOG_ERROR(spooler, "[SPR]Error occured when stoping hal: %d", 507);

        const QStringList lines = logFileLines();
        // Two lines: the message sent before binding and the TRACE one are dropped, a second
        // appender from the repeated initLogging would double the lines, and the child logger
        // "log.spooler" reaches the file.
        QCOMPARE(lines.size(), 2);
        // "%D: %m%n": local date and time, a colon, the message.
        const QRegularExpression stamped(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}: (.*)$"));
        QRegularExpressionMatch first = stamped.match(lines.at(0));
        QVERIFY2(first.hasMatch(), qPrintable(lines.at(0)));
        QCOMPARE(first.captured(1), QStringLiteral("[UI]Open file a.prn, 3 copies"));
        QCOMPARE(stamped.match(lines.at(1)).captured(1),
            QStringLiteral("[SPR]Error occured when stoping hal: 507"));
    }

    void linesCarryTheirCaller()
    {
        initLogging();
        LogCapture capture;
        // The line of the logging macro below, to compare with the recorded one.
        const int line = __LINE__ + 1;
        KDV_LOG_WARN(g_logger, "[UI]%s=%.2f", "height", 12.345);
        const QList<LogCapture::Entry> entries = capture.entries();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(entries.at(0).message, QStringLiteral("[UI]height=12.35"));
        QCOMPARE(entries.at(0).level, log4cplus::WARN_LOG_LEVEL);
        QVERIFY(entries.at(0).file.endsWith(QStringLiteral("tst_diagnosticlog.cpp")));
        QCOMPARE(entries.at(0).line, line);
        QCOMPARE(entries.at(0).function, QStringLiteral("linesCarryTheirCaller"));
    }

    void longLinesAreNotCut()
    {
        initLogging();
        LogCapture capture;
        const QByteArray path(5000, 'x');
        KDV_LOG_INFO(g_logger, "[UI]%s|", path.constData());
        // 4 for "[UI]", 5000 for the path and 1 for "|".
        QCOMPARE(capture.messages(QStringLiteral("log")).value(0).size(), 4 + 5000 + 1);
    }

    void rollsOverAtTenMiBKeepingFiveBackups()
    {
        initLogging();
        // 64 KiB per message; the loop below writes 7 × (160 + 1) = 1127 of them, about 70 MiB.
        const QByteArray chunk(64 * 1024, 'r');
        const qint64 limit = 10 * 1024 * 1024;
        const qint64 longestLine = chunk.size() + 64; // date, prefix and line end
        // About seven files' worth: five backups fill up and the oldest falls off.
        for (int i = 0; i < 7 * (limit / chunk.size() + 1); ++i)
            KDV_LOG_INFO(g_logger, "[UI]%s", chunk.constData());

        const QDir dir(m_appDir.path());
        // The current file may hold at most one line past the limit.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("logrd.txt"))).size() <= limit + longestLine);
        for (int n = 1; n <= 5; ++n) {
            const QFileInfo backup(dir.filePath(QStringLiteral("logrd.txt.%1").arg(n)));
            QVERIFY2(backup.exists(), qPrintable(backup.fileName()));
            // A file is rolled once a line takes it past the limit.
            QVERIFY2(backup.size() > limit && backup.size() <= limit + longestLine,
                qPrintable(QStringLiteral("%1: %2 bytes").arg(backup.fileName()).arg(backup.size())));
        }
        // A sixth backup would mean more than five were kept.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("logrd.txt.6"))));
    }
};

QTEST_GUILESS_MAIN(TestDiagnosticLog)
#include "tst_diagnosticlog.moc"
