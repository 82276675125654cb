#include "FileDialogs.h"
#include "KDVexlor.h"
#include "QHeightSystem.h"
#include "QPrinterControl_Kenica.h"
#include "RasterFileWriter.h"
#include "support/FastVirtualPrinter.h"
#include "support/TestAppDir.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The motion-control tab and the height dialog in the whole program against
// the virtual printer: what reaches the board while a job prints, and what
// the move-length field makes the moves use.
class TestMachinePagesMotion : public QObject
{
    Q_OBJECT

    static constexpr int kTimeout = 20000;

    struct Program
    {
        TestAppDir appDir;
        std::unique_ptr<KDVexlor> window;
        QPrinterControl_Kenica *control = nullptr;

        QString messageLog() const { return window->form().q_textMessage->toPlainText(); }
        QString callLogPath() const { return appDir.filePath(QStringLiteral("calls.log")); }
        QStringList calls(const QString &prefix) const
        {
            QFile file(callLogPath());
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
                return {};
            return QString::fromUtf8(file.readAll())
                .split(QLatin1Char('\n'))
                .filter(QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(prefix)));
        }
    };

    // The program in a fresh application directory, with these settings,
    // the board powered on with these switches and writing its call log.
    static std::unique_ptr<Program> startProgram(
        const QString &switches, const QList<QPair<QString, QString>> &settings = {})
    {
        auto program = std::make_unique<Program>();
        if (!program->appDir.isValid())
            return nullptr;
        for (const auto &setting : settings) {
            const QStringList where = setting.first.split(QLatin1Char('/'));
            if (!program->appDir.setSetting(where.at(0), where.at(1), setting.second))
                return nullptr;
        }
        qputenv("KDVEXLOR_SIM", QStringLiteral("log=%1;%2").arg(program->callLogPath(), switches).toUtf8());
        program->window = std::make_unique<KDVexlor>();
        program->control = program->window->findChild<QPrinterControl_Kenica *>();
        if (!program->control)
            return nullptr;
        return program;
    }

    static void click(QWidget *page, const char *button)
    {
        QTest::mouseClick(page->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
    }

    static void typeAndLeave(QLineEdit *edit, const QString &text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // A job of about 3 MB: at speed 1 it prints for most of a second.
    static void startLongJob(Program &program)
    {
        RasterFormat format;
        format.height = RasterFileWriter::heightForSize(format, 3 << 20);
        const QString path = program.appDir.filePath(QStringLiteral("long.prn"));
        QVERIFY(RasterFileWriter::write(path, format));
        QTRY_COMPARE_WITH_TIMEOUT(
            program.window->form().q_lbStatusOnOff->text(), QStringLiteral("On line"), kTimeout);
        FileDialogs::setNextOpenFileNames({ path });
        QTest::mouseClick(program.window->form().q_btnAddFile, Qt::LeftButton);
        QTableWidget *table = program.window->form().q_tabWidtPrtFilesList;
        table->item(0, 0)->setCheckState(Qt::Checked);
        QHeightSystem *dialog = program.window->heightSystem();
        QTimer::singleShot(0, dialog, [dialog] {
            dialog->findChild<QPushButton *>(QStringLiteral("Btn_StartPrint"))->click();
        });
        QTest::mouseClick(program.window->form().q_btnStartPrint, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!table->item(0, 5)->text().isEmpty(), kTimeout);
    }

    QTemporaryDir m_userSettings;

private slots:
    void initTestCase()
    {
        // The remembered raster folder must not reach the user's own settings.
        QVERIFY(m_userSettings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_userSettings.path());
        useFastVirtualPrinter();
    }

    // A move or a measurement pressed while a job prints would have waited
    // behind the print and moved the machine after it, unannounced.
    void movesPressedDuringAPrintNeverReachTheBoard()
    {
        auto program = startProgram(QStringLiteral("speed=1"));
        QVERIFY(program);
        startLongJob(*program);
        QCOMPARE(program->window->form().q_lbPrinterStatus->text(), QStringLiteral("Printing..."));

        for (const char *button : { "q_btLeft", "q_btForward", "q_btMoveup" })
            click(program->control, button);
        QHeightSystem *dialog = program->window->heightSystem();
        dialog->findChild<QPushButton *>(QStringLiteral("Btn_Measure"))->click();

        // Refused at once, with the reason, and nothing claims a moving machine.
        const QString log = program->messageLog();
        const QString reason = QStringLiteral("Machine movements are refused while a print is running.");
        QVERIFY2(log.contains(QStringLiteral("Carriage motion is failed.\n") + reason), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Belt motion is failed.\n") + reason));
        QVERIFY(log.contains(QStringLiteral("Carriage lifting is failed.\n") + reason));
        QVERIFY(!log.contains(QStringLiteral("is moving")));
        QVERIFY(!log.contains(QStringLiteral("carriage height is adjusting...")));
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("LB_Info"))->text(),
            QStringLiteral("Measuring height is refused while a print is running."));

        // Nothing reached the board, during the print or after it.
        QTRY_COMPARE_WITH_TIMEOUT(
            program->window->form().q_lbPrinterStatus->text(), QStringLiteral("Idle"), kTimeout);
        QVERIFY(program->messageLog().contains(QStringLiteral("Printing was completed(printed: ")));
        QTest::qWait(300);
        QCOMPARE(program->calls(QStringLiteral("MoveCmd(")), QStringList());
        QCOMPARE(program->calls(QStringLiteral("SendJetCommand(35")), QStringList());

        // Once the print has ended the same button moves the carriage.
        click(program->control, "q_btLeft");
        QTRY_COMPARE_WITH_TIMEOUT(program->calls(QStringLiteral("MoveCmd(")).size(), 1, kTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(
            program->messageLog().contains(QStringLiteral("Carriage motion is finished.")), kTimeout);
    }

    // "5O" is refused; the field shows the length the moves use, and a move
    // then uses it (10 mm: 50 pulses a millimetre at 1270 pulses an inch).
    void aRefusedMoveLengthShowsTheLengthInUse()
    {
        auto program = startProgram(QStringLiteral("speed=1000"),
            { { QStringLiteral("ZR/MoveLength"), QStringLiteral("10") },
                { QStringLiteral("SPrinterProperty/fPulsePerInchX"), QStringLiteral("1270") } });
        QVERIFY(program);
        QLineEdit *length = program->control->form().q_lnMoveLength;
        const QByteArray before = program->appDir.settingsBytes();
        for (const QString &typed : { QStringLiteral("5O"), QStringLiteral("abc"), QStringLiteral("25,5") }) {
            typeAndLeave(length, typed);
            QCOMPARE(length->text(), QStringLiteral("10.00mm"));
        }
        QCOMPARE(program->appDir.settingsBytes(), before);
        click(program->control, "q_btRight");
        QTRY_COMPARE_WITH_TIMEOUT(program->calls(QStringLiteral("MoveCmd(")).size(), 1, kTimeout);
        QVERIFY2(program->calls(QStringLiteral("MoveCmd(")).at(0).startsWith(QStringLiteral("MoveCmd(2, 500, ")),
            qPrintable(program->calls(QStringLiteral("MoveCmd(")).at(0)));
    }

    // The field shows 7.125 as 7.13mm: passing through it keeps 7.125.
    void anUntouchedMoveLengthKeepsTheStoredValue()
    {
        auto program = startProgram(QStringLiteral("speed=1000"),
            { { QStringLiteral("ZR/MoveLength"), QStringLiteral("7.125") },
                { QStringLiteral("SBaseSetting/fPaperThick"), QStringLiteral("0.125") } });
        QVERIFY(program);
        const QByteArray before = program->appDir.settingsBytes();
        for (QLineEdit *edit :
            { program->control->form().q_lnMoveLength, program->control->form().q_editMediumThickness }) {
            const QString shown = edit->text();
            edit->setFocus();
            emit edit->editingFinished();
            QCOMPARE(edit->text(), shown);
        }
        QCOMPARE(program->appDir.settingsBytes(), before);
        QCOMPARE(program->appDir.setting(QStringLiteral("ZR"), QStringLiteral("MoveLength")), QStringLiteral("7.125"));
        // Typed, it is stored.
        typeAndLeave(program->control->form().q_lnMoveLength, QStringLiteral("7.125"));
        QCOMPARE(program->control->form().q_lnMoveLength->text(), QStringLiteral("7.13mm"));
        QCOMPARE(program->appDir.setting(QStringLiteral("ZR"), QStringLiteral("MoveLength")).toDouble(), 7.125);
    }
};

QTEST_MAIN(TestMachinePagesMotion)
#include "tst_machinepages_motion.moc"
