#include "DriverApi.h"
#include "KDVexlor.h"
#include "PrinterDriver.h"
#include "PrinterSettingBlocks.h"
#include "QFactoryConfiguration_Konica.h"
#include "QHeadparameter_Konica.h"
#include "Spooler.h"
#include "StartUp.h"
#include "support/FastVirtualPrinter.h"
#include "support/ProgramProcess.h"
#include "support/TestAppDir.h"

#include <QProcess>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// The print-head and factory-configuration tabs of the running program
// against the virtual printer: head values read from and written to the
// board through the Spooler and the device layer, and the board-settings
// status that ends the program before its window shows.
class TestMachinePagesHeads : public QObject
{
    Q_OBJECT

    static constexpr int kTimeout = 20000;

    static void powerOnWith(const QByteArray &switches)
    {
        qputenv("KDVEXLOR_SIM", switches);
        // The board reads its switches afresh when a program registers.
        PrinterDriver &driver = PrinterDriver::instance();
        driver.stopNotifications();
        driver.startNotifications();
        driver.stopNotifications();
    }

    template <typename Page> static Page *page(KDVexlor &window, const QString &tabText)
    {
        QTabWidget *tabs = window.form().q_MainTabWidget;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == tabText)
                return qobject_cast<Page *>(tabs->widget(i));
        return nullptr;
    }

    // What the virtual printer holds for its heads now.
    static std::unique_ptr<RealTimeHeadBuffer> boardHeads(int mask)
    {
        auto buffer = std::make_unique<RealTimeHeadBuffer>();
        if (!PrinterDriver::instance().GetRealTimeInfo2(buffer->data(), buffer->countPointer(), mask))
            return nullptr;
        return buffer;
    }

    struct Program
    {
        TestAppDir appDir;
        std::unique_ptr<KDVexlor> window;
        QHeadparameter_Konica *heads = nullptr;
    };

    // The program built in a fresh application directory, the board powered
    // on with these switches.
    static std::unique_ptr<Program> startProgram(const QByteArray &switches)
    {
        auto program = std::make_unique<Program>();
        if (!program->appDir.isValid())
            return nullptr;
        powerOnWith(switches);
        program->window = std::make_unique<KDVexlor>();
        program->heads = page<QHeadparameter_Konica>(*program->window, QStringLiteral("Print Heads"));
        return program->heads ? std::move(program) : nullptr;
    }

    static QString messageLog(KDVexlor &window) { return window.form().q_textMessage->toPlainText(); }

private slots:
    void initTestCase()
    {
        useFastVirtualPrinter("speed=1000");
    }

    void bothTabsAppearWithTheirIcons()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        powerOnWith("speed=1000");
        KDVexlor window;
        QCOMPARE(window.startupStatus(), 0);
        QTabWidget *tabs = window.form().q_MainTabWidget;
        const QStringList texts { QStringLiteral("Print Heads"), QStringLiteral("Factory Config") };
        for (const QString &text : texts) {
            int index = -1;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == text)
                    index = i;
            QVERIFY2(index > 0, qPrintable(text));
            QVERIFY(!tabs->tabIcon(index).isNull());
        }
        QVERIFY(page<QHeadparameter_Konica>(window, texts.at(0)));
        QVERIFY(page<QFactoryConfiguration_Konica>(window, texts.at(1)));

        // The board's block as the virtual printer gives it for the shipped model.
        auto *factory = page<QFactoryConfiguration_Konica>(window, texts.at(1));
        QVERIFY(factory->findChild<QRadioButton *>(QStringLiteral("q_ckUseGrateEncoder"))->isChecked());
        QCOMPARE(factory->findChild<QComboBox *>(QStringLiteral("q_comBoxColor"))->currentIndex(), 3);
        // One column per head the virtual printer reports.
        auto *heads = page<QHeadparameter_Konica>(window, texts.at(0));
        QCOMPARE(heads->form().q_tableTemperature->columnCount(), 6);
        QCOMPARE(
            heads->form().q_tableTemperature->horizontalHeaderItem(5)->text(), QStringLiteral("5(KM1024-6)"));
    }

    void temperaturesAreReadAndSetPointsWritten()
    {
        auto program = startProgram("speed=1000");
        QVERIFY(program);
        const TestAppDir &appDir = program->appDir;
        const auto &ui = program->heads->form();

        // The heads settle at their set points (40) within moments at this speed.
        QTest::qWait(400);
        QSignalSpy answers(g_pSpooler, &Spooler::signal_maintainResponse);
        QTest::mouseClick(ui.q_btnReadTemp, Qt::LeftButton);
        QCOMPARE(ui.q_lbTemperature->text(), QStringLiteral("Reading temperature..."));
        QTRY_COMPARE_WITH_TIMEOUT(
            ui.q_lbTemperature->text(), QStringLiteral("Temperature reading is successfully."), kTimeout);
        for (int c = 0; c < 6; ++c)
            QCOMPARE(ui.q_tableTemperature->item(0, c)->text(), QStringLiteral("40.0"));
        QCOMPARE(answers.size(), 1); // one request, one answer

        // A new set point for head 2, typed and then sent.
        ui.q_tableTemperature->item(1, 2)->setText(QStringLiteral("45"));
        QCOMPARE(appDir.setting(QStringLiteral("SRealTimeCurrentInfo"), QStringLiteral("cTemperatureSet2"))
                     .toDouble(),
            45.0);
        QTest::mouseClick(ui.q_btnWriteTemp, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(
            ui.q_lbTemperature->text(), QStringLiteral("Temperature writing is successfully."), kTimeout);
        auto board = boardHeads(kRealTimeSetPoint);
        QVERIFY(board);
        QCOMPARE(board->setPoint(2), 45.0f);
        QCOMPARE(board->setPoint(1), 40.0f);
    }

    void voltagesAreReadAndAdjustVoltagesWritten()
    {
        auto program = startProgram("speed=1000");
        QVERIFY(program);
        const TestAppDir &appDir = program->appDir;
        const auto &ui = program->heads->form();

        for (int r = 4; r < 8; ++r)
            ui.q_tableVoltage->item(r, 3)->setText(QString());
        QTest::mouseClick(ui.q_btnReadVoltage, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(
            ui.q_lbVoltage->text(), QStringLiteral("Voltage reading is successfully."), kTimeout);
        for (int r = 4; r < 8; ++r)
            QCOMPARE(ui.q_tableVoltage->item(r, 3)->text(), QStringLiteral("20.0")); // shipped base voltages

        // Piece 1 of head 3 is adjust voltage 1 + 4 x 3.
        ui.q_tableVoltage->item(1, 3)->setText(QStringLiteral("24.5"));
        QCOMPARE(
            appDir.setting(QStringLiteral("SRealTimeCurrentInfo"), QStringLiteral("cVoltage13")).toDouble(),
            24.5);
        QTest::mouseClick(ui.q_btnWriteVoltage, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(
            ui.q_lbVoltage->text(), QStringLiteral("Voltage writing is successfully."), kTimeout);
        auto board = boardHeads(kRealTimeVoltage | kRealTimeBaseVoltage);
        QVERIFY(board);
        QCOMPARE(board->voltage(3, 1), 24.5f);
        QCOMPARE(board->voltage(3, 0), 22.0f);
    }

    void headDataFailureLeavesTheTablesEmpty()
    {
        auto program = startProgram("speed=1000;head_data_fail=1");
        QVERIFY(program);
        KDVexlor &window = *program->window;
        QHeadparameter_Konica *heads = program->heads;
        QCOMPARE(heads->form().q_tableTemperature->columnCount(), 0);
        QCOMPARE(heads->form().q_tableVoltage->columnCount(), 0);
        // The page did start, and the board's refusal arrives as the device layer's code.
        QVERIFY(!messageLog(window).contains(QStringLiteral("Head parameter")));
        QTest::mouseClick(heads->form().q_btnReadTemp, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(heads->form().q_lbTemperature->text(),
            QStringLiteral("Temperature reading is failed!--unknown error code"), kTimeout);
        qputenv("KDVEXLOR_SIM", "speed=1000");
    }

    void boardStatusDecidesWhetherTheWindowShows_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("shown");
        QTest::newRow("0") << 0 << true;
        QTest::newRow("200") << 200 << true;
        QTest::newRow("218") << 218 << false;
    }

    void boardStatusDecidesWhetherTheWindowShows()
    {
        QFETCH(int, status);
        QFETCH(bool, shown);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        powerOnWith("speed=1000;board_status=" + QByteArray::number(status));
        auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
        {
            KDVexlor window;
            QCOMPARE(window.startupStatus(), status);
            // Every tab is built whatever the status.
            QVERIFY(page<QHeadparameter_Konica>(window, QStringLiteral("Print Heads")));
            QVERIFY(g_pSpoolerThread && g_pSpoolerThread->isRunning());
            QCOMPARE(messageLog(window).contains(QStringLiteral("--Module: Factory Config")), status != 0);
            QCOMPARE(StartUp::showMainWindow(*app, window, StartUp::styleSheetResource()), shown);
            QCOMPARE(window.isVisible(), shown);
        }
        QCOMPARE(g_pSpoolerThread, nullptr);
        app->setStyleSheet(QString());
        qputenv("KDVEXLOR_SIM", "speed=1000");
    }

    void programEndsWithExitCodeZeroOnStatus218()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        ProgramProcess program(appDir.path());
        program.setEnvironment(QStringLiteral("KDVEXLOR_SIM"), QStringLiteral("speed=1000;board_status=218"));
        // A French system with no stored language: the program stores its
        // choice, in the settings folder it was given, not the user's own.
        program.setEnvironment(QStringLiteral("LANG"), QStringLiteral("fr_FR.UTF-8"));
        program.setEnvironment(QStringLiteral("LC_ALL"), QStringLiteral("fr_FR.UTF-8"));
        QVERIFY(program.start());
        // A program that showed its window would wait for the operator instead.
        QVERIFY2(program.waitForEnd(kTimeout), "the program did not end by itself");
        QCOMPARE(program.process().exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process().exitCode(), 0);
        // It did start up fully: the board's status was logged by the factory page.
        QFile log(appDir.filePath(QStringLiteral("logrd.txt")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("reading the board settings gave status 218"));
        QFile settings(QDir(program.settingsFolder()).filePath(QStringLiteral("KDVexlor.conf")));
        QVERIFY2(settings.open(QIODevice::ReadOnly), qPrintable(settings.fileName()));
        QVERIFY(settings.readAll().contains("language=fr_FR"));
    }
};

QTEST_MAIN(TestMachinePagesHeads)
#include "tst_machinepages_heads.moc"
