/*
 * Drives the print-settings page from end to end. Most tests build a fixture that holds a
 * temporary application directory, a fresh page and a spy on the page's error-message signal. They
 * then act on the page's named child widgets as an operator would and check up to three places for
 * the result: the settings file through TestAppDir, the virtual printer's board block and UV word
 * through the PrinterDriver singleton, and a call log that the virtual printer appends to.
 * makePage must run before a test reads anything from the driver, because it points the simulator
 * at the fixture's log, powers the board on afresh and only then builds the page. Board blocks are
 * compared byte for byte, so a write that touches the wrong offset shows up.
 */
#include "PrinterDriver.h"
#include "PrinterVocabulary.h"
#include "QPrinterConfig_Konica.h"
#include "TransParam.h"
#include "support/TestAppDir.h"

#include <QFile>
#include <QSignalSpy>
#include <QtEndian>
#include <QtTest>

#include <array>
#include <cstring>
#include <functional>
#include <memory>

// The print-settings page against a real settings file in a temporary
// application directory and the virtual printer: what it shows, what each
// control stores, what it writes into the printer's board data, UV word and
// service block, and what happens when the printer does not answer.
class TestPrintConfig : public QObject
{
    Q_OBJECT

    using BoardData = std::array<unsigned char, kDriverBoardDataSize>;

    // One settings-file entry to rewrite before the page starts. Section and key are raw C strings
    // that are wrapped in QLatin1String when written, so they must be Latin-1 text.
    struct Setting
    {
        const char *section;
        const char *key;
        QString value;
    };

    // Owns everything one test needs. Members are destroyed in reverse order: the messages spy
    // first, then the page, then appDir, so the page goes away while its settings directory still
    // exists.
    struct Fixture
    {
        TestAppDir appDir;
        std::unique_ptr<QPrinterConfig_Konica> page;
        // Records every signal_ErrorMessage of the current page. Its arguments are read as level,
        // text and a third string by errors() and by sprayAnswers.
        std::unique_ptr<QSignalSpy> messages;

        // The virtual printer appends one line per driver call here, such as "SetSeviceSetting(11,
        // 5, 2) -> 1". Tests filter this log by the call's name.
        QString callLogPath() const { return appDir.filePath(QStringLiteral("calls.log")); }
        // Reads the value as the settings file now holds it, so a check sees what the page stored
        // rather than what a widget shows.
        QString setting(const char *section, const char *key) const
        {
            return appDir.setting(QLatin1String(section), QLatin1String(key));
        }
        // A new page over the same settings file and the same board, as at
        // the program's next start.
        bool restart()
        {
            // The old page is destroyed before the new one is built. Plain assignment would
            // construct the new page while the old one still existed, so two pages would be alive
            // at once over the same file and board.
            page.reset();
            page = std::make_unique<QPrinterConfig_Konica>();
            // The spy is recreated because the previous one was attached to the destroyed page, so
            // messages from the earlier page are dropped.
            messages = std::make_unique<QSignalSpy>(page.get(), &QPrinterConfig_Konica::signal_ErrorMessage);
            // Initialize returning 0 is taken as success. Any other value makes restart, and so
            // makePage, report failure.
            return page->Initialize() == 0;
        }
        // Returns the log lines that start with the prefix, in the order they were written. A
        // missing or unreadable log gives an empty list, which tests read as "no such call".
        QStringList calls(const QString &prefix) const
        {
            QFile file(callLogPath());
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                return {};
            QStringList matching;
            // A trailing newline leaves an empty last element after the split, and that element
            // matches none of the call-name prefixes the tests use.
            for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
                if (line.startsWith(prefix))
                    matching << line;
            return matching;
        }
        // Keeps only messages at level 2, the level the tests treat as errors. Level 0 messages,
        // such as the spray confirmations, are skipped.
        QStringList errors() const
        {
            QStringList texts;
            for (const QList<QVariant> &message : *messages)
                if (message.at(0).toInt() == 2)
                    texts << message.at(1).toString();
            return texts;
        }
        // Looks the widget up by object name among all of the page's descendants. A wrong name or
        // type gives nullptr, and most callers use the result without checking it.
        template <typename Widget> Widget *widget(const char *name) const
        {
            return page->findChild<Widget *>(QLatin1String(name));
        }
    };

    // Every test goes through this one driver instance, so board data and the UV word carry over
    // between tests until makePage restarts notifications.
    static PrinterDriver &driver() { return PrinterDriver::instance(); }

    // A page over the shipped settings with some keys rewritten, against a
    // freshly powered board (its switches in `sim`) prepared by `board`.
    static std::unique_ptr<Fixture> makePage(const QList<Setting> &settings = {},
        const QString &sim = QString(), const std::function<void()> &board = {})
    {
        // appDir is created along with the fixture. An invalid directory or a rejected setting
        // returns nullptr, and every caller turns that into a failed QVERIFY.
        auto fixture = std::make_unique<Fixture>();
        if (!fixture->appDir.isValid())
            return nullptr;
        for (const Setting &s : settings)
            if (!fixture->appDir.setSetting(QLatin1String(s.section), QLatin1String(s.key), s.value))
                return nullptr;
        // The switch string is the log path followed by the test's own switches, separated by ";",
        // for example "board_data_fail=1;uv_status_fail=1". With no extra switches the string
        // simply ends in ";".
        const QString switches = QStringLiteral("log=%1;%2").arg(fixture->callLogPath(), sim);
        // The variable is set before notifications restart below, so the freshly powered board
        // starts under these switches and logs to this fixture's file.
        qputenv("KDVEXLOR_SIM", switches.toUtf8());
        // Registering for notifications powers the board on afresh.
        driver().stopNotifications();
        driver().startNotifications();
        // The hook runs after power-on, so its SetBoardData and SetUVStatus calls land on the
        // fresh board. It also runs before the page exists, so Initialize reads the prepared
        // values.
        if (board)
            board();
        // The call log then holds what the page asked of the printer.
        if (QFile::exists(fixture->callLogPath()) && !QFile::resize(fixture->callLogPath(), 0))
            return nullptr;
        // The page is built last, after the log was emptied, so every log line from here on comes
        // from the page itself. restart also installs the message spy.
        if (!fixture->restart())
            return nullptr;
        return fixture;
    }

    // Reads the whole board block as the driver now holds it. The block starts zeroed, and the
    // return value of GetBoardData is not checked.
    static BoardData readBoard()
    {
        BoardData block {};
        driver().GetBoardData(0, block.data(), kDriverBoardDataSize);
        return block;
    }

    // Reinterprets four little-endian bytes at the offset as a float. memcpy carries the bit
    // pattern over without a numeric conversion, so bytes 00 00 80 3F give 1.0f. The tests read
    // offsets 8 (tolerance position) and 16 (double-Y ratio).
    static float floatAt(const BoardData &block, int offset)
    {
        const quint32 bits = qFromLittleEndian<quint32>(block.data() + offset);
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // GetUVStatus fills an int. The cast to quint32 lets a word with bit 31 set, such as
    // 0x80000005 below, compare equal to unsigned constants.
    static quint32 uvWord()
    {
        int word = 0;
        driver().GetUVStatus(&word);
        return quint32(word);
    }

    // Clearing first makes the typed text replace the old text. Return then finishes the edit,
    // which is when the tests expect the page to validate and store the value.
    static void enter(QLineEdit *field, const QString &text)
    {
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Selecting all lets the typed characters replace the box's current text. Return then finishes
    // the edit, as it does for a line edit.
    static void enter(QAbstractSpinBox *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

private slots:
    // The driver is chosen through the environment before its first use, so the instance loads the
    // virtual printer. If loading fails, the whole test case stops here.
    void initTestCase()
    {
        qputenv("KDVEXLOR_DRIVER", KDV_VIRTUAL_PRINTER);
        QVERIFY(driver().isLoaded());
    }

    // Stops notifications so the board that the last test powered on is not left registered after
    // the suite ends.
    void cleanupTestCase() { driver().stopNotifications(); }

    // Every shown value comes from a known key. Feather type 2 with a wavelength of 0.5 in shows
    // 12.7 mm. Mask 9 sets bits 0 and 3. Stripe type 6 sets the overlap (2) and as-image (4) bits
    // but not ordinary (1).
    void initializeShowsTheStoreAndThePrinter()
    {
        BoardData preset {};
        auto fixture = makePage({ { "SBaseSetting", "nFeatherType", QStringLiteral("2") },
                                    { "SBaseSetting", "fFeatherWavelength", QStringLiteral("0.5") },
                                    { "ZR", "FeatherIntensity", QStringLiteral("4") },
                                    { "SUVSetting", "iLeftRightMask", QStringLiteral("9") },
                                    { "SColorBarSetting", "NormalStripeType", QStringLiteral("6") } },
            QString(), [&preset] {
                // The preset starts as the board's real block, so only the bytes changed below
                // differ from what the printer held.
                preset = readBoard();
                // The board's values, not the file's, fill the double-Y fields.
                const float position = 1.0f;
                // Offset 8 holds the maximum tolerance position as a float in inches, so 1.0 is
                // expected to show as 25.4 mm. Byte 28 is the flag that checks the correction-bias
                // box and enables the ratio field.
                std::memcpy(preset.data() + 8, &position, 4);
                preset[28] = 1;
                driver().SetBoardData(0, preset.data(), kDriverBoardDataSize);
                // Bits 20 and 21 together and bit 22 alone: the left combo is expected at index 2
                // and the right combo at index 1.
                driver().SetUVStatus((1 << 20) | (1 << 21) | (1 << 22));
            });
        QVERIFY(fixture);
        const Fixture &f = *fixture;
        // 10 is the spray pass interval in the default file, shown with the word "pass" appended.
        QCOMPARE(f.widget<QLineEdit>("q_lnAutoCleanSpray")->text(), QStringLiteral("10pass"));
        QVERIFY(!f.widget<QLineEdit>("q_lnAdFeatherPercent")->isHidden());
        QCOMPARE(f.widget<QLineEdit>("q_lnAdFeatherPercent")->text(), QStringLiteral("12.7"));
        QVERIFY(f.widget<QLineEdit>("q_lnFeatherPercent")->isEnabled());
        // Intensity 4 leaves the feather percent field enabled and showing the stored 20.
        QCOMPARE(f.widget<QLineEdit>("q_lnFeatherPercent")->text(), QStringLiteral("20"));
        QVERIFY(f.widget<QCheckBox>("q_ckRightDirL")->isChecked());
        QVERIFY(!f.widget<QCheckBox>("q_ckLeftDirL")->isChecked());
        QVERIFY(!f.widget<QCheckBox>("q_ckRightDirR")->isChecked());
        QVERIFY(f.widget<QCheckBox>("q_ckLeftDirR")->isChecked());
        QVERIFY(!f.widget<QCheckBox>("q_ckBarOrdinary")->isChecked());
        QVERIFY(f.widget<QCheckBox>("q_ckColorOver")->isChecked());
        QVERIFY(f.widget<QCheckBox>("q_ckEquivalentToImage")->isChecked());
        // Lengths marked for the display unit: 3.1496 in is 80 mm.
        QCOMPARE(f.widget<QDoubleSpinBox>("q_sbLToNozzleDistance")->value(), 80.0);
        // The 1000 mm maximum becomes 39.4 in the inch display, as
        // inchDisplayConvertsMarkedLengthsOnly checks.
        QCOMPARE(f.widget<QDoubleSpinBox>("q_sbLToNozzleDistance")->maximum(), 1000.0);
        QCOMPARE(f.widget<QDoubleSpinBox>("q_sbMaximumTolerancePosition")->value(), 25.4);
        QCOMPARE(f.widget<QDoubleSpinBox>("q_sbMaximumTolerancePosition")->maximum(), 40.0);
        QVERIFY(f.widget<QCheckBox>("q_ckCorrectionBias")->isChecked());
        QVERIFY(f.widget<QDoubleSpinBox>("q_sbDoubleYRatio")->isEnabled());
        QCOMPARE(f.widget<QComboBox>("q_comBoxUVLampIntensityL")->currentIndex(), 2);
        QCOMPARE(f.widget<QComboBox>("q_comBoxUVLampIntensityR")->currentIndex(), 1);
        // These maximums must admit the values typed in spinBoxesStoreChanges: 60000, 4500 and
        // 45000.
        QCOMPARE(f.widget<QDoubleSpinBox>("q_sbCleanSprayInterval")->maximum(), 100000.0);
        QCOMPARE(f.widget<QDoubleSpinBox>("q_sbFrequency")->maximum(), 5000.0);
        QCOMPARE(f.widget<QDoubleSpinBox>("q_sbCycle")->maximum(), 50000.0);
        QVERIFY(f.widget<QWidget>("q_gbMultilayerPrint")->isHidden());
        QVERIFY(f.widget<QWidget>("q_sbFullGraph")->isHidden());
        // Filling the widgets stored nothing and asked the printer to change nothing.
        QCOMPARE(f.calls(QStringLiteral("SetBoardData")), QStringList());
        QCOMPARE(f.calls(QStringLiteral("SetUVStatus")), QStringList());
        QCOMPARE(f.calls(QStringLiteral("SetSeviceSetting")), QStringList());
        QCOMPARE(readBoard(), preset);
    }

    // systemofunit 1 switches the display to inches. bCorrectoffset 1 enables the tolerance field
    // so it can be edited.
    void inchDisplayConvertsMarkedLengthsOnly()
    {
        auto fixture = makePage({ { "ZR", "systemofunit", QStringLiteral("1") },
            { "DOUBLE_YAXIS", "bCorrectoffset", QStringLiteral("1") } });
        QVERIFY(fixture);
        Fixture &f = *fixture;
        auto *nozzle = f.widget<QDoubleSpinBox>("q_sbLToNozzleDistance");
        // 1000 mm / 25.4 = 39.37, shown to one decimal as 39.4. The comparison uses a tolerance
        // because 39.4 has no exact binary value.
        QVERIFY(qAbs(nozzle->maximum() - 39.4) < 1e-9);
        // The stored 3.1496 in, shown to one decimal place.
        QCOMPARE(nozzle->value(), 3.1);
        // In inch display the typed 1.0 is stored unconverted, both in the file and as the float
        // at board offset 8.
        enter(f.widget<QDoubleSpinBox>("q_sbMaximumTolerancePosition"), QStringLiteral("1.0"));
        QCOMPARE(f.setting("DOUBLE_YAXIS", "fMaxoffsetpos").toDouble(), 1.0);
        QCOMPARE(floatAt(readBoard(), 8), 1.0f);
        // The medium is shown and stored as the file holds it, in any unit.
        enter(f.widget<QDoubleSpinBox>("q_sbMediumWidth"), QStringLiteral("30"));
        QCOMPARE(f.setting("SBaseSetting", "fPaperWidth").toDouble(), 30.0);
    }

    // Each row gives what is typed into the pass-interval field, the text shown after Return, and
    // the value the file holds. Whole numbers from 0 to 254 are accepted, with or without the word
    // "pass". Anything else puts back the stored 10, shown as "10pass".
    void passInterval_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("255 is put back") << "255"
                                         << "10pass"
                                         << "10";
        QTest::newRow("254 is stored") << "254"
                                       << "254pass"
                                       << "254";
        QTest::newRow("with its word") << "12pass"
                                       << "12pass"
                                       << "12";
        QTest::newRow("zero") << "0"
                              << "0pass"
                              << "0";
        QTest::newRow("negative is put back") << "-1"
                                              << "10pass"
                                              << "10";
        QTest::newRow("letters put back") << "abc" << "10pass" << "10";
        QTest::newRow("empty put back") << "" << "10pass" << "10";
        QTest::newRow("nan put back") << "nan" << "10pass" << "10";
        QTest::newRow("fraction put back") << "12.5" << "10pass" << "10";
        // Typing the stored value leaves the bare "10" in the field, and passInterval checks that
        // the file's bytes stay untouched.
        QTest::newRow("unchanged, not rewritten") << "10"
                                                  << "10"
                                                  << "10";
    }

    void passInterval()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        auto fixture = makePage();
        QVERIFY(fixture);
        const QByteArray before = fixture->appDir.settingsBytes();
        auto *field = fixture->widget<QLineEdit>("q_lnAutoCleanSpray");
        enter(field, typed);
        QCOMPARE(field->text(), shown);
        QCOMPARE(fixture->setting("SCleanerSetting", "nSprayPassInterval"), stored);
        // Only rows whose stored value stays 10 (the rejected ones and the unchanged one) require
        // a byte-identical file. So a rejected entry may not even rewrite the same value.
        if (stored == QLatin1String("10"))
            QCOMPARE(fixture->appDir.settingsBytes(), before);
    }

    // Intensity index maps to stored percent and maximum flag: Close gives 0/0, Weak 33/0 and
    // Strong 101/1. Custom sets 0/0 and is the only row that enables the percent field. Index 2 is
    // not covered.
    void featherIntensity_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("max");
        QTest::addColumn<bool>("editable");
        QTest::newRow("Close") << 0 << "0"
                               << "0" << false;
        QTest::newRow("Weak") << 1 << "33"
                              << "0" << false;
        QTest::newRow("Strong") << 3 << "101"
                                << "1" << false;
        QTest::newRow("Custom") << 4 << "0"
                                << "0" << true;
    }

    void featherIntensity()
    {
        QFETCH(int, index);
        QFETCH(QString, percent);
        QFETCH(QString, max);
        QFETCH(bool, editable);
        // Start from Strong so that every row changes the maximum flag or the percent.
        auto fixture = makePage({ { "SBaseSetting", "bFeatherMax", QStringLiteral("1") } });
        QVERIFY(fixture);
        Fixture &f = *fixture;
        // setCurrentIndex alone fires the page's handler, so no click is needed. The percent field
        // then follows the stored value.
        f.widget<QComboBox>("q_comBoxEclosionIntensity")->setCurrentIndex(index);
        QCOMPARE(f.setting("SBaseSetting", "nFeatherPercent"), percent);
        QCOMPARE(f.setting("SBaseSetting", "bFeatherMax"), max);
        QCOMPARE(f.setting("ZR", "FeatherIntensity"), QString::number(index));
        QCOMPARE(f.widget<QLineEdit>("q_lnFeatherPercent")->text(), percent);
        QCOMPARE(f.widget<QLineEdit>("q_lnFeatherPercent")->isEnabled(), editable);
    }

    // Columns are the feather type set in the file, the field edited, the typed text, the text
    // shown after Return, the key under SBaseSetting and its expected value. The one field
    // q_lnAdFeatherPercent edits the advanced percent under type 3 and the wavelength under type
    // 2.
    void featherValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("stored");
        // Advanced feather percent 0..100; stored 0.
        QTest::newRow("percent 50") << 3 << "q_lnAdFeatherPercent"
                                    << "50"
                                    << "50"
                                    << "nAdvanceFeatherPercent" << 50.0;
        QTest::newRow("percent 101 put back") << 3 << "q_lnAdFeatherPercent"
                                              << "101"
                                              << "0"
                                              << "nAdvanceFeatherPercent" << 0.0;
        QTest::newRow("percent -5 put back") << 3 << "q_lnAdFeatherPercent"
                                             << "-5"
                                             << "0"
                                             << "nAdvanceFeatherPercent" << 0.0;
        QTest::newRow("percent letters put back") << 3 << "q_lnAdFeatherPercent"
                                                  << "x"
                                                  << "0"
                                                  << "nAdvanceFeatherPercent" << 0.0;
        // Wavelength 9.9..101.6 mm, stored in inches; stored 0.5 in (12.7 mm).
        QTest::newRow("wave 25.4 mm") << 2 << "q_lnAdFeatherPercent"
                                      << "25.4"
                                      << "25.4"
                                      << "fFeatherWavelength" << 1.0;
        // 101.6 mm / 25.4 = 4.0 in, the top of the accepted range.
        QTest::newRow("wave 101.6 mm") << 2 << "q_lnAdFeatherPercent"
                                       << "101.6"
                                       << "101.6"
                                       << "fFeatherWavelength" << 4.0;
        // 9.8 mm lies below the 9.9 mm floor, so the field puts back the stored 0.5 in, shown as
        // 12.7 mm.
        QTest::newRow("wave 9.8 put back") << 2 << "q_lnAdFeatherPercent"
                                           << "9.8"
                                           << "12.7"
                                           << "fFeatherWavelength" << 0.5;
        // Neither nan nor inf is accepted; both put back the stored wavelength just as an
        // out-of-range number does.
        QTest::newRow("wave nan put back") << 2 << "q_lnAdFeatherPercent"
                                           << "nan"
                                           << "12.7"
                                           << "fFeatherWavelength" << 0.5;
        QTest::newRow("wave inf put back") << 2 << "q_lnAdFeatherPercent"
                                           << "inf"
                                           << "12.7"
                                           << "fFeatherWavelength" << 0.5;
        // Feather percent 0..10800; stored 20.
        QTest::newRow("feather 10800") << 0 << "q_lnFeatherPercent"
                                       << "10800"
                                       << "10800"
                                       << "nFeatherPercent" << 10800.0;
        // 10801 is one above the 10800 limit, so the stored 20 is shown again.
        QTest::newRow("feather 10801 put back") << 0 << "q_lnFeatherPercent"
                                                << "10801"
                                                << "20"
                                                << "nFeatherPercent" << 20.0;
        QTest::newRow("feather empty put back") << 0 << "q_lnFeatherPercent"
                                                << ""
                                                << "20"
                                                << "nFeatherPercent" << 20.0;
    }

    void featherValues()
    {
        QFETCH(int, type);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, key);
        QFETCH(double, stored);
        // Intensity 4 keeps q_lnFeatherPercent enabled, so the feather rows can type into it.
        auto fixture = makePage({ { "SBaseSetting", "nFeatherType", QString::number(type) },
            { "ZR", "FeatherIntensity", QStringLiteral("4") } });
        QVERIFY(fixture);
        auto *edit = fixture->widget<QLineEdit>(field.toLatin1().constData());
        enter(edit, typed);
        QCOMPARE(edit->text(), shown);
        // The comparison allows 1e-4 because the wavelength is stored as millimetres divided by
        // 25.4.
        QVERIFY(
            qAbs(fixture->setting("SBaseSetting", key.toLatin1().constData()).toDouble() - stored) < 1e-4);
    }

    // The advanced field starts hidden under the default type. Choosing type 3 shows the stored
    // percent, type 2 shows the wavelength in mm, and type 4 hides the field again. Each choice
    // stores the type index.
    void featherTypeShowsItsField()
    {
        auto fixture = makePage({ { "SBaseSetting", "nAdvanceFeatherPercent", QStringLiteral("42") } });
        QVERIFY(fixture);
        Fixture &f = *fixture;
        auto *type = f.widget<QComboBox>("q_comBoxEclosionType");
        auto *field = f.widget<QLineEdit>("q_lnAdFeatherPercent");
        QVERIFY(field->isHidden());
        type->setCurrentIndex(3);
        QCOMPARE(f.setting("SBaseSetting", "nFeatherType"), QStringLiteral("3"));
        QVERIFY(!field->isHidden());
        QCOMPARE(field->text(), QStringLiteral("42"));
        type->setCurrentIndex(2);
        // Type 2 reuses the same field for the wavelength, so its text switches from 42 to the
        // default 0.5 in shown as 12.7 mm.
        QCOMPARE(field->text(), QStringLiteral("12.7"));
        type->setCurrentIndex(4);
        QVERIFY(field->isHidden());
        QCOMPARE(f.setting("SBaseSetting", "nFeatherType"), QStringLiteral("4"));
    }

    // Check boxes store on every click; the mask boxes change their bit only.
    void checkBoxesStoreEveryClick_data()
    {
        // Columns are the box name, the file section and key, and the values expected when the box
        // ends checked or unchecked. Most keys hold 1 or 0, but the mask rows expect the whole
        // mask with only that box's bit changed.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("on");
        QTest::addColumn<QString>("off");
        QTest::newRow("idle strong") << "q_ckIdleStrongClean"
                                     << "SExtensionSetting"
                                     << "idleFlashUseStrongParams"
                                     << "1"
                                     << "0";
        QTest::newRow("before print") << "q_ckCleanSprayBoforePrint"
                                      << "SCleanerSetting"
                                      << "bSprayBeforePrint"
                                      << "1"
                                      << "0";
        QTest::newRow("joint") << "q_ckEcloisonBetweenNozzle"
                               << "SExtensionSetting"
                               << "bJointFeather"
                               << "1"
                               << "0";
        QTest::newRow("constant") << "q_ckConstantEclosion"
                                  << "SExtensionSetting"
                                  << "ConstantStep"
                                  << "1"
                                  << "0";
        QTest::newRow("skip white X") << "q_ckFilterWhite"
                                      << "SBaseSetting"
                                      << "bIgnorePrintWhiteX"
                                      << "1"
                                      << "0";
        // q_ckFilterWhite writes two keys, so a second row checks the Y key for the same box.
        QTest::newRow("skip white Y") << "q_ckFilterWhite"
                                      << "SBaseSetting"
                                      << "bIgnorePrintWhiteY"
                                      << "1"
                                      << "0";
        QTest::newRow("Y continue") << "q_ckYContinuePrint"
                                    << "SBaseSetting"
                                    << "bYPrintContinue"
                                    << "1"
                                    << "0";
        QTest::newRow("one pass skip") << "q_ckStepWhite"
                                       << "SExtensionSetting"
                                       << "OnePassSkipWhite"
                                       << "1"
                                       << "0";
        QTest::newRow("mirror") << "q_ckMirrorPrint"
                                << "SBaseSetting"
                                << "bMirrorX"
                                << "1"
                                << "0";
        QTest::newRow("direction") << "q_ckDirectionPrint"
                                   << "SBaseSetting"
                                   << "bReversePrint"
                                   << "1"
                                   << "0";
        // iLeftRightMask starts at 3; NormalStripeType at 0.
        QTest::newRow("left lamp, left dir") << "q_ckLeftDirL"
                                             << "SUVSetting"
                                             << "iLeftRightMask"
                                             << "3"
                                             << "1";
        // Bits of iLeftRightMask: right direction of the left lamp is 1, left direction of the
        // left lamp 2, right direction of the right lamp 4, and left direction of the right lamp
        // 8. Starting from 3, setting 4 gives 7 and clearing it gives 3 again.
        QTest::newRow("right lamp, right dir") << "q_ckRightDirR"
                                               << "SUVSetting"
                                               << "iLeftRightMask"
                                               << "7"
                                               << "3";
        QTest::newRow("right lamp, left dir") << "q_ckLeftDirR"
                                              << "SUVSetting"
                                              << "iLeftRightMask"
                                              << "11"
                                              << "3";
        // NormalStripeType bits are ordinary 1, overlap 2 and as-image 4. Starting from 0, each
        // box gives its own bit or 0.
        QTest::newRow("bar ordinary") << "q_ckBarOrdinary"
                                      << "SColorBarSetting"
                                      << "NormalStripeType"
                                      << "1"
                                      << "0";
        QTest::newRow("bar overlap") << "q_ckColorOver"
                                     << "SColorBarSetting"
                                     << "NormalStripeType"
                                     << "2"
                                     << "0";
        QTest::newRow("bar as image") << "q_ckEquivalentToImage"
                                      << "SColorBarSetting"
                                      << "NormalStripeType"
                                      << "4"
                                      << "0";
    }

    void checkBoxesStoreEveryClick()
    {
        QFETCH(QString, box);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, on);
        QFETCH(QString, off);
        auto fixture = makePage();
        QVERIFY(fixture);
        auto *check = fixture->widget<QCheckBox>(box.toLatin1().constData());
        QVERIFY(check);
        // Reads the file on every call, so each comparison sees what the latest click just stored.
        const auto value = [&] { return fixture->appDir.setting(section, key); };
        // Whatever it shows, two clicks pass through both states.
        check->click();
        // The expected value follows the box's state after the click, so the check holds whichever
        // state the file started in.
        QCOMPARE(value(), check->isChecked() ? on : off);
        check->click();
        QCOMPARE(value(), check->isChecked() ? on : off);
    }

    // Fine feather stores its own flag and also sets nFeatherPercent to 101, the value Strong
    // intensity stores. The percent stays 101 after unchecking.
    void fineFeatherAlsoStoresItsPercent()
    {
        auto fixture = makePage();
        QVERIFY(fixture);
        fixture->widget<QCheckBox>("q_ckFineEclosion")->click();
        QCOMPARE(fixture->setting("SExtensionSetting", "ExquisiteFeather"), QStringLiteral("1"));
        QCOMPARE(fixture->setting("SBaseSetting", "nFeatherPercent"), QStringLiteral("101"));
        fixture->widget<QCheckBox>("q_ckFineEclosion")->click();
        QCOMPARE(fixture->setting("SExtensionSetting", "ExquisiteFeather"), QStringLiteral("0"));
        QCOMPARE(fixture->setting("SBaseSetting", "nFeatherPercent"), QStringLiteral("101"));
    }

    void combosStoreTheirIndex()
    {
        auto fixture = makePage();
        QVERIFY(fixture);
        Fixture &f = *fixture;
        // The combo index goes to the file unchanged: 5 is stored as "5" and 3 as "3".
        f.widget<QComboBox>("q_comBoxMultipleInk")->setCurrentIndex(5);
        QCOMPARE(f.setting("SBaseSetting", "multipleInk"), QStringLiteral("5"));
        f.widget<QComboBox>("q_comBoxBarPosition")->setCurrentIndex(3);
        QCOMPARE(f.setting("SColorBarSetting", "StripePosition"), QStringLiteral("3"));
    }

    // Columns are the box, the typed text, the section, the key and the expected stored number.
    // Nozzle and shutter lengths are typed in mm and stored in inches, so 25.4 becomes 1.0 and
    // 50.8 becomes 2.0. Medium and bar values are stored as typed.
    void spinBoxesStoreChanges_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("stored");
        QTest::newRow("spray interval") << "q_sbCleanSprayInterval"
                                        << "60000"
                                        << "SCleanerSetting"
                                        << "nSprayFireInterval" << 60000.0;
        // nPauseTimeAfterSpraying holds an integer, so 2.7 is stored as 2, truncated rather than
        // rounded.
        QTest::newRow("time before print truncated") << "q_sbCleanTimeBeforePrint"
                                                     << "2.7"
                                                     << "SCleanerSetting"
                                                     << "nPauseTimeAfterSpraying" << 2.0;
        QTest::newRow("frequency") << "q_sbFrequency"
                                   << "4500"
                                   << "SExtensionSetting"
                                   << "ManualSprayFrequency" << 4500.0;
        QTest::newRow("period") << "q_sbCycle"
                                << "45000"
                                << "SExtensionSetting"
                                << "ManualSprayTime" << 45000.0;
        QTest::newRow("picture space") << "q_sbPictureSpace"
                                       << "2.5"
                                       << "SBaseSetting"
                                       << "fJobSpace" << 2.5;
        QTest::newRow("skip white time") << "q_sbFilterWhiteTime"
                                         << "1.5"
                                         << "SBaseSetting"
                                         << "fStepTime" << 1.5;
        QTest::newRow("right nozzle 25.4 mm") << "q_sbRToNozzleDistance"
                                              << "25.4"
                                              << "SUVSetting"
                                              << "fRightDisFromNozzel" << 1.0;
        QTest::newRow("shutter 50.8 mm") << "q_sbShutterAheadOn"
                                         << "50.8"
                                         << "SUVSetting"
                                         << "fShutterOpenDistance" << 2.0;
        QTest::newRow("medium X") << "q_sbMediumX"
                                  << "2500"
                                  << "SBaseSetting"
                                  << "fLeftMargin" << 2500.0;
        QTest::newRow("medium Y") << "q_sbMediumY"
                                  << "3.5"
                                  << "SBaseSetting"
                                  << "fTopMargin" << 3.5;
        QTest::newRow("medium length") << "q_sbMediumLength"
                                       << "1200"
                                       << "SBaseSetting"
                                       << "fPaperHeight" << 1200.0;
        QTest::newRow("bar distance") << "q_sbBarDistance"
                                      << "999"
                                      << "SColorBarSetting"
                                      << "fStripeOffset" << 999.0;
        QTest::newRow("bar width") << "q_sbBarWidth"
                                   << "0.5"
                                   << "SColorBarSetting"
                                   << "fStripeWidth" << 0.5;
    }

    void spinBoxesStoreChanges()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(double, stored);
        auto fixture = makePage();
        QVERIFY(fixture);
        enter(fixture->widget<QDoubleSpinBox>(box.toLatin1().constData()), typed);
        // The stored text is printed on failure, so a wrong unit or format shows at once.
        QVERIFY2(qAbs(fixture->appDir.setting(section, key).toDouble() - stored) < 1e-4,
            qPrintable(fixture->appDir.setting(section, key)));
    }

    // Finishing an edit without a change writes nothing, even where the field
    // rounds or clips what the file or the board holds; the board is not
    // written either.
    void untouchedFieldsWriteNothing()
    {
        // The values are chosen so the shown text differs from the file. For example, 0.5123 in is
        // 13.01 mm, shown as 13.0, while 13.0 / 25.4 = 0.5118. Storing the shown value would
        // therefore change the file.
        auto fixture = makePage({ { "SBaseSetting", "fJobSpace", QStringLiteral("0.3937") },
            { "SUVSetting", "fRightDisFromNozzel", QStringLiteral("0.1") },
            // Shown as 13.0 mm.
            { "SBaseSetting", "nFeatherType", QStringLiteral("2") },
            { "SBaseSetting", "fFeatherWavelength", QStringLiteral("0.5123") },
            // Beyond the fields' ranges: shown clipped.
            { "SColorBarSetting", "fStripeOffset", QStringLiteral("1500") },
            { "SCleanerSetting", "nSprayFireInterval", QStringLiteral("200000") },
            // The board's ratio, shown as 1.0.
            { "DOUBLE_YAXIS", "DoubeYRatio", QStringLiteral("1.0003") },
            { "DOUBLE_YAXIS", "bCorrectoffset", QStringLiteral("1") } });
        QVERIFY(fixture);
        const QByteArray before = fixture->appDir.settingsBytes();
        // A disabled box takes no key input, so only enabled boxes get Return. Every line edit
        // gets Return too, each finishing an edit with no change.
        for (QDoubleSpinBox *box : fixture->page->findChildren<QDoubleSpinBox *>())
            if (box->isEnabled())
                QTest::keyClick(box, Qt::Key_Return);
        for (QLineEdit *field : fixture->page->findChildren<QLineEdit *>())
            QTest::keyClick(field, Qt::Key_Return);
        // The byte comparison catches even a rewrite of the same value.
        QCOMPARE(fixture->appDir.settingsBytes(), before);
        QCOMPARE(fixture->calls(QStringLiteral("SetBoardData")), QStringList());
    }

    // 50.8 mm is 2 in. The file is split into lines before and after, and exactly one line may
    // differ: the one that starts "fLeftDisFromNozzel=2".
    void leftNozzleDistanceStoresOnlyItsKey()
    {
        auto fixture = makePage();
        QVERIFY(fixture);
        const QList<QByteArray> before = fixture->appDir.settingsBytes().split('\n');
        enter(fixture->widget<QDoubleSpinBox>("q_sbLToNozzleDistance"), QStringLiteral("50.8"));
        const QList<QByteArray> after = fixture->appDir.settingsBytes().split('\n');
        // Equal line counts mean no key was added or removed, so comparing the lines index by
        // index is meaningful.
        QCOMPARE(after.size(), before.size());
        QList<QByteArray> changed;
        for (int i = 0; i < after.size(); ++i)
            if (after.at(i) != before.at(i))
                changed << after.at(i);
        QCOMPARE(changed.size(), 1);
        QVERIFY2(changed.at(0).startsWith("fLeftDisFromNozzel=2"), changed.at(0).constData());
    }

    // With correction on, the position goes to both the file and board offset 8. The ratio goes to
    // offset 16, and the bias box toggles byte 28. No other board byte may change.
    void maximumTolerancePositionGoesToFileAndBoard()
    {
        BoardData preset {};
        auto fixture
            = makePage({ { "DOUBLE_YAXIS", "bCorrectoffset", QStringLiteral("1") } }, QString(), [&] {
                  // Each byte gets i * 7 + 3 truncated to 8 bits, so neighbouring bytes hold
                  // distinct values and a write at a shifted offset shows up.
                  for (int i = 0; i < kDriverBoardDataSize; ++i)
                      preset[std::size_t(i)] = static_cast<unsigned char>(i * 7 + 3);
                  preset[28] = 1;
                  driver().SetBoardData(0, preset.data(), kDriverBoardDataSize);
              });
        QVERIFY(fixture);
        Fixture &f = *fixture;
        enter(f.widget<QDoubleSpinBox>("q_sbMaximumTolerancePosition"), QStringLiteral("25.4"));
        // 25.4 mm is stored as 1.0 in, and the board receives the same 1.0f at offset 8.
        QCOMPARE(f.setting("DOUBLE_YAXIS", "fMaxoffsetpos").toDouble(), 1.0);
        BoardData expected = preset;
        const float one = 1.0f;
        std::memcpy(expected.data() + 8, &one, 4);
        QCOMPARE(readBoard(), expected);

        // The ratio goes to the board on every finish; every other byte stays.
        enter(f.widget<QDoubleSpinBox>("q_sbDoubleYRatio"), QStringLiteral("1.1"));
        const float ratio = 1.1f;
        // The ratio is written as a float at offset 16 while the position at offset 8 stays.
        std::memcpy(expected.data() + 16, &ratio, 4);
        QCOMPARE(readBoard(), expected);

        f.widget<QCheckBox>("q_ckCorrectionBias")->click();
        // Unchecking writes 0 to byte 28 and disables both fields. Checking again writes 1 back.
        expected[28] = 0;
        QCOMPARE(readBoard(), expected);
        QVERIFY(!f.widget<QDoubleSpinBox>("q_sbMaximumTolerancePosition")->isEnabled());
        QVERIFY(!f.widget<QDoubleSpinBox>("q_sbDoubleYRatio")->isEnabled());
        f.widget<QCheckBox>("q_ckCorrectionBias")->click();
        expected[28] = 1;
        QCOMPARE(readBoard(), expected);
        QVERIFY(f.widget<QDoubleSpinBox>("q_sbDoubleYRatio")->isEnabled());
        // No errors are expected, since the board could be read throughout.
        QVERIFY(f.errors().isEmpty());
    }

    void lampPowerChangesOnlyItsBits()
    {
        // Bits 0, 2 and 31 lie outside both lamp fields, and every lamp write must keep them.
        const quint32 otherBits = 0x80000005;
        // The left field (bits 20–21) starts at 3, shown as index 2. The right field (bits 22–23)
        // starts at 0, shown as index 0.
        auto fixture = makePage({}, QString(), [&] { driver().SetUVStatus(int(otherBits | (3u << 20))); });
        QVERIFY(fixture);
        Fixture &f = *fixture;
        auto *left = f.widget<QComboBox>("q_comBoxUVLampIntensityL");
        auto *right = f.widget<QComboBox>("q_comBoxUVLampIntensityR");
        QCOMPARE(left->currentIndex(), 2);
        QCOMPARE(right->currentIndex(), 0);

        // "Close" after "100%" switches the lamp off and keeps it strong.
        left->setCurrentIndex(0);
        // Close clears bit 20 and keeps bit 21, leaving 1 << 21 in the left field.
        QCOMPARE(uvWord(), otherBits | (1u << 21));
        // Right index 1 sets bit 22 only. Index 2 then sets bits 22 and 23, which is 3 << 22.
        right->setCurrentIndex(1);
        QCOMPARE(uvWord(), otherBits | (1u << 21) | (1u << 22));
        right->setCurrentIndex(2);
        QCOMPARE(uvWord(), otherBits | (1u << 21) | (3u << 22));
        // Left index 1 sets bit 20 and clears bit 21. Close then clears bit 20, so the left field
        // reaches 0.
        left->setCurrentIndex(1);
        QCOMPARE(uvWord(), otherBits | (1u << 20) | (3u << 22));
        left->setCurrentIndex(0);
        QCOMPARE(uvWord(), otherBits | (3u << 22));

        // After restart the page reads the word back: the left field at 0 shows Close and the
        // right field at 3 shows 100%.
        QVERIFY(f.restart());
        QCOMPARE(f.widget<QComboBox>("q_comBoxUVLampIntensityL")->currentText(), QStringLiteral("Close"));
        QCOMPARE(f.widget<QComboBox>("q_comBoxUVLampIntensityR")->currentText(), QStringLiteral("100%"));
    }

    // A block or word that could not be read is never written back: the
    // printer keeps its own values and the operator is told.
    void unreadablePrinterValuesAreNotOverwritten()
    {
        // The sim switches make both the board-data read and the UV-status read fail.
        auto fixture = makePage({ { "DOUBLE_YAXIS", "fMaxoffsetpos", QStringLiteral("1.0") },
                                    { "DOUBLE_YAXIS", "bCorrectoffset", QStringLiteral("1") } },
            QStringLiteral("board_data_fail=1;uv_status_fail=1"));
        QVERIFY(fixture);
        Fixture &f = *fixture;
        // The fields show the file's values, not zeros the board never held.
        QCOMPARE(f.widget<QDoubleSpinBox>("q_sbMaximumTolerancePosition")->value(), 25.4);
        QVERIFY(f.widget<QCheckBox>("q_ckCorrectionBias")->isChecked());
        // Initialize reports one error for the block and one for the word. QTRY waits in case
        // either message is delivered later.
        QTRY_COMPARE(f.errors().size(), 2);

        auto *left = f.widget<QComboBox>("q_comBoxUVLampIntensityL");
        left->setCurrentIndex(2);
        // The lamp change is refused, and the combo goes back to index 0.
        QCOMPARE(left->currentIndex(), 0);
        auto *bias = f.widget<QCheckBox>("q_ckCorrectionBias");
        // The click is undone, so the box stays checked and the ratio field stays enabled.
        bias->click();
        QVERIFY(bias->isChecked());
        QVERIFY(f.widget<QDoubleSpinBox>("q_sbDoubleYRatio")->isEnabled());
        enter(f.widget<QDoubleSpinBox>("q_sbDoubleYRatio"), QStringLiteral("0.9"));
        enter(f.widget<QDoubleSpinBox>("q_sbMaximumTolerancePosition"), QStringLiteral("12.7"));
        // The file takes the position; the board is left alone.
        QCOMPARE(f.setting("DOUBLE_YAXIS", "fMaxoffsetpos").toDouble(), 0.5);

        // No set call reached the printer for the block or for the word.
        QCOMPARE(f.calls(QStringLiteral("SetBoardData")), QStringList());
        QCOMPARE(f.calls(QStringLiteral("SetUVStatus")), QStringList());
        // Six errors in total: the two from the start, one UV error for the lamp change, and one
        // board error each for the bias click, the ratio and the position. That makes four board
        // errors and two UV errors.
        QTRY_COMPARE(f.errors().size(), 6);
        QCOMPARE(f.errors().filter(QStringLiteral("board data could not be read")).size(), 4);
        QCOMPARE(f.errors().filter(QStringLiteral("UV lamp status could not be read")).size(), 2);
    }

    // Columns are the white and varnish channel counts, the stored choice, the value the page
    // stores back during Initialize, and which radios and the group are visible. A choice whose
    // ink is absent is replaced by the ink that is present, or by 0 when neither is.
    void whiteAndVarnishPresence_data()
    {
        QTest::addColumn<int>("white");
        QTest::addColumn<int>("varnish");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("whiteShown");
        QTest::addColumn<bool>("varnishShown");
        QTest::addColumn<bool>("groupShown");
        QTest::newRow("white only") << 1 << 0 << 2 << 1 << true << false << true;
        QTest::newRow("varnish only") << 0 << 2 << 1 << 2 << false << true << true;
        QTest::newRow("neither") << 0 << 0 << 1 << 0 << true << true << false;
        QTest::newRow("both keep varnish") << 1 << 1 << 2 << 2 << true << true << true;
        QTest::newRow("both keep none") << 1 << 1 << 0 << 0 << true << true << false;
    }

    void whiteAndVarnishPresence()
    {
        QFETCH(int, white);
        QFETCH(int, varnish);
        QFETCH(int, chosen);
        QFETCH(int, stored);
        QFETCH(bool, whiteShown);
        QFETCH(bool, varnishShown);
        QFETCH(bool, groupShown);
        auto fixture = makePage(
            { { "ZR", "WhiteNum", QString::number(white) }, { "ZR", "VarnishNum", QString::number(varnish) },
                { "ZR", "UIWhiteOrVarnish", QString::number(chosen) } });
        QVERIFY(fixture);
        Fixture &f = *fixture;
        QCOMPARE(f.setting("ZR", "UIWhiteOrVarnish"), QString::number(stored));
        QCOMPARE(!f.widget<QRadioButton>("q_rdbWhite")->isHidden(), whiteShown);
        QCOMPARE(!f.widget<QRadioButton>("q_rdbVarnish")->isHidden(), varnishShown);
        QCOMPARE(!f.widget<QGroupBox>("q_gbWhiteAndVarnish")->isHidden(), groupShown);
        // With 0 no radio is expected to be checked, so this check is skipped.
        if (stored != 0)
            QVERIFY(f.widget<QRadioButton>(stored == 1 ? "q_rdbWhite" : "q_rdbVarnish")->isChecked());
    }

    // The previous masks range from 0 to every bit set (-1), which shows the result does not
    // depend on them.
    void ripForVarnishStoresExactly0xFF01_data()
    {
        QTest::addColumn<int>("previous");
        QTest::newRow("picture with colours") << 0x3032;
        QTest::newRow("full graph") << 0xFF00;
        QTest::newRow("zero") << 0;
        QTest::newRow("all bits") << -1;
    }

    void ripForVarnishStoresExactly0xFF01()
    {
        QFETCH(int, previous);
        auto fixture = makePage({ { "ZR", "UIWhiteOrVarnish", QStringLiteral("2") },
            { "SBaseSetting", "nSpotColor2Mask", QString::number(previous) } });
        QVERIFY(fixture);
        Fixture &f = *fixture;
        f.widget<QRadioButton>("q_rdbRip")->click();
        // 65281 is 0xFF01, whatever the previous mask was. nSpotColor1Mask reads 65280, the 0xFF00
        // that full graph gives.
        QCOMPARE(f.setting("SBaseSetting", "nSpotColor2Mask"), QStringLiteral("65281"));
        QCOMPARE(f.setting("SBaseSetting", "nSpotColor1Mask"), QStringLiteral("65280"));
        QVERIFY(!f.widget<QListWidget>("q_listColorsChoose")->isEnabled());
        QVERIFY(!f.widget<QCheckBox>("q_ckTakeInverse")->isEnabled());
        QVERIFY(!f.widget<QCheckBox>("q_ckTakeInverse")->isChecked());
        f.widget<QRadioButton>("q_rdbFullGraph")->click();
        // Full graph writes 0xFF00 back to nSpotColor2Mask.
        QCOMPARE(f.setting("SBaseSetting", "nSpotColor2Mask"), QStringLiteral("65280"));
    }

    // Picture mode stores 2 in the low bits of nSpotColor1Mask. List row r sets bit 12 + r, so
    // Cyan in row 1 is 1 << 13. Inverse adds 16 and intersection adds 32. Inverse is enabled once
    // one colour is checked, and intersection once two are.
    void pictureModeColoursEnableInverseAndIntersection()
    {
        auto fixture = makePage({ { "ZR", "UIWhiteOrVarnish", QStringLiteral("1") } });
        QVERIFY(fixture);
        Fixture &f = *fixture;
        auto *list = f.widget<QListWidget>("q_listColorsChoose");
        auto *inverse = f.widget<QCheckBox>("q_ckTakeInverse");
        auto *intersection = f.widget<QCheckBox>("q_ckIntersection");
        const auto mask = [&f] { return f.setting("SBaseSetting", "nSpotColor1Mask").toInt(); };
        QVERIFY(f.widget<QRadioButton>("q_rdbFullGraph")->isChecked());
        QVERIFY(!list->isEnabled());

        f.widget<QRadioButton>("q_rdbPicture")->click();
        QCOMPARE(mask(), 2);
        QVERIFY(list->isEnabled());
        QVERIFY(!inverse->isEnabled());

        list->item(1)->setCheckState(Qt::Checked); // Cyan
        QCOMPARE(mask(), 2 | (1 << 13));
        QVERIFY(inverse->isEnabled());
        QVERIFY(!intersection->isEnabled());
        inverse->click();
        QCOMPARE(mask(), 2 | (1 << 13) | 16);

        list->item(3)->setCheckState(Qt::Checked); // Yellow
        QVERIFY(intersection->isEnabled());
        intersection->click();
        QCOMPARE(mask(), 2 | (1 << 13) | (1 << 15) | 16 | 32);

        // Clicking the chosen source again keeps the colours.
        f.widget<QRadioButton>("q_rdbPicture")->click();
        QCOMPARE(mask(), 2 | (1 << 13) | (1 << 15) | 16 | 32);

        list->item(3)->setCheckState(Qt::Unchecked);
        // Unchecking Yellow drops bit 15. It also unchecks and disables intersection, which drops
        // 32 and leaves inverse in place.
        QCOMPARE(mask(), 2 | (1 << 13) | 16);
        QVERIFY(!intersection->isEnabled());
        QVERIFY(!intersection->isChecked());
        list->item(1)->setCheckState(Qt::Unchecked);
        // Unchecking the last colour also clears and disables inverse, leaving the mask at 2.
        QCOMPARE(mask(), 2);
        QVERIFY(!inverse->isEnabled());
        QVERIFY(!inverse->isChecked());

        // The varnish layer has its own mask, shown when its radio is chosen.
        f.widget<QRadioButton>("q_rdbVarnish")->click();
        QCOMPARE(f.setting("ZR", "UIWhiteOrVarnish"), QStringLiteral("2"));
        QVERIFY(f.widget<QRadioButton>("q_rdbFullGraph")->isChecked());
        QVERIFY(!list->isEnabled());
    }

    // Checked rows come from mask bits 12 to 15, one per row. Bits 12 and 14 give rows 0 and 2,
    // and bits 16 and 19 have no row.
    void storedPictureMaskIsShown_data()
    {
        QTest::addColumn<int>("colours");
        QTest::addColumn<int>("mask");
        QTest::addColumn<QList<bool>>("checked");
        QTest::addColumn<bool>("inverseOn");
        QTest::addColumn<bool>("intersectionOn");
        // 2 | 16 | 32 sets picture mode, inverse and intersection. The test body replaces the low
        // four bits anyway.
        const int mask = 2 | 16 | 32 | (1 << 12) | (1 << 14) | (1 << 16) | (1 << 19);
        QTest::newRow("four colours")
            << 4 << mask << QList<bool> { true, false, true, false } << true << true;
        // Only the colours the printer has are looked at.
        QTest::newRow("two colours") << 2 << mask << QList<bool> { true, false, false, false } << true
                                     << false;
        // More colours than the list holds: the rows that exist.
        QTest::newRow("eight colours")
            << 8 << mask << QList<bool> { true, false, true, false } << true << true;
        // -1 sets every bit, so all four rows show checked even with 40 colours.
        QTest::newRow("many colours") << 40 << -1 << QList<bool> { true, true, true, true } << true << true;
    }

    void storedPictureMaskIsShown()
    {
        QFETCH(int, colours);
        QFETCH(int, mask);
        QFETCH(QList<bool>, checked);
        QFETCH(bool, inverseOn);
        QFETCH(bool, intersectionOn);
        // Clears the low four bits and sets 2 for picture mode, keeping the colour and option
        // bits. For -1 this leaves every bit set except bits 0, 2 and 3.
        const int picture = (mask & ~0xF) | 2;
        auto fixture = makePage({ { "SBoardSetting", "m_nColorNum", QString::number(colours) },
            { "SBaseSetting", "nSpotColor1Mask", QString::number(picture) } });
        QVERIFY(fixture);
        Fixture &f = *fixture;
        auto *list = f.widget<QListWidget>("q_listColorsChoose");
        // The list always has four rows, whatever the colour count.
        QCOMPARE(list->count(), 4);
        QVERIFY(f.widget<QRadioButton>("q_rdbPicture")->isChecked());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(list->item(i)->checkState() == Qt::Checked, checked.at(i));
        QCOMPARE(f.widget<QCheckBox>("q_ckTakeInverse")->isEnabled(), inverseOn);
        QCOMPARE(f.widget<QCheckBox>("q_ckIntersection")->isEnabled(), intersectionOn);
        // Bit 16 is set in every row's mask, so inverse always shows checked.
        QVERIFY(f.widget<QCheckBox>("q_ckTakeInverse")->isChecked());
        // Showing the mask stored nothing.
        QCOMPARE(f.setting("SBaseSetting", "nSpotColor1Mask"), QString::number(picture));
    }

    // Columns are the colour mask before, the list row changed, its new state and the mask after.
    // Row r maps to bit 3 - r, and a checked row means a clear bit. So checking Cyan (row 1)
    // clears bit 2, turning 0xF into 0xB.
    void serviceColoursAreSentThenStored_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("check");
        QTest::addColumn<int>("after");
        QTest::newRow("check Cyan clears bit 2") << 0xF << 1 << true << 0xB;
        QTest::newRow("uncheck Black sets bit 3") << 0 << 0 << false << 0x8;
        QTest::newRow("check Yellow clears bit 0") << 0x1 << 3 << true << 0x0;
    }

    void serviceColoursAreSentThenStored()
    {
        QFETCH(int, before);
        QFETCH(int, row);
        QFETCH(bool, check);
        QFETCH(int, after);
        auto fixture = makePage({ { "SSeviceSetting", "unColorMask", QString::number(before) },
            { "SSeviceSetting", "unPassMask", QStringLiteral("5") },
            { "SSeviceSetting", "nCalibrationHeadIndex", QStringLiteral("2") } });
        QVERIFY(fixture);
        Fixture &f = *fixture;
        auto *list = f.widget<QListWidget>("q_listCMYK");
        // Checks that the initial display uses the same inverted mapping.
        for (int r = 0; r < 4; ++r)
            QCOMPARE(list->item(r)->checkState() == Qt::Checked, !(before & (1 << (3 - r))));
        // Head index 2 is shown as Cyan.
        QCOMPARE(f.widget<QComboBox>("q_comBoxStandardColor")->currentText(), QStringLiteral("Cyan"));
        list->item(row)->setCheckState(check ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(f.setting("SSeviceSetting", "unColorMask"), QString::number(after));
        // Exactly one SetSeviceSetting call is expected, carrying the new colour mask, pass mask 5
        // and head index 2, and answered 1. The file holds the new mask as well.
        QCOMPARE(f.calls(QStringLiteral("SetSeviceSetting")),
            QStringList { QStringLiteral("SetSeviceSetting(%1, 5, 2) -> 1").arg(after) });
    }

    // Head index 3 shows Black. Choosing combo index 3 sends head index 0 together with both
    // masks, which are 0 in the default file. It stores 0, and after restart the combo shows
    // Yellow.
    void baseColourIsSentThenStored()
    {
        auto fixture = makePage({ { "SSeviceSetting", "nCalibrationHeadIndex", QStringLiteral("3") } });
        QVERIFY(fixture);
        Fixture &f = *fixture;
        auto *base = f.widget<QComboBox>("q_comBoxStandardColor");
        QCOMPARE(base->currentText(), QStringLiteral("Black"));
        base->setCurrentIndex(3);
        QCOMPARE(f.calls(QStringLiteral("SetSeviceSetting")),
            QStringList { QStringLiteral("SetSeviceSetting(0, 0, 0) -> 1") });
        QCOMPARE(f.setting("SSeviceSetting", "nCalibrationHeadIndex"), QStringLiteral("0"));
        QVERIFY(f.restart());
        QCOMPARE(f.widget<QComboBox>("q_comBoxStandardColor")->currentText(), QStringLiteral("Yellow"));
    }

    // service_fail makes the printer refuse SetSeviceSetting, so neither the colour change nor the
    // base-colour change may reach the file.
    void refusedServiceSettingIsNotStored()
    {
        auto fixture = makePage({}, QStringLiteral("service_fail=1"));
        QVERIFY(fixture);
        Fixture &f = *fixture;
        const QByteArray before = f.appDir.settingsBytes();
        f.widget<QListWidget>("q_listCMYK")->item(0)->setCheckState(Qt::Unchecked);
        f.widget<QComboBox>("q_comBoxStandardColor")->setCurrentIndex(0);
        QCOMPARE(f.appDir.settingsBytes(), before);
        // The operator's choice stays in view, and they are told it did not take.
        QCOMPARE(f.widget<QComboBox>("q_comBoxStandardColor")->currentIndex(), 0);
        // One error is expected for each refused send.
        QTRY_COMPARE(f.errors().size(), 2);
    }

    // slot_LayerNumberChange takes a combo index, so layers - 1 is passed. The counts 3, 1 and 8
    // shrink and regrow the table, which shows it is rebuilt each time.
    void layerNumberBuildsTheLayerTable()
    {
        auto fixture = makePage();
        QVERIFY(fixture);
        Fixture &f = *fixture;
        auto *table = f.widget<QTableWidget>("q_twMultiLayerPrt");
        for (int layers : { 3, 1, 8 }) {
            f.page->slot_LayerNumberChange(layers - 1);
            QCOMPARE(f.setting("SBaseSetting", "nWhiteInkLayer"), QString::number(layers));
            QCOMPARE(table->rowCount(), layers);
            QCOMPARE(table->columnCount(), 2);
            QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Layer"));
            QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Ink Type"));
            QVERIFY(table->verticalHeader()->isHidden());
            for (int r = 0; r < layers; ++r) {
                QCOMPARE(table->item(r, 0)->text(), QStringLiteral("Layer%1").arg(r + 1));
                QVERIFY(!(table->item(r, 0)->flags() & Qt::ItemIsEditable));
                // The ink-type column has no items; its cells are left empty.
                QVERIFY(!table->item(r, 1));
            }
        }
    }

    // Each click, in both directions, stores the flag and emits exactly one maintenance request.
    // The request carries HAL_CMD_IDLE_SPRAY and an empty INT32 parameter block.
    void idleSprayStoresAndSendsCommand15()
    {
        auto fixture = makePage();
        QVERIFY(fixture);
        Fixture &f = *fixture;
        QSignalSpy requests(f.page.get(), &QPrinterConfig_Konica::signal_maintainRequest);
        auto *idle = f.widget<QCheckBox>("q_ckIdleCleanSpray");
        for (int click = 0; click < 2; ++click) {
            requests.clear();
            idle->click();
            QCOMPARE(f.setting("SCleanerSetting", "bSprayWhileIdle"),
                idle->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
            QCOMPARE(requests.size(), 1);
            QCOMPARE(requests.at(0).at(0).toInt(), int(HAL_CMD_IDLE_SPRAY));
            // The block travels as a pointer inside the QVariant, and the test, as the receiver,
            // frees it with freeTransParam.
            auto *block = qvariant_cast<_stuTransParam *>(requests.at(0).at(1));
            QCOMPARE(block->nKind, int(TRANSPARAM_INT32));
            QCOMPARE(block->nCount, 0);
            freeTransParam(block);
        }
    }

    // Columns are the stored idle-spray flag, the command id answered, the result code, and the
    // expected message levels and texts. A result of 0 for command 15 reports the flag state at
    // level 0. A failure reports at level 2, and 4005 adds a second level-2 message.
    void sprayAnswers_data()
    {
        QTest::addColumn<bool>("sprayOn");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("enabled") << true << 15 << 0 << QList<int> { 0 }
                                 << QStringList { QStringLiteral("Cleaning spray is enabled.") };
        QTest::newRow("disabled") << false << 15 << 0 << QList<int> { 0 }
                                  << QStringList { QStringLiteral("Cleaning spray is disabled.") };
        QTest::newRow("failed") << true << 15 << 4001 << QList<int> { 2 }
                                << QStringList { QStringLiteral(
                                       "Cleaning spray command is failed.\nunknown error code") };
        QTest::newRow("4005 adds the error text")
            << true << 15 << 4005 << QList<int> { 2, 2 }
            << QStringList { QStringLiteral("Cleaning spray command is failed.\nunknown error code"),
                   QStringLiteral("unknown error code") };
        // An answer to another command id still emits one level-0 message, with empty text.
        QTest::newRow("no text for other ids")
            << true << 41 << 0 << QList<int> { 0 } << QStringList { QString() };
    }

    void sprayAnswers()
    {
        QFETCH(bool, sprayOn);
        QFETCH(int, command);
        QFETCH(int, result);
        QFETCH(QList<int>, levels);
        QFETCH(QStringList, texts);
        auto fixture = makePage({ { "SCleanerSetting", "bSprayWhileIdle",
            sprayOn ? QStringLiteral("1") : QStringLiteral("0") } });
        QVERIFY(fixture);
        // The answer carries only a result code. It is freed as soon as MaintainResponse returns,
        // so the page cannot hold on to it.
        _stuTransParam *answer = allocEmptyTransParam();
        setTransParamResult(answer, result);
        fixture->page->MaintainResponse(command, answer);
        freeTransParam(answer);
        QCOMPARE(fixture->messages->size(), texts.size());
        for (int i = 0; i < texts.size(); ++i) {
            QCOMPARE(fixture->messages->at(i).at(0).toInt(), levels.at(i));
            QCOMPARE(fixture->messages->at(i).at(1).toString(), texts.at(i));
            // The third argument is an empty string in every row here.
            QCOMPARE(fixture->messages->at(i).at(2).toString(), QString());
        }
    }

    // The field loses its focus only while the page is being destroyed; its
    // edit must not reach the half-destroyed page.
    void closingWithAFieldInEditStoresNothing()
    {
        auto fixture = makePage();
        QVERIFY(fixture);
        QPrinterConfig_Konica *page = fixture->page.get();
        // The page is shown and made active so the spin box can really hold focus; destroying the
        // page then takes that focus away.
        page->show();
        QApplication::setActiveWindow(page);
        QVERIFY(QTest::qWaitForWindowActive(page));
        auto *width = fixture->widget<QDoubleSpinBox>("q_sbMediumWidth");
        width->setFocus();
        QTRY_VERIFY(width->hasFocus());
        width->selectAll();
        // The text is typed without Return, so the edit is still open when the page goes.
        QTest::keyClicks(width, QStringLiteral("77"));
        const QByteArray before = fixture->appDir.settingsBytes();
        // Destroying the page takes the focus from the box, which is the moment this test guards.
        fixture->page.reset();
        QCOMPARE(fixture->appDir.settingsBytes(), before);
    }

    // With TestAppDir(false) the page starts without a settings file. Initialize still returns 0,
    // but the groups stay disabled.
    void withoutSettingsThePageIsOff()
    {
        TestAppDir empty(false);
        QVERIFY(empty.isValid());
        QPrinterConfig_Konica page;
        QCOMPARE(page.Initialize(), 0);
        QVERIFY(!page.findChild<QWidget *>(QStringLiteral("q_gbApplicatorRoller"))->isEnabled());
        QVERIFY(!page.findChild<QWidget *>(QStringLiteral("q_gbApplicatorRoller_8"))->isEnabled());
        // Slots reached anyway touch nothing.
        page.slot_LayerNumberChange(2);
        page.slot_IsIdleCleanChecked(true);
        page.slot_SaveMaximumTolerancePosition();
    }
};

// QTEST_MAIN creates the application object the widgets need, then runs each private slot as a
// test, with every *_data slot feeding the test of the same name.
QTEST_MAIN(TestPrintConfig)
#include "tst_printconfig.moc"
