/*
 * Drives the Print Settings page of a full KDVexlor window against the virtual printer and checks
 * the outcome from below the page: the printer setting, the UV status word and the board data
 * block read back through PrinterDriver, the calls.log the simulator writes, and the TestAppDir
 * settings file. Each test makes its own application folder and calls startBoard before
 * constructing the window, because the pages read the board while the window is being built.
 * Widgets are found by object name and driven with clicks and keys, as an operator would.
 */
#include "KDVexlor.h"
#include "PrinterDriver.h"
#include "PrinterSettingBlocks.h"
#include "QPrinterConfig_Konica.h"
#include "support/FastVirtualPrinter.h"
#include "support/TestAppDir.h"

#include <QDoubleSpinBox>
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
        // The simulator switches become "speed=1000;log=<folder>/calls.log;<switches>", for
        // example "...;board_data_fail=1;uv_status_fail=1".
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
        // The prefix is used as a regular expression anchored at the line start. A log that cannot
        // be opened gives an empty list, the same result as a log with no matching calls.
        return QString::fromUtf8(file.readAll())
            .split(QLatin1Char('\n'))
            .filter(QRegularExpression(QLatin1Char('^') + prefix));
    }

    static int sprayByte()
    {
        SPrinterSetting setting;
        PrinterDriver::instance().GetPrinterSetting_API(setting.data());
        // Reads the whole printer setting and returns only the idle spray byte, so 1 means on and
        // 0 means off.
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
        // Two clicks check both directions, whatever state the box started in. Only the text
        // appended after each click is searched, so an earlier message cannot satisfy a later
        // click.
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
        // Index 2 is expected to set both bits of the left lamp's field in the UV word; 3u << 20
        // masks bits 20 and 21 (0x300000).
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
        // Typing 25.4 into the field should arrive as 1.0 at offset 8 below, so the board holds
        // the typed value divided by 25.4.
        QTest::keyClicks(position, QStringLiteral("25.4"));
        QTest::keyClick(position, Qt::Key_Return);
        std::array<unsigned char, kDriverBoardDataSize> block {};
        QVERIFY(driver.GetBoardData(0, block.data(), kDriverBoardDataSize) != 0);
        // Byte 28 holds the correction flag set by the bias click.
        QCOMPARE(int(block[28]), 1);
        float value = 0;
        // The four bytes at offset 8 are a little-endian float; memcpy reinterprets them without
        // aliasing a char pointer as float.
        const quint32 bits = qFromLittleEndian<quint32>(block.data() + 8);
        std::memcpy(&value, &bits, sizeof value);
        QCOMPARE(value, 1.0f);
        QVERIFY(!messageLog(window).contains(QStringLiteral("could not")));
    }

    // The double-Y fields show the board's values rounded to the field's
    // decimals and clipped to its range; passing through them writes nothing
    // to the board or the settings. A value the operator types still goes out.
    void untouchedDoubleYFieldsWriteNothing_data()
    {
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("position"); // inches
        // Each row gives a value the field cannot show exactly. The third position is 1.7716535 ×
        // 25.4 = 45 in the field's units, beyond its range.
        QTest::newRow("ratio shown rounded") << "1.0003" << "0.5";
        QTest::newRow("ratio below the field's range") << "0" << "0.5";
        QTest::newRow("position beyond the field's range") << "1" << "1.7716535";
    }

    void untouchedDoubleYFieldsWriteNothing()
    {
        QFETCH(QString, ratio);
        QFETCH(QString, position);
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        const QString section = QStringLiteral("DOUBLE_YAXIS");
        QVERIFY(appDir.setSetting(section, QStringLiteral("DoubeYRatio"), ratio));
        QVERIFY(appDir.setSetting(section, QStringLiteral("fMaxoffsetpos"), position));
        QVERIFY(appDir.setSetting(section, QStringLiteral("bCorrectoffset"), QStringLiteral("1")));
        // Passes the prepared settings file to the simulator through model_ini.
        startBoard(appDir, QStringLiteral("model_ini=%1").arg(appDir.settingsFile()));
        KDVexlor window;
        QPrinterConfig_Konica *settings = page(window);
        QVERIFY(settings);
        // Snapshots of the settings file and the board block, taken after the window is built, are
        // the baseline; anything written by merely passing through the fields would change them.
        const QByteArray settingsBefore = appDir.settingsBytes();
        PrinterDriver &driver = PrinterDriver::instance();
        std::array<unsigned char, kDriverBoardDataSize> before {};
        QVERIFY(driver.GetBoardData(0, before.data(), kDriverBoardDataSize) != 0);

        auto *ratioBox = settings->findChild<QDoubleSpinBox *>(QStringLiteral("q_sbDoubleYRatio"));
        auto *positionBox
            = settings->findChild<QDoubleSpinBox *>(QStringLiteral("q_sbMaximumTolerancePosition"));
        QVERIFY(ratioBox->isEnabled() && positionBox->isEnabled());
        // Return is pressed in each field without editing it. The ratio box is visited twice, so
        // leaving the position field and returning to the ratio field are both covered.
        for (QDoubleSpinBox *box : { ratioBox, positionBox, ratioBox }) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
        }
        std::array<unsigned char, kDriverBoardDataSize> after {};
        QVERIFY(driver.GetBoardData(0, after.data(), kDriverBoardDataSize) != 0);
        QCOMPARE(after, before);
        // This empty list only means something with a log present; the check below does not
        // confirm that the log exists.
        QCOMPARE(calls(appDir, QStringLiteral("SetBoardData")), QStringList());
        QCOMPARE(appDir.settingsBytes(), settingsBefore);

        ratioBox->selectAll();
        QTest::keyClicks(ratioBox, QStringLiteral("1.1"));
        QTest::keyClick(ratioBox, Qt::Key_Return);
        // After a real edit, exactly one write is expected, and offset 16 is where the ratio lands
        // as a float.
        QCOMPARE(calls(appDir, QStringLiteral("SetBoardData")).size(), 1);
        QVERIFY(driver.GetBoardData(0, after.data(), kDriverBoardDataSize) != 0);
        float written = 0;
        const quint32 bits = qFromLittleEndian<quint32>(after.data() + 16);
        std::memcpy(&written, &bits, sizeof written);
        QCOMPARE(written, 1.1f);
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
        // Each message is expected exactly twice, and == is used rather than >=, so a third report
        // keeps the condition false until the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(
            messageLog(window).count(QStringLiteral("UV lamp status could not be read")) == 2
                && messageLog(window).count(QStringLiteral("board data could not be read")) == 2,
            kTimeout);
        QCOMPARE(calls(appDir, QStringLiteral("SetBoardData")), QStringList());
        QCOMPARE(calls(appDir, QStringLiteral("SetUVStatus")), QStringList());
        // Reads were attempted and logged, which shows that the empty Set lists above come from a
        // present log and not from a missing one.
        QVERIFY(!calls(appDir, QStringLiteral("GetBoardData")).isEmpty());
    }
};

QTEST_MAIN(TestPrintSettings)
#include "tst_printsettings.moc"
