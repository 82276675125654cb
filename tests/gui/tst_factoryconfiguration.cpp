/*
 * Drives the page through its real widgets. Each test first plays a board block and status into
 * the scripted driver. It then builds the page over a temporary application directory whose
 * settings have selected keys rewritten, and only then runs Initialize, which reads both. Checks
 * go three ways: the widgets' shown values, the page's own copy of the block through boardBlock(),
 * and the raw bytes of the settings file, which must stay the same for controls that only touch
 * the block. The driver library is loaded once in initTestCase, and the next page reads whatever
 * board the last playBoard call set.
 */
#include "QFactoryConfiguration_Konica.h"
#include "support/TestAppDir.h"

#include <QLibrary>
#include <QtEndian>
#include <QtTest>

#include <memory>

// The factory-configuration page over a real settings file, with the board's
// settings block played back by a scripted driver library: what it shows,
// what its controls change in the page's copy of the block and in the store,
// and the board read's status as its start-up result.
class TestFactoryConfiguration : public QObject
{
    Q_OBJECT

    struct Board
    {
        // Encoder kind at offset 1: 0 shows the servo radio, and every non-zero value tried here
        // shows the grating radio.
        quint8 encoder = 0;
        // Head width in steps of 10 mm: 25 shows 250 mm, or 9.84 in (250 / 25.4) when systemofunit
        // is 1, and 255 shows 2550.
        quint8 width = 0;
        // Colour count, shown as list index count - 1 for 1 to 8, so 4 gives index 3; 0 and 9
        // leave no current item.
        quint8 colours = 0;
        // Group count, mapped to an index the same way (2 gives index 1); 0 and 255 leave no
        // current item.
        quint8 groups = 0;
        // Bit 0 set unchecks car-on-the-right, and bit 9 (0x200) set checks Z-axis measure; the
        // rows show that no other bit changes either box.
        quint32 flags = 0;
    };

    // appDir is declared before page, so destruction removes the page first and the settings
    // directory last.
    struct Fixture
    {
        TestAppDir appDir;
        std::unique_ptr<QFactoryConfiguration_Konica> page;
        // Holds Initialize's return value, which the tests expect to equal the status passed to
        // playBoard.
        int initResult = -1;
    };

    using SetBoard = void (*)(const unsigned char *, int);

    // The same path goes into KDVEXLOR_DRIVER in initTestCase, so the test and the page share one
    // scripted library.
    QLibrary m_driver { QStringLiteral(KDV_SCRIPTED_DRIVER) };
    // Resolved in initTestCase; playBoard calls it without a check, so every test relies on
    // initTestCase having passed.
    SetBoard m_setBoard = nullptr;

    void playBoard(const Board &board, int status = 0)
    {
        // Filling with 0x5a first makes each unread byte non-zero, so a test can check that byte 0
        // comes back untouched; status is what the scripted board read reports.
        QFactoryConfiguration_Konica::BoardBlock block {};
        block.fill(0x5a); // bytes the page does not read
        block[1] = board.encoder;
        block[3] = board.width;
        block[4] = board.colours;
        block[5] = board.groups;
        // Written little-endian at offset 28, the same place and byte order that the flag checks
        // read back with qFromLittleEndian.
        qToLittleEndian(board.flags, block.data() + 28);
        m_setBoard(block.data(), status);
    }

    // Grating encoder, 250 mm head, four colours, two groups, with car-on-the-right checked and
    // Z-axis on.
    static Board usualBoard() { return Board { 1, 25, 4, 2, 0x200 }; }

    // A page over the shipped settings with keys rewritten first.
    static std::unique_ptr<Fixture> makePage(const QList<QPair<QString, QString>> &settings = {})
    {
        // Returns nullptr when the temporary directory or any rewrite fails, so callers need only
        // QVERIFY(fixture).
        auto fixture = std::make_unique<Fixture>();
        if (!fixture->appDir.isValid())
            return nullptr;
        for (const auto &setting : settings) {
            // Each key rewritten here is assumed to sit in one section: systemofunit in ZR,
            // FlatSpaceY in SExtensionSetting, and every other key in SBoardSetting.
            const QString section = setting.first == QLatin1String("systemofunit") ? QStringLiteral("ZR")
                : setting.first == QLatin1String("FlatSpaceY") ? QStringLiteral("SExtensionSetting")
                                                               : QStringLiteral("SBoardSetting");
            if (!fixture->appDir.setSetting(section, setting.first, setting.second))
                return nullptr;
        }
        // The page is built only after the settings are written, because Initialize reads them.
        fixture->page = std::make_unique<QFactoryConfiguration_Konica>();
        fixture->initResult = fixture->page->Initialize();
        return fixture;
    }

    template <typename Widget> static Widget *widget(const Fixture &fixture, const char *name)
    {
        return fixture.page->findChild<Widget *>(QLatin1String(name));
    }

    static void enter(QAbstractSpinBox *box, const QString &text)
    {
        // Selecting everything first makes the typed text replace the current value instead of
        // being inserted into it; Return then commits the edit.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    static QString stored(const Fixture &fixture, const QString &section, const QString &key)
    {
        return fixture.appDir.setting(section, key);
    }

private slots:
    void initTestCase()
    {
        // Set before any page is built, so pages use the scripted driver; loading the same library
        // here gives access to its board setter.
        qputenv("KDVEXLOR_DRIVER", KDV_SCRIPTED_DRIVER);
        QVERIFY2(m_driver.load(), qPrintable(m_driver.errorString()));
        m_setBoard = reinterpret_cast<SetBoard>(m_driver.resolve("ScriptedHeadDriver_setBoard"));
        QVERIFY(m_setBoard);
    }

    void showsTheBoardBlock_data()
    {
        QTest::addColumn<int>("encoder");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("colours");
        QTest::addColumn<int>("groups");
        QTest::addColumn<uint>("flags");
        QTest::addColumn<bool>("inches");
        QTest::addColumn<bool>("grating");
        QTest::addColumn<bool>("carOnTheRight");
        QTest::addColumn<bool>("zAxis");
        QTest::addColumn<int>("colourIndex");
        QTest::addColumn<int>("groupIndex");
        QTest::addColumn<double>("shownWidth");
        QTest::newRow("servo, flags 0")
            << 0 << 25 << 4 << 2 << 0u << false << false << true << false << 3 << 1 << 250.0;
        QTest::newRow("grating, both flags")
            << 7 << 25 << 8 << 1 << 0x201u << true << true << false << true << 7 << 0 << 9.84;
        // 0xfffffdfe has every bit set except bits 0 and 9, so both check boxes show as they do
        // for flags 0.
        QTest::newRow("other flag bits only")
            << 1 << 0 << 1 << 8 << 0xfffffdfeu << false << true << true << false << 0 << 7 << 0.0;
        // Count bytes outside the lists: no current item.
        QTest::newRow("colours 0, groups -1")
            << 0 << 255 << 0 << 255 << 0u << false << false << true << false << -1 << -1 << 2550.0;
        QTest::newRow("colours 9") << 0 << 1 << 9 << 0 << 0u << false << false << true << false << -1 << -1
                                   << 10.0;
    }

    void showsTheBoardBlock()
    {
        QFETCH(int, encoder);
        QFETCH(int, width);
        QFETCH(int, colours);
        QFETCH(int, groups);
        QFETCH(uint, flags);
        QFETCH(bool, inches);
        QFETCH(bool, grating);
        QFETCH(bool, carOnTheRight);
        QFETCH(bool, zAxis);
        QFETCH(int, colourIndex);
        QFETCH(int, groupIndex);
        QFETCH(double, shownWidth);

        // The block is played before makePage because Initialize reads it while the page is built.
        playBoard(Board { quint8(encoder), quint8(width), quint8(colours), quint8(groups), flags });
        auto fixture = makePage(
            { { QStringLiteral("systemofunit"), inches ? QStringLiteral("1") : QStringLiteral("0") } });
        QVERIFY(fixture);
        QCOMPARE(fixture->initResult, 0);
        QCOMPARE(widget<QRadioButton>(*fixture, "q_ckUseGrateEncoder")->isChecked(), grating);
        QCOMPARE(widget<QRadioButton>(*fixture, "q_ckUseServoEncoder")->isChecked(), !grating);
        QCOMPARE(widget<QCheckBox>(*fixture, "q_ckCarOnTheRight")->isChecked(), carOnTheRight);
        QCOMPARE(widget<QCheckBox>(*fixture, "q_ckSupportZaxisMeasure")->isChecked(), zAxis);
        QCOMPARE(widget<QComboBox>(*fixture, "q_comBoxColor")->currentIndex(), colourIndex);
        QCOMPARE(widget<QComboBox>(*fixture, "q_comBoxGroup")->currentIndex(), groupIndex);
        QCOMPARE(widget<QDoubleSpinBox>(*fixture, "q_sbWidth")->value(), shownWidth);
        QCOMPARE(widget<QComboBox>(*fixture, "q_comBoxHeadType")->currentIndex(), 0);
    }

    void showsTheStoredValues()
    {
        playBoard(usualBoard());
        // Inch display changes neither the spacings nor the platform distances.
        auto fixture = makePage({ { QStringLiteral("systemofunit"), QStringLiteral("1") },
            { QStringLiteral("uRasterSense"), QStringLiteral("2") },
            { QStringLiteral("uPrintSence"), QStringLiteral("720") },
            { QStringLiteral("FlatSpace"), QStringLiteral("3") },
            { QStringLiteral("FlatSpaceY"), QStringLiteral("2.5") } });
        QVERIFY(fixture);
        QVERIFY(widget<QGroupBox>(*fixture, "groupBox_param")->isHidden());
        // The grating resolution index is the stored uRasterSense value, 2 here.
        QCOMPARE(widget<QComboBox>(*fixture, "q_comBoxGratingResolution")->currentIndex(), 2);
        QCOMPARE(widget<QDoubleSpinBox>(*fixture, "q_sbColorSpace")->value(), 3.15); // 3.1496 stored
        QCOMPARE(widget<QDoubleSpinBox>(*fixture, "q_sbGroupSpace")->value(), 1.97); // 1.9685 stored
        auto *x = widget<QDoubleSpinBox>(*fixture, "q_sbPlatformDistanceX");
        auto *y = widget<QDoubleSpinBox>(*fixture, "q_sbPlatformDistanceY");
        // FlatSpace 3 and FlatSpaceY 2.5 are inches shown as millimetres, 3 x 25.4 = 76.2 and 2.5
        // x 25.4 = 63.5, even with inch display on.
        QCOMPARE(x->value(), 76.2);
        QCOMPARE(y->value(), 63.5);
        QCOMPARE(x->maximum(), 1000.0);
        QCOMPARE(y->maximum(), 1000.0);
        // A resolution beyond the form's range is shown, not clamped, so an
        // untouched field cannot store a clamped number.
        auto *resolution = widget<QDoubleSpinBox>(*fixture, "q_sbPrintResolution");
        QCOMPARE(resolution->value(), 720.0);
        // Return commits each field as shown; comparing the raw bytes proves that committing a
        // rounded display value such as 3.15 for 3.1496 stores nothing.
        const QByteArray before = fixture->appDir.settingsBytes();
        for (const char *name : { "q_sbColorSpace", "q_sbGroupSpace", "q_sbPrintResolution",
                 "q_sbPlatformDistanceX", "q_sbPlatformDistanceY", "q_sbWidth" })
            QTest::keyClick(widget<QDoubleSpinBox>(*fixture, name), Qt::Key_Return);
        QCOMPARE(fixture->appDir.settingsBytes(), before);
        // The width byte 25 also survives a commit of 250 mm shown as 9.84 in.
        QCOMPARE(fixture->page->boardBlock()[3], quint8(25));
    }

    void encoderRadiosWriteBlockAndStore()
    {
        playBoard(Board { 0, 25, 4, 2, 0 });
        auto fixture = makePage({ { QStringLiteral("m_nEncoder"), QStringLiteral("0") } });
        QVERIFY(fixture);
        auto *grating = widget<QRadioButton>(*fixture, "q_ckUseGrateEncoder");
        auto *servo = widget<QRadioButton>(*fixture, "q_ckUseServoEncoder");
        QVERIFY(servo->isChecked());
        // One click changes both the stored m_nEncoder and byte 1 of the page's block, and the
        // other radio is cleared.
        QTest::mouseClick(grating, Qt::LeftButton);
        QCOMPARE(stored(*fixture, QStringLiteral("SBoardSetting"), QStringLiteral("m_nEncoder")),
            QStringLiteral("1"));
        QCOMPARE(fixture->page->boardBlock()[1], quint8(1));
        QVERIFY(!servo->isChecked());
        QTest::mouseClick(servo, Qt::LeftButton);
        QCOMPARE(stored(*fixture, QStringLiteral("SBoardSetting"), QStringLiteral("m_nEncoder")),
            QStringLiteral("0"));
        QCOMPARE(fixture->page->boardBlock()[1], quint8(0));
    }

    void blockOnlyControlsChangeOnlyTheBlock()
    {
        playBoard(usualBoard());
        auto fixture = makePage();
        QVERIFY(fixture);
        const QByteArray before = fixture->appDir.settingsBytes();
        // Reads the page's current copy on every call, so each check sees the latest click.
        const auto flags
            = [&] { return qFromLittleEndian<quint32>(fixture->page->boardBlock().data() + 28); };

        // Starting from 0x200: unchecking car-on-the-right sets bit 0 (0x201), unchecking Z-axis
        // clears bit 9 (0x001), and checking both again gives 0x200.
        QTest::mouseClick(widget<QCheckBox>(*fixture, "q_ckCarOnTheRight"), Qt::LeftButton); // now unchecked
        QCOMPARE(flags(), 0x201u);
        QTest::mouseClick(
            widget<QCheckBox>(*fixture, "q_ckSupportZaxisMeasure"), Qt::LeftButton); // unchecked
        QCOMPARE(flags(), 0x001u);
        QTest::mouseClick(widget<QCheckBox>(*fixture, "q_ckCarOnTheRight"), Qt::LeftButton);
        QTest::mouseClick(widget<QCheckBox>(*fixture, "q_ckSupportZaxisMeasure"), Qt::LeftButton);
        QCOMPARE(flags(), 0x200u);

        // Index 5 stores a colour count of 6 and index 0 a group count of 1, in the block only.
        widget<QComboBox>(*fixture, "q_comBoxColor")->setCurrentIndex(5);
        widget<QComboBox>(*fixture, "q_comBoxGroup")->setCurrentIndex(0);
        QCOMPARE(fixture->page->boardBlock()[4], quint8(6));
        QCOMPARE(fixture->page->boardBlock()[5], quint8(1));

        // Ports and head type have nothing behind them.
        const QFactoryConfiguration_Konica::BoardBlock block = fixture->page->boardBlock();
        for (const char *port : { "q_ckPort1", "q_ckPort2", "q_ckPort3", "q_ckPort4" })
            QTest::mouseClick(widget<QCheckBox>(*fixture, port), Qt::LeftButton);
        widget<QComboBox>(*fixture, "q_comBoxHeadType")->setCurrentIndex(-1);
        QCOMPARE(fixture->page->boardBlock(), block);
        QCOMPARE(fixture->appDir.settingsBytes(), before);
        // Byte 0 is never written by the page, so it still holds the 0x5a fill from playBoard.
        QCOMPARE(block[0], quint8(0x5a)); // the rest of the block as the board gave it
    }

    void headWidth_data()
    {
        QTest::addColumn<bool>("inches");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("byte");
        QTest::addColumn<double>("shownAfter");
        // Typed millimetres are divided by 10 and truncated: 300 gives 30, and 259.9 gives 25
        // while the field keeps showing 259.9. Inches are converted first, so 11.82 x 25.4 = 300.2
        // gives 30.
        QTest::newRow("mm") << false << "300" << 30 << 300.0;
        QTest::newRow("mm truncated") << false << "259.9" << 25 << 259.9;
        QTest::newRow("in") << true << "11.82" << 30 << 11.82;
        // One byte holds at most 2550 mm; the field says what was kept.
        QTest::newRow("too wide") << false << "9000" << 255 << 2550.0;
    }

    void headWidth()
    {
        QFETCH(bool, inches);
        QFETCH(QString, typed);
        QFETCH(int, byte);
        QFETCH(double, shownAfter);

        playBoard(usualBoard());
        auto fixture = makePage(
            { { QStringLiteral("systemofunit"), inches ? QStringLiteral("1") : QStringLiteral("0") } });
        QVERIFY(fixture);
        const QByteArray before = fixture->appDir.settingsBytes();
        auto *width = widget<QDoubleSpinBox>(*fixture, "q_sbWidth");
        enter(width, typed);
        QCOMPARE(int(fixture->page->boardBlock()[3]), byte);
        QCOMPARE(width->value(), shownAfter);
        // The head width goes to the block only, and the settings file is unchanged.
        QCOMPARE(fixture->appDir.settingsBytes(), before);
    }

    void storedValues_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("stored");
        QTest::newRow("colour space") << "q_sbColorSpace"
                                      << "2.5"
                                      << "SBoardSetting"
                                      << "m_fHeadXColorSpace" << 2.5;
        QTest::newRow("group space") << "q_sbGroupSpace"
                                     << "1.25"
                                     << "SBoardSetting"
                                     << "m_fHeadXGroupSpace" << 1.25;
        // The resolution is stored as a whole number, so 12.7 becomes 12.
        QTest::newRow("print resolution") << "q_sbPrintResolution"
                                          << "12.7"
                                          << "SBoardSetting"
                                          << "uPrintSence" << 12.0;
        // Whole inches: 100 mm is 3.937 in.
        QTest::newRow("platform x") << "q_sbPlatformDistanceX"
                                    << "100"
                                    << "SBoardSetting"
                                    << "FlatSpace" << 3.0;
        // 127 mm is exactly 5 in, so nothing is cut off.
        QTest::newRow("platform x exact") << "q_sbPlatformDistanceX"
                                          << "127"
                                          << "SBoardSetting"
                                          << "FlatSpace" << 5.0;
        // Platform Y is stored in its own section: 50.8 mm gives 2 in.
        QTest::newRow("platform y") << "q_sbPlatformDistanceY"
                                    << "50.8"
                                    << "SExtensionSetting"
                                    << "FlatSpaceY" << 2.0;
    }

    void storedValues()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(double, stored);

        playBoard(usualBoard());
        auto fixture = makePage();
        QVERIFY(fixture);
        enter(widget<QDoubleSpinBox>(*fixture, field.toLatin1().constData()), typed);
        // Compared as numbers, so the text format the store uses does not matter.
        QCOMPARE(fixture->appDir.setting(section, key).toDouble(), stored);
    }

    void platformDistanceShowsWholeInchesAtTheNextStart()
    {
        playBoard(usualBoard());
        auto fixture = makePage();
        QVERIFY(fixture);
        // Typing 100 mm stores 3 whole inches, so a page rebuilt over the same store shows 76.2
        // mm, not 100.
        enter(widget<QDoubleSpinBox>(*fixture, "q_sbPlatformDistanceX"), QStringLiteral("100"));
        QCOMPARE(stored(*fixture, QStringLiteral("SBoardSetting"), QStringLiteral("FlatSpace")),
            QStringLiteral("3"));
        // Resetting first destroys the old page before the new one is built and reads the store.
        fixture->page.reset();
        fixture->page = std::make_unique<QFactoryConfiguration_Konica>();
        fixture->page->Initialize();
        QCOMPARE(widget<QDoubleSpinBox>(*fixture, "q_sbPlatformDistanceX")->value(), 76.2);
    }

    void gratingResolutionStoresEveryChange()
    {
        playBoard(usualBoard());
        auto fixture = makePage();
        QVERIFY(fixture);
        auto *box = widget<QComboBox>(*fixture, "q_comBoxGratingResolution");
        // Each index change is stored at once as uRasterSense, with no Return or save step.
        box->setCurrentIndex(2);
        QCOMPARE(stored(*fixture, QStringLiteral("SBoardSetting"), QStringLiteral("uRasterSense")),
            QStringLiteral("2"));
        box->setCurrentIndex(1);
        QCOMPARE(stored(*fixture, QStringLiteral("SBoardSetting"), QStringLiteral("uRasterSense")),
            QStringLiteral("1"));
    }

    void startUpResultIsTheBoardStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("0") << 0;
        QTest::newRow("218") << 218;
        QTest::newRow("-1") << -1;
    }

    void startUpResultIsTheBoardStatus()
    {
        QFETCH(int, status);
        // An all-zero board read with the given status; Initialize returns that status unchanged,
        // including 218 and -1.
        playBoard(Board {}, status);
        auto fixture = makePage();
        QVERIFY(fixture);
        QCOMPARE(fixture->initResult, status);
        // A zero block shows as such whatever the status.
        QVERIFY(widget<QRadioButton>(*fixture, "q_ckUseServoEncoder")->isChecked());
        QCOMPARE(widget<QComboBox>(*fixture, "q_comBoxColor")->currentIndex(), -1);
        QVERIFY(widget<QCheckBox>(*fixture, "q_ckCarOnTheRight")->isChecked());
    }

    void withoutSettingsTheBoardFieldsStillWork()
    {
        playBoard(usualBoard(), 0);
        // A directory without settings: the page still initialises with result 0, the platform
        // distance field is disabled, and the encoder radio still writes byte 1.
        TestAppDir emptyDir(false);
        QVERIFY(emptyDir.isValid());
        QFactoryConfiguration_Konica page;
        QCOMPARE(page.Initialize(), 0);
        QVERIFY(!page.findChild<QDoubleSpinBox *>(QStringLiteral("q_sbPlatformDistanceX"))->isEnabled());
        QTest::mouseClick(
            page.findChild<QRadioButton *>(QStringLiteral("q_ckUseServoEncoder")), Qt::LeftButton);
        QCOMPARE(page.boardBlock()[1], quint8(0));
    }
};

QTEST_MAIN(TestFactoryConfiguration)
#include "tst_factoryconfiguration.moc"
