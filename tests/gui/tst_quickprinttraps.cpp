/*
 * Feeds the job page the traps the printer sends through the Spooler and checks the results. These
 * are the error and alarm texts, the messages with their ids, the printer status, the calibration
 * and clear-alarm signals, the firmware-upgrade dialog and the ink-tank pictures. Each test builds
 * a Page, which holds a temporary app directory, a main form, the page under test and a spy on its
 * messages; the page is torn down before the shared printer status is released. Blocks are built
 * from short row strings by blockFrom and handed to slot_trap, which takes them over. Dialog
 * answers are queued in VexlorMessage beforehand and cleared after every test.
 */
#include "GlobalTables.h"
#include "JobInfo.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "QPrinterStatus.h"
#include "QQuickPrint.h"
#include "QUpgradeBiosDlg.h"
#include "RasterFileWriter.h"
#include "TransParam.h"
#include "VexlorMessage.h"
#include "support/TestAppDir.h"
#include "ui_KDVexlorClass.h"

#include <QLabel>
#include <QMainWindow>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The job page as the receiver of the printer's traps: the texts the operator
// sees, the printer state they lead to, the clear-alarm box and the ink-tank
// pictures. Blocks are made as the Spooler forwards them; the page must free
// every one (the sanitizer build catches a leak or a read past an array).
class TestQuickPrintTraps : public QObject
{
    Q_OBJECT

    // One page on the main form, set up as the main window sets it up.
    struct Page
    {
        // Declared first, so the directory exists before the form and page are made and is
        // destroyed after them.
        TestAppDir appDir;
        QMainWindow window;
        Ui_KDVexlorClass ui;
        // Held by pointer so the destructor can destroy the page before releasing the status.
        std::unique_ptr<QQuickPrint> page;
        // Created in the constructor, so it also sees messages from initialize(); tests clear it
        // after their own setup.
        std::unique_ptr<QSignalSpy> messages;
        // The shared status instance: tests read getStatus() from it, and the destructor releases
        // it.
        QPrinterStatus *status = nullptr;

        Page()
        {
            ui.setupUi(&window);
            page = std::make_unique<QQuickPrint>(&ui, &window);
            messages = std::make_unique<QSignalSpy>(page.get(), &QQuickPrint::signal_ErrorMessage);
            status = QPrinterStatus::getInstance();
        }
        ~Page()
        {
            page.reset();
            status->release();
        }
        // False if the temporary directory could not be made or Initialize() returns non-zero;
        // tests that depend on the page's setup verify this first.
        bool initialize() { return appDir.isValid() && page->Initialize() == 0; }
        // The operator's messages so far as "id:text", oldest first.
        QStringList messageLines() const
        {
            QStringList lines;
            // Each spy entry holds the signal's arguments, with the id first and the text second;
            // for example, "2:Failed to step belt. Printing was terminated(printed: 0.00m)."
            for (const QList<QVariant> &args : *messages)
                lines << QStringLiteral("%1:%2").arg(args.at(0).toInt()).arg(args.at(1).toString());
            return lines;
        }
    };

    // Allocates an int32 block with one entry per value and fills it. It is not freed here because
    // slot_trap takes it over. nResult carries the code the page turns into a text, such as 4016
    // in the print-error rows.
    static _stuTransParam *intBlock(const QList<qint32> &values, int result = 0)
    {
        _stuTransParam *block = allocTransParam(TRANSPARAM_INT32, values.size());
        for (int i = 0; i < values.size(); ++i)
            transParamInts(block)[i] = values.at(i);
        block->nResult = result;
        return block;
    }
    // The double counterpart of intBlock; traps that expect ints get one of these to show they
    // fall back to their defaults.
    static _stuTransParam *doubleBlock(const QList<double> &values, int result = 0)
    {
        _stuTransParam *block = allocTransParam(TRANSPARAM_DOUBLE, values.size());
        for (int i = 0; i < values.size(); ++i)
            transParamDoubles(block)[i] = values.at(i);
        block->nResult = result;
        return block;
    }
    // A block as described by a test row: "none", "int:a,b", "double:a",
    // each optionally followed by "/result".
    static _stuTransParam *blockFrom(const QString &description)
    {
        // A trap forwarded without any block.
        if (description == QLatin1String("none"))
            return nullptr;
        // For example, "int:/4020" splits into "int:" and "4020", so the result is 4020. The kind
        // part "int:" then gives no items because of SkipEmptyParts, so the block is an int block
        // with no values and nResult 4020. "double:" gives an empty double block in the same way.
        const QStringList resultSplit = description.split(QLatin1Char('/'));
        const int result = resultSplit.size() > 1 ? resultSplit.at(1).toInt() : 0;
        const QStringList kindSplit = resultSplit.at(0).split(QLatin1Char(':'));
        const QStringList items = kindSplit.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Any kind other than "double", including a missing kind, makes an int block.
        if (kindSplit.at(0) == QLatin1String("double")) {
            QList<double> values;
            for (const QString &item : items)
                values << item.toDouble();
            return doubleBlock(values, result);
        }
        QList<qint32> values;
        for (const QString &item : items)
            values << item.toInt();
        return intBlock(values, result);
    }

    // Turns the label's pixmap into an image so pictures can be compared pixel by pixel; a label
    // without a pixmap gives a null image.
    static QImage labelImage(const QLabel *label) { return label->pixmap(Qt::ReturnByValue).toImage(); }
    // Scales the resource picture to the label's size, keeping its aspect ratio with smooth
    // scaling, so it can be compared with what the label shows.
    static QImage tankPicture(const QString &path, const QLabel *label)
    {
        return QPixmap(path)
            .scaled(label->width(), label->height(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .toImage();
    }

private slots:
    // Set once, before any test builds a page; firmwareUpgradeTraps later waits with QTRY_VERIFY
    // for the dialog to hide.
    void initTestCase() { QUpgradeBiosDlg::setIntervalScale(0.01); }
    // Drops answers that a test queued but did not use, so they cannot answer a box in the next
    // test.
    void cleanup() { VexlorMessage::clearNextAnswers(); }

    void errorTexts_data()
    {
        // Each row is one code and the full text the page writes for it; codes outside the known
        // ranges, including the range ends and a negative code, give "Unknown error: " followed by
        // the code.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        const QList<QPair<int, const char *>> rows = {
            { 4, "can't be concatenated due to different image width" },
            { 5, "can't be concatenated due to different X resolution" },
            { 6, "can't be concatenated due to different Y resolution" },
            { 7, "can't be concatenated due to different print mode" },
            { 501, "The printer is not ready, please retry later." },
            { 502, "Failed to open the file." },
            { 503, "Failed to read the file." },
            { 504, "The resolution is not supported." },
            { 505, "The color count is not correct." },
            { 506, "The margin or image width is out of print scope." },
            { 507, "Failed to initialize print task." },
            { 1001, "Failed to open calibration file." },
            { 1002, "Failed to parse calibration file." },
            { 1003, "Failed to pump print data." },
            { 1004, "Failed to prepare pumping data." },
            { 1005, "Failed to open the RIP file." },
            { 1006, "Failed to read the RIP file." },
            { 1007, "Failed to map the RIP file." },
            { 4001, "The printer is in motion, please retry later." },
            { 4002, "The printer is in OFFLINE mode." },
            { 4003, "Failed to transmit pass data to printhead board." },
            { 4004, "Failed to print pass on printhead board." },
            { 4005, "Car collision detected." },
            { 4006, "Car moving was failed when printing." },
            { 4007, "Car resume position is not correct." },
            { 4008, "Failed to initialize the car motor." },
            { 4009, "Failed to move car." },
            { 4010, "Failed to read the home state of car" },
            { 4011, "Failed to read the car height." },
            { 4012, "Failed to read the car collision status." },
            { 4013, "Failed to set car height." },
            { 4014,
                "Print height check failed, please lift down and up the carriage to confirm the height." },
            { 4015, "Failed to initialize the step motor." },
            { 4016, "Failed to step belt." },
            { 4017, "Failed to initialize the head board." },
            { 4018, "Failed to set the print parameter for the head board" },
            { 4019, "Failed to set work mode for the head board." },
            { 4020, "Failed to communicate with the head board." },
            { 4021, "Failed to initialize the peripheral board." },
            { 4022, "Failed to connect to the peripheral board, " },
            { 4023, "Failed to set work mode for peripherial board." },
            { 4024, "BIOS upgrade failed." },
            { 4025, "Uneven media detected." },
            { 4026, "Feed mode is not auto." },
            { 4027, "Failed to press ink." },
            { 4028, "Failed to wipe head." },
            { 4029, "Failed to keep wet." },
            { 4030, "Failed to read the printer status." },
            { 4031, "Failed to switch the degass." },
            { 4032, "Failed to switch the belt heater." },
            { 4033, "Failed to switch the belt clean." },
            { 4034, "Failed to switch the belt dryer." },
            { 4035, "Failed to switch the brush." },
            { 4036, "Failed to set negative presure." },
            { 4037, "Failed to read the ON/OFF status." },
            { 4038, "Failed to read the limit switches." },
            { 4039, "Failed to read the car height." },
            { 4040, "Failed to switch the flat roller." },
            { 4041, "Failed to read the flat roller status." },
            { 4042, "The safety door is opened." },
            { 4043, "The print travel is out of scope, please check the margin or image width." },
            { 4045, "Failed to set rewinder status." },
            { 4046, "The press roller is not ready." },
            // Gaps and ends of the ranges.
            { 0, "Unknown error: 0" },
            { 3, "Unknown error: 3" },
            { 8, "Unknown error: 8" },
            { 500, "Unknown error: 500" },
            { 508, "Machine movements are refused while a print is running." },
            { 509, "Unknown error: 509" },
            { 1000, "Unknown error: 1000" },
            { 1008, "Unknown error: 1008" },
            { 4000, "Unknown error: 4000" },
            { 4044, "Unknown error: 4044" },
            { 4047, "Unknown error: 4047" },
            { -4005, "Unknown error: -4005" },
        };
        // Each row is named after its code, for example "4005" or "-4005", so a failing row shows
        // which code broke.
        for (const auto &row : rows)
            QTest::newRow(QByteArray::number(row.first).constData())
                << row.first << QString::fromUtf8(row.second);
    }
    void errorTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        Page page;
        // Starts out non-empty, so the comparison proves the text is replaced rather than appended
        // to.
        QString written = QStringLiteral("previous text");
        page.page->slot_translateErrorCode(code, written);
        QCOMPARE(written, text);
    }

    void alarmTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        // The texts are kept exactly as the page writes them.
        const QList<QPair<int, const char *>> rows = {
            { 1, "Negatvie pressure too low!" },
            { 2, "Negatvie pressure too high!" },
            { 3, "Ink box outage!" },
            { 4, "Failed to read liquid level for ink box!" },
            { 5, "Ink box overflow!" },
            { 7, "Waste ink tank overflow!" },
            { 8, "Belt deviation detected!" },
            { 9, "Gas shortage!" },
            { 10, "Uneven media detected!" },
            { 11, "Channel 1 ink supplying time out!" },
            { 14, "Channel 4 ink supplying time out!" },
            { 18, "Channel 8 ink supplying time out!" },
            { 20, "Safety door opened!" },
            { 21, "The winder tension rail halted on the up position, no paper or limitation switch error!" },
            { 22, "Step backward button is pressed in printing!" },
            { 23, "The internal winder driver is out of order!" },
            { 24, "The external winder driver is out of order!" },
            { 25, "The media might have been rolled into sink!" },
            { 26, "The media has been pulled up by rewinder, carriage collision might be caused!" },
            { 27, "Step forward button is pressed in printing!" },
            { 29, "Step driver error detected, please restart the printer!" },
            { 30,
                "The winder sensor detects the media is running out, please check the media and then reboot "
                "the "
                "printer!" },
            { 1000, "Car collision detected!" },
            { 0, "Unknown alarm type: 0" },
            { 19, "Unknown alarm type: 19" },
            { 28, "Unknown alarm type: 28" },
            { 31, "Unknown alarm type: 31" },
            { 999, "Unknown alarm type: 999" },
            { 1001, "Unknown alarm type: 1001" },
            { -3, "Unknown alarm type: -3" },
        };
        // The "Alarm: " prefix is added here, so the table holds only what follows it.
        for (const auto &row : rows)
            QTest::newRow(QByteArray::number(row.first).constData())
                << row.first << QStringLiteral("Alarm: ") + QString::fromUtf8(row.second);
    }
    void alarmTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        Page page;
        QString written;
        // The code given in this row is translated into written.
        page.page->translateAlarmCode(code, written);
        QCOMPARE(written, text);
    }

    // Alarm 6 names the empty tanks that the last ink-tank trap reported.
    void emptyInkTankAlarm_data()
    {
        QTest::addColumn<QString>("tankReport");
        QTest::addColumn<QString>("text");
        // The second int is a bitmask: a set bit means ink, and a clear bit n-1 means tank n is
        // empty. With every bit set, or with no second int, no tank is named, which leaves two
        // spaces after "Alarm:".
        QTest::newRow("every tank has ink") << "int:0,255"
                                            << "Alarm:  ink tank outage!";
        QTest::newRow("report without tank word") << "int:0"
                                                  << "Alarm:  ink tank outage!";
        // 250 is 11111010, so bits 0 and 2 are clear, giving tanks 1 and 3. 127 clears only bit 7,
        // giving tank 8. 0 clears all eight bits. -256 clears the low eight bits and sets the
        // higher ones, which are ignored.
        QTest::newRow("first and third empty") << "int:0,250"
                                               << "Alarm: No. 1, 3 ink tank outage!";
        QTest::newRow("last empty only") << "int:0,127"
                                         << "Alarm: No. 8 ink tank outage!";
        QTest::newRow("all empty") << "int:0,0"
                                   << "Alarm: No. 1, 2, 3, 4, 5, 6, 7, 8 ink tank outage!";
        QTest::newRow("bits above eight ignored") << "int:0,-256"
                                                  << "Alarm: No. 1, 2, 3, 4, 5, 6, 7, 8 ink tank outage!";
    }
    void emptyInkTankAlarm()
    {
        QFETCH(QString, tankReport);
        QFETCH(QString, text);
        Page page;
        QVERIFY(page.initialize());
        // The page keeps the tank report from trap 14 and reads it when it translates alarm 6, so
        // the trap has to come first.
        page.page->slot_trap(14, blockFrom(tankReport));
        QString written;
        page.page->translateAlarmCode(6, written);
        QCOMPARE(written, text);
    }

    // Traps that report and change the printer state, with the blocks the
    // Spooler may forward: none, or one carrying a result code.
    void stateTraps_data()
    {
        QTest::addColumn<int>("trap");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("status");
        // The values signal_calibrationResponse carried, in the order it carried them.
        QTest::addColumn<QList<int>>("calibration");

        QTest::newRow("1 connected") << 1 << "none" << QStringList { "0:Connected to printer successfully." }
                                     << int(KD_STATUS_IDLE) << QList<int> { 3 };
        QTest::newRow("2 disconnected, no block")
            << 2 << "none" << QStringList { "2:the printer turns into OFFLINE mode." }
            << int(KD_STATUS_OFFLINE) << QList<int> { 6 };
        // With result 4020, the error text is followed directly by the offline text, with no space
        // between them.
        QTest::newRow("2 disconnected, text without separator")
            << 2 << "int:/4020"
            << QStringList { "2:Failed to communicate with the head board.the printer turns into OFFLINE "
                             "mode." }
            << int(KD_STATUS_OFFLINE) << QList<int> { 6 };
        // A print error gives the error text, a space and the printed length. Without a block the
        // error text is empty, so the message starts with the space.
        QTest::newRow("6 print error")
            << 6 << "int:/4016"
            << QStringList { "2:Failed to step belt. Printing was terminated(printed: 0.00m)." }
            << int(KD_STATUS_IDLE) << QList<int> { 5 };
        QTest::newRow("9 print error, no block")
            << 9 << "none" << QStringList { "2: Printing was terminated(printed: 0.00m)." }
            << int(KD_STATUS_IDLE) << QList<int> { 5 };
        // With nothing printing, the pause button only gives a message: the status stays idle and
        // nothing is sent for calibration.
        QTest::newRow("11 machine pause pressed, nothing printing")
            << 11 << "none" << QStringList { "2:Pause button on machine was pressed." } << int(KD_STATUS_IDLE)
            << QList<int> {};
        QTest::newRow("12 machine pause released, nothing printing")
            << 12 << "none" << QStringList { "0:Pause button on machine was released." }
            << int(KD_STATUS_IDLE) << QList<int> {};
        // Traps 0 and 16 are outside the handled ids: no message, no status change and no signal,
        // yet the page still takes the block.
        QTest::newRow("16 outside the ids")
            << 16 << "int:/4001" << QStringList {} << int(KD_STATUS_IDLE) << QList<int> {};
        QTest::newRow("0 outside the ids")
            << 0 << "none" << QStringList {} << int(KD_STATUS_IDLE) << QList<int> {};
    }
    void stateTraps()
    {
        QFETCH(int, trap);
        QFETCH(QString, block);
        QFETCH(QStringList, messages);
        QFETCH(int, status);
        QFETCH(QList<int>, calibration);
        Page page;
        QVERIFY(page.initialize());
        // Starts from idle and drops the messages from setup, so only what the trap causes is
        // compared.
        page.page->updatePrinterStatus(KD_STATUS_IDLE);
        page.messages->clear();
        // Made just before the trap, so it counts only the responses that the trap causes.
        QSignalSpy calibrationSpy(page.page.get(), &QQuickPrint::signal_calibrationResponse);

        page.page->slot_trap(trap, blockFrom(block));
        QCOMPARE(page.messageLines(), messages);
        QCOMPARE(page.status->getStatus(), status);
        QList<int> sent;
        for (const QList<QVariant> &args : calibrationSpy)
            sent << args.at(0).toInt();
        QCOMPARE(sent, calibration);
    }

    // A print error names the length printed of the job: the driver's
    // percentage of what the job prints (6000 lines at 600 dpi, 254 mm), in
    // metres or, in inch display, feet.
    void printErrorReportsThePrintedLength_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("text");
        // Half of the 254 mm job is 127 mm, shown as 0.13m. Half of 10 inches is 5 inches, or
        // 0.4167 feet, shown as 0.42ft.
        QTest::newRow("metres") << 0 << "2:Failed to step belt. Printing was terminated(printed: 0.13m).";
        QTest::newRow("feet") << 1 << "2:Failed to step belt. Printing was terminated(printed: 0.42ft).";
    }

    void printErrorReportsThePrintedLength()
    {
        QFETCH(int, unit);
        QFETCH(QString, text);
        Page page;
        // The unit is written to the settings before initialize() is called; the rows use 0 for
        // metres and 1 for feet.
        QVERIFY(page.appDir.setSetting(
            QStringLiteral("ZR"), QStringLiteral("systemofunit"), QString::number(unit)));
        QVERIFY(page.initialize());
        const QString path = page.appDir.filePath(QStringLiteral("job.prn"));
        RasterFormat format;
        format.height = 6000;
        format.yDpi = 600;
        // A job of 6000 lines at 600 dpi, which is 10 inches or 254 mm.
        QVERIFY(RasterFileWriter::write(path, format));
        QList<QFileInfo> files { QFileInfo(path) };
        page.page->addPrnFile(files);
        // The file is checked before StartPrint, which is then expected to send exactly one print
        // request.
        page.ui.q_tabWidtPrtFilesList->item(0, 0)->setCheckState(Qt::Checked);
        // Answers the measure-height question with yes in place, so StartPrint goes on without a
        // dialog.
        connect(page.page.get(), &QQuickPrint::signal_ShowMeasureHeightDlg, this,
            [](bool &print) { print = true; });
        int requests = 0;
        // The test plays the receiver of the print request: it counts the requests, deletes the
        // job info in the block's first pointer slot and frees the block.
        connect(page.page.get(), &QQuickPrint::signal_printRequest, this,
            [&requests](int, _stuTransParam *block) {
                ++requests;
                delete static_cast<_JOB_INFO *>(transParamPointerAt(block, 0));
                freeTransParam(block);
            });
        page.page->updatePrinterStatus(KD_STATUS_IDLE);
        page.page->StartPrint(-1);
        QCOMPARE(requests, 1);
        // Half of the job has been sent; column 5 shows this as a percentage, and the printed
        // length is worked out from it.
        page.page->slot_SetFileProgressBarValue(QString(), 50, 0.0, 0);
        QCOMPARE(page.ui.q_tabWidtPrtFilesList->item(0, 5)->text(), QStringLiteral("50%"));
        page.messages->clear();

        // Trap 8 with result 4016 and no values gives the error text plus the printed length, and
        // leaves the status idle.
        page.page->slot_trap(8, intBlock({}, 4016));
        QCOMPARE(page.messageLines().value(0), text);
        QCOMPARE(page.status->getStatus(), int(KD_STATUS_IDLE));
    }

    // The machine's pause button, pressed and then released. During a print
    // the page shows it paused, then printing again (resumed is kept as
    // printing); with nothing printing it only reports the button and stays
    // as it was, with no Stop to press.
    void machinePauseButton_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("released");
        QTest::addColumn<QStringList>("messages");
        // Each expected string reads "status label print stop". During a print, pressing the
        // button shows Paused with only Stop enabled, and releasing it shows Printing... with both
        // buttons enabled.
        QTest::newRow("printing") << int(KD_STATUS_PRINTING) << "11 Paused print:0 stop:1"
                                  << "5 Printing... print:1 stop:1"
                                  << QStringList { "2:Pause button on machine was pressed.",
                                         "0:Printing is paused.", "0:Pause button on machine was released.",
                                         "0:Printing is Resumed." };
        QTest::newRow("idle") << int(KD_STATUS_IDLE) << "3 Idle print:1 stop:0"
                              << "3 Idle print:1 stop:0"
                              << QStringList { "2:Pause button on machine was pressed.",
                                     "0:Pause button on machine was released." };
        // Offline stays at Connecting... with both buttons disabled, and pressing the button gives
        // no pause message.
        QTest::newRow("offline") << int(KD_STATUS_OFFLINE) << "1 Connecting... print:0 stop:0"
                                 << "1 Connecting... print:0 stop:0"
                                 << QStringList { "2:Pause button on machine was pressed.",
                                        "0:Pause button on machine was released." };
    }

    void machinePauseButton()
    {
        QFETCH(int, before);
        QFETCH(QString, pressed);
        QFETCH(QString, released);
        QFETCH(QStringList, messages);
        Page page;
        QVERIFY(page.initialize());
        // Sets the starting state for the row, then drops the messages from setup.
        page.page->updatePrinterStatus(before);
        page.messages->clear();
        const auto shown = [&page] {
            return QStringLiteral("%1 %2 print:%3 stop:%4")
                .arg(page.status->getStatus())
                .arg(page.ui.q_lbPrinterStatus->text())
                .arg(page.ui.q_btnStartPrint->isEnabled())
                .arg(page.ui.q_btnStopPrint->isEnabled());
        };
        // Press and release both come without a block.
        page.page->slot_trap(11, nullptr);
        QCOMPARE(shown(), pressed);
        page.page->slot_trap(12, nullptr);
        QCOMPARE(shown(), released);
        QCOMPARE(page.messageLines(), messages);
    }

    // Values read from the block: every malformed block gives the default,
    // never a read past the array.
    void payloadTraps_data()
    {
        QTest::addColumn<int>("trap");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("value");

        // The reading is divided by -100, so 250 gives -2.5 and -80 gives 0.8.
        QTest::newRow("13 pressure") << 13 << "int:250"
                                     << "-2.5";
        QTest::newRow("13 negative reading") << 13 << "int:-80"
                                             << "0.8";
        // No block, an empty block or a block of the wrong kind each give the default of 0.
        QTest::newRow("13 no block") << 13 << "none"
                                     << "0";
        QTest::newRow("13 empty") << 13 << "int:"
                                  << "0";
        QTest::newRow("13 doubles") << 13 << "double:250"
                                    << "0";
        // The peripheral value is formatted with two decimals, so 36.456 gives "36.46"; a
        // malformed block gives "0.00".
        QTest::newRow("15 peripherals") << 15 << "double:36.456"
                                        << "36.46";
        QTest::newRow("15 no block") << 15 << "none"
                                     << "0.00";
        QTest::newRow("15 integers") << 15 << "int:36"
                                     << "0.00";
        QTest::newRow("15 empty") << 15 << "double:"
                                  << "0.00";
    }
    void payloadTraps()
    {
        QFETCH(int, trap);
        QFETCH(QString, block);
        QFETCH(QString, value);
        Page page;
        QVERIFY(page.initialize());
        QSignalSpy pressure(page.page.get(), &QQuickPrint::signal_NegPressureChanged);
        QSignalSpy peripherals(page.page.get(), &QQuickPrint::signal_ShowPeripheralsInfo);
        page.messages->clear();

        page.page->slot_trap(trap, blockFrom(block));
        if (trap == 13) {
            QCOMPARE(pressure.size(), 1);
            // In every pressure row the first argument of the pressure signal is 1, and the second
            // is the scaled reading.
            QCOMPARE(pressure.at(0).at(0).toInt(), 1);
            QCOMPARE(QString::number(pressure.at(0).at(1).toDouble()), value);
            QCOMPARE(peripherals.size(), 0);
        } else {
            QCOMPARE(peripherals.size(), 1);
            QCOMPARE(peripherals.at(0).at(0).toString(), value);
            QCOMPARE(pressure.size(), 0);
        }
        // Neither trap gives an operator message, whatever block it receives.
        QVERIFY(page.messages->isEmpty());
    }

    void firmwareUpgradeTraps_data()
    {
        QTest::addColumn<QString>("completion");
        QTest::addColumn<QString>("version");
        // The version is formatted with two decimals, so 3.1 gives "3.10"; a malformed block gives
        // "0.00".
        QTest::newRow("version given") << "double:3.1"
                                       << "3.10";
        QTest::newRow("no block") << "none"
                                  << "0.00";
        QTest::newRow("wrong kind") << "int:3"
                                    << "0.00";
        QTest::newRow("empty") << "double:"
                               << "0.00";
    }
    void firmwareUpgradeTraps()
    {
        QFETCH(QString, completion);
        QFETCH(QString, version);
        Page page;
        QVERIFY(page.initialize());
        // The dialog may be a child of the page or a top-level window, so the test searches both.
        QUpgradeBiosDlg *dialog = page.page->findChild<QUpgradeBiosDlg *>();
        if (!dialog) {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if ((dialog = qobject_cast<QUpgradeBiosDlg *>(top)))
                    break;
            }
        }
        QVERIFY(dialog);
        QLabel *info = dialog->findChild<QLabel *>(QStringLiteral("q_lbBiosUpgradeInfo"));
        page.messages->clear();

        // Trap 3 starts the upgrade and shows the dialog, trap 5 reports completion with the
        // version, and trap 4 reports failure.
        page.page->slot_trap(3, nullptr);
        QVERIFY(dialog->isVisible());
        page.page->slot_trap(5, blockFrom(completion));
        QCOMPARE(info->text(), QStringLiteral("BIOS Upgrade completed, current version: %1.").arg(version));
        page.page->slot_trap(4, nullptr);
        QCOMPARE(info->text(), QStringLiteral("Firmware updating failed, please contact technical support."));
        QCOMPARE(page.messageLines(),
            QStringList({ "0:Updating the printer firmware, it will take about 1 minute, please wait...",
                "0:Firmware updating completed, current version: " + version + ".",
                "2:Firmware updating failed, please contact technical support." }));
        // The dialog hides on its own after the failure; QTRY_VERIFY polls until it does.
        QTRY_VERIFY(!dialog->isVisible());
    }

    // An alarm shows the box, waits for OK, then tells the machine it was
    // cleared; a car collision during a print does the same with alarm 1000.
    void alarmsOpenTheClearAlarmBox_data()
    {
        QTest::addColumn<int>("trap");
        QTest::addColumn<QString>("block");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("clearedAlarm");

        // Appended to the alarm text in the box.
        const QString ask = QStringLiteral("\n\nPlease clear the alarm and then press OK to continue...  ");
        const QString cleared = QStringLiteral("0:The alarm was cleared by user.");
        // The alarm pauses the print before the box asks to clear it.
        const QString paused = QStringLiteral("0:Printing is paused.");
        // Trap 10 carries the alarm code as its first int, and signal_clearAlarm sends the same
        // code back once the user answers OK.
        QTest::newRow("alarm 20") << 10 << "int:20"
                                  << "Alarm: Safety door opened!" + ask
                                  << QStringList { "2:Alarm: Safety door opened!", paused, cleared } << 20;
        // Without a block, or with doubles, the code falls back to 0.
        QTest::newRow("alarm without block")
            << 10 << "none"
            << "Alarm: Unknown alarm type: 0" + ask
            << QStringList { "2:Alarm: Unknown alarm type: 0", paused, cleared } << 0;
        QTest::newRow("alarm, doubles")
            << 10 << "double:20"
            << "Alarm: Unknown alarm type: 0" + ask
            << QStringList { "2:Alarm: Unknown alarm type: 0", paused, cleared } << 0;
        // Trap 7 with result 4005 ends the print, gives no paused message and sends 1000 to clear
        // the alarm.
        QTest::newRow("print error 4005")
            << 7 << "int:/4005"
            << "Car collision detected." + ask
            << QStringList { "2:Car collision detected. Printing was terminated(printed: 0.00m).", cleared }
            << 1000;
    }
    void alarmsOpenTheClearAlarmBox()
    {
        QFETCH(int, trap);
        QFETCH(QString, block);
        QFETCH(QString, boxText);
        QFETCH(QStringList, messages);
        QFETCH(int, clearedAlarm);
        Page page;
        QVERIFY(page.initialize());
        // Starts from printing, so an alarm has a print to pause.
        page.page->updatePrinterStatus(KD_STATUS_PRINTING);
        page.messages->clear();
        QSignalSpy clearAlarm(page.page.get(), &QQuickPrint::signal_clearAlarm);

        // Queued beforehand so the box returns Yes without waiting; a pending count of 0
        // afterwards shows that the box used the answer.
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);
        page.page->slot_trap(trap, blockFrom(block));
        QCOMPARE(VexlorMessage::pendingAnswerCount(), 0);
        QCOMPARE(VexlorMessage::lastTitle(), QStringLiteral("Printer alarm"));
        QCOMPARE(VexlorMessage::lastText(), boxText);
        QCOMPARE(page.messageLines(), messages);
        QCOMPARE(clearAlarm.size(), 1);
        // The alarm code sent to clear the alarm.
        QCOMPARE(clearAlarm.at(0).at(0).toInt(), clearedAlarm);
    }

    // The pictures follow the channel names; a channel without a picture keeps
    // what its label shows, and nothing is drawn before names arrive.
    void inkTankPictures()
    {
        Page page;
        QVERIFY(page.initialize());
        QLabel *labels[] = { page.ui.q_labInkStatus, page.ui.q_labInkStatus2, page.ui.q_labInkStatus3,
            page.ui.q_labInkStatus4, page.ui.q_labInkStatus5, page.ui.q_labInkStatus6,
            page.ui.q_labInkStatus7, page.ui.q_labInkStatus8 };
        // The picture the form gives the first label, used as the baseline for labels that must
        // stay unchanged.
        const QImage formPicture = labelImage(labels[0]);

        // Before any names arrive, neither a tank report nor the offline status draws anything.
        page.page->slot_trap(14, intBlock({ 0, 0 }));
        page.page->slot_InkBarrelOfflineStatus();
        for (QLabel *label : labels)
            QCOMPARE(labelImage(label), formPicture);
        // A null list of names also leaves the labels as they were.
        page.page->slot_CurColorChannel(nullptr);
        page.page->slot_InkBarrelOfflineStatus();
        QCOMPARE(labelImage(labels[0]), formPicture);

        // Index 3 has an empty name, "White" has no picture, and "Cyan" appears twice.
        QString names[8] = { "Cyan", "Magent", "L_Cyan", "", "White", "Black", "Cyan", "F_Red" };
        page.page->slot_CurColorChannel(names);
        // Tanks 2 and 7 are empty.
        page.page->slot_trap(14, intBlock({ 0, 0xBD }));
        // Named tanks with ink show their picture, such as C, LC, K and fr, while empty tanks show
        // the _n picture: Magent gives m_n and the second Cyan gives c_n. The empty name and White
        // keep the form picture.
        QCOMPARE(labelImage(labels[0]), tankPicture(":/background/C.bmp", labels[0]));
        QCOMPARE(labelImage(labels[1]), tankPicture(":/background/m_n.bmp", labels[1]));
        QCOMPARE(labelImage(labels[2]), tankPicture(":/background/LC.bmp", labels[2]));
        QCOMPARE(labelImage(labels[3]), formPicture);
        QCOMPARE(labelImage(labels[4]), formPicture);
        QCOMPARE(labelImage(labels[5]), tankPicture(":/background/K.bmp", labels[5]));
        QCOMPARE(labelImage(labels[6]), tankPicture(":/background/c_n.bmp", labels[6]));
        QCOMPARE(labelImage(labels[7]), tankPicture(":/background/fr.bmp", labels[7]));
        // Makes sure the with-ink and empty pictures differ, so the comparisons above really tell
        // them apart.
        QVERIFY(
            tankPicture(":/background/C.bmp", labels[0]) != tankPicture(":/background/c_n.bmp", labels[0]));

        // The offline status shows each named tank with a picture as its _n variant: L_Cyan also
        // uses c_n and F_Red uses fr_n, while the empty name stays unchanged.
        page.page->slot_InkBarrelOfflineStatus();
        QCOMPARE(labelImage(labels[0]), tankPicture(":/background/c_n.bmp", labels[0]));
        QCOMPARE(labelImage(labels[2]), tankPicture(":/background/c_n.bmp", labels[2]));
        QCOMPARE(labelImage(labels[7]), tankPicture(":/background/fr_n.bmp", labels[7]));
        QCOMPARE(labelImage(labels[3]), formPicture);

        // A report without the tank word shows every named tank with ink.
        page.page->slot_trap(14, intBlock({ 0 }));
        // Tanks 2 and 7, empty before this report, now show their with-ink pictures.
        QCOMPARE(labelImage(labels[1]), tankPicture(":/background/M.bmp", labels[1]));
        QCOMPARE(labelImage(labels[6]), tankPicture(":/background/C.bmp", labels[6]));
    }

    // The names the page is given come from the channels the printer is set
    // up with: the shipped printer has C, M, Y, K, one white and one varnish.
    void channelNamesFollowTheSettings()
    {
        // A fresh directory, so the store reads the shipped settings.
        TestAppDir appDir;
        QVERIFY(appDir.isValid());
        int err = 0;
        // The pointer goes to err; the store is released at the end.
        PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
        QVERIFY(store);
        // Six channels: the first four are named, and the white and varnish channels give empty
        // names.
        QCOMPARE(QQuickPrint::inkChannelNames(*store),
            QStringList({ "Cyan", "Magent", "Yellow", "Black", "", "" }));
        store->release();
    }
};

// Generates main, which creates the application object and runs each private slot, once per _data
// row.
QTEST_MAIN(TestQuickPrintTraps)
#include "tst_quickprinttraps.moc"
