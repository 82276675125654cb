#include "DiagnosticLog.h"
#include "GlobalTables.h"
#include "PrinterDriver.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <sstream>

// Numbers under a comma-decimal locale (French, one of the program's
// languages): the settings files, the logs and the virtual printer must read
// and write "3.5" as 3.5 whatever the user's locale. The locale is generated
// for the test, since build machines rarely have it installed.
class TestNumberLocale : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_appDir;
    QTemporaryDir m_locales;
    QString m_skipReason;
    static constexpr const char *kLocale = "fr_FR.UTF-8";

    QString generateCommaLocale()
    {
        const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"),
            { QStringLiteral("/usr/bin"), QStringLiteral("/usr/sbin"), QStringLiteral("/bin") });
        if (localedef.isEmpty())
            return QStringLiteral("localedef is not installed");
        QProcess run;
        run.start(localedef,
            { QStringLiteral("-i"), QStringLiteral("fr_FR"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                m_locales.filePath(QLatin1String(kLocale)) });
        if (!run.waitForFinished(60000) || run.exitCode() != 0)
            return QStringLiteral(
                       "localedef could not build fr_FR (is the Debian package 'locales' there?): ")
                + QString::fromLocal8Bit(run.readAllStandardError());
        qputenv("LOCPATH", m_locales.path().toUtf8());
        if (!std::setlocale(LC_ALL, kLocale))
            return QStringLiteral("the generated fr_FR locale does not load");
        // The locale must really be comma-decimal, or this test shows nothing.
        const double commaRead = std::strtod("3,5", nullptr);
        std::setlocale(LC_ALL, "C");
        return commaRead == 3.5 ? QString() : QStringLiteral("fr_FR does not use a decimal comma here");
    }

    QString writeFile(const QString &name, const QByteArray &content) const
    {
        QFile file(m_appDir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return file.fileName();
    }

    QString readFile(const QString &name) const
    {
        QFile file(m_appDir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_appDir.isValid());
        QVERIFY(m_locales.isValid());
        qputenv("KDVEXLOR_APPDIR", m_appDir.path().toUtf8());
        m_skipReason = generateCommaLocale();
        if (!m_skipReason.isEmpty())
            QSKIP(qPrintable(m_skipReason));
    }

    void cleanupTestCase()
    {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }

    // The log set-up takes the user's locale; numbers must stay "C" for the
    // whole process while the rest (characters, messages) follows the user.
    void loggingKeepsNumbersInTheDecimalPointForm()
    {
        qputenv("LC_ALL", kLocale);
        initLogging();

        QCOMPARE(QByteArray(std::setlocale(LC_CTYPE, nullptr)), QByteArray(kLocale));
        QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), QByteArray("C"));
        QCOMPARE(std::strtod("3.5", nullptr), 3.5);
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", 3.5);
        QCOMPARE(QByteArray(text), QByteArray("3.50"));
        std::ostringstream stream;
        stream << 1234.5;
        QCOMPARE(stream.str(), std::string("1234.5"));

        KDV_LOG_INFO(g_logger, "[UI]head to paper %.4f", 3.5);
        QVERIFY2(readFile(QStringLiteral("logrd.txt")).contains(QStringLiteral("[UI]head to paper 3.5000\n")),
            qPrintable(readFile(QStringLiteral("logrd.txt"))));
    }

    // The driver library may live in a process whose numbers follow the
    // user (Qt's application object sets the user's locale): its settings
    // reader, its KDVEXLOR_SIM parser and its call log must not care.
    void virtualPrinterReadsAndWritesDecimalPoints()
    {
        QVERIFY(std::setlocale(LC_ALL, kLocale));
        QCOMPARE(std::strtod("3.5", nullptr), 3.0); // the host really reads commas now

        const QString model = writeFile(QStringLiteral("model.ini"),
            "[ZR]\nPieceOfHead=2\n[SRealTimeCurrentInfo]\ncTemperatureSet0=38.5\n");
        QVERIFY(!model.isEmpty());
        const QString log = m_appDir.filePath(QStringLiteral("calls.log"));
        qputenv("KDVEXLOR_SIM", QStringLiteral("speed=0.5;model_ini=%1;log=%2").arg(model, log).toUtf8());
        {
            PrinterDriver driver { QStringLiteral(KDV_VIRTUAL_PRINTER) };
            driver.startNotifications();
            std::array<unsigned char, kDriverRealTimeBufferSize> heads {};
            int count = 0;
            QCOMPARE(driver.GetRealTimeInfo2(heads.data(), &count, kRealTimeSetPoint), 1);
            float setPoint = 0;
            std::memcpy(&setPoint, heads.data() + 60, sizeof setPoint);
            QCOMPARE(setPoint, 38.5f);
            QCOMPARE(driver.MoveCmd(1, 1000, 1), 1);
            std::array<unsigned char, kDriverStepReviseBlockSize> block {};
            driver.GetStepReviseValue(2.5f, 1, block.data(), true);
            driver.SendJetCommand(33, 0);
            driver.stopNotifications();
        }
        qunsetenv("KDVEXLOR_SIM");
        std::setlocale(LC_ALL, "C");

        const QString calls = QFile::exists(log) ? readFile(QStringLiteral("calls.log")) : QString();
        QVERIFY2(!calls.contains(QStringLiteral("ignored")), qPrintable(calls));
        // 150 ms plus 1000 pulses at 2000 per second, at half speed.
        QVERIFY2(calls.contains(QStringLiteral("MoveCmd(1, 1000, 1) -> 1 busy 1300 ms")), qPrintable(calls));
        QVERIFY2(calls.contains(QStringLiteral("GetStepReviseValue(2.5, 1, ")), qPrintable(calls));
    }
};

QTEST_GUILESS_MAIN(TestNumberLocale)
#include "tst_numberlocale.moc"
