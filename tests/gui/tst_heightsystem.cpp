/*
 * Drives the height dialog through Qt Test. Each test gets a Fixture from makeDialog, which writes
 * settings keys into a temporary application directory before the dialog's Initialize reads them,
 * then shows the dialog so key presses reach it the way an operator's would. Tests type into the
 * spin boxes with enter or finishUntouched and then compare single keys or the raw bytes of the
 * whole settings file. The measure button is followed through a spy on signal_maintainRequest, and
 * answers are fed back through MaintainResponse. The order is fixed: settings first, then
 * Initialize, then show.
 */
#include "PrinterVocabulary.h"
#include "QHeightSystem.h"
#include "QPrinterStatus.h"
#include "TransParam.h"
#include "support/TestAppDir.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The height dialog against a real settings file in a temporary application
// directory: what it shows in each display unit, what its value slots store,
// and its measuring command and answers.
class TestHeightSystem : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Declared before dialog, so members are destroyed in reverse order: the dialog goes
        // first, while its settings directory still exists.
        TestAppDir appDir;
        std::unique_ptr<QHeightSystem> dialog;
    };

    // A dialog over the shipped settings with some keys rewritten first.
    static std::unique_ptr<Fixture> makeDialog(
        bool inches, const QList<QPair<QString, QString>> &szSettings = {})
    {
        // Held on the heap so that any failed step can return null, which every test checks with
        // QVERIFY(fixture).
        auto fixture = std::make_unique<Fixture>();
        // The unit key goes in first: "1" selects inch display and "0" selects millimetres. Any
        // setting that cannot be written ends the fixture with null.
        if (!fixture->appDir.isValid()
            || !fixture->appDir.setSetting(QStringLiteral("ZR"), QStringLiteral("systemofunit"),
                inches ? QStringLiteral("1") : QStringLiteral("0")))
            return nullptr;
        for (const auto &setting : szSettings) {
            // fPaperThick is kept under SBaseSetting; every other key passed in is written under
            // SZSetting.
            const QString section = setting.first == QLatin1String("fPaperThick")
                ? QStringLiteral("SBaseSetting")
                : QStringLiteral("SZSetting");
            if (!fixture->appDir.setSetting(section, setting.first, setting.second))
                return nullptr;
        }
        // Built only after every key is in the file, because Initialize reads the settings at that
        // point.
        fixture->dialog = std::make_unique<QHeightSystem>();
        // A nonzero result counts as failure here; withoutSettingsTheFieldsAreOff relies on
        // Initialize returning nonzero when there are no settings.
        if (fixture->dialog->Initialize() != 0)
            return nullptr;
        // Shown, as the operator meets it: only a visible dialog has a
        // default button that Return would press.
        fixture->dialog->show();
        // Waits for the window to be mapped so the key clicks that follow are delivered; a timeout
        // fails the fixture.
        if (!QTest::qWaitForWindowExposed(fixture->dialog.get()))
            return nullptr;
        return fixture;
    }

    // Finds a child by object name and type, returning null when none matches. Only some tests
    // check the result before using it.
    template <typename Box> static Box *field(QHeightSystem &dialog, const char *name)
    {
        return dialog.findChild<Box *>(QLatin1String(name));
    }

    // Types a value as an operator would and finishes the edit.
    static void enter(QAbstractSpinBox *box, const QString &text)
    {
        // Selecting everything first makes the typed text replace the shown value instead of being
        // inserted into it.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Return with nothing typed runs the value slot on the unchanged shown value, which must leave
    // the stored value as it was.
    static void finishUntouched(QAbstractSpinBox *box) { QTest::keyClick(box, Qt::Key_Return); }

private slots:
    // Stored lengths are in inches, and millimetre display multiplies them by 25.4. For example,
    // 0.1 in is 2.54 mm, shown as 2.5 at one decimal, and 3.937 in is 100.0 mm. Inch maxima are
    // the millimetre bounds divided by 25.4: 5 mm gives 0.19685, so 0.197 is expected.
    void showsStoredLengthsInTheDisplayUnit_data()
    {
        QTest::addColumn<bool>("inches");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("shown");
        QTest::addColumn<double>("maximum");

        // Millimetre display keeps the form's single decimal.
        QTest::newRow("mm head to paper") << false << "SB_HeadtoPaper"
                                          << "fHeadToPaper"
                                          << "0.1" << 1 << 2.5 << 5.0;
        // 0.1 in is 2.54 mm, shown as 2.5 at one decimal. The bound is 3 mm.
        QTest::newRow("mm detector") << false << "SB_DetectorHeight"
                                     << "fMesureHeight"
                                     << "0.1" << 1 << 2.5 << 3.0;
        QTest::newRow("mm paper") << false << "SB_PaperThick"
                                  << "fPaperThick"
                                  << "2.0" << 1 << 50.8 << 90.0;
        QTest::newRow("mm x position") << false << "SB_XPosition"
                                       << "fMesureXCoor"
                                       << "3.937" << 1 << 100.0 << 2500.0;
        QTest::newRow("mm y position") << false << "SB_YPosition"
                                       << "fMesureCoor"
                                       << "1.9685" << 1 << 50.0 << 3000.0;
        // Inch display: three decimals, millimetre bounds divided by 25.4.
        QTest::newRow("in head to paper") << true << "SB_HeadtoPaper"
                                          << "fHeadToPaper"
                                          << "0.1" << 3 << 0.1 << 0.197;
        // 0.0787 rounds to 0.079 at three decimals, and the 3 mm bound becomes 3/25.4 = 0.1181,
        // expected as 0.118.
        QTest::newRow("in detector") << true << "SB_DetectorHeight"
                                     << "fMesureHeight"
                                     << "0.0787" << 3 << 0.079 << 0.118;
        // 90 mm / 25.4 = 3.5433, so the maximum is 3.543 in.
        QTest::newRow("in paper") << true << "SB_PaperThick"
                                  << "fPaperThick"
                                  << "1.0" << 3 << 1.0 << 3.543;
        QTest::newRow("in x position") << true << "SB_XPosition"
                                       << "fMesureXCoor"
                                       << "3.937" << 3 << 3.937 << 98.425;
        QTest::newRow("in y position") << true << "SB_YPosition"
                                       << "fMesureCoor"
                                       << "1.9685" << 3 << 1.968 << 118.11;
    }

    // Each row writes one stored key, then checks the field's decimals, minimum, maximum and shown
    // value. The maximum is checked within 0.001 and the value within 0.0005, so the rounding of
    // values like 0.19685 to 0.197 passes.
    void showsStoredLengthsInTheDisplayUnit()
    {
        QFETCH(bool, inches);
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, decimals);
        QFETCH(double, shown);
        QFETCH(double, maximum);

        auto fixture = makeDialog(inches, { { key, stored } });
        QVERIFY(fixture);
        // The Latin-1 bytes last until the end of the full expression, which is long enough for
        // findChild.
        auto *box = field<QDoubleSpinBox>(*fixture->dialog, name.toLatin1().constData());
        QVERIFY(box);
        QCOMPARE(box->decimals(), decimals);
        QCOMPARE(box->minimum(), 0.0);
        // On failure the message shows the actual maximum instead of a bare false.
        QVERIFY2(qAbs(box->maximum() - maximum) < 0.001, qPrintable(QString::number(box->maximum())));
        QVERIFY2(qAbs(box->value() - shown) < 0.0005, qPrintable(QString::number(box->value())));
    }

    // A stored 3.7 must show as 3, so the level is cut off rather than rounded; rounding would
    // give 4. The field allows 1 to 8.
    void zSpeedShowsTheTruncatedLevel()
    {
        auto fixture = makeDialog(false, { { QStringLiteral("fMeasureSpeedZ"), QStringLiteral("3.7") } });
        QVERIFY(fixture);
        auto *speed = field<QSpinBox>(*fixture->dialog, "SB_ZSpeed");
        QCOMPARE(speed->value(), 3);
        QCOMPARE(speed->minimum(), 1);
        QCOMPARE(speed->maximum(), 8);

        // Finishing at the shown level stores nothing; a new level is stored
        // as a whole number.
        const QByteArray before = fixture->appDir.settingsBytes();
        // Finishing at the shown 3 must not write back 3, even though it differs from the stored
        // 3.7. Comparing the whole file's bytes catches any rewrite.
        finishUntouched(speed);
        QCOMPARE(fixture->appDir.settingsBytes(), before);
        enter(speed, QStringLiteral("4"));
        QCOMPARE(
            fixture->appDir.setting(QStringLiteral("SZSetting"), QStringLiteral("fMeasureSpeedZ")).toDouble(),
            4.0);
    }

    // The untouched check runs once per display unit.
    void untouchedFieldsWriteNothing_data()
    {
        QTest::addColumn<bool>("inches");
        QTest::newRow("millimetres") << false;
        QTest::newRow("inches") << true;
    }

    // Stored values that the display rounds (0.1 in shows as 2.5 mm, 0.0787 in
    // as 0.079 in) or clips to the field's range (4 in of paper, Z speed 12)
    // must survive an edit that is finished without a change.
    void untouchedFieldsWriteNothing()
    {
        QFETCH(bool, inches);
        // 4.0 in of paper is 101.6 mm, beyond the 90 mm maximum, and Z speed 12 is beyond 8, so
        // both fields show a clipped value.
        auto fixture = makeDialog(inches,
            { { QStringLiteral("fHeadToPaper"), QStringLiteral("0.1") },
                { QStringLiteral("fMesureHeight"), QStringLiteral("0.0787") },
                { QStringLiteral("fPaperThick"), QStringLiteral("4.0") },
                { QStringLiteral("fMeasureSpeedZ"), QStringLiteral("12.0") } });
        QVERIFY(fixture);
        // Shows that the clipping took place before the untouched edits are checked.
        QCOMPARE(field<QSpinBox>(*fixture->dialog, "SB_ZSpeed")->value(), 8);
        const QByteArray before = fixture->appDir.settingsBytes();
        // The X and Y fields keep their shipped values, which finishing without a change must also
        // leave alone.
        for (const char *name :
            { "SB_HeadtoPaper", "SB_DetectorHeight", "SB_PaperThick", "SB_XPosition", "SB_YPosition" })
            finishUntouched(field<QDoubleSpinBox>(*fixture->dialog, name));
        finishUntouched(field<QSpinBox>(*fixture->dialog, "SB_ZSpeed"));
        // The file must be byte-identical after every field is finished untouched.
        QCOMPARE(fixture->appDir.settingsBytes(), before);

        // Chosen by the operator, the clipped value is stored like any other.
        auto *paper = field<QDoubleSpinBox>(*fixture->dialog, "SB_PaperThick");
        // Moves away from the clipped value first. Entering the maximum while it is already shown
        // would count as untouched and store nothing.
        enter(paper, QStringLiteral("1"));
        // Typed in the field's own format: "90.0" in millimetres or "3.543" in inches.
        enter(paper, QString::number(paper->maximum(), 'f', paper->decimals()));
        // In inches the stored value is 3.543; in millimetres 90 mm is stored as 90/25.4 = 3.5433
        // in. Both are checked within 0.001.
        QVERIFY(qAbs(fixture->appDir.setting(QStringLiteral("SBaseSetting"), QStringLiteral("fPaperThick"))
                         .toDouble()
                    - (inches ? 3.543 : 90.0 / 25.4))
            < 0.001);
    }

    // Return in any field confirms the value typed there and nothing else:
    // no measurement of the machine, and the dialog stays open.
    void returnInAFieldOnlyConfirmsTheValue()
    {
        // Millimetre display, so the typed 1 is a length in millimetres.
        auto fixture = makeDialog(false);
        QVERIFY(fixture);
        QHeightSystem &dialog = *fixture->dialog;
        QSignalSpy requests(&dialog, &QHeightSystem::signal_maintainRequest);
        // Would record a finish if Return reached the dialog's default button and closed it.
        QSignalSpy finished(&dialog, &QDialog::finished);
        for (const char *name :
            { "SB_HeadtoPaper", "SB_DetectorHeight", "SB_PaperThick", "SB_XPosition", "SB_YPosition" }) {
            auto *box = field<QDoubleSpinBox>(dialog, name);
            // Gives the box focus as the operator would, so the dialog sees the same focus state
            // when Return arrives.
            box->setFocus();
            enter(box, QStringLiteral("1"));
            // A second Return with the value already at 1 checks the untouched path in a shown,
            // focused field.
            finishUntouched(box);
        }
        auto *speed = field<QSpinBox>(dialog, "SB_ZSpeed");
        speed->setFocus();
        enter(speed, QStringLiteral("5"));
        // No measure request was sent, no finish was recorded, and the dialog is still visible.
        QCOMPARE(requests.size(), 0);
        QCOMPARE(finished.size(), 0);
        QVERIFY(dialog.isVisible());
        // 1 mm is 1/25.4 = 0.03937 in, which is written to the file as the text "0.0394".
        QCOMPARE(fixture->appDir.setting(QStringLiteral("SBaseSetting"), QStringLiteral("fPaperThick")),
            QStringLiteral("0.0394"));
        QCOMPARE(
            fixture->appDir.setting(QStringLiteral("SZSetting"), QStringLiteral("fMeasureSpeedZ")).toDouble(),
            5.0);
    }

    // Millimetre entries are divided by 25.4 before they are stored: 25.4 mm gives 1.0 and 127 mm
    // gives 5.0. Inch entries are stored as typed.
    void editedLengthsAreStoredInInches_data()
    {
        QTest::addColumn<bool>("inches");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");

        QTest::newRow("mm paper 25.4") << false << "SB_PaperThick"
                                       << "SBaseSetting"
                                       << "fPaperThick"
                                       << "25.4" << 1.0;
        QTest::newRow("mm x position 127") << false << "SB_XPosition"
                                           << "SZSetting"
                                           << "fMesureXCoor"
                                           << "127" << 5.0;
        QTest::newRow("in head to paper 0.15") << true << "SB_HeadtoPaper"
                                               << "SZSetting"
                                               << "fHeadToPaper"
                                               << "0.15" << 0.15;
        QTest::newRow("in paper 2") << true << "SB_PaperThick"
                                    << "SBaseSetting"
                                    << "fPaperThick"
                                    << "2" << 2.0;
    }

    // Starts from the shipped settings, types one value and reads back the key for that field.
    void editedLengthsAreStoredInInches()
    {
        QFETCH(bool, inches);
        QFETCH(QString, name);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, typed);
        QFETCH(double, stored);

        auto fixture = makeDialog(inches);
        QVERIFY(fixture);
        enter(field<QDoubleSpinBox>(*fixture->dialog, name.toLatin1().constData()), typed);
        // A tolerance of 0.0001 allows for text formatting of the stored double.
        QVERIFY(qAbs(fixture->appDir.setting(section, key).toDouble() - stored) < 0.0001);
    }

    // One click must send exactly one request, and each answer must set the info label.
    void measureSendsCommand63AndShowsTheAnswer()
    {
        auto fixture = makeDialog(false);
        QVERIFY(fixture);
        QHeightSystem &dialog = *fixture->dialog;
        QSignalSpy requests(&dialog, &QHeightSystem::signal_maintainRequest);
        auto *info = field<QLabel>(dialog, "LB_Info");

        QTest::mouseClick(field<QPushButton>(dialog, "Btn_Measure"), Qt::LeftButton);
        QCOMPARE(requests.size(), 1);
        // The first signal argument is the command id and the second is the request block.
        QCOMPARE(requests.at(0).at(0).toInt(), int(HAL_CMD_MEASURE_HEIGHT));
        // The block travels as a pointer inside the QVariant. The test owns it from here and frees
        // it once at the end.
        auto *block = qvariant_cast<_stuTransParam *>(requests.at(0).at(1));
        QVERIFY(block);
        // An integer block with no entries, so it carries no values.
        QCOMPARE(block->nKind, int(TRANSPARAM_INT32));
        QCOMPARE(block->nCount, 0);
        // The label reports progress as soon as the request is sent.
        QCOMPARE(info->text(), QStringLiteral("Measure height..."));

        // The block is reused as the answer. Unchanged from how it was sent, it reads as a
        // successful answer.
        dialog.MaintainResponse(HAL_CMD_MEASURE_HEIGHT, block);
        QCOMPARE(info->text(), QStringLiteral("measuring height is finished."));
        // With the refusal result set, the same command now reads as a failure.
        setTransParamResult(block, KD_RESULT_Z_MOVE_REFUSED);
        dialog.MaintainResponse(HAL_CMD_MEASURE_HEIGHT, block);
        QCOMPARE(info->text(), QStringLiteral("measuring height is failed."));
        // An answer to a different command leaves the label empty.
        dialog.MaintainResponse(HAL_CMD_CARRIAGE_UP, block);
        QCOMPARE(info->text(), QString());
        freeTransParam(block);
    }

    // Measuring drives the carriage: while a print is under way nothing is
    // sent and the label says why; the Spooler's refusal reads the same.
    void measuringIsRefusedWhileAPrintIsUnderWay()
    {
        // Each running status must block the request before anything is sent.
        auto fixture = makeDialog(false);
        QVERIFY(fixture);
        QHeightSystem &dialog = *fixture->dialog;
        QSignalSpy requests(&dialog, &QHeightSystem::signal_maintainRequest);
        auto *info = field<QLabel>(dialog, "LB_Info");
        const QString refused = QStringLiteral("Measuring height is refused while a print is running.");
        // QPrinterStatus is shared through getInstance and is paired with release at the end of
        // the test.
        QPrinterStatus *status = QPrinterStatus::getInstance();
        // Four statuses are treated as a print under way.
        for (int printing : { KD_STATUS_PRINTING, KD_STATUS_PAUSED, KD_STATUS_CALIBRATION_PRINT,
                 KD_STATUS_TERMINATING }) {
            status->setStatus(printing);
            // Clearing first shows that each click sets the text again, not that it stayed from
            // the previous pass.
            info->clear();
            QTest::mouseClick(field<QPushButton>(dialog, "Btn_Measure"), Qt::LeftButton);
            QCOMPARE(requests.size(), 0);
            QCOMPARE(info->text(), refused);
        }
        // Back at idle, the click goes through and sends one request.
        status->setStatus(KD_STATUS_IDLE);
        QTest::mouseClick(field<QPushButton>(dialog, "Btn_Measure"), Qt::LeftButton);
        QCOMPARE(requests.size(), 1);
        auto *block = qvariant_cast<_stuTransParam *>(requests.at(0).at(1));
        // A request sent while idle can still be refused at the other end. That answer must
        // produce the same text as the local check.
        setTransParamResult(block, KD_RESULT_MOVE_WHILE_PRINTING);
        dialog.MaintainResponse(HAL_CMD_MEASURE_HEIGHT, block);
        QCOMPARE(info->text(), refused);
        freeTransParam(block);
        status->release();
    }

    // Both buttons must close the dialog with their own result code.
    void printAndCancelEndTheDialog()
    {
        auto fixture = makeDialog(false);
        QVERIFY(fixture);
        QHeightSystem &dialog = *fixture->dialog;
        const QList<QPair<QString, int>> buttons = { { QStringLiteral("Btn_StartPrint"), QDialog::Accepted },
            { QStringLiteral("Btn_CancelPrint"), QDialog::Rejected } };
        for (const auto &button : buttons) {
            // Posted with a zero delay so the click runs inside exec's event loop; a click before
            // exec would have no loop to end. The same dialog is reused for the second button.
            QTimer::singleShot(0, &dialog, [&dialog, button] {
                QTest::mouseClick(dialog.findChild<QPushButton *>(button.first), Qt::LeftButton);
            });
            // Start printing must return Accepted and cancel must return Rejected.
            QCOMPARE(dialog.exec(), button.second);
        }
    }

    void withoutSettingsTheFieldsAreOff()
    {
        // A directory built with false gives the dialog no settings to read, so Initialize must
        // report failure.
        TestAppDir empty(false);
        QVERIFY(empty.isValid());
        QHeightSystem dialog;
        QVERIFY(dialog.Initialize() != 0);
        QVERIFY(!field<QDoubleSpinBox>(dialog, "SB_HeadtoPaper")->isEnabled());
        QVERIFY(!field<QSpinBox>(dialog, "SB_ZSpeed")->isEnabled());
        QSignalSpy requests(&dialog, &QHeightSystem::signal_maintainRequest);
        // Even with the fields disabled, the measure button still sends its request. The block is
        // freed here because the test owns it.
        QTest::mouseClick(field<QPushButton>(dialog, "Btn_Measure"), Qt::LeftButton);
        QCOMPARE(requests.size(), 1);
        freeTransParam(qvariant_cast<_stuTransParam *>(requests.at(0).at(1)));
    }
};

// QTEST_MAIN creates a widget application, which the dialog needs.
QTEST_MAIN(TestHeightSystem)
#include "tst_heightsystem.moc"
