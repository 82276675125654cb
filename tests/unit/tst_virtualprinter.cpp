/*
 * Exercises the virtual printer library as the program loads it, through PrinterDriver, with its
 * behaviour set per session by the semicolon-separated key=value settings in KDVEXLOR_SIM.
 * initTestCase writes a model settings file and a raster job into a temporary application folder.
 * Each test then powers a board on through a Session, which forwards the library's notifications
 * to a recorder queued on the test thread and stops them before power-off. Results come from
 * return codes, recorded notifications, fixed offsets in the byte blocks the library fills, its
 * call log and, in one case, standard error.
 */
#include "PrinterDriver.h"
#include "RasterFileWriter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Collects notifications on the test thread, queued as the main window gets them.
class NotificationRecorder : public QObject
{
    Q_OBJECT
public:
    // Each entry is a notification kind and its value, in order of arrival.
    QList<QPair<int, qint64>> received;

    QList<qint64> values(int kind) const
    {
        QList<qint64> result;
        for (const auto &n : received)
            if (n.first == kind)
                result << n.second;
        return result;
    }

public slots:
    // Runs on the test thread because the connection is queued; QTRY processes events while it
    // waits, so received is only touched on that thread.
    void record(int wParam, qint64 lParam) { received.append(qMakePair(wParam, lParam)); }
};

// One power-on of the virtual printer with a given KDVEXLOR_SIM, reached
// through the program's own loader.
struct Session
{
    // Declared before notes, so notes is destroyed first; the destructor body has already stopped
    // notifications by then.
    PrinterDriver driver { QStringLiteral(KDV_VIRTUAL_PRINTER) };
    NotificationRecorder notes;

    explicit Session(const QString &sim)
    {
        // The library reads its configuration when startNotifications registers its callback and
        // the board powers on, so the variable is set first.
        qputenv("KDVEXLOR_SIM", sim.toUtf8());
        QObject::connect(&driver, &PrinterDriver::driverNotification, &notes, &NotificationRecorder::record,
            Qt::QueuedConnection);
        driver.startNotifications();
    }
    ~Session()
    {
        // The library delivers from its own thread and may be emitting right
        // now. Qt 5 leaks the slot object of a queued connection whose receiver
        // is destroyed during such an emit, so the library is told to stop
        // first; that waits for a delivery in progress.
        driver.stopNotifications();
        qunsetenv("KDVEXLOR_SIM");
    }
};

// The block fields sit at byte offsets with no alignment guarantee, so they are read and written
// in native byte order by memcpy rather than through a cast pointer.
float floatAt(const unsigned char *p)
{
    float f;
    std::memcpy(&f, p, 4);
    return f;
}

void putFloat(unsigned char *p, float f)
{
    std::memcpy(p, &f, 4);
}

qint32 intAt(const unsigned char *p)
{
    qint32 v;
    std::memcpy(&v, p, 4);
    return v;
}

void putInt(unsigned char *p, qint32 v)
{
    std::memcpy(p, &v, 4);
}

using HeadBuffer = std::array<unsigned char, kDriverRealTimeBufferSize>;
// Head i's record starts i * kDriverRealTimeRecordSize bytes into the buffer.
unsigned char *record(HeadBuffer &buffer, int i)
{
    return buffer.data() + i * kDriverRealTimeRecordSize;
}

// A model with heads of two pieces, four colours in the first row, one white
// and two varnish channels in the second (seven heads); values chosen to be
// recognisable.
const char kModelIni[] = "[ZR]\n"
                         "PieceOfHead=2\n"
                         "HeadRows=2\n"
                         "WhiteNum=1 ; one white channel\n"
                         "VarnishNum=2\n"
                         "[SBoardSetting]\n"
                         "m_nEncoder=1\n"
                         "m_nColorNum=4\n"
                         "m_nGroupNum=2\n"
                         "m_nBitFlag=513\n"
                         "[SRealTimeCurrentInfo]\n"
                         "cTemperatureSet0=38.5\n"
                         "cTemperatureSet1=40\n"
                         "cTemperatureSet2=42.25\n"
                         "cVoltage0=21\ncVoltageBase0=11\ncVoltage1=22\ncVoltageBase1=12\n"
                         "cVoltage2=23\ncVoltageBase2=13\ncVoltage3=24\ncVoltageBase3=14\n"
                         "cVoltage4=25\ncVoltageBase4=15\ncVoltage5=26\ncVoltageBase5=16\n"
                         "[DOUBLE_YAXIS]\n"
                         "fMaxoffsetpos=1.25\n"
                         "DoubeYRatio=0.5\n"
                         "bCorrectoffset=1\n";

// Standard error of the process, taken into a file while the object lives.
class StandardErrorCapture
{
public:
    // Pending output is flushed first so it goes to the real stream, then descriptor 2 is saved
    // and pointed at the temporary file. If the file cannot be opened, nothing is redirected and
    // lines() finds nothing.
    StandardErrorCapture()
    {
        if (!m_file.open())
            return;
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }

    QStringList lines()
    {
        // Restoring first flushes what was buffered into the file and stops further output going
        // there, so the lines read are complete and later messages reach the real stream.
        restore();
        m_file.seek(0);
        return QString::fromLocal8Bit(m_file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    void restore()
    {
        // m_saved of -1 means nothing is redirected, so restore does its work at most once per
        // capture.
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

} // namespace

class TestVirtualPrinter : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_appDir;
    QByteArray m_raster;

    QString logPath() const { return m_appDir.filePath(QStringLiteral("calls.log")); }

    QStringList logLines() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // A missing log reads as no lines.
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Milliseconds the board said a move would take, from its call log.
    int loggedMoveMilliseconds(int direction, int pulses, int speed) const
    {
        // The log line for a move reads MoveCmd(direction, pulses, speed) -> 1 busy N ms, and N is
        // captured.
        const QRegularExpression pattern(QStringLiteral("MoveCmd\\(%1, %2, %3\\) -> 1 busy (\\d+) ms")
                                             .arg(direction)
                                             .arg(pulses)
                                             .arg(speed));
        const QStringList lines = logLines();
        // The search runs from the end, so the latest move with these arguments counts; -1 when
        // none was logged.
        for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
            const auto match = pattern.match(*it);
            if (match.hasMatch())
                return match.captured(1).toInt();
        }
        return -1;
    }

    // Opens a print and sends the header, so the board knows the job's size.
    kdv_handle_t startPrint(PrinterDriver &driver)
    {
        // Zero signals failure both from the open and from this function; a header send that takes
        // fewer bytes than the header also fails.
        const kdv_handle_t handle = driver.Printer_Open();
        if (handle == 0
            || driver.Printer_Send(handle, reinterpret_cast<const unsigned char *>(m_raster.constData()),
                   RasterFileWriter::kHeaderSize)
                != RasterFileWriter::kHeaderSize)
            return 0;
        return handle;
    }

    // Offset and length index m_raster, which holds the whole job file, header included.
    int sendChunk(PrinterDriver &driver, kdv_handle_t handle, int offset, int length)
    {
        return driver.Printer_Send(
            handle, reinterpret_cast<const unsigned char *>(m_raster.constData()) + offset, length);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_appDir.isValid());
        QDir(m_appDir.path()).mkpath(QStringLiteral("ini/TestModel"));
        // The library takes the model's settings from ini/TestModel/printerH0.ini under the folder
        // named by KDVEXLOR_APPDIR, which is set below.
        QFile ini(m_appDir.filePath(QStringLiteral("ini/TestModel/printerH0.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(kModelIni);
        ini.close();
        qputenv("KDVEXLOR_APPDIR", m_appDir.path().toUtf8());

        RasterFormat format;
        format.width = 2048;
        format.planes = 4;
        // The height is chosen so the file comes to about five maximal sends, enough for the
        // streaming test to see several percentages.
        format.height = RasterFileWriter::heightForSize(format, 5 * kDriverMaxSendLength);
        const QString path = m_appDir.filePath(QStringLiteral("job.prn"));
        QVERIFY(RasterFileWriter::write(path, format));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        m_raster = file.readAll();
        // The file's size must match the format's own reckoning, so the chunks cover exactly the
        // raster.
        QCOMPARE(m_raster.size(), qsizetype(format.fileSize()));
    }

    // Each test starts without a call log, so the log lines it reads come only from its own calls.
    void init() { QFile::remove(logPath()); }

    void registeringACallbackConnects()
    {
        Session s { QString() };
        // Registering the callback is enough for the board to report itself connected, with the
        // value 1.
        QTRY_COMPARE(s.notes.values(kDriverNotifyConnection), QList<qint64> { 1 });
    }

    void streamedRasterReportsRisingPercentEndingAt100()
    {
        Session s(QStringLiteral("speed=20"));
        PrinterDriver &d = s.driver;
        QCOMPARE(d.Printer_IsOpen(), 0);
        const kdv_handle_t handle = d.Printer_Open();
        QVERIFY(handle != 0);
        QCOMPARE(d.Printer_IsOpen(), 1);
        // Sends the whole file, header included, in chunks of at most kDriverMaxSendLength; the
        // last chunk takes the remainder.
        for (int offset = 0; offset < m_raster.size(); offset += kDriverMaxSendLength) {
            const int n = qMin(kDriverMaxSendLength, int(m_raster.size()) - offset);
            QCOMPARE(sendChunk(d, handle, offset, n), n);
        }
        d.Printer_Close(handle);
        QCOMPARE(d.Printer_IsOpen(), 0);

        // Progress arrives queued, after the sends, so QTRY waits until the last percentage is
        // 100.
        QTRY_VERIFY(!s.notes.values(kDriverNotifyPercent).isEmpty()
            && s.notes.values(kDriverNotifyPercent).constLast() == 100);
        const QList<qint64> percents = s.notes.values(kDriverNotifyPercent);
        QVERIFY2(percents.size() >= 5, "one percentage per chunk at least");
        for (int i = 1; i < percents.size(); ++i)
            QVERIFY2(percents[i] > percents[i - 1], "percentages only rise");
    }

    void pauseHoldsSendUntilResumed()
    {
        Session s(QStringLiteral("speed=20"));
        const kdv_handle_t handle = startPrint(s.driver);
        QVERIFY(handle != 0);
        // The first call pauses and the second, below, resumes.
        s.driver.Printer_PauseOrResume();

        // -2 differs from the 0 and the byte counts these sends return, so it marks a send that
        // has not come back. It is atomic because the sender thread writes it while this thread
        // reads it.
        std::atomic<int> result { -2 };
        // The send runs on its own thread because a paused board holds the call.
        std::thread sender([&] { result = sendChunk(s.driver, handle, 84, 4096); });
        // The held send must not come back by itself; a board that ignored
        // the pause would answer within a millisecond.
        QTest::qWait(300);
        QCOMPARE(result.load(), -2);

        s.driver.Printer_PauseOrResume();
        QTRY_COMPARE(result.load(), 4096);
        sender.join();
        s.driver.Printer_Close(handle);
    }

    void abortEndsHeldSendAndThePrint()
    {
        Session s(QStringLiteral("speed=20"));
        const kdv_handle_t handle = startPrint(s.driver);
        QVERIFY(handle != 0);
        s.driver.Printer_PauseOrResume();
        std::atomic<int> result { -2 };
        std::thread sender([&] { result = sendChunk(s.driver, handle, 84, 4096); });
        // Gives the sender time to enter the held send before the abort.
        QTest::qWait(50);
        s.driver.Printer_Abort();
        // The abort releases the held send with 0 and closes the print.
        QTRY_COMPARE(result.load(), 0);
        sender.join();

        QCOMPARE(s.driver.Printer_IsOpen(), 0);
        QCOMPARE(sendChunk(s.driver, handle, 84, 16), 0);
        // The board is ready for the next print.
        QVERIFY(startPrint(s.driver) != 0);
        // Close with 0 ends the print opened by startPrint, whose handle was not kept.
        s.driver.Printer_Close(0);
    }

    void moveTimeFollowsPulsesAndSpeedAndStopEndsIt()
    {
        // Only a call log is configured; the default speed applies.
        Session s(QStringLiteral("log=%1").arg(logPath()));
        PrinterDriver &d = s.driver;
        QCOMPARE(d.MoveCmd(1, 2000, 1), 1);
        QCOMPARE(d.MoveCmd(2, 4000, 1), 1);
        QCOMPARE(d.MoveCmd(5, 4000, 4), 1);
        // Direction 1 with 2000 pulses at speed 1 is the base. Twice the pulses must take longer,
        // and those pulses at speed 4 less time than at speed 1.
        const int base = loggedMoveMilliseconds(1, 2000, 1);
        const int morePulses = loggedMoveMilliseconds(2, 4000, 1);
        const int faster = loggedMoveMilliseconds(5, 4000, 4);
        QVERIFY(base > 0);
        QVERIFY2(morePulses > base, "more pulses take longer");
        QVERIFY2(faster < morePulses, "a higher speed is quicker");

        QCOMPARE(d.GetBoardStatus(), kDriverBoardBusy);
        // After jet command 33 with argument 0 the board is no longer busy, so this call ends the
        // running move.
        QCOMPARE(d.SendJetCommand(33, 0), 1);
        QVERIFY(d.GetBoardStatus() != kDriverBoardBusy);
    }

    void moveAndMeasurementEndOnTheirOwn()
    {
        Session s(QStringLiteral("speed=10"));
        // At speed 10 the move ends by itself within QTRY's wait.
        QCOMPARE(s.driver.MoveCmd(3, 6000, 2), 1);
        QCOMPARE(s.driver.GetBoardStatus(), kDriverBoardBusy);
        QTRY_VERIFY(s.driver.GetBoardStatus() != kDriverBoardBusy);

        // Jet command 35 with argument 1 also keeps the board busy for a while, and that ends by
        // itself too.
        QCOMPARE(s.driver.SendJetCommand(35, 1), 1);
        QCOMPARE(s.driver.GetBoardStatus(), kDriverBoardBusy);
        QTRY_VERIFY(s.driver.GetBoardStatus() != kDriverBoardBusy);
    }

    void headRowsAndRecordsFollowTheModel()
    {
        Session s { QString() };
        PrinterDriver &d = s.driver;
        QCOMPARE(d.GetRowNum(), 2);
        // Row 0 holds the four colour channels, bits 0 to 3. Row 1 holds the one white channel at
        // bit 28 and the two varnish channels at bits 36 and 37, mask 3 << 36. Rows outside 0..1
        // have no channels.
        QCOMPARE(d.GetRowColor(0), kdv_mask_t(0xF));
        QCOMPARE(d.GetRowColor(1), (kdv_mask_t(1) << 28) | (kdv_mask_t(3) << 36));
        QCOMPARE(d.GetRowColor(2), kdv_mask_t(0));
        QCOMPARE(d.GetRowColor(-1), kdv_mask_t(0));

        HeadBuffer buffer {};
        int count = 0;
        // Set points, voltages and base voltages are asked for together; count comes back as 7,
        // the 4 + 1 + 2 heads of the model.
        QCOMPARE(d.GetRealTimeInfo2(
                     buffer.data(), &count, kRealTimeSetPoint | kRealTimeVoltage | kRealTimeBaseVoltage),
            1);
        QCOMPARE(count, 7);
        const float setPoints[] = { 38.5f, 40.0f, 42.25f };
        for (int h = 0; h < 3; ++h) {
            const unsigned char *r = record(buffer, h);
            // Each record has the model's PieceOfHead, 2, at byte 12, its set point at 60, its two
            // voltages at 156 and 160 and its two base voltages at 220 and 224. For h = 1 these
            // are 40, then 23 and 24, then 13 and 14.
            QCOMPARE(intAt(r + 12), 2);
            QCOMPARE(floatAt(r + 60), setPoints[h]);
            for (int j = 0; j < 2; ++j) {
                QCOMPARE(floatAt(r + 156 + 4 * j), float(21 + 2 * h + j));
                QCOMPARE(floatAt(r + 220 + 4 * j), float(11 + 2 * h + j));
            }
            // Byte 348 starts a non-empty text that ends with a zero within its 16 bytes.
            QVERIFY(std::memchr(r + 348, 0, 16) != nullptr);
            QVERIFY(r[348] != 0);
        }
        // Bytes after the seventh record stay zero, so the library writes no more records than
        // count.
        QVERIFY(std::all_of(record(buffer, count), buffer.end(), [](unsigned char b) { return b == 0; }));
    }

    // A pipe named as the model's settings file is not read (an ordinary
    // open would hold the board's power-on for good), nor a file far larger
    // than a settings file: the built-in defaults serve, and the call log
    // says so.
    void anUnusableModelSettingsFileIsNotRead_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("pipe") << true;
        QTest::newRow("larger than a settings file") << false;
    }
    void anUnusableModelSettingsFileIsNotRead()
    {
        QFETCH(bool, pipe);
        const QString path = m_appDir.filePath(QStringLiteral("unusable.ini"));
        if (pipe) {
            // mkfifo makes a named pipe, which a plain read-only open would wait on until a writer
            // came.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            const QByteArray comment = QByteArray(63, ';') + '\n';
            // A 7-byte section line and 2 << 14 = 32768 comment lines of 64 bytes make 7 +
            // 2,097,152 bytes, which is the 64 << 15 checked.
            QCOMPARE(file.write(QByteArray("[Head]\n") + comment.repeated(2 << 14)), qint64(7 + (64 << 15)));
        }
        {
            Session s(QStringLiteral("model_ini=%1;log=%2").arg(path, logPath()));
            // Power-on must still finish, which the connection notification shows; the session
            // then ends before the file is removed and the log read.
            QTRY_VERIFY(!s.notes.values(kDriverNotifyConnection).isEmpty());
        }
        QVERIFY(QFile::remove(path));
        const QString log = logLines().join(QLatin1Char('\n'));
        QVERIFY2(log.contains(QStringLiteral("model settings: built-in defaults")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("cannot read the model settings file ") + path));
    }

    void headWritesStickAndTemperaturesApproachSetPoints()
    {
        // At speed 1000 simulated time runs fast enough for the temperatures to settle within
        // QTRY's wait.
        Session s(QStringLiteral("speed=1000"));
        PrinterDriver &d = s.driver;
        HeadBuffer buffer {};
        int count = 0;
        QCOMPARE(d.GetRealTimeInfo2(buffer.data(), &count, kRealTimeSetPoint), 1);
        // Head 1's set point goes from 40 to 47.5. Set points are written under
        // kRealTimeWriteSetPoint, not the read flag.
        putFloat(record(buffer, 1) + 60, 47.5f);
        QCOMPARE(d.SetRealTimeInfo2(buffer.data(), count, kRealTimeWriteSetPoint), 1);

        buffer = HeadBuffer {};
        QCOMPARE(d.GetRealTimeInfo2(buffer.data(), &count, kRealTimeVoltage | kRealTimeBaseVoltage), 1);
        // Head 2's second voltage and head 0's first base voltage change; everything else written
        // is what was just read, so it stays.
        putFloat(record(buffer, 2) + 156 + 4, 30.5f);
        putFloat(record(buffer, 0) + 220, 9.0f);
        QCOMPARE(d.SetRealTimeInfo2(buffer.data(), count, kRealTimeVoltage | kRealTimeBaseVoltage), 1);

        HeadBuffer back {};
        QCOMPARE(d.GetRealTimeInfo2(back.data(), &count, kRealTimeSetPoint | kRealTimeVoltage), 1);
        QCOMPARE(floatAt(record(back, 1) + 60), 47.5f);
        // Head 0 was written back unchanged and still has the model's 38.5.
        QCOMPARE(floatAt(record(back, 0) + 60), 38.5f);
        QCOMPARE(floatAt(record(back, 2) + 156 + 4), 30.5f);
        back = HeadBuffer {};
        QCOMPARE(d.GetRealTimeInfo2(back.data(), &count, kRealTimeBaseVoltage), 1);
        QCOMPARE(floatAt(record(back, 0) + 220), 9.0f);
        QCOMPARE(floatAt(record(back, 0) + 156), 0.0f); // not asked for, left as given

        // A write with a value that is not a number is refused whole.
        putFloat(record(buffer, 0) + 156, std::numeric_limits<float>::quiet_NaN());
        putFloat(record(buffer, 1) + 156, 1.0f);
        QCOMPARE(d.SetRealTimeInfo2(buffer.data(), count, kRealTimeVoltage), 0);
        back = HeadBuffer {};
        QCOMPARE(d.GetRealTimeInfo2(back.data(), &count, kRealTimeVoltage), 1);
        // Head 1's 1.0 from the refused write is not kept; the model's 23 is still there.
        QCOMPARE(floatAt(record(back, 1) + 156), 23.0f);

        const auto settled = [&] {
            HeadBuffer t {};
            int n = 0;
            d.GetRealTimeInfo2(t.data(), &n, kRealTimeTemperature);
            // Temperatures at offset 92 must come within 0.1 of the set points, 38.5 for head 0
            // and 47.5 for head 1, and all seven heads must answer.
            return n == 7 && qAbs(floatAt(record(t, 0) + 92) - 38.5f) < 0.1f
                && qAbs(floatAt(record(t, 1) + 92) - 47.5f) < 0.1f;
        };
        QTRY_VERIFY(settled());
    }

    void boardBlocksReadBackWhatWasWritten()
    {
        Session s { QString() };
        PrinterDriver &d = s.driver;
        std::array<unsigned char, kDriverBoardSettingSize> board {};
        // GetBoardSetting returns a status, 0 here, and fills the block from SBoardSetting:
        // m_nEncoder at byte 1, m_nColorNum at 4, m_nGroupNum at 5 and m_nBitFlag as an int at 28.
        QCOMPARE(d.GetBoardSetting(board.data()), 0);
        QCOMPARE(int(board[1]), 1);
        QCOMPARE(int(board[4]), 4);
        QCOMPARE(int(board[5]), 2);
        QCOMPARE(intAt(board.data() + 28), 513);

        std::array<unsigned char, kDriverBoardDataSize> data {};
        QCOMPARE(d.GetBoardData(0, data.data(), kDriverBoardDataSize), 1);
        // Board data block 0 carries the DOUBLE_YAXIS values: fMaxoffsetpos at 8, DoubeYRatio at
        // 16 and bCorrectoffset at byte 28.
        QCOMPARE(floatAt(data.data() + 8), 1.25f);
        QCOMPARE(floatAt(data.data() + 16), 0.5f);
        QCOMPARE(int(data[28]), 1);
        putFloat(data.data() + 16, 0.75f);
        data[28] = 0;
        // Byte 40 comes from no setting, so reading it back shows the whole block is stored, not
        // only the known fields.
        data[40] = 0xA5;
        QCOMPARE(d.SetBoardData(0, data.data(), kDriverBoardDataSize), 1);
        std::array<unsigned char, kDriverBoardDataSize> back {};
        QCOMPARE(d.GetBoardData(0, back.data(), kDriverBoardDataSize), 1);
        QVERIFY(back == data);

        int uv = 0;
        QCOMPARE(d.SetUVStatus(0x00D00001), 1);
        QCOMPARE(d.GetUVStatus(&uv), 1);
        QCOMPARE(uv, 0x00D00001);
    }

    void stepRevisionIsDeterministic()
    {
        Session s { QString() };
        std::array<unsigned char, kDriverStepReviseBlockSize> block {};
        putInt(block.data(), 1000);
        putInt(block.data() + 4 * 2, 500);
        // The expected values are the stored ints moved by the offset rounded to the nearest whole
        // number: 1000 + 3, and 500 - 3 with 500 as the third int. The repeated call must give the
        // same answer.
        QCOMPARE(s.driver.GetStepReviseValue(3.4f, 1, block.data(), true), 1003);
        QCOMPARE(s.driver.GetStepReviseValue(3.4f, 1, block.data(), true), 1003);
        QCOMPARE(s.driver.GetStepReviseValue(-2.6f, 2, block.data(), false), 497);
    }

    void calibrationPrintReportsProgressAndAbortStopsIt()
    {
        Session s(QStringLiteral("speed=20"));
        std::array<unsigned char, kDriverPrinterSettingSize> block {};
        // Calibration 22 with 4 is accepted and keeps the board busy while it reports percentages
        // up to 100.
        QCOMPARE(s.driver.SendCalibrateCmd(22, 4, block.data()), 1);
        QCOMPARE(s.driver.GetBoardStatus(), kDriverBoardBusy);
        QTRY_VERIFY(!s.notes.values(kDriverNotifyPercent).isEmpty()
            && s.notes.values(kDriverNotifyPercent).constLast() == 100);
        QTRY_VERIFY(s.driver.GetBoardStatus() != kDriverBoardBusy);
        // Percentages up to this index belong to the first run; those after it belong to the
        // second.
        const int firstRun = s.notes.values(kDriverNotifyPercent).size();

        QCOMPARE(s.driver.SendCalibrateCmd(1, 4, block.data()), 1);
        s.driver.Printer_Abort();
        // The abort ends the busy state at once.
        QVERIFY(s.driver.GetBoardStatus() != kDriverBoardBusy);
        QTest::qWait(500); // twice the whole calibration at this speed
        // A step already on its way when the abort came may still arrive (on a
        // loaded machine), but the aborted calibration never goes on to its end.
        const QList<qint64> secondRun = s.notes.values(kDriverNotifyPercent).mid(firstRun);
        QVERIFY2(
            secondRun.size() <= 1 && !secondRun.contains(100), qPrintable(QString::number(secondRun.size())));
    }

    void refusesWhatABoardWouldNot()
    {
        Session s { QString() };
        PrinterDriver &d = s.driver;
        std::array<unsigned char, kDriverPrinterSettingSize> block {};
        HeadBuffer heads {};
        int count = 0;
        const unsigned char *bytes = block.data();

        QCOMPARE(d.Printer_Send(0, bytes, 16), 0); // before open
        const kdv_handle_t handle = d.Printer_Open();
        QVERIFY(handle != 0);
        QCOMPARE(d.Printer_Open(), kdv_handle_t(0)); // second open
        QCOMPARE(d.Printer_Send(handle, nullptr, 16), 0);
        QCOMPARE(d.Printer_Send(handle, bytes, -1), 0);
        QCOMPARE(d.Printer_Send(handle, bytes, kDriverMaxSendLength + 1), 0);
        QCOMPARE(d.Printer_Send(handle + 1, bytes, 16), 0); // someone else's handle
        // A header of zeros describes no raster: the board refuses the job.
        QCOMPARE(d.Printer_Send(handle, bytes, RasterFileWriter::kHeaderSize), 0);
        d.Printer_Close(handle);

        // Directions 0, 7 and -1 are refused, as are negative pulses and speed 0, while directions
        // 1, 2, 3 and 5 are accepted elsewhere.
        for (int direction : { 0, 7, -1 })
            QCOMPARE(d.MoveCmd(direction, 100, 1), 0);
        QCOMPARE(d.MoveCmd(1, -5, 1), 0);
        QCOMPARE(d.MoveCmd(1, 100, 0), 0);
        // Jet commands 34 and 35 with argument 0 are refused, though 35 with 1 is accepted in
        // another test.
        QCOMPARE(d.SendJetCommand(34, 0), 0);
        QCOMPARE(d.SendJetCommand(35, 0), 0);
        // Calibration 22 needs 4 as its second argument, calibration 7 is refused, and the block
        // may not be null.
        QCOMPARE(d.SendCalibrateCmd(22, 3, bytes), 0);
        QCOMPARE(d.SendCalibrateCmd(7, 4, bytes), 0);
        QCOMPARE(d.SendCalibrateCmd(22, 4, nullptr), 0);
        QCOMPARE(d.GetRealTimeInfo2(nullptr, &count, kRealTimeSetPoint), 0);
        QCOMPARE(d.GetRealTimeInfo2(heads.data(), nullptr, kRealTimeSetPoint), 0);
        // A read with no flags, or with the write flag alone, is refused.
        QCOMPARE(d.GetRealTimeInfo2(heads.data(), &count, 0), 0);
        QCOMPARE(d.GetRealTimeInfo2(heads.data(), &count, kRealTimeWriteSetPoint), 0);
        // Set points are written only under kRealTimeWriteSetPoint. A head count of 0 or above the
        // model's 7 is refused, and so is the read flag kRealTimeSetPoint in a write.
        QCOMPARE(d.SetRealTimeInfo2(heads.data(), 0, kRealTimeWriteSetPoint), 0);
        QCOMPARE(d.SetRealTimeInfo2(heads.data(), 8, kRealTimeWriteSetPoint), 0); // the model has 7 heads
        QCOMPARE(d.SetRealTimeInfo2(heads.data(), 1, kRealTimeSetPoint), 0);
        // GetBoardSetting refuses with -1; on success it returns the board status, 0 on a healthy
        // board.
        QCOMPARE(d.GetBoardSetting(nullptr), -1);
        // Board data block 1 is refused, and so is a length past kDriverBoardDataSize.
        QCOMPARE(d.GetBoardData(1, block.data(), kDriverBoardDataSize), 0);
        QCOMPARE(d.GetBoardData(0, block.data(), kDriverBoardDataSize + 1), 0);
        QCOMPARE(d.SetBoardData(0, nullptr, kDriverBoardDataSize), 0);
        QCOMPARE(d.GetUVStatus(nullptr), 0);
        QCOMPARE(d.SetSeviceSetting(nullptr), 0);
        // Step revision is refused for argument 0 or 109 and for a null block.
        QCOMPARE(d.GetStepReviseValue(1.0f, 0, bytes, false), 0);
        QCOMPARE(d.GetStepReviseValue(1.0f, 109, bytes, false), 0);
        QCOMPARE(d.GetStepReviseValue(1.0f, 1, nullptr, true), 0);
        // Calls without a result take null blocks quietly.
        d.SetPrinterSetting_API(nullptr);
        d.GetPrinterSetting_API(nullptr);
        d.SetSJobSetting(nullptr);
        d.Printer_Close(12345);
        // After all that the board still works.
        QVERIFY(startPrint(d) != 0);
        d.Printer_Close(0);
    }

    void faultSwitchesProduceTheirFailures()
    {
        std::array<unsigned char, kDriverPrinterSettingSize> block {};
        HeadBuffer heads {};
        // Each case powers on a board with one set of fault switches and runs its check against
        // that session.
        struct Case
        {
            const char *sim;
            std::function<void(Session &)> check;
        };
        const QList<Case> cases {
            { "open_fail=1", [&](Session &s) { QCOMPARE(s.driver.Printer_Open(), kdv_handle_t(0)); } },
            { "short_send=1000",
                [&](Session &s) {
                    const kdv_handle_t h = startPrint(s.driver);
                    QVERIFY(h != 0);
                    // The limit counts every byte since the open, so after startPrint this send
                    // gets 1000 less the 84 already counted.
                    QCOMPARE(sendChunk(s.driver, h, 84, 4096), 1000 - 84);
                    s.driver.Printer_Close(h);
                } },
            { "disconnect_after=5000",
                [&](Session &s) {
                    const kdv_handle_t h = startPrint(s.driver);
                    QCOMPARE(sendChunk(s.driver, h, 84, 8192), 5000 - 84);
                    // Once the limit is reached the board drops: the connection goes from 1 to 0,
                    // the print is closed and later commands are refused.
                    QTRY_COMPARE(s.notes.values(kDriverNotifyConnection), (QList<qint64> { 1, 0 }));
                    QCOMPARE(s.driver.Printer_IsOpen(), 0);
                    QCOMPARE(s.driver.Printer_Open(), kdv_handle_t(0));
                    QCOMPARE(s.driver.MoveCmd(1, 10, 1), 0);
                } },
            { "speed=10;disconnect_after=5000;reconnect_after=3000",
                [&](Session &s) {
                    const kdv_handle_t h = startPrint(s.driver);
                    QCOMPARE(sendChunk(s.driver, h, 84, 8192), 5000 - 84);
                    QTRY_COMPARE(s.notes.values(kDriverNotifyConnection), (QList<qint64> { 1, 0 }));
                    // Off line until its time (300 ms at speed 10) has come.
                    QCOMPARE(s.driver.Printer_Open(), kdv_handle_t(0));
                    // Reconnection is reported as a third value, 1; the 2000 ms timeout leaves
                    // room beyond the 300 ms the switch asks for.
                    QTRY_COMPARE_WITH_TIMEOUT(
                        s.notes.values(kDriverNotifyConnection), (QList<qint64> { 1, 0, 1 }), 2000);
                    QCOMPARE(s.driver.MoveCmd(1, 10, 1), 1);
                    // Back with a fresh count: it takes another 5000 bytes, then drops again.
                    const kdv_handle_t again = startPrint(s.driver);
                    QVERIFY(again != 0);
                    QCOMPARE(sendChunk(s.driver, again, 84, 4000), 4000);
                    // The first 4000 bytes all go through. The second send is cut at the 5000-byte
                    // limit counted from this open: 5000 - 84 - 4000 = 916.
                    QCOMPARE(sendChunk(s.driver, again, 84, 4000), 5000 - 84 - 4000);
                    QTRY_COMPARE(s.notes.values(kDriverNotifyConnection), (QList<qint64> { 1, 0, 1, 0 }));
                } },
            { "calibration_refuse=1",
                [&](Session &s) { QCOMPARE(s.driver.SendCalibrateCmd(22, 4, block.data()), 0); } },
            { "move_refuse=1",
                [&](Session &s) {
                    QCOMPARE(s.driver.MoveCmd(5, 100, 1), 0);
                    QVERIFY(s.driver.GetBoardStatus() != kDriverBoardBusy);
                } },
            { "head_data_fail=1",
                [&](Session &s) {
                    int n = -1;
                    // A failed read leaves count untouched, so the -1 placed there survives.
                    QCOMPARE(s.driver.GetRealTimeInfo2(heads.data(), &n, kRealTimeTemperature), 0);
                    QCOMPARE(n, -1);
                    QCOMPARE(s.driver.SetRealTimeInfo2(heads.data(), 1, kRealTimeWriteSetPoint), 0);
                } },
            { "busy_forever=1",
                [&](Session &s) {
                    QCOMPARE(s.driver.GetBoardStatus(), kDriverBoardBusy);
                    s.driver.SendJetCommand(33, 0);
                    // With busy_forever even the command that ends a move leaves the board busy.
                    QCOMPARE(s.driver.GetBoardStatus(), kDriverBoardBusy);
                } },
            { "board_data_fail=1",
                [&](Session &s) {
                    std::array<unsigned char, kDriverBoardDataSize> data {};
                    QCOMPARE(s.driver.GetBoardData(0, data.data(), kDriverBoardDataSize), 0);
                    // The failed read writes nothing into the block.
                    QCOMPARE(data, (std::array<unsigned char, kDriverBoardDataSize> {}));
                    // Writing still works: only the read is broken.
                    QCOMPARE(s.driver.SetBoardData(0, data.data(), kDriverBoardDataSize), 1);
                } },
            { "uv_status_fail=1",
                [&](Session &s) {
                    int word = -1;
                    QCOMPARE(s.driver.GetUVStatus(&word), 0);
                    // As with head data, the failed read leaves the caller's value as it was,
                    // while the write still works.
                    QCOMPARE(word, -1);
                    QCOMPARE(s.driver.SetUVStatus(1 << 20), 1);
                } },
            { "service_fail=1",
                [&](Session &s) {
                    const std::array<unsigned char, kDriverServiceSettingSize> service {};
                    QCOMPARE(s.driver.SetSeviceSetting(service.data()), 0);
                } },
            { "error_code=0xFF",
                [&](Session &s) {
                    QVERIFY(s.driver.Printer_Open() != 0);
                    // After the open, the error code arrives as a notification, 255, and
                    // GetBoardError gives the same value.
                    QTRY_COMPARE(s.notes.values(kDriverNotifyError), QList<qint64> { 255 });
                    QCOMPARE(s.driver.GetBoardError(), 255);
                    s.driver.Printer_Close(0);
                } },
            { "board_status=218",
                [&](Session &s) {
                    std::array<unsigned char, kDriverBoardSettingSize> board {};
                    // The configured status comes back as the return value of GetBoardSetting.
                    QCOMPARE(s.driver.GetBoardSetting(board.data()), 218);
                    QCOMPARE(int(board[4]), 4); // the block is filled all the same
                } },
            // Unknown keys and unusable values are ignored: the board stays healthy.
            { "nonsense=1; speed=fast; speed=1e-12; open_fail=maybe",
                [&](Session &s) {
                    QVERIFY(s.driver.Printer_Open() != 0);
                    s.driver.Printer_Close(0);
                    // At speed 1 a move is busy for a while; a speed so small
                    // that durations leave the clock's range would end it at once.
                    QCOMPARE(s.driver.MoveCmd(1, 1000, 1), 1);
                    QCOMPARE(s.driver.GetBoardStatus(), kDriverBoardBusy);
                } },
        };
        // Each case gets its own session, destroyed before the next. A failing QCOMPARE inside a
        // check returns only from the lambda, so the failure is caught here and named by its
        // switches.
        for (const Case &c : cases) {
            Session s(QString::fromLatin1(c.sim));
            // Each check starts once power-on has finished and the connection has been reported.
            QTRY_VERIFY(!s.notes.values(kDriverNotifyConnection).isEmpty());
            c.check(s);
            if (QTest::currentTestFailed())
                QFAIL(c.sim);
        }
    }

    // Every unusable key or value gets one line of its own on standard error,
    // once, although the library reads its configuration at every power-on.
    void unusableValuesAreReportedOnceEach()
    {
        // Every path lies under a folder that does not exist, so the call log, the capture file
        // and the model file all fail.
        const QString missing = m_appDir.filePath(QStringLiteral("absent/folder"));
        const QString sim = QStringLiteral("reported_once=1; speed=fast; model_ini=%1/model.ini; "
                                           "capture=%1/capture.bin; log=%1/calls.log")
                                .arg(missing);
        StandardErrorCapture capture;
        // Two power-ons with the same configuration; each message must still appear only once.
        for (int start = 0; start < 2; ++start) {
            Session s(sim);
            QTRY_VERIFY(!s.notes.values(kDriverNotifyConnection).isEmpty());
        }
        const QString prefix = QStringLiteral("KDVexlor virtual printer: ");
        const QStringList expected {
            prefix + QStringLiteral("KDVEXLOR_SIM: unknown key 'reported_once' ignored"),
            prefix + QStringLiteral("KDVEXLOR_SIM: bad value 'fast' for 'speed' ignored"),
            prefix + QStringLiteral("log=%1/calls.log: cannot write the call log there").arg(missing),
            prefix
                + QStringLiteral("capture=%1/capture.bin: cannot write the capture file there").arg(missing),
            prefix
                + QStringLiteral(
                    "model_ini=%1/model.ini: cannot read the settings file, built-in defaults used")
                      .arg(missing),
        };
        QStringList reported = capture.lines();
        // The banner line is dropped before the comparison, however many times it was written.
        reported.removeAll(prefix + QStringLiteral("simulated printer board, no hardware attached"));
        QCOMPARE(reported, expected);
    }

    void sameConfigurationBehavesTheSame()
    {
        const auto script = [&](const QString &sim) {
            // The log is removed at the start of each run, so each run returns only its own lines.
            QFile::remove(logPath());
            Session s(sim);
            PrinterDriver &d = s.driver;
            const kdv_handle_t h = startPrint(d);
            sendChunk(d, h, 84, 30000);
            d.Printer_Close(h);
            d.MoveCmd(2, 12345, 3);
            d.SendJetCommand(33, 0);
            std::array<unsigned char, kDriverStepReviseBlockSize> block {};
            d.GetStepReviseValue(2.5f, 1, block.data(), true);
            HeadBuffer heads {};
            int n = 0;
            d.GetRealTimeInfo2(heads.data(), &n, kRealTimeSetPoint);
            return logLines();
        };
        // With short_send the send in the script stops at the limit. The second run must log
        // exactly the same lines, logged move durations included.
        const QString sim = QStringLiteral("speed=30;short_send=20000;log=%1").arg(logPath());
        const QStringList first = script(sim);
        // More than eight lines shows the log recorded the script's calls.
        QVERIFY(first.size() > 8);
        QCOMPARE(script(sim), first);
    }
};

QTEST_GUILESS_MAIN(TestVirtualPrinter)
#include "tst_virtualprinter.moc"
