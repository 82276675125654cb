/*
 * Qt Test cases for the motion-control page QPrinterControl_Kenica, each built over its own
 * temporary application directory. makePage writes the requested settings into the TestAppDir
 * before the page is constructed and initialised, so Initialize reads them. Tests then find
 * widgets by object name, type through typeAndFinish or click buttons, and watch
 * signal_maintainRequest and signal_ErrorMessage with QSignalSpy. statusLines turns the message
 * spy into (level, text) pairs for comparison. Every request carries a _stuTransParam pointer that
 * the test checks and then releases with freeTransParam.
 */
#include "PrinterVocabulary.h"
#include "QPrinterControl_Kenica.h"
#include "QPrinterStatus.h"
#include "TransParam.h"
#include "support/TestAppDir.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The motion-control page over a real settings file: what it shows, what its
// fields store, the commands its buttons send and the texts of the answers.
class TestPrinterControl : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Declared before page, so members are destroyed in reverse order and the page goes before
        // the directory it reads from.
        TestAppDir appDir;
        std::unique_ptr<QPrinterControl_Kenica> page;
    };

    using Setting = QPair<QString, QString>; // "section/key", value

    // Returns nullptr on any failure (invalid directory, unwritable setting, non-zero Initialize),
    // so every caller must QVERIFY the result. Each key must hold a '/', because where.at(1) is
    // read without a check.
    static std::unique_ptr<Fixture> makePage(const QList<Setting> &settings = {})
    {
        auto fixture = std::make_unique<Fixture>();
        if (!fixture->appDir.isValid())
            return nullptr;
        for (const Setting &setting : settings) {
            const QStringList where = setting.first.split(QLatin1Char('/'));
            if (!fixture->appDir.setSetting(where.at(0), where.at(1), setting.second))
                return nullptr;
        }
        // The page is constructed only after all settings are written, so it sees them when
        // Initialize runs.
        fixture->page = std::make_unique<QPrinterControl_Kenica>();
        if (fixture->page->Initialize() != 0)
            return nullptr;
        return fixture;
    }

    template <typename Widget> static Widget *child(QWidget &page, const QString &name)
    {
        return page.findChild<Widget *>(name);
    }

    // Enabled line edits get their whole text selected and then replaced by typed keys. Empty text
    // is produced with Delete on the selection, since keyClicks of an empty string sends nothing.
    // Spin boxes are selected the same way, and Return finishes the entry in both cases.
    static void typeAndFinish(QWidget *field, const QString &text)
    {
        auto *edit = qobject_cast<QLineEdit *>(field);
        // isEnabledTo(nullptr) checks every ancestor, so a field that is disabled only through its
        // group box still takes this branch.
        if (edit && !edit->isEnabledTo(nullptr)) {
            // The thickness field sits in a group the form ships disabled:
            // no key reaches it, but its slot is connected all the same.
            edit->setText(text);
            // Sets the modified flag that real typing would leave behind before editingFinished is
            // emitted by hand.
            edit->setModified(true);
            emit edit->editingFinished();
            return;
        }
        if (edit) {
            edit->selectAll();
            if (text.isEmpty())
                QTest::keyClick(edit, Qt::Key_Delete);
        } else if (auto *box = qobject_cast<QAbstractSpinBox *>(field)) {
            box->selectAll();
        }
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    using Lines = QList<QPair<int, QString>>;

    // Each signal_ErrorMessage emission carries a level, a text and a location. A non-empty
    // location adds a level -1 marker pair, so any expected list that lacks the marker fails.
    static Lines statusLines(const QSignalSpy &spy)
    {
        Lines lines;
        for (const QList<QVariant> &args : spy) {
            lines.append({ args.at(0).toInt(), args.at(1).toString() });
            if (!args.at(2).toString().isEmpty())
                lines.append({ -1, QStringLiteral("location not empty") });
        }
        return lines;
    }

private slots:
    // The X speed key (4) drives the speed box even though Y holds 1. ZR/systemofunit is set to 1
    // and the lengths still show as millimetres: 7.125 becomes "7.13mm" with two decimals and the
    // unit.
    void showsTheStoredValues()
    {
        auto fixture = makePage({ { "SMoveSetting/nXMoveSpeed", "4" }, { "SMoveSetting/nYMoveSpeed", "1" },
            { "SMoveSetting/nZMoveSpeed", "3" }, { "ZR/MoveLength", "7.125" }, { "ZR/ZMoveLength", "2.4" },
            { "SBaseSetting/fPaperThick", "0.5" }, { "ZR/systemofunit", "1" } });
        QVERIFY(fixture);
        QWidget &page = *fixture->page;
        auto *speed = child<QSpinBox>(page, "q_sbMoveSpeedLevel");
        QCOMPARE(speed->value(), 4);
        QCOMPARE(speed->minimum(), 1);
        QCOMPARE(speed->maximum(), 5);
        auto *height = child<QSpinBox>(page, "q_sbCarHeightSpeed");
        QCOMPARE(height->value(), 3);
        QCOMPARE(height->maximum(), 3);
        // QCOMPARE on doubles is fuzzy, so a stored 2.4 read back through the spin box still
        // matches.
        QCOMPARE(child<QDoubleSpinBox>(page, "q_sbMoveLen")->value(), 2.4);
        // Always millimetres and never converted, whatever the display unit.
        QCOMPARE(child<QLineEdit>(page, "q_lnMoveLength")->text(), QStringLiteral("7.13mm"));
        QCOMPARE(child<QLineEdit>(page, "q_editMediumThickness")->text(), QStringLiteral("0.50mm"));
        QVERIFY(child<QGroupBox>(page, "groupBox_MeasureWidth")->isHidden());
        QVERIFY(child<QGroupBox>(page, "groupBox_Others")->isHidden());
    }

    // A refused row expects the field to show the value already in use, taken from the shipped
    // file, and expects the settings bytes to stay as they were. An accepted row expects the value
    // to be reformatted to two decimals plus "mm" and stored as a double.
    void lengthFieldsStoreWhatParses_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored"); // NaN: refused, nothing stored

        // The last entry: the length in use as the shipped file holds it.
        const QList<QStringList> fields = { { "q_lnMoveLength", "ZR", "MoveLength", "10.00mm" },
            { "q_editMediumThickness", "SBaseSetting", "fPaperThick", "1.00mm" } };
        const double refused = qQNaN();
        for (const QStringList &f : fields) {
            const QString inUse = f.at(3);
            // Starts a row named after the field and streams the first three columns. The caller
            // appends typed, shown and stored in the same order as the addColumn calls.
            auto row = [&](const char *name) -> QTestData & {
                QTestData &data = QTest::newRow(qPrintable(f.at(0) + QLatin1Char(' ') + QLatin1String(name)));
                data << f.at(0) << f.at(1) << f.at(2);
                return data;
            };
            row("with unit") << "12.5mm"
                             << "12.50mm" << 12.5;
            row("bare number") << "12.5"
                               << "12.50mm" << 12.5;
            // A number followed by "mm" is accepted whatever follows. The letter O, a comma
            // decimal, empty text, nan, inf and an overflowing exponent are all refused.
            row("text after the unit") << "3mm or so"
                                       << "3.00mm" << 3.0;
            row("letters") << "abc" << inUse << refused;
            row("letter O for a zero") << "5O" << inUse << refused;
            row("comma") << "25,5" << inUse << refused;
            row("empty") << "" << inUse << refused;
            row("nan") << "nan" << inUse << refused;
            row("inf") << "inf" << inUse << refused;
            row("too large for a double") << "1e999" << inUse << refused;
        }
    }

    void lengthFieldsStoreWhatParses()
    {
        QFETCH(QString, field);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, stored);

        auto fixture = makePage();
        QVERIFY(fixture);
        // The whole-file snapshot makes a refused entry fail even if it only rewrites an identical
        // value.
        const QByteArray before = fixture->appDir.settingsBytes();
        auto *edit = child<QLineEdit>(*fixture->page, field);
        typeAndFinish(edit, typed);
        // A refused entry gives way to the length in use at once.
        QCOMPARE(edit->text(), shown);
        if (qIsNaN(stored))
            QCOMPARE(fixture->appDir.settingsBytes(), before);
        else
            QCOMPARE(fixture->appDir.setting(section, key).toDouble(), stored);
    }

    // The horizontal speed box writes both the X and Y keys, and the height box writes the Z key.
    void speedLevelsAreStoredOnEveryChange()
    {
        auto fixture = makePage({ { "SMoveSetting/nXMoveSpeed", "2" }, { "SMoveSetting/nYMoveSpeed", "3" } });
        QVERIFY(fixture);
        // Changed behind the store's back: only a write that does not
        // compare with the stored 3 brings the file back to 3.
        QVERIFY(fixture->appDir.setSetting("SMoveSetting", "nYMoveSpeed", "9"));
        // X moves from 2 to 3, so the box emits a change and both keys end as "3", overwriting the
        // 9 written behind the page.
        child<QSpinBox>(*fixture->page, "q_sbMoveSpeedLevel")->setValue(3);
        QCOMPARE(fixture->appDir.setting("SMoveSetting", "nXMoveSpeed"), QStringLiteral("3"));
        QCOMPARE(fixture->appDir.setting("SMoveSetting", "nYMoveSpeed"), QStringLiteral("3"));

        child<QSpinBox>(*fixture->page, "q_sbCarHeightSpeed")->setValue(1);
        QCOMPARE(fixture->appDir.setting("SMoveSetting", "nZMoveSpeed"), QStringLiteral("1"));
    }

    // 1.004 shows as 1.00. Pressing Return on the unchanged box must leave the file
    // byte-identical, so the displayed rounding is never written back.
    void zMoveLengthStoresOnlyAChange()
    {
        auto fixture = makePage({ { "ZR/ZMoveLength", "1.004" } });
        QVERIFY(fixture);
        auto *box = child<QDoubleSpinBox>(*fixture->page, "q_sbMoveLen");
        const QByteArray before = fixture->appDir.settingsBytes();
        QTest::keyClick(box, Qt::Key_Return); // shows 1.00: untouched
        QCOMPARE(fixture->appDir.settingsBytes(), before);
        typeAndFinish(box, QStringLiteral("3.4"));
        QCOMPARE(fixture->appDir.setting("ZR", "ZMoveLength").toDouble(), 3.4);
    }

    // Command ids per button and the level-0 progress line each one emits. The stop (41) emits no
    // line.
    void buttonsSendTheirCommands_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("progress");
        QTest::newRow("left") << "q_btLeft" << 0 << "Carriage is moving";
        QTest::newRow("right") << "q_btRight" << 1 << "Carriage is moving";
        QTest::newRow("back") << "q_btBack" << 2 << "Belt or beam is moving";
        QTest::newRow("forward") << "q_btForward" << 3 << "Belt or beam is moving";
        QTest::newRow("up") << "q_btMoveup" << 5 << "carriage height is adjusting...";
        QTest::newRow("down") << "q_btMovedown" << 6 << "carriage height is adjusting...";
        QTest::newRow("stop shows no progress") << "q_btMoveStop" << 41 << QString();
    }

    // Argument 0 of a request is the command id and argument 1 the parameter block. The block is
    // an empty INT32 block with a zero count and a zero result, and the test frees it after
    // checking.
    void buttonsSendTheirCommands()
    {
        QFETCH(QString, button);
        QFETCH(int, command);
        QFETCH(QString, progress);

        auto fixture = makePage();
        QVERIFY(fixture);
        QSignalSpy requests(fixture->page.get(), &QPrinterControl_Kenica::signal_maintainRequest);
        QSignalSpy messages(fixture->page.get(), &QPrinterControl_Kenica::signal_ErrorMessage);
        QTest::mouseClick(child<QPushButton>(*fixture->page, button), Qt::LeftButton);

        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).toInt(), command);
        auto *block = qvariant_cast<_stuTransParam *>(requests.at(0).at(1));
        QVERIFY(block);
        QCOMPARE(block->nKind, int(TRANSPARAM_INT32));
        QCOMPARE(block->nCount, 0);
        QCOMPARE(block->nResult, 0);
        freeTransParam(block);
        const Lines expected = progress.isEmpty() ? Lines() : Lines { { 0, progress } };
        QCOMPARE(statusLines(messages), expected);
    }

    // While a print is under way a move is answered at once with the reason
    // and never sent; a stop still goes out.
    void movesAreRefusedWhileAPrintIsUnderWay()
    {
        auto fixture = makePage();
        QVERIFY(fixture);
        // Supplies the text for error codes through the QString reference. The lambda runs as a
        // direct connection in this thread, so the text is filled before emit returns.
        connect(fixture->page.get(), &QPrinterControl_Kenica::signal_translateErrorCode,
            [](int code, QString &text) { text = QStringLiteral("text of %1").arg(code); });
        QSignalSpy requests(fixture->page.get(), &QPrinterControl_Kenica::signal_maintainRequest);
        QSignalSpy messages(fixture->page.get(), &QPrinterControl_Kenica::signal_ErrorMessage);
        QPrinterStatus *status = QPrinterStatus::getInstance();
        // The shared status singleton is reset to idle and released before any assertion, because
        // a failing QCOMPARE returns early and would otherwise leave a printing state for later
        // tests.
        status->setStatus(KD_STATUS_PRINTING);
        for (const char *button : { "q_btLeft", "q_btRight", "q_btBack", "q_btForward", "q_btMoveup",
                 "q_btMovedown" })
            QTest::mouseClick(child<QPushButton>(*fixture->page, button), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(*fixture->page, "q_btMoveStop"), Qt::LeftButton);
        status->setStatus(KD_STATUS_IDLE);
        status->release();

        // Only the stop reaches the request signal. Each of the six moves yields one level-2 line
        // built from its failure text and the translation of code 508.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.at(0).at(0).toInt(), int(HAL_CMD_STOP));
        freeTransParam(qvariant_cast<_stuTransParam *>(requests.at(0).at(1)));
        const Lines expected { { 2, "Carriage motion is failed.\ntext of 508" },
            { 2, "Carriage motion is failed.\ntext of 508" }, { 2, "Belt motion is failed.\ntext of 508" },
            { 2, "Belt motion is failed.\ntext of 508" }, { 2, "Carriage lifting is failed.\ntext of 508" },
            { 2, "Carriage lifting is failed.\ntext of 508" } };
        QCOMPARE(statusLines(messages), expected);
    }

    // The page keeps no busy state: a stop goes out while a move is under way.
    void stopGoesOutWhileAMoveRuns()
    {
        auto fixture = makePage();
        QVERIFY(fixture);
        QSignalSpy requests(fixture->page.get(), &QPrinterControl_Kenica::signal_maintainRequest);
        QTest::mouseClick(child<QPushButton>(*fixture->page, "q_btForward"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(*fixture->page, "q_btMoveStop"), Qt::LeftButton);
        // Forward then stop gives two requests, and the test frees both blocks.
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(1).at(0).toInt(), int(HAL_CMD_STOP));
        for (const QList<QVariant> &args : requests)
            freeTransParam(qvariant_cast<_stuTransParam *>(args.at(1)));
    }

    // A zero result gives a level-0 "finished" text. A non-zero result gives level 2 with the
    // failure text, a newline and the translated code. Left with 4005 adds a second line holding
    // just the translation. Ids 7 and 62 map to empty text, and with no translator connected the
    // code reads "unknown error code".
    void answersBecomeStatusLines_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<Lines>("expected");

        QTest::newRow("left finished") << 0 << 0 << true << Lines { { 0, "Carriage motion is finished." } };
        QTest::newRow("right refused")
            << 1 << 4009 << true << Lines { { 2, "Carriage motion is failed.\ntext of 4009" } };
        QTest::newRow("left 4005 has a second line")
            << 0 << 4005 << true
            << Lines { { 2, "Carriage motion is failed.\ntext of 4005" }, { 2, "text of 4005" } };
        QTest::newRow("belt forward") << 3 << 0 << true << Lines { { 0, "Belt motion is finished." } };
        QTest::newRow("lift") << 5 << 0 << true << Lines { { 0, "Carriage is Lifted upmost." } };
        QTest::newRow("lower failed")
            << 6 << 4013 << true << Lines { { 2, "Carriage lifting is failed.\ntext of 4013" } };
        QTest::newRow("measure media") << 8 << 0 << true << Lines { { 0, "measuring media is finished." } };
        QTest::newRow("auto clean") << 10 << 0 << true << Lines { { 0, "Heads auto clean is finished." } };
        QTest::newRow("ink press 13") << 13 << 0 << true << Lines { { 0, "Ink pressing is finished." } };
        QTest::newRow("wiping failed")
            << 12 << 4002 << true << Lines { { 2, "Heads wiping is failed.\ntext of 4002" } };
        QTest::newRow("load ink") << 24 << 0 << true << Lines { { 0, "Loading ink successfully." } };
        QTest::newRow("step speed") << 42 << 0 << true << Lines { { 0, "Set step speed finished." } };
        QTest::newRow("id without text") << 7 << 0 << true << Lines { { 0, "" } };
        QTest::newRow("id without text, failed") << 62 << 4002 << true << Lines { { 2, "" } };
        QTest::newRow("nobody translates")
            << 2 << 4016 << false << Lines { { 2, "Belt motion is failed.\nunknown error code" } };
    }

    // The answer is built empty with only its result set, passed to MaintainResponse and freed by
    // the test afterwards. asked records every code the page wants translated.
    void answersBecomeStatusLines()
    {
        QFETCH(int, command);
        QFETCH(int, result);
        QFETCH(bool, translated);
        QFETCH(Lines, expected);

        auto fixture = makePage();
        QVERIFY(fixture);
        QList<int> asked;
        if (translated)
            connect(fixture->page.get(), &QPrinterControl_Kenica::signal_translateErrorCode,
                [&asked](int code, QString &text) {
                    asked << code;
                    text = QStringLiteral("text of %1").arg(code);
                });
        QSignalSpy messages(fixture->page.get(), &QPrinterControl_Kenica::signal_ErrorMessage);
        _stuTransParam *answer = allocEmptyTransParam();
        setTransParamResult(answer, result);
        fixture->page->MaintainResponse(command, answer);
        freeTransParam(answer);

        QCOMPARE(statusLines(messages), expected);
        // Only a failure asks for the code's text.
        QCOMPARE(asked, (translated && result != 0) ? QList<int> { result } : QList<int>());
    }

    // With a TestAppDir built with false, Initialize reports failure and the length and speed
    // fields are disabled. The move buttons still send their requests.
    void withoutSettingsTheFieldsAreOffAndTheButtonsWork()
    {
        TestAppDir empty(false);
        QVERIFY(empty.isValid());
        QPrinterControl_Kenica page;
        QVERIFY(page.Initialize() != 0);
        QVERIFY(!child<QLineEdit>(page, "q_lnMoveLength")->isEnabled());
        QVERIFY(!child<QSpinBox>(page, "q_sbMoveSpeedLevel")->isEnabled());
        QSignalSpy requests(&page, &QPrinterControl_Kenica::signal_maintainRequest);
        QTest::mouseClick(child<QPushButton>(page, "q_btLeft"), Qt::LeftButton);
        QCOMPARE(requests.size(), 1);
        freeTransParam(qvariant_cast<_stuTransParam *>(requests.at(0).at(1)));
    }
};

// QTEST_MAIN supplies main with an application object and runs every private slot in order. The
// moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestPrinterControl)
#include "tst_printercontrol.moc"
