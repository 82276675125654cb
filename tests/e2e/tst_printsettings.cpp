#include "KDVexlor.h"
#include "PrinterDriver.h"
#include "PrinterSettingBlocks.h"
#include "QPrinterConfig_Konica.h"
#include "support/FastVirtualPrinter.h"
#include "support/TestAppDir.h"

#include <QFile>
#include <QTabWidget>
#include <QtEndian>
#include <QtTest>

#include <array>
#include <cstring>

// The "Print Settings" tab in the whole program against the virtual printer:
// idle spray through the Spooler and the device layer, the lamps and the
// double-Y data written into the board, and a board whose values cannot be
// read left as it is.
class TestPrintSettings : public QObject
{
    Q_OBJECT

    static constexpr int kTimeout = 20000;

    static QString messageLog(KDVexlor &window) { return window.form().q_textMessage->toPlainText(); }

    static QPrinterConfig_Konica *page(KDVexlor &window)
    {
        return window.findChild<QPrinterConfig_Konica *>();
    }

    static void startBoard(const TestAppDir &appDir, const QString &switches)
    {
        qputenv("KDVEXLOR_SIM",
            QStringLiteral("speed=1000;log=%1;%2")
                .arg(appDir.filePath(QStringLiteral("calls.log")), switches)
                .toUtf8());
        // Power the board on now: the pages read it before the window
        // registers for the driver's notifications.
        PrinterDriver::instance().startNotifications();
        PrinterDriver::instance().stopNotifications();
    }

    static QStringList calls(const TestAppDir &appDir, const QString &prefix)
    {
        QFile file(appDir.filePath(QStringLiteral("calls.log")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll())
            .split(QLatin1Char('\n'))
            .filter(QRegularExpression(QLatin1Char('^') + prefix));
    }

    static int sprayByte()
    {
        SPrinterSetting setting;
        PrinterDriver::instance().GetPrinterSetting_API(setting.data());
        return setting.bytes[PrinterSettingBlocks::kSprayWhileIdleOffset];
    }

private slots:
    void initTestCase()
    {
        useFastVirtualPrinter();
    }

    void tabDrivesTheVirtualPrinter()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        startBoard(appDir, QString());
        KDVexlor window;
        QTabWidget *tabs = window.form().q_MainTabWidget;
        QPrinterConfig_Konica *settings = page(window);
        QVERIFY(settings);
        const int tab = tabs->indexOf(settings);
        QCOMPARE(tabs->tabText(tab), QStringLiteral("Print Settings"));
        QVERIFY(!tabs->tabIcon(tab).isNull());

        // Idle spray: stored, sent as command 15, set in the printer, answered.
        auto *idle = settings->findChild<QCheckBox *>(QStringLiteral("q_ckIdleCleanSpray"));
        for (int click = 0; click < 2; ++click) {
            const QString before = messageLog(window);
            idle->click();
            const bool on = idle->isChecked();
            const QString text = on ? QStringLiteral("Cleaning spray is enabled.")
                                    : QStringLiteral("Cleaning spray is disabled.");
            QTRY_VERIFY_WITH_TIMEOUT(messageLog(window).mid(before.size()).contains(text), kTimeout);
            QCOMPARE(sprayByte(), on ? 1 : 0);
            QCOMPARE(appDir.setting(QStringLiteral("SCleanerSetting"), QStringLiteral("bSprayWhileIdle")),
                on ? QStringLiteral("1") : QStringLiteral("0"));
        }

        // The left lamp at full power, then the correction and its position.
        PrinterDriver &driver = PrinterDriver::instance();
        settings->findChild<QComboBox *>(QStringLiteral("q_comBoxUVLampIntensityL"))->setCurrentIndex(2);
        int word = 0;
        QVERIFY(driver.GetUVStatus(&word) != 0);
        QCOMPARE(quint32(word) & (3u << 20), 3u << 20);

        auto *bias = settings->findChild<QCheckBox *>(QStringLiteral("q_ckCorrectionBias"));
        QVERIFY(!bias->isChecked());
        bias->click();
        auto *position
            = settings->findChild<QDoubleSpinBox *>(QStringLiteral("q_sbMaximumTolerancePosition"));
        QVERIFY(position->isEnabled());
        position->selectAll();
        QTest::keyClicks(position, QStringLiteral("25.4"));
        QTest::keyClick(position, Qt::Key_Return);
        std::array<unsigned char, kDriverBoardDataSize> block {};
        QVERIFY(driver.GetBoardData(0, block.data(), kDriverBoardDataSize) != 0);
        QCOMPARE(int(block[28]), 1);
        float value = 0;
        const quint32 bits = qFromLittleEndian<quint32>(block.data() + 8);
        std::memcpy(&value, &bits, sizeof value);
        QCOMPARE(value, 1.0f);
        QVERIFY(!messageLog(window).contains(QStringLiteral("could not")));
    }

    void unreadableBoardIsLeftAlone()
    {
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        startBoard(appDir, QStringLiteral("board_data_fail=1;uv_status_fail=1"));
        KDVexlor window;
        QPrinterConfig_Konica *settings = page(window);
        QVERIFY(settings);
        settings->findChild<QComboBox *>(QStringLiteral("q_comBoxUVLampIntensityR"))->setCurrentIndex(1);
        settings->findChild<QCheckBox *>(QStringLiteral("q_ckCorrectionBias"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(
            messageLog(window).count(QStringLiteral("UV lamp status could not be read")) == 2
                && messageLog(window).count(QStringLiteral("board data could not be read")) == 2,
            kTimeout);
        QCOMPARE(calls(appDir, QStringLiteral("SetBoardData")), QStringList());
        QCOMPARE(calls(appDir, QStringLiteral("SetUVStatus")), QStringList());
        QVERIFY(!calls(appDir, QStringLiteral("GetBoardData")).isEmpty());
    }
};

QTEST_MAIN(TestPrintSettings)
#include "tst_printsettings.moc"
