// The device layer on its real road: a Spooler on its own thread creates
// RealDo on a further thread, and RealDo drives the bundled virtual printer.
// The virtual printer's call log and capture file show what the board got.

#include "JobInfo.h"
#include "LogCapture.h"
#include "PrinterDriver.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "RasterFileWriter.h"
#include "RealDo.h"
#include "Spooler.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <QtTest>

#include <array>
#include <cstring>
#include <memory>

#include <sys/stat.h>

namespace {

// Plays the main window and the pages: it talks to the Spooler only through
// signals, connected as the program connects them.
class Front : public QObject
{
    Q_OBJECT
signals:
    void signal_open(int nPrinterId, _stuTransParam *block);
    void signal_close();
    void signal_peekPrinterStatus(int &status);
    void signal_printRequest(int nCmd, _stuTransParam *block);
    void signal_maintainRequest(int nCmdId, _stuTransParam *block);
};

// What came back to the front, on the test thread. It ends every exchange
// as the job page and the main window do: it frees the answer blocks.
class Recorder : public QObject
{
    Q_OBJECT
public:
    struct Answer
    {
        int cmd;
        int result;
        _stuTransParam *block;
    };
    QList<Answer> prints;
    QList<Answer> maintains;
    int completing = 0;

    ~Recorder() override
    {
        for (const QList<Answer> *list : { &prints, &maintains })
            for (const Answer &a : *list)
                freeTransParam(a.block);
    }

public slots:
    void onPrintResponse(int cmd, _stuTransParam *block)
    {
        prints.append({ cmd, transParamResult(block), block });
    }
    void onMaintainResponse(int cmd, _stuTransParam *block)
    {
        maintains.append({ cmd, transParamResult(block), block });
    }
    void onCompleting() { ++completing; }
};

// RealDo's own answers, copied on its thread as they are emitted: they carry
// the pending id, which the Spooler does not pass on.
struct DeviceAnswer
{
    int cmd;
    int result;
    int seqNo;
    int pending;
};

class DeviceAnswers
{
public:
    void add(const DeviceAnswer &a)
    {
        QMutexLocker lock(&m_mutex);
        m_answers.append(a);
    }
    QList<DeviceAnswer> all() const
    {
        QMutexLocker lock(&m_mutex);
        return m_answers;
    }
    int size() const { return all().size(); }

private:
    mutable QMutex m_mutex;
    QList<DeviceAnswer> m_answers;
};

QByteArray rasterHeader(qint32 width, qint32 lines, qint32 planes, qint32 bitsPerPixel)
{
    std::array<qint32, 21> words {};
    words[2] = width;
    words[3] = lines;
    words[4] = planes;
    words[5] = bitsPerPixel;
    words[6] = 720;
    words[7] = 600;
    QByteArray header(84, '\0');
    for (size_t i = 0; i < words.size(); ++i) {
        const qint32 le = qToLittleEndian(words[i]);
        std::memcpy(header.data() + 4 * i, &le, 4);
    }
    return header;
}

// A raster file of exactly the size its header gives, with a body whose bytes
// differ from chunk to chunk so that a reordered or repeated chunk shows.
bool writeRaster(const QString &path, qint32 width, qint32 lines, qint32 planes, qint32 bitsPerPixel)
{
    const qint64 body = qint64(planes) * lines * ((qint64(width) * bitsPerPixel + 7) >> 3);
    QByteArray bytes = rasterHeader(width, lines, planes, bitsPerPixel);
    bytes.reserve(int(84 + body));
    for (qint64 i = 0; i < body; ++i)
        bytes.append(char((i * 31 + i / 65536) % 251));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Whether this process still holds the file open.
bool isOpenInProcess(const QString &path)
{
#ifdef Q_OS_LINUX
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return false;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    const QStringList entries = fds.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System);
    for (const QString &fd : entries) {
        if (QFile::symLinkTarget(fds.filePath(fd)) == target)
            return true;
    }
#else
    Q_UNUSED(path)
#endif
    return false;
}

// One run of the whole road: a fresh application directory with the shipped
// settings, a freshly powered virtual printer configured by `sim`, a Spooler
// on its thread and RealDo on its own.
class Rig
{
public:
    enum Capture { WithCapture, WithoutCapture };

    explicit Rig(const QString &sim = QString(), Capture capture = WithCapture)
    {
        QVERIFY(m_dir.isValid());
        const QString iniDir = m_dir.filePath(QStringLiteral("ini/ZUVuvero"));
        QVERIFY(QDir().mkpath(iniDir));
        for (const QString &name : { QStringLiteral("printerH0.ini"), QStringLiteral("PrinterH1.ini") })
            QVERIFY(QFile::copy(QStringLiteral(KDVEXLOR_SOURCE_DIR "/data/ini/ZUVuvero/") + name,
                iniDir + QLatin1Char('/') + name));
        qputenv("KDVEXLOR_APPDIR", m_dir.path().toUtf8());
        QString config = QStringLiteral("speed=100000;log=%1").arg(logPath());
        if (capture == WithCapture)
            config += QStringLiteral(";capture=%1").arg(capturePath());
        if (!sim.isEmpty())
            config += QLatin1Char(';') + sim;
        qputenv("KDVEXLOR_SIM", config.toUtf8());
        // Registering for notifications powers the board on with this configuration.
        PrinterDriver::instance().startNotifications();
        PrinterDriver::instance().stopNotifications();

        int err = -1;
        m_store = PrinterSettingStore::getInstance(&err, 0);
        QVERIFY2(m_store, qPrintable(QStringLiteral("settings: %1").arg(err)));
    }

    ~Rig()
    {
        if (m_spooler) {
            // Every answer RealDo gave reaches the front, which frees it.
            if (!QTest::qWaitFor([&] { return recorder.maintains.size() >= m_deviceAnswers->size(); }, 10000))
                qWarning("an answer of the device did not reach the front");
            emit m_front.signal_close();
            m_spoolerThread.quit();
            m_spoolerThread.wait();
        }
        if (m_store)
            m_store->release();
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString logPath() const { return m_dir.filePath(QStringLiteral("calls.log")); }
    QString capturePath() const { return m_dir.filePath(QStringLiteral("capture.bin")); }
    PrinterSettingStore &store() { return *m_store; }

    // Opens the printer as the main window does. RealDo is made by the
    // program's own device factory unless the test watches its answers.
    void open(bool watchDevice = true)
    {
        Spooler::DeviceFactory makeDevice = &createRealDoDevice;
        if (watchDevice) {
            auto answers = m_deviceAnswers;
            makeDevice = [answers](int printerId, int extra) -> QObject * {
                auto *device = new RealDo(printerId, extra);
                QObject::connect(
                    device, &RealDo::signal_commandResponse, device,
                    [answers](int cmd, _stuTransParam *block, int pending) {
                        answers->add({ cmd, transParamResult(block), block ? block->nSeqNo : -1, pending });
                    },
                    Qt::DirectConnection);
                return device;
            };
        }
        m_spoolerThread.setObjectName(QStringLiteral("Spooler"));
        m_spooler = new Spooler(makeDevice);
        m_spooler->moveToThread(&m_spoolerThread);
        QObject::connect(&m_spoolerThread, &QThread::finished, m_spooler, &QObject::deleteLater);
        m_spoolerThread.start();

        QObject::connect(
            &m_front, &Front::signal_open, m_spooler, &Spooler::slot_open, Qt::BlockingQueuedConnection);
        QObject::connect(
            &m_front, &Front::signal_close, m_spooler, &Spooler::slot_close, Qt::BlockingQueuedConnection);
        QObject::connect(&m_front, &Front::signal_peekPrinterStatus, m_spooler,
            &Spooler::slot_peekPrinterStatus, Qt::BlockingQueuedConnection);
        QObject::connect(&m_front, &Front::signal_printRequest, m_spooler, &Spooler::slot_printProc);
        QObject::connect(&m_front, &Front::signal_maintainRequest, m_spooler, &Spooler::slot_maintain);
        QObject::connect(m_spooler, &Spooler::signal_printResponse, &recorder, &Recorder::onPrintResponse);
        QObject::connect(
            m_spooler, &Spooler::signal_maintainResponse, &recorder, &Recorder::onMaintainResponse);
        QObject::connect(m_spooler, &Spooler::signal_printCompleting, &recorder, &Recorder::onCompleting);
        emit m_front.signal_open(110, allocEmptyTransParam());
    }

    // Sends a start request and waits for its answer; returns its result.
    int print(int cmd, _JOB_INFO *job)
    {
        _stuTransParam *request = allocTransParam(TRANSPARAM_POINTER, 1);
        transParamPointers(request)[0] = job;
        const int before = recorder.prints.size();
        emit m_front.signal_printRequest(cmd, request);
        if (!QTest::qWaitFor([&] { return recorder.prints.size() > before; }, 60000))
            return -1;
        const int result = recorder.prints.at(before).result;
        settle();
        return result;
    }

    void maintain(int cmd, int kind = TRANSPARAM_INT32, int count = 0)
    {
        emit m_front.signal_maintainRequest(cmd, allocTransParam(kind, count));
    }

    // Waits until RealDo has answered n commands in all.
    bool waitForDeviceAnswers(int n)
    {
        return QTest::qWaitFor([&] { return m_deviceAnswers->size() >= n; }, 30000);
    }
    QList<DeviceAnswer> deviceAnswers() const { return m_deviceAnswers->all(); }

    // Everything the Spooler had queued before this call has been handled and
    // its signals to the front delivered.
    void settle()
    {
        spoolerState();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    int spoolerState()
    {
        int state = -1;
        emit m_front.signal_peekPrinterStatus(state);
        return state;
    }

    int printCompletions() const
    {
        int n = 0;
        for (const Recorder::Answer &a : recorder.prints)
            n += a.cmd == SPOOLER_CMD_COMPLETED ? 1 : 0;
        return n;
    }

    QStringList calls(const QString &prefix = QString()) const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        const QStringList all
            = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : all)
            if (line.startsWith(prefix))
                lines << line;
        return lines;
    }

    int callIndex(const QString &prefix, int from = 0) const
    {
        const QStringList all = calls();
        for (int i = from; i < all.size(); ++i)
            if (all.at(i).startsWith(prefix))
                return i;
        return -1;
    }

    // Lengths of every Printer_Send the board was given.
    QList<int> sendLengths() const
    {
        static const QRegularExpression pattern(QStringLiteral("^Printer_Send\\(-?\\d+, (\\d+)\\)"));
        QList<int> lengths;
        const QStringList sends = calls(QStringLiteral("Printer_Send("));
        for (const QString &line : sends)
            lengths << pattern.match(line).captured(1).toInt();
        return lengths;
    }

    Recorder recorder;

private:
    QTemporaryDir m_dir;
    PrinterSettingStore *m_store = nullptr;
    QThread m_spoolerThread;
    Spooler *m_spooler = nullptr;
    Front m_front;
    std::shared_ptr<DeviceAnswers> m_deviceAnswers = std::make_shared<DeviceAnswers>();
};

_JOB_INFO filePrintJob(const QString &path)
{
    _JOB_INFO job;
    job.strFilePath = path;
    job.nFilePrint = 1;
    return job;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestRealDo : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_log = std::make_unique<LogCapture>();
        qputenv("KDVEXLOR_DRIVER", KDV_VIRTUAL_PRINTER);
        QVERIFY2(PrinterDriver::instance().isLoaded(), qPrintable(PrinterDriver::instance().errorString()));
        RealDoTimings fast;
        fast.connectionPollMs = 50;
        fast.monitorMs = 10;
        fast.boardStatusMs = 50;
        RealDo::setTimings(fast);
    }

    void cleanupTestCase() { m_log.reset(); }

    // ---- print path ------------------------------------------------------------------------

    void generatedFileReachesThePrinterWhole()
    {
        Rig rig;
        RasterFormat format;
        format.width = 1000;
        format.height = 333;
        format.planes = 5;
        format.bitsPerPixel = 2;
        const QString file = rig.path(QStringLiteral("job.prn"));
        QString error;
        QVERIFY2(RasterFileWriter::write(file, format, &error), qPrintable(error));
        {
            QFile held(file);
            QVERIFY(held.open(QIODevice::ReadOnly));
            QVERIFY(isOpenInProcess(file));
        }
        rig.open(false); // the program's own registration makes the device

        _JOB_INFO job = filePrintJob(file);
        QCOMPARE(rig.print(SPOOLER_CMD_START, &job), 0);
        QTRY_COMPARE(rig.printCompletions(), 1);
        rig.settle();
        QCOMPARE(rig.recorder.completing, 1);
        QCOMPARE(rig.printCompletions(), 1);
        QCOMPARE(rig.spoolerState(), int(Spooler::STATE_IDLE));

        QCOMPARE(readAll(rig.capturePath()), readAll(file));
        // Settings go to the board before the printer is opened; it is closed once, at the end.
        const int open = rig.callIndex(QStringLiteral("Printer_Open()"));
        QVERIFY(open > 0);
        for (const char *before :
            { "SetLanguage(0)", "SetPrinterSetting_API(block)", "SetSJobSetting(", "SetSeviceSetting(" })
            QVERIFY2(rig.callIndex(QLatin1String(before)) >= 0 && rig.callIndex(QLatin1String(before)) < open,
                before);
        QCOMPARE(rig.calls(QStringLiteral("Printer_Close(")).size(), 1);
        QVERIFY(
            rig.callIndex(QStringLiteral("Printer_Close(")) > rig.callIndex(QStringLiteral("Printer_Send(")));
        QCOMPARE(PrinterDriver::instance().Printer_IsOpen(), 0);
        QVERIFY(!isOpenInProcess(file));
    }

    void fileIsSentInChunksOf64KiB_data()
    {
        QTest::addColumn<qint32>("width");
        QTest::addColumn<qint32>("lines");
        QTest::addColumn<qint32>("planes");
        QTest::addColumn<QList<int>>("sends");
        QTest::newRow("empty file") << 0 << 0 << 0 << QList<int> {};
        // 3 planes x 47 lines x 929 bytes + 84 = 65536 x 2 + 1
        QTest::newRow("two chunks and one byte") << 7432 << 47 << 3 << QList<int> { 65536, 65536, 1 };
        // 1 x 1 x 65452 + 84 = 65536
        QTest::newRow("exactly one chunk") << 65452 * 8 << 1 << 1 << QList<int> { 65536 };
    }

    void fileIsSentInChunksOf64KiB()
    {
        QFETCH(qint32, width);
        QFETCH(qint32, lines);
        QFETCH(qint32, planes);
        QFETCH(QList<int>, sends);
        Rig rig;
        const QString file = rig.path(QStringLiteral("job.prn"));
        if (width == 0)
            QVERIFY(QFile(file).open(QIODevice::WriteOnly));
        else
            QVERIFY(writeRaster(file, width, lines, planes, 1));
        rig.open();

        // Started without the file check, as only that lets an empty file through.
        _JOB_INFO job = filePrintJob(file);
        QCOMPARE(rig.print(SPOOLER_CMD_START_UNCHECKED, &job), 0);
        QTRY_COMPARE(rig.recorder.completing, 1);
        QCOMPARE(rig.sendLengths(), sends);
        QCOMPARE(rig.calls(QStringLiteral("Printer_Close(")).size(), 1);
        QCOMPARE(readAll(rig.capturePath()), readAll(file));
        rig.settle();
        QCOMPARE(rig.recorder.completing, 1);
    }

    // A file beyond 2 GiB is streamed whole. The file is sparse, so it costs
    // no disk space, and the board's own count shows what arrived.
    void fileBeyond2GiBIsStreamedWhole()
    {
        Rig rig(QString(), Rig::WithoutCapture);
        const QString file = rig.path(QStringLiteral("large.prn"));
        const qint32 width = 65536 * 8, lines = 32769; // one plane of 64 KiB rows
        const qint64 size = 84 + qint64(lines) * 65536;
        QVERIFY(size > (qint64(1) << 31));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(rasterHeader(width, lines, 1, 1)), qint64(84));
            QVERIFY(out.resize(size));
        }
        rig.open();
        _JOB_INFO job = filePrintJob(file);
        QCOMPARE(rig.print(SPOOLER_CMD_START, &job), 0);
        QTRY_COMPARE(rig.recorder.completing, 1);
        const QStringList closes = rig.calls(QStringLiteral("Printer_Close("));
        QCOMPARE(closes.size(), 1);
        QVERIFY2(closes.first().endsWith(QStringLiteral(" after %1 of %1 bytes").arg(size)),
            qPrintable(closes.first()));
        QCOMPARE(rig.sendLengths().size(), lines + 1);
    }

    void printFailuresCloseEverything_data()
    {
        QTest::addColumn<QString>("sim");
        QTest::addColumn<int>("request");
        QTest::addColumn<int>("filePrint");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("nextResult"); // a second start right after, -1: none

        const int start = SPOOLER_CMD_START, unchecked = SPOOLER_CMD_START_UNCHECKED;
        QTest::newRow("short send") << QStringLiteral("short_send=1000") << start << 1 << true
                                    << int(KD_RESULT_SEND_STOPPED) << -1;
        // The board stays gone: the next print cannot open it.
        QTest::newRow("disconnect mid-file")
            << QStringLiteral("disconnect_after=100000") << start << 1 << true << int(KD_RESULT_SEND_STOPPED)
            << int(KD_RESULT_PRINTER_OPEN_FAILED);
        QTest::newRow("printer does not open") << QStringLiteral("open_fail=1") << start << 1 << true
                                               << int(KD_RESULT_PRINTER_OPEN_FAILED) << -1;
        QTest::newRow("file missing, unchecked start")
            << QString() << unchecked << 1 << false << int(KD_RESULT_FILE_MISSING) << -1;
        QTest::newRow("calibration refused") << QStringLiteral("calibration_refuse=1") << unchecked << 0
                                             << true << int(KD_RESULT_JOB_FAILED) << -1;
    }

    void printFailuresCloseEverything()
    {
        QFETCH(QString, sim);
        QFETCH(int, request);
        QFETCH(int, filePrint);
        QFETCH(bool, fileExists);
        QFETCH(int, result);
        QFETCH(int, nextResult);
        Rig rig(sim);
        const QString file = rig.path(QStringLiteral("job.prn"));
        if (fileExists)
            QVERIFY(writeRaster(file, 4000, 75, 4, 2)); // 300084 bytes
        rig.open();

        _JOB_INFO job = filePrintJob(file);
        job.nFilePrint = filePrint;
        QCOMPARE(rig.print(request, &job), result);
        rig.settle();
        QCOMPARE(rig.recorder.completing, 0);
        QCOMPARE(rig.printCompletions(), 0);
        QCOMPARE(rig.spoolerState(), int(Spooler::STATE_IDLE));
        QCOMPARE(PrinterDriver::instance().Printer_IsOpen(), 0);
        QVERIFY(!isOpenInProcess(file));
        if (!rig.calls(QStringLiteral("Printer_Send(")).isEmpty())
            QVERIFY(rig.callIndex(QStringLiteral("Printer_Close("))
                > rig.callIndex(QStringLiteral("Printer_Send(")));
        if (nextResult >= 0)
            QCOMPARE(rig.print(request, &job), nextResult);
    }

    // A pipe in the job file's place is never opened: the device thread, or
    // the Spooler's check before it, would wait for a writer for good.
    void aPipeAsThePrintFileIsAMissingFile()
    {
        for (const int request : { SPOOLER_CMD_START, SPOOLER_CMD_START_UNCHECKED }) {
            Rig rig { QString() };
            const QString file = rig.path(QStringLiteral("job.prn"));
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
            rig.open();
            _JOB_INFO job = filePrintJob(file);
            QCOMPARE(rig.print(request, &job), int(KD_RESULT_FILE_MISSING));
            QVERIFY(rig.calls(QStringLiteral("Printer_Send(")).isEmpty());
        }
    }

    // A file that shrinks while it prints is the file's fault, not the
    // printer's: it is told apart from a printer that stops taking data.
    void aFileCutShortMidPrintIsAShortRead()
    {
        Rig rig(QStringLiteral("speed=1"), Rig::WithoutCapture);
        const QString file = rig.path(QStringLiteral("job.prn"));
        QVERIFY(writeRaster(file, 4000, 2000, 4, 2)); // 8 MB: two seconds at this speed
        rig.open();
        QTimer cutter;
        QObject::connect(&cutter, &QTimer::timeout, [&] {
            if (!rig.calls(QStringLiteral("Printer_Send(")).isEmpty() && QFile::resize(file, 0))
                cutter.stop();
        });
        cutter.start(1);

        _JOB_INFO job = filePrintJob(file);
        QCOMPARE(rig.print(SPOOLER_CMD_START, &job), int(KD_RESULT_FILE_SIZE));
        QVERIFY(!cutter.isActive());
        const QStringList sends = rig.calls(QStringLiteral("Printer_Send("));
        QVERIFY(!sends.isEmpty());
        for (const QString &send : sends)
            QVERIFY2(!send.contains(QStringLiteral("short")), qPrintable(send));
        QCOMPARE(rig.calls(QStringLiteral("Printer_Close(")).size(), 1);
        QVERIFY(!isOpenInProcess(file));
    }

    void calibrationPrintSendsTheTypesCode_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code"); // -1: none, the print fails
        QTest::newRow("type 0") << 0 << 1;
        QTest::newRow("type 6") << 6 << 9;
        QTest::newRow("type 8") << 8 << 22;
        QTest::newRow("type 11") << 11 << 18;
        QTest::newRow("type 12 has no code") << 12 << -1;
    }

    void calibrationPrintSendsTheTypesCode()
    {
        QFETCH(int, type);
        QFETCH(int, code);
        Rig rig;
        rig.store().set_CalibrationPrintType(type);
        rig.open();
        _JOB_INFO job; // every field 0: a calibration print
        const int result = rig.print(SPOOLER_CMD_START_UNCHECKED, &job);
        const QStringList sent = rig.calls(QStringLiteral("SendCalibrateCmd("));
        if (code < 0) {
            QCOMPARE(result, int(KD_RESULT_JOB_FAILED));
            QVERIFY(sent.isEmpty());
            QCOMPARE(rig.recorder.completing, 0);
            return;
        }
        QCOMPARE(result, 0);
        QCOMPARE(sent, QStringList { QStringLiteral("SendCalibrateCmd(%1, 4) -> 1").arg(code) });
        QVERIFY(rig.callIndex(QStringLiteral("SetPrinterSetting_API(block)"))
            < rig.callIndex(QStringLiteral("SendCalibrateCmd(")));
        QTRY_COMPARE_WITH_TIMEOUT(rig.recorder.completing, 1, 15000); // the board-status poll ends it; slow under sanitizers
        QTRY_COMPARE(rig.printCompletions(), 1); // its own queued answer, after the completing signal
    }

    // The board prints a pattern for seconds after accepting it: the print is
    // under way, and a second start refused, until the board reports itself
    // idle again (here once the pattern is aborted).
    void calibrationPrintLastsUntilTheBoardIsIdle()
    {
        Rig rig(QStringLiteral("speed=1")); // five seconds of pattern
        rig.open();
        _JOB_INFO job;
        QCOMPARE(rig.print(SPOOLER_CMD_START_UNCHECKED, &job), 0);
        QTest::qWait(300);
        QCOMPARE(rig.recorder.completing, 0);
        QCOMPARE(rig.spoolerState(), int(Spooler::STATE_PRINTING));
        _JOB_INFO second;
        QCOMPARE(rig.print(SPOOLER_CMD_START_UNCHECKED, &second), int(KD_RESULT_REFUSED_IN_STATE));
        QCOMPARE(rig.calls(QStringLiteral("SendCalibrateCmd(")).size(), 1);

        PrinterDriver::instance().Printer_Abort();
        QTRY_COMPARE_WITH_TIMEOUT(rig.recorder.completing, 1, 15000);
        rig.settle();
        QCOMPARE(rig.printCompletions(), 1);
        QCOMPARE(rig.spoolerState(), int(Spooler::STATE_IDLE));
        const int abort = rig.callIndex(QStringLiteral("Printer_Abort()"));
        QVERIFY(abort > rig.callIndex(QStringLiteral("SendCalibrateCmd(")));
        QVERIFY(rig.callIndex(QStringLiteral("GetBoardStatus() -> 0"), abort) > abort);
    }

    // The board's percentages go to the calibration only once the board took
    // the pattern; a refused one leaves them with the file print.
    void calibrationTakesThePercentagesOnlyWhenAccepted_data()
    {
        QTest::addColumn<QString>("sim");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("fileProgress");
        QTest::newRow("accepted") << QString() << 0 << false;
        QTest::newRow("refused by the board")
            << QStringLiteral("calibration_refuse=1") << int(KD_RESULT_JOB_FAILED) << true;
    }

    void calibrationTakesThePercentagesOnlyWhenAccepted()
    {
        QFETCH(QString, sim);
        QFETCH(int, result);
        QFETCH(bool, fileProgress);
        Rig rig(sim);
        rig.store().set_RuntimeFlag(true);
        rig.open();
        _JOB_INFO job;
        QCOMPARE(rig.print(SPOOLER_CMD_START_UNCHECKED, &job), result);
        QCOMPARE(rig.store().get_RuntimeFlag(), fileProgress);
    }

    // ---- start-up ---------------------------------------------------------------------------

    void headRowScanStoresChannelCounts_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QList<int>>("expected"); // HeadRows, m_nColorNum, WhiteNum, VarnishNum, HeadCount
        // One row with bits 0-11, 28-35 and 36-39: 24 heads do not fit, HeadCount keeps its 9.
        QTest::newRow("one row of 24 channels")
            << QStringLiteral("[ZR]\nHeadRows=1\nWhiteNum=8\nVarnishNum=4\n[SBoardSetting]\nm_nColorNum=12\n")
            << QList<int> { 1, 12, 8, 4, 9 };
        // Four colours in row 0, white and varnish in row 1: six heads.
        QTest::newRow("two rows of six channels")
            << QStringLiteral("[ZR]\nHeadRows=2\nWhiteNum=1\nVarnishNum=1\n[SBoardSetting]\nm_nColorNum=4\n")
            << QList<int> { 2, 4, 1, 1, 6 };
    }

    void headRowScanStoresChannelCounts()
    {
        QFETCH(QString, model);
        QFETCH(QList<int>, expected);
        QTemporaryDir modelDir;
        const QString modelPath = modelDir.filePath(QStringLiteral("model.ini"));
        {
            QFile out(modelPath);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(model.toUtf8());
        }
        Rig rig(QStringLiteral("model_ini=%1").arg(modelPath));
        PrinterSettingStore &store = rig.store();
        QVERIFY(store.set_HeadCount(9) && store.set_HeadRows(0) && store.set_m_nColorNum(0)
            && store.set_WhiteNum(0) && store.set_VarnishNum(0));
        rig.open();
        // A command answered at once is handled after the initialisation.
        rig.maintain(HAL_CMD_ANSWER_ONLY_44);
        QVERIFY(rig.waitForDeviceAnswers(1));
        const QList<int> stored { store.get_HeadRows(), store.get_m_nColorNum(), store.get_WhiteNum(),
            store.get_VarnishNum(), store.get_HeadCount() };
        QCOMPARE(stored, expected);
    }

    // ---- maintenance commands ------------------------------------------------------------------

    void moveWhileMoveIsPendingIsRefused()
    {
        m_log->clear();
        Rig rig(QStringLiteral("speed=1"));
        QVERIFY(rig.store().set_MoveLength(50)); // about a second of belt travel
        rig.open();
        rig.maintain(HAL_CMD_BELT_BACK); // seqno 1
        rig.maintain(HAL_CMD_CARRIAGE_LEFT); // seqno 2
        QVERIFY(rig.waitForDeviceAnswers(2));
        const QList<DeviceAnswer> answers = rig.deviceAnswers();
        QCOMPARE(answers.at(0).cmd, int(HAL_CMD_CARRIAGE_LEFT));
        QCOMPARE(answers.at(0).result, int(KD_RESULT_COMMAND_PENDING));
        QCOMPARE(answers.at(0).pending, int(HAL_CMD_BELT_BACK));
        // The move finishes later under the newest sequence number, so the
        // Spooler leaves Maintain.
        QCOMPARE(answers.at(1).cmd, int(HAL_CMD_BELT_BACK));
        QCOMPARE(answers.at(1).result, 0);
        QCOMPARE(answers.at(1).pending, -1);
        QCOMPARE(answers.at(1).seqNo, 2);
        QTRY_COMPARE(rig.recorder.maintains.size(), 2);
        QCOMPARE(rig.spoolerState(), int(Spooler::STATE_IDLE));
        QVERIFY(rig.calls(QStringLiteral("GetBoardStatus() -> 7")).size() >= 1);

        const QStringList lines = m_log->messages(QStringLiteral("log.RealDo"), log4cplus::INFO_LOG_LEVEL);
        const QStringList expected { QStringLiteral("[HAL]Received command: 2"),
            QStringLiteral("[HAL]Asynchronous command: 2, return code: 0"),
            QStringLiteral("[HAL]Received command: 0"),
            QStringLiteral("[HAL]Reject command: 0, pending command: 2") };
        QCOMPARE(lines.mid(0, 4), expected);
    }

    // With a board that never stops being busy only the stop ends a move;
    // the dropped move is never answered and no longer blocks moves.
    void stopDropsThePendingMove()
    {
        Rig rig(QStringLiteral("busy_forever=1"));
        rig.open();
        rig.maintain(HAL_CMD_CARRIAGE_UP);
        // The monitor keeps polling the busy board (nothing else here asks for
        // the board's error word) and leaves the move unanswered.
        QVERIFY(
            QTest::qWaitFor([&] { return rig.calls(QStringLiteral("GetBoardError(")).size() >= 3; }, 10000));
        QCOMPARE(rig.deviceAnswers().size(), 0);
        rig.maintain(HAL_CMD_STOP);
        rig.maintain(HAL_CMD_CARRIAGE_LEFT); // pending now, nothing refuses it
        rig.maintain(HAL_CMD_CARRIAGE_RIGHT); // refused by the carriage move, not the dropped Z move
        rig.maintain(HAL_CMD_STOP);
        QVERIFY(rig.waitForDeviceAnswers(3));
        QTRY_COMPARE(rig.recorder.maintains.size(), 3);
        const QList<DeviceAnswer> answers = rig.deviceAnswers();
        QCOMPARE(answers.size(), 3);
        QCOMPARE(answers.at(0).cmd, int(HAL_CMD_STOP));
        QCOMPARE(answers.at(0).pending, -1);
        QCOMPARE(answers.at(1).cmd, int(HAL_CMD_CARRIAGE_RIGHT));
        QCOMPARE(answers.at(1).result, int(KD_RESULT_COMMAND_PENDING));
        QCOMPARE(answers.at(1).pending, int(HAL_CMD_CARRIAGE_LEFT));
        QCOMPARE(answers.at(2).cmd, int(HAL_CMD_STOP));
        QCOMPARE(answers.at(2).pending, -1);
        QCOMPARE(rig.calls(QStringLiteral("SendJetCommand(33, 0)")).size(), 2);
        QCOMPARE(rig.spoolerState(), int(Spooler::STATE_IDLE));
    }

    // A reserved id stays pending with no action; a later asynchronous
    // command takes the board over and the reserved one is never answered.
    void reservedCommandIsReplacedByHeightMeasurement()
    {
        Rig rig(QStringLiteral("speed=10"));
        rig.open();
        rig.maintain(50);
        rig.maintain(HAL_CMD_CARRIAGE_LEFT);
        QVERIFY(rig.waitForDeviceAnswers(1));
        // The board is idle, yet the monitor leaves the reserved id pending:
        // by the time the board timers have polled three more times the
        // monitor has ticked several times without answering or polling.
        const int polls = rig.calls(QStringLiteral("GetBoardStatus(")).size();
        QVERIFY(QTest::qWaitFor(
            [&] { return rig.calls(QStringLiteral("GetBoardStatus(")).size() >= polls + 3; }, 10000));
        QCOMPARE(rig.deviceAnswers().size(), 1);
        QVERIFY(rig.calls(QStringLiteral("GetBoardError(")).isEmpty());
        rig.maintain(HAL_CMD_MEASURE_HEIGHT);
        QVERIFY(rig.waitForDeviceAnswers(2));
        const QList<DeviceAnswer> answers = rig.deviceAnswers();
        QCOMPARE(answers.at(0).cmd, int(HAL_CMD_CARRIAGE_LEFT));
        QCOMPARE(answers.at(0).pending, 50);
        QCOMPARE(answers.at(1).cmd, int(HAL_CMD_MEASURE_HEIGHT));
        QCOMPARE(answers.at(1).result, 0);
        QCOMPARE(answers.at(1).pending, -1);
        QTRY_COMPARE(rig.recorder.maintains.size(), 2);
        QCOMPARE(rig.spoolerState(), int(Spooler::STATE_IDLE));
        QVERIFY(rig.calls(QStringLiteral("MoveCmd(")).isEmpty());
        // The measuring values are pushed first and read back after.
        const int measure = rig.callIndex(QStringLiteral("SendJetCommand(35, 1) -> 1"));
        QVERIFY(measure > 0);
        QVERIFY(rig.callIndex(QStringLiteral("SetPrinterSetting_API(block)")) < measure);
        QVERIFY(rig.callIndex(QStringLiteral("GetPrinterSetting_API(block)"), measure) > measure);
    }

    void movePulsesFollowTheSettings_data()
    {
        QTest::addColumn<int>("cmd");
        QTest::addColumn<double>("pulsesPerInch");
        QTest::addColumn<double>("length");
        QTest::addColumn<QString>("call"); // expected MoveCmd call, empty: none
        QTest::addColumn<int>("result");
        // trunc(1000 / 25.4) = 39 first, then x 10
        QTest::newRow("carriage left 390")
            << 0 << 1000.0 << 10.0 << QStringLiteral("MoveCmd(1, 390, 3)") << 0;
        QTest::newRow("carriage right") << 1 << 1000.0 << 2.5 << QStringLiteral("MoveCmd(2, 97, 3)") << 0;
        QTest::newRow("belt back") << 2 << 2540.0 << 10.0 << QStringLiteral("MoveCmd(4, 1000, 3)") << 0;
        QTest::newRow("belt forward") << 3 << 2540.0 << 0.5 << QStringLiteral("MoveCmd(3, 50, 3)") << 0;
        QTest::newRow("carriage up") << 5 << 5080.0 << 1.0 << QStringLiteral("MoveCmd(5, 200, 2)") << 0;
        QTest::newRow("carriage down") << 6 << 5080.0 << 0.25 << QStringLiteral("MoveCmd(6, 50, 2)") << 0;
        QTest::newRow("pulses beyond 32 bits")
            << 0 << 1.0e12 << 10.0 << QString() << int(KD_RESULT_X_MOVE_REFUSED);
    }

    void movePulsesFollowTheSettings()
    {
        QFETCH(int, cmd);
        QFETCH(double, pulsesPerInch);
        QFETCH(double, length);
        QFETCH(QString, call);
        QFETCH(int, result);
        Rig rig;
        PrinterSettingStore &store = rig.store();
        if (cmd <= 1)
            QVERIFY(store.set_fPulsePerInchX(pulsesPerInch) && store.set_MoveLength(length));
        else if (cmd <= 3)
            QVERIFY(store.set_fPulsePerInchY(pulsesPerInch) && store.set_MoveLength(length));
        else
            QVERIFY(store.set_fPulsePerInchZ(pulsesPerInch) && store.set_ZMoveLength(length));
        rig.open();
        rig.maintain(cmd);
        QVERIFY(rig.waitForDeviceAnswers(1));
        QCOMPARE(rig.deviceAnswers().at(0).result, result);
        QCOMPARE(rig.deviceAnswers().at(0).pending, -1);
        const QStringList moves = rig.calls(QStringLiteral("MoveCmd("));
        if (call.isEmpty()) {
            QVERIFY(moves.isEmpty());
        } else {
            QCOMPARE(moves.size(), 1);
            QVERIFY2(moves.first().startsWith(call + QStringLiteral(" -> 1")), qPrintable(moves.first()));
        }
    }

    void refusedMoveFinishesWithItsAxisCode_data()
    {
        QTest::addColumn<int>("cmd");
        QTest::addColumn<int>("result");
        QTest::newRow("X") << 1 << int(KD_RESULT_X_MOVE_REFUSED);
        QTest::newRow("Y") << 2 << int(KD_RESULT_Y_MOVE_REFUSED);
        QTest::newRow("Z") << 6 << int(KD_RESULT_Z_MOVE_REFUSED);
    }

    void refusedMoveFinishesWithItsAxisCode()
    {
        QFETCH(int, cmd);
        QFETCH(int, result);
        Rig rig(QStringLiteral("move_refuse=1"));
        rig.open();
        rig.maintain(cmd);
        QVERIFY(rig.waitForDeviceAnswers(1));
        QCOMPARE(rig.deviceAnswers().at(0).result, result);
        QCOMPARE(rig.deviceAnswers().at(0).pending, -1);
        QTRY_COMPARE(rig.recorder.maintains.size(), 1);
        QCOMPARE(rig.spoolerState(), int(Spooler::STATE_IDLE));
    }

    void headDataReads_data()
    {
        QTest::addColumn<QString>("sim");
        QTest::addColumn<int>("cmd");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("result");
        const QString ok;
        const QString fail = QStringLiteral("head_data_fail=1");
        const int d = TRANSPARAM_DOUBLE;
        // The model has five heads of four pieces.
        QTest::newRow("temperatures, 5 doubles") << ok << 25 << d << 5 << 0;
        QTest::newRow("temperatures, 4 doubles for 5 heads")
            << ok << 25 << d << 4 << int(KD_RESULT_ARRAY_TOO_SMALL);
        QTest::newRow("temperatures, integers")
            << ok << 25 << int(TRANSPARAM_INT32) << 5 << int(KD_RESULT_ARRAY_TOO_SMALL);
        QTest::newRow("base voltages, 20 doubles") << ok << 33 << d << 20 << 0;
        QTest::newRow("base voltages, 19 doubles") << ok << 33 << d << 19 << int(KD_RESULT_ARRAY_TOO_SMALL);
        QTest::newRow("temperatures, head data fails")
            << fail << 25 << d << 5 << int(KD_RESULT_HEAD_DATA_FAILED);
        QTest::newRow("set points, head data fails")
            << fail << 26 << d << 0 << int(KD_RESULT_HEAD_DATA_FAILED);
        QTest::newRow("base voltages, head data fails")
            << fail << 33 << d << 20 << int(KD_RESULT_HEAD_DATA_FAILED);
        QTest::newRow("voltages, head data fails") << fail << 34 << d << 0 << int(KD_RESULT_HEAD_DATA_FAILED);
    }

    void headDataReads()
    {
        QFETCH(QString, sim);
        QFETCH(int, cmd);
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(int, result);
        QTemporaryDir modelDir;
        const QString modelPath = modelDir.filePath(QStringLiteral("model.ini"));
        {
            QString model = QStringLiteral("[ZR]\nPieceOfHead=4\nHeadRows=1\nWhiteNum=0\nVarnishNum=0\n"
                                           "[SBoardSetting]\nm_nColorNum=5\n[SRealTimeCurrentInfo]\n"
                                           "cTemperatureSet0=40\ncTemperatureSet1=40\ncTemperatureSet2=40\n"
                                           "cTemperatureSet3=40\ncTemperatureSet4=40\n");
            for (int k = 0; k < 20; ++k)
                model += QStringLiteral("cVoltage%1=%2\ncVoltageBase%1=%3\n").arg(k).arg(20 + k).arg(10 + k);
            QFile out(modelPath);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(model.toUtf8());
        }
        Rig rig(QStringLiteral("model_ini=%1;%2").arg(modelPath, sim));
        rig.open();
        rig.maintain(cmd, kind, count);
        QTRY_COMPARE(rig.recorder.maintains.size(), 1);
        const Recorder::Answer answer = rig.recorder.maintains.first();
        QCOMPARE(answer.cmd, cmd);
        QCOMPARE(answer.result, result);
        if (result != 0)
            return;
        const double *values = transParamDoubles(answer.block);
        for (int i = 0; i < count; ++i) {
            if (cmd == HAL_CMD_READ_VOLTAGES)
                QCOMPARE(values[i], 10.0 + i);
            else
                QVERIFY2(values[i] >= 24.0 && values[i] <= 60.0, qPrintable(QString::number(values[i])));
        }
    }

    void headDataWritesReachTheBoard()
    {
        Rig rig;
        PrinterSettingStore &store = rig.store();
        for (int i = 0; i < 16; ++i)
            QVERIFY(store.set_cTemperatureSet(i, 40.5 + i));
        for (int k = 0; k < 64; ++k)
            QVERIFY(store.set_cVoltage(k, 18.0 + k * 0.25) && store.set_cVoltageBase(k, 9.0 + k * 0.5));
        rig.open();
        rig.maintain(HAL_CMD_WRITE_TEMPERATURES);
        rig.maintain(HAL_CMD_WRITE_VOLTAGES);
        QTRY_COMPARE(rig.recorder.maintains.size(), 2);
        QCOMPARE(rig.recorder.maintains.at(0).result, 0);
        QCOMPARE(rig.recorder.maintains.at(1).result, 0);

        std::array<unsigned char, kDriverRealTimeBufferSize> buffer {};
        int n = 0;
        QVERIFY(PrinterDriver::instance().GetRealTimeInfo2(
            buffer.data(), &n, kRealTimeSetPoint | kRealTimeVoltage | kRealTimeBaseVoltage));
        QVERIFY(n > 0);
        const int pieces = qFromLittleEndian<qint32>(buffer.data() + 12);
        QVERIFY(pieces > 0);
        const auto floatAt = [&](int record, int offset) {
            float f;
            std::memcpy(&f, buffer.data() + record * kDriverRealTimeRecordSize + offset, 4);
            return double(f);
        };
        for (int r = 0; r < n; ++r) {
            QCOMPARE(floatAt(r, 60), 40.5 + r);
            for (int j = 0; j < pieces; ++j) {
                const int k = r * pieces + j;
                QCOMPARE(floatAt(r, 156 + 4 * j), 18.0 + k * 0.25);
                QCOMPARE(floatAt(r, 220 + 4 * j), 9.0 + k * 0.5);
            }
        }
    }

    // The idle-spray switch changes one byte of what the board holds and
    // keeps the rest of its printer-setting block.
    void idleSprayChangesOnlyItsByte()
    {
        Rig rig;
        std::array<unsigned char, kDriverPrinterSettingSize> block {};
        block[100] = 0x5A;
        block[2869] = 0x3C;
        PrinterDriver::instance().SetPrinterSetting_API(block.data());
        QVERIFY(rig.store().set_bSprayWhileIdle(true));
        rig.open();
        rig.maintain(HAL_CMD_IDLE_SPRAY);
        QTRY_COMPARE(rig.recorder.maintains.size(), 1);
        QCOMPARE(rig.recorder.maintains.first().result, 0);
        std::array<unsigned char, kDriverPrinterSettingSize> onBoard {};
        PrinterDriver::instance().GetPrinterSetting_API(onBoard.data());
        block[2868] = 1;
        QVERIFY(onBoard == block);
    }

private:
    std::unique_ptr<LogCapture> m_log;
};

QTEST_GUILESS_MAIN(TestRealDo)
#include "tst_realdo.moc"
