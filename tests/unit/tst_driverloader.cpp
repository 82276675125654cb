#include "PrinterDriver.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <log4cplus/appender.h>
#include <log4cplus/logger.h>
#include <log4cplus/spi/loggingevent.h>

#include <algorithm>
#include <array>

namespace {

// Keeps what the loader writes to the diagnostic log.
class LogCapture : public log4cplus::Appender
{
public:
    QStringList messages;

    ~LogCapture() override { destructorImpl(); }
    void close() override { }

protected:
    void append(const log4cplus::spi::InternalLoggingEvent &event) override
    {
        messages << QString::fromStdString(event.getMessage());
    }
};

} // namespace

// The loader: which library it takes, and that an absent or incomplete
// library leaves the program offline with one clear message, every call
// answering its failure value without reaching the library.
class TestDriverLoader : public QObject
{
    Q_OBJECT
private:
    // Calls every function with harmless arguments and checks it answers its
    // failure value; the fixture library would answer 1 to each.
    void verifyEveryCallFails(PrinterDriver &driver)
    {
        std::array<unsigned char, kDriverPrinterSettingSize> block {};
        std::array<unsigned char, kDriverRealTimeBufferSize> heads {};
        int count = -5;
        int uv = -5;
        QCOMPARE(driver.Printer_IsOpen(), 0);
        QCOMPARE(driver.Printer_Open(), kdv_handle_t(0));
        QCOMPARE(driver.Printer_Send(1, block.data(), 10), 0);
        QCOMPARE(driver.SetSeviceSetting(block.data()), 0);
        QCOMPARE(driver.SendCalibrateCmd(22, 4, block.data()), 0);
        QCOMPARE(driver.GetBoardStatus(), -1);
        QCOMPARE(driver.GetBoardError(), -1);
        QCOMPARE(driver.MoveCmd(1, 100, 5), 0);
        QCOMPARE(driver.SendJetCommand(33, 0), 0);
        QCOMPARE(driver.GetRealTimeInfo2(heads.data(), &count, kRealTimeSetPoint), 0);
        QCOMPARE(count, -5);
        QCOMPARE(driver.SetRealTimeInfo2(heads.data(), 1, kRealTimeWriteSetPoint), 0);
        QCOMPARE(driver.GetRowNum(), 0);
        QCOMPARE(driver.GetRowColor(0), kdv_mask_t(0));
        QCOMPARE(driver.GetBoardSetting(block.data()), -1);
        QCOMPARE(driver.GetBoardData(0, block.data(), kDriverBoardDataSize), 0);
        QCOMPARE(driver.SetBoardData(0, block.data(), kDriverBoardDataSize), 0);
        QCOMPARE(driver.GetUVStatus(&uv), 0);
        QCOMPARE(uv, -5);
        QCOMPARE(driver.SetUVStatus(1), 0);
        QCOMPARE(driver.GetStepReviseValue(1.0f, 1, block.data(), true), 0);
        // Calls without a result must simply do nothing.
        driver.Printer_Close(1);
        driver.Printer_Abort();
        driver.Printer_PauseOrResume();
        driver.SetLanguage(0);
        driver.SetPrinterSetting_API(block.data());
        driver.GetPrinterSetting_API(block.data());
        driver.SetSJobSetting(block.data());
        driver.startNotifications();
        driver.stopNotifications();
        QVERIFY(std::all_of(block.begin(), block.end(), [](unsigned char b) { return b == 0; }));
    }

    LogCapture *m_log = nullptr;
    log4cplus::SharedAppenderPtr m_appender;

    static log4cplus::Logger diagnosticLog() { return log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("log")); }

private slots:
    void init()
    {
        m_log = new LogCapture;
        m_appender = log4cplus::SharedAppenderPtr(m_log);
        diagnosticLog().addAppender(m_appender);
    }

    void cleanup()
    {
        diagnosticLog().removeAppender(m_appender);
        m_appender = log4cplus::SharedAppenderPtr();
        m_log = nullptr;
    }

    void noLibraryLeavesEveryCallFailing()
    {
        const QString path = QStringLiteral("/nonexistent/folder/libkdvexlor_virtualprinter.so");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be loaded")));
        PrinterDriver driver(path);
        QVERIFY(!driver.isLoaded());
        QVERIFY2(driver.errorString().contains(path), qPrintable(driver.errorString()));
        verifyEveryCallFails(driver);
        // Reported once, however many calls then fail.
        QCOMPARE(m_log->messages, QStringList { QStringLiteral("[DRV]") + driver.errorString() });
    }

    void libraryLackingOneCallIsRefusedWhole()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("lacks")));
        PrinterDriver driver(QStringLiteral(KDV_FIXTURE_LACKING_SYMBOL));
        QVERIFY(!driver.isLoaded());
        const QString message = driver.errorString();
        QVERIFY2(message.contains(QLatin1String("GetStepReviseValue")), qPrintable(message));
        // Only the missing call is named, not the ones that were found.
        QVERIFY2(!message.contains(QLatin1String("Printer_Open")), qPrintable(message));
        verifyEveryCallFails(driver);
    }

    void defaultPathFollowsEnvironmentThenApplicationDirectory()
    {
        QTemporaryDir appDir;
        QVERIFY(appDir.isValid());
        qputenv("KDVEXLOR_APPDIR", appDir.path().toUtf8());
        qunsetenv("KDVEXLOR_DRIVER");
        // Nothing installed anywhere: the expected place is still named, so
        // the message tells the operator where the library was looked for.
        const QString inAppDir = QDir(appDir.path()).filePath(PrinterDriver::bundledLibraryName());
        QCOMPARE(PrinterDriver::defaultLibraryPath(), inAppDir);

        QVERIFY(QFile::copy(QStringLiteral(KDV_VIRTUAL_PRINTER), inAppDir));
        QCOMPARE(PrinterDriver::defaultLibraryPath(), inAppDir);

        qputenv("KDVEXLOR_DRIVER", "/somewhere/else/JobPrint.so");
        QCOMPARE(PrinterDriver::defaultLibraryPath(), QStringLiteral("/somewhere/else/JobPrint.so"));
        qunsetenv("KDVEXLOR_DRIVER");
        qunsetenv("KDVEXLOR_APPDIR");
    }

    void bundledVirtualPrinterResolvesEveryCall()
    {
        PrinterDriver driver(QStringLiteral(KDV_VIRTUAL_PRINTER));
        QVERIFY2(driver.isLoaded(), qPrintable(driver.errorString()));
        QVERIFY(driver.errorString().isEmpty());
        QVERIFY(driver.libraryPath().endsWith(PrinterDriver::bundledLibraryName()));
        // The diagnostic log says that no real printer is behind it.
        QCOMPARE(m_log->messages.size(), 1);
        QVERIFY2(m_log->messages.constFirst().contains(QLatin1String("virtual printer")),
            qPrintable(m_log->messages.constFirst()));
    }
};

QTEST_GUILESS_MAIN(TestDriverLoader)
#include "tst_driverloader.moc"
