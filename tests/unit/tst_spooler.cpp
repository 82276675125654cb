/*
 * Unit tests for Spooler: its state machine's transition table, the raster file size check, and
 * how print requests, maintenance commands, traps and completions are answered and passed to a
 * device. Each test gets a fresh Spooler whose factory builds TestDevice objects that all report
 * into one shared DeviceRecord. The Spooler is opened for printer 110, QSignalSpy objects watch
 * its print, maintenance and trap answers, and LogCapture collects its log lines. Request blocks
 * are allocated here, handed to the Spooler and passed back in its answer signals, and cleanup
 * frees every block the spies caught. Tests set the state either through finiteStateMachine, which
 * sends no print events to the device, or through the slots, which also run device actions.
 */
#include "JobInfo.h"
#include "PrinterSettingStore.h"
#include "PrinterVocabulary.h"
#include "Spooler.h"
#include "support/LogCapture.h"
#include "support/TestDevice.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>

#include <memory>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

using S = Spooler;

// One expected transition: the state and event it applies to, the state that must follow (-1 means
// the state recorded as previous), and the action number that finiteStateMachine and
// Spooler::transition must return.
struct Row
{
    int state;
    int event;
    // Either a state value or -1; transitionTable_data turns each -1 row into two concrete rows.
    int newState;
    int action;
};

// The transition table as the state machine must implement it.
const Row kListed[] = {
    { S::STATE_OFFLINE, S::EVENT_CONNECTED, S::STATE_IDLE, 0 },
    { S::STATE_IDLE, S::EVENT_MAINTAIN_REQUEST, S::STATE_MAINTAIN, 5 },
    { S::STATE_IDLE, S::EVENT_PRINT_REQUEST, S::STATE_PRINTING, 1 },
    { S::STATE_IDLE, S::EVENT_DISCONNECTED, S::STATE_OFFLINE, 0 },
    { S::STATE_PRINTING, S::EVENT_PAUSE_REQUEST, S::STATE_PAUSED, 2 },
    { S::STATE_PRINTING, S::EVENT_ALARM_OCCURED, S::STATE_PAUSED, 2 },
    { S::STATE_PRINTING, S::EVENT_TERMINATE_REQUEST, S::STATE_IDLE, 3 },
    { S::STATE_PRINTING, S::EVENT_PRINT_START_FAILED, S::STATE_IDLE, 3 },
    { S::STATE_PRINTING, S::EVENT_PRINT_COMPLETED, S::STATE_IDLE, 3 },
    { S::STATE_PRINTING, S::EVENT_PRINT_ERROR, S::STATE_IDLE, 3 },
    { S::STATE_PRINTING, S::EVENT_URGENT_STOPPED, S::STATE_URGENT_PAUSED, 7 },
    { S::STATE_PRINTING, S::EVENT_DISCONNECTED, S::STATE_OFFLINE, 0 },
    { S::STATE_PAUSED, S::EVENT_RESUME_REQUEST, S::STATE_PRINTING, 4 },
    { S::STATE_PAUSED, S::EVENT_MAINTAIN_REQUEST, S::STATE_MAINTAIN, 5 },
    { S::STATE_PAUSED, S::EVENT_TERMINATE_REQUEST, S::STATE_IDLE, 3 },
    { S::STATE_PAUSED, S::EVENT_PRINT_COMPLETED, S::STATE_IDLE, 3 },
    { S::STATE_PAUSED, S::EVENT_DISCONNECTED, S::STATE_OFFLINE, 0 },
    { S::STATE_URGENT_PAUSED, S::EVENT_TERMINATE_REQUEST, S::STATE_IDLE, 3 },
    { S::STATE_URGENT_PAUSED, S::EVENT_URGENT_STOPPED_RESUME, S::STATE_PRINTING, 8 },
    { S::STATE_URGENT_PAUSED, S::EVENT_MAINTAIN_REQUEST, S::STATE_URGENT_PAUSED, 6 },
    { S::STATE_URGENT_PAUSED, S::EVENT_DISCONNECTED, S::STATE_OFFLINE, 0 },
    { S::STATE_MAINTAIN, S::EVENT_MAINTAIN_REQUEST, S::STATE_MAINTAIN, 5 },
    { S::STATE_MAINTAIN, S::EVENT_MAINTAIN_FINISHED, -1 /* the previous state */, 0 },
    { S::STATE_MAINTAIN, S::EVENT_DISCONNECTED, S::STATE_OFFLINE, 0 },
};

// Events that bring a fresh (Idle) Spooler into a state.
QList<int> eventsToReach(int state)
{
    // Works only from Idle, the state init leaves the Spooler in. Idle needs no event, and any
    // state not listed here also gets an empty list, so reach() would then fail its state
    // comparison. Offline is reached by a disconnect, and Paused and Urgent_Paused both pass
    // through Printing first.
    switch (state) {
    case S::STATE_OFFLINE:
        return { S::EVENT_DISCONNECTED };
    case S::STATE_PRINTING:
        return { S::EVENT_PRINT_REQUEST };
    case S::STATE_PAUSED:
        return { S::EVENT_PRINT_REQUEST, S::EVENT_PAUSE_REQUEST };
    case S::STATE_URGENT_PAUSED:
        return { S::EVENT_PRINT_REQUEST, S::EVENT_URGENT_STOPPED };
    case S::STATE_MAINTAIN:
        return { S::EVENT_MAINTAIN_REQUEST };
    default:
        return {};
    }
}

// Eight little-endian 32-bit words fill the first 32 bytes of an 84-byte header: two zero words,
// then width, lines, planes and bits per pixel at byte offsets 8, 12, 16 and 20, then two fixed
// values. The remaining 52 bytes stay zero.
QByteArray rasterHeader(qint32 width, qint32 lines, qint32 planes, qint32 bitsPerPixel)
{
    // The zero fill matters: the file check counts all 84 bytes, and writeRaster puts them on disk
    // as they are.
    QByteArray header(84, '\0');
    const qint32 words[] = { 0, 0, width, lines, planes, bitsPerPixel, 720, 600 };
    for (int i = 0; i < 8; ++i)
        qToLittleEndian<qint32>(words[i], header.data() + 4 * i);
    return header;
}

} // namespace

// Lets QList<int> serve as a QTest data column and be fetched from QVariant in the _data rows
// below.
Q_DECLARE_METATYPE(QList<int>)

class TestSpooler : public QObject
{
    Q_OBJECT
private:
    // Holds the raster files and fifo the tests write, and also serves as the application
    // directory given to the Spooler. It lives for the whole test case, so files from one test may
    // stay for the next.
    QTemporaryDir m_dir;
    // Shared with every TestDevice made by testDevice(); tests read it for the calls, print events
    // and commands that reached the device, and set failures and pending replies through it.
    std::shared_ptr<DeviceRecord> m_device;
    std::unique_ptr<LogCapture> m_log;
    std::unique_ptr<Spooler> m_spooler;
    std::unique_ptr<QSignalSpy> m_printResponses;
    std::unique_ptr<QSignalSpy> m_maintainResponses;
    std::unique_ptr<QSignalSpy> m_traps;
    // The Spooler keeps raw pointers to these job records through the request blocks, so they must
    // outlive it. cleanup clears them only after dropSpooler.
    std::vector<std::unique_ptr<_JOB_INFO>> m_jobs;

    // Column 0 of a spied answer is the command or trap id and column 1 the block pointer, which
    // is why column 1 is the default.
    static _stuTransParam *blockAt(const QSignalSpy &spy, int row, int column = 1)
    {
        return qvariant_cast<_stuTransParam *>(spy.at(row).at(column));
    }
    // Each block a spy caught has come back from the Spooler, so it is freed here once. The spy is
    // cleared afterwards so no pointer is freed twice.
    static void freeAnswered(QSignalSpy &spy)
    {
        for (int i = 0; i < spy.size(); ++i)
            freeTransParam(blockAt(spy, i));
        spy.clear();
    }

    // Builds one job record with the given path, marks it as a file print (nFilePrint 1), and
    // wraps it in a one-pointer block. The job stays owned by m_jobs; the block passes to the
    // Spooler with the call it is given to.
    _stuTransParam *printRequest(const QString &path)
    {
        m_jobs.push_back(std::make_unique<_JOB_INFO>());
        m_jobs.back()->strFilePath = path;
        m_jobs.back()->nFilePrint = 1;
        _stuTransParam *block = allocTransParam(TRANSPARAM_POINTER, 1);
        transParamPointers(block)[0] = m_jobs.back().get();
        return block;
    }

    // Writes the header and then resizes to size, which pads with zeros or cuts the header short.
    // A size below the header length yields a truncated header, as the 40- and 83-byte rows need.
    // Any failed step returns an empty path, which callers check or use to skip.
    QString writeRaster(const QString &name, const QByteArray &header, qint64 size)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(header) != header.size() || !file.resize(size))
            return QString();
        return path;
    }

    // A file whose size is exactly what its header gives, plus delta bytes.
    QString validRaster(qint64 delta = 0)
    {
        // 3 planes x 10 lines x ((2 x 13 + 7) >> 3 = 4 bytes) + 84 = 204
        return writeRaster(QStringLiteral("job.prn"), rasterHeader(13, 10, 3, 2), 204 + delta);
    }

    // Clearing the log last means later log comparisons see only the lines the test itself causes,
    // not those from the events that set the state.
    void reach(int state)
    {
        const QList<int> events = eventsToReach(state);
        for (int event : events)
            m_spooler->finiteStateMachine(event);
        QCOMPARE(m_spooler->state(), state);
        m_log->clear();
    }

    QStringList spoolerLines(log4cplus::LogLevel level = log4cplus::NOT_SET_LOG_LEVEL) const
    {
        return m_log->messages(QStringLiteral("log.spooler"), level);
    }

    // The lambda holds its own copy of the shared pointer, so every device it creates records into
    // the same DeviceRecord even after m_device is replaced or reset.
    Spooler::DeviceFactory testDevice() const
    {
        std::shared_ptr<DeviceRecord> record = m_device;
        return [record](int printerId, int extra) -> QObject * {
            return new TestDevice(record, printerId, extra);
        };
    }

    // A new Spooler with this device factory, watched from here on.
    void makeSpooler(Spooler::DeviceFactory makeDevice)
    {
        // The spies are attached right after construction so that no answer emitted later,
        // including those from slot_open, can be missed.
        m_spooler = std::make_unique<Spooler>(std::move(makeDevice));
        m_printResponses = std::make_unique<QSignalSpy>(m_spooler.get(), &Spooler::signal_printResponse);
        m_maintainResponses
            = std::make_unique<QSignalSpy>(m_spooler.get(), &Spooler::signal_maintainResponse);
        m_traps = std::make_unique<QSignalSpy>(m_spooler.get(), &Spooler::signal_trap);
    }

    // Closes the Spooler and frees every block it answered.
    void dropSpooler()
    {
        // Closing comes first so that any answer emitted while closing is caught by the spies and
        // freed with the rest. The spies are reset before the Spooler they watch.
        m_spooler->slot_close();
        freeAnswered(*m_printResponses);
        freeAnswered(*m_maintainResponses);
        freeAnswered(*m_traps);
        m_printResponses.reset();
        m_maintainResponses.reset();
        m_traps.reset();
        m_spooler.reset();
    }

private slots:
    void initTestCase()
    {
        // Every later test writes into this directory, so a directory that could not be created
        // stops the whole case here.
        QVERIFY(m_dir.isValid());
        // No settings file here: the Spooler runs without one, as on a
        // machine whose settings cannot be read.
        qputenv("KDVEXLOR_APPDIR", m_dir.path().toUtf8());
    }

    // Each test starts with a new record, log and Spooler. QTRY_VERIFY polls because the device is
    // created on the device thread, not in the slot_open call. The open's own log lines are then
    // cleared.
    void init()
    {
        m_device = std::make_shared<DeviceRecord>();
        m_log = std::make_unique<LogCapture>();
        makeSpooler(testDevice());
        // Printer 110 is the id deviceLivesOnItsOwnNamedThread later expects the device to
        // receive.
        m_spooler->slot_open(110, allocEmptyTransParam());
        QTRY_VERIFY(m_device->device());
        m_log->clear();
    }

    // The order follows ownership: blocks and Spooler go first, then the log sink, then the job
    // records the blocks pointed into.
    void cleanup()
    {
        dropSpooler();
        m_log.reset();
        m_jobs.clear();
    }

    // Each row gives the state, the previous state, the event and the expected result. For a row
    // that returns to the previous state, two rows are made, one with Idle and one with Paused as
    // the previous state, each expecting that state back. For the other rows Offline is passed as
    // the previous state and must not affect the outcome.
    void transitionTable_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("newState");
        QTest::addColumn<int>("action");
        for (const Row &row : kListed) {
            const QByteArray name
                = (Spooler::stateName(row.state) + QLatin1String(" + ") + Spooler::eventName(row.event))
                      .toUtf8();
            if (row.newState < 0) {
                QTest::newRow(name + " from Idle")
                    << row.state << int(S::STATE_IDLE) << row.event << int(S::STATE_IDLE) << row.action;
                QTest::newRow(name + " from Paused")
                    << row.state << int(S::STATE_PAUSED) << row.event << int(S::STATE_PAUSED) << row.action;
            } else {
                QTest::newRow(name.constData())
                    << row.state << int(S::STATE_OFFLINE) << row.event << row.newState << row.action;
            }
        }
    }
    // Calls the static Spooler::transition, so no Spooler state or device is involved and the
    // table is checked on its own.
    void transitionTable()
    {
        QFETCH(int, state);
        QFETCH(int, previous);
        QFETCH(int, event);
        QFETCH(int, newState);
        QFETCH(int, action);
        const Spooler::Transition next = Spooler::transition(state, previous, event);
        QCOMPARE(next.newState, newState);
        QCOMPARE(next.action, action);
    }

    // Every (state, event) pair not in kListed must keep its state with action 0. Printing is
    // passed as the previous state, so an unlisted pair that returned to the previous state would
    // come out as Printing and fail, except in Printing itself.
    void unlistedPairsKeepTheirState()
    {
        int unlisted = 0;
        for (int state = 0; state < S::STATE_COUNT; ++state) {
            for (int event = 0; event < S::EVENT_COUNT; ++event) {
                const bool listed = std::any_of(std::begin(kListed), std::end(kListed),
                    [&](const Row &row) { return row.state == state && row.event == event; });
                if (listed)
                    continue;
                ++unlisted;
                const Spooler::Transition next = Spooler::transition(state, S::STATE_PRINTING, event);
                QVERIFY2(next.newState == state && next.action == 0,
                    qPrintable(Spooler::stateName(state) + QLatin1Char('+') + Spooler::eventName(event)));
            }
        }
        // 7 states by 14 events give 98 pairs; the 24 rows of kListed are all distinct pairs,
        // leaving 74.
        QCOMPARE(unlisted, 7 * 14 - 24); // Syserror included: it never leaves
    }

    // Shows that previousState changes only when the state actually changes. After Paused,
    // Maintain and a repeated MaintainRequest, MaintainFinished still returns to Paused rather
    // than Maintain. After the unlisted Print error, the previous state is still Maintain.
    void everyCallIsLoggedAndMaintainReturnsToItsOrigin()
    {
        QCOMPARE(m_spooler->state(), int(S::STATE_IDLE));
        const int events[] = { S::EVENT_RESUME_REQUEST, S::EVENT_PRINT_REQUEST, S::EVENT_PAUSE_REQUEST,
            S::EVENT_MAINTAIN_REQUEST, S::EVENT_MAINTAIN_REQUEST, S::EVENT_MAINTAIN_FINISHED,
            S::EVENT_PRINT_ERROR };
        QList<int> actions;
        for (int event : events)
            actions.append(m_spooler->finiteStateMachine(event));
        // Trace from Idle: ResumeRequest is unlisted there (0), PrintRequest goes to Printing (1),
        // PauseRequest to Paused (2), both MaintainRequests give 5, MaintainFinished returns to
        // Paused (0), and Print error is unlisted in Paused (0).
        QCOMPARE(actions, (QList<int> { 0, 1, 2, 5, 5, 0, 0 }));
        QCOMPARE(spoolerLines(log4cplus::INFO_LOG_LEVEL),
            (QStringList {
                QStringLiteral("[SPR]Event: ResumeRequest, old state: Idle, new state: Idle, action: 0"),
                QStringLiteral("[SPR]Event: PrintRequest, old state: Idle, new state: Printing, action: 1"),
                QStringLiteral("[SPR]Event: PauseRequest, old state: Printing, new state: Paused, action: 2"),
                QStringLiteral(
                    "[SPR]Event: MaintainRequest, old state: Paused, new state: Maintain, action: 5"),
                QStringLiteral(
                    "[SPR]Event: MaintainRequest, old state: Maintain, new state: Maintain, action: 5"),
                QStringLiteral(
                    "[SPR]Event: MaintainFinished, old state: Maintain, new state: Paused, action: 0"),
                QStringLiteral("[SPR]Event: Print error, old state: Paused, new state: Paused, action: 0"),
            }));
        QCOMPARE(m_spooler->state(), int(S::STATE_PAUSED));
        QCOMPARE(m_spooler->previousState(), int(S::STATE_MAINTAIN));

        // The remaining events and states, so that every name that can reach
        // the log is compared with its exact text.
        m_log->clear();
        const int more[] = { S::EVENT_RESUME_REQUEST, S::EVENT_URGENT_STOPPED, S::EVENT_URGENT_STOPPED_RESUME,
            S::EVENT_ALARM_OCCURED, S::EVENT_TERMINATE_REQUEST, S::EVENT_DISCONNECTED, S::EVENT_CONNECTED,
            S::EVENT_PRINT_COMPLETED, S::EVENT_PRINT_START_FAILED };
        actions.clear();
        for (int event : more)
            actions.append(m_spooler->finiteStateMachine(event));
        // Trace from Paused: ResumeRequest to Printing (4), UrgentStopped to Urgent_Paused (7),
        // UrgentStoppedResume back to Printing (8), AlarmOccured to Paused (2), TerminateRequest
        // to Idle (3), then Disconnected and Connected (0 each), and two events unlisted in Idle
        // (0 each).
        QCOMPARE(actions, (QList<int> { 4, 7, 8, 2, 3, 0, 0, 0, 0 }));
        QCOMPARE(spoolerLines(log4cplus::INFO_LOG_LEVEL),
            (QStringList {
                QStringLiteral(
                    "[SPR]Event: ResumeRequest, old state: Paused, new state: Printing, action: 4"),
                QStringLiteral(
                    "[SPR]Event: UrgentStopped, old state: Printing, new state: Urgent_Paused, action: 7"),
                QStringLiteral("[SPR]Event: UrgentStoppedResume, old state: Urgent_Paused, new state: "
                               "Printing, action: 8"),
                QStringLiteral("[SPR]Event: AlarmOccured, old state: Printing, new state: Paused, action: 2"),
                QStringLiteral("[SPR]Event: TerminateRequest, old state: Paused, new state: Idle, action: 3"),
                QStringLiteral("[SPR]Event: Disconnected, old state: Idle, new state: Offline, action: 0"),
                QStringLiteral("[SPR]Event: Connected, old state: Offline, new state: Idle, action: 0"),
                QStringLiteral("[SPR]Event: PrintCompleted, old state: Idle, new state: Idle, action: 0"),
                QStringLiteral("[SPR]Event: PrintStartFailed, old state: Idle, new state: Idle, action: 0"),
            }));
        // Connected moved Offline to Idle, and the two unlisted events after it did not overwrite
        // that.
        QCOMPARE(m_spooler->previousState(), int(S::STATE_OFFLINE));
    }

    // Command codes as these rows name them: 1 start, 6 calibration start, 2 pause, 3 resume, 4
    // terminate. Each is paired with a state from which the table gives that request no move.
    void requestsRefusedInTheirState_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("command");
        QTest::newRow("start in Maintain") << int(S::STATE_MAINTAIN) << 1;
        QTest::newRow("start in Paused") << int(S::STATE_PAUSED) << 1;
        QTest::newRow("start in Offline") << int(S::STATE_OFFLINE) << 1;
        QTest::newRow("calibration start while printing") << int(S::STATE_PRINTING) << 6;
        QTest::newRow("pause in Idle") << int(S::STATE_IDLE) << 2;
        QTest::newRow("resume while printing") << int(S::STATE_PRINTING) << 3;
        QTest::newRow("terminate in Idle") << int(S::STATE_IDLE) << 4;
        QTest::newRow("terminate in Maintain") << int(S::STATE_MAINTAIN) << 4;
    }
    void requestsRefusedInTheirState()
    {
        QFETCH(int, state);
        QFETCH(int, command);
        // A valid raster file and job are given even to pause, resume and terminate, so the
        // refusal can only come from the state.
        reach(state);
        _stuTransParam *request = printRequest(validRaster());
        m_spooler->slot_printProc(command, request);
        QCOMPARE(m_spooler->state(), state);
        QCOMPARE(m_printResponses->size(), 1);
        QCOMPARE(m_printResponses->at(0).at(0).toInt(), command);
        QCOMPARE(blockAt(*m_printResponses, 0), request);
        // 501 is the refusal code; the same block comes back with it, and the device sees no print
        // event.
        QCOMPARE(request->nResult, 501);
        QVERIFY(m_device->printEvents().isEmpty());
    }

    // Expected size is 84 header bytes plus planes x lines x ((width x bits + 7) >> 3). Example: 9
    // pixels of 1 bit give (9 + 7) >> 3 = 2 bytes, so 1 plane of 1 line is 86. Zero planes give
    // exactly 84. A file shorter than the header gives 503, the size code, not 502.
    void rasterFileCheck_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("result");
        const QByteArray valid = rasterHeader(13, 10, 3, 2);
        QTest::newRow("exact size") << valid << qint64(204) << 0;
        QTest::newRow("one byte more") << valid << qint64(205) << 503;
        QTest::newRow("one byte less") << valid << qint64(203) << 503;
        QTest::newRow("40-byte file") << valid.left(40) << qint64(40) << 503;
        QTest::newRow("header one byte short") << valid.left(83) << qint64(83) << 503;
        QTest::newRow("no planes: header only") << rasterHeader(13, 10, 0, 2) << qint64(84) << 0;
        QTest::newRow("1-bit rounds up to a byte") << rasterHeader(9, 1, 1, 1) << qint64(86) << 0;
        QTest::newRow("negative width") << rasterHeader(-13, 10, 3, 2) << qint64(84) << 503;
        QTest::newRow("negative lines") << rasterHeader(13, -10, 3, 2) << qint64(84) << 503;
        QTest::newRow("negative planes") << rasterHeader(13, 10, -3, 2) << qint64(84) << 503;
        QTest::newRow("negative bits per pixel") << rasterHeader(13, 10, 3, -2) << qint64(84) << 503;
        // bytes per line (2^31 - 1) x 2 / 8 ~ 2^29, times 2^62: beyond 64 bits
        QTest::newRow("product overflows")
            << rasterHeader(0x7fffffff, 0x7fffffff, 0x7fffffff, 2) << qint64(84) << 503;
        // 32-bit arithmetic of bits x width would wrap to a small number here
        QTest::newRow("wide line, 64-bit") << rasterHeader(0x40000000, 0, 1, 2) << qint64(84) << 0;
    }
    void rasterFileCheck()
    {
        QFETCH(QByteArray, header);
        QFETCH(qint64, size);
        QFETCH(int, result);
        const QString path = writeRaster(QStringLiteral("check.prn"), header, size);
        QVERIFY(!path.isEmpty());
        QCOMPARE(Spooler::checkRasterFile(path), result);
    }

    // 502 covers a missing path, an empty path, a directory and a fifo; in each case the size is
    // never compared.
    void missingOrUnopenableFileIs502()
    {
        QCOMPARE(Spooler::checkRasterFile(m_dir.filePath(QStringLiteral("absent.prn"))), 502);
        QCOMPARE(Spooler::checkRasterFile(QString()), 502);
        QCOMPARE(Spooler::checkRasterFile(m_dir.path()), 502); // a folder is no file
        // Opening a pipe for reading would wait for a writer that never comes.
        const QString pipe = m_dir.filePath(QStringLiteral("pipe.prn"));
        // The fifo has no writer, so the test only returns if checkRasterFile rejects it without
        // blocking in an open for reading.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(Spooler::checkRasterFile(pipe), 502);
    }

    // The 3 GiB body is above 2^31, so the check must hold both the expected size and the file
    // size in 64 bits. One extra byte must still be caught.
    void filesOf2GiBAndMoreAreCheckedWhole()
    {
        // 4 planes x 65536 lines x 12288 bytes = 3 GiB; sparse, so it costs no disk.
        const QByteArray header = rasterHeader(98304, 65536, 4, 1);
        // 98304 one-bit pixels give (98304 + 7) >> 3 = 12288 bytes a line; 4 x 65536 x 12288 = 3 x
        // 2^30, plus the 84-byte header.
        const qint64 exact = qint64(3) * 1024 * 1024 * 1024 + 84;
        const QString path = writeRaster(QStringLiteral("big.prn"), header, exact);
        if (path.isEmpty())
            QSKIP("this file system cannot hold a sparse 3 GiB file");
        QCOMPARE(Spooler::checkRasterFile(path), 0);
        QVERIFY(QFile::resize(path, exact + 1));
        QCOMPARE(Spooler::checkRasterFile(path), 503);
        // Removed at once so the large sparse file does not stay in the shared directory for later
        // tests.
        QFile::remove(path);
    }

    // A file start that passes the check moves to Printing and sends print events 0 then 1. The
    // request block is answered once with result 0.
    void startRequestChecksTheFileAndRunsTheDevice()
    {
        _stuTransParam *request = printRequest(validRaster());
        m_spooler->slot_printProc(1, request);
        QCOMPARE(request->nResult, 0);
        QCOMPARE(m_spooler->state(), int(S::STATE_PRINTING));
        QCOMPARE(m_device->printEvents(), (QList<int> { 0, 1 }));
        // Print events are blocking: they ran on the device thread and the
        // block came along.
        for (const DeviceRecord::Call &call : m_device->calls()) {
            if (call.slot == QLatin1String("printEvent")) {
                QVERIFY(call.hadBlock);
                QCOMPARE(call.thread, m_device->deviceThread());
            }
        }
        QCOMPARE(m_printResponses->size(), 1);
        QCOMPARE(blockAt(*m_printResponses, 0), request);
    }

    // Code 6 with a path that does not exist still succeeds, so the file check is reached only for
    // code 1.
    void calibrationStartSkipsTheFileCheck()
    {
        _stuTransParam *request = printRequest(m_dir.filePath(QStringLiteral("absent.prn")));
        m_spooler->slot_printProc(6, request);
        QCOMPARE(request->nResult, 0);
        QCOMPARE(m_spooler->state(), int(S::STATE_PRINTING));
        QCOMPARE(m_device->printEvents(), (QList<int> { 0, 1 }));
    }

    // Both ways a start can fail end in Idle after event 4. A wrong file size gives 503 before the
    // device is touched. A device that fails event 1 with 507 has that code passed back, after 0
    // and 1 have run.
    void startFailureReturnsToIdleWithTheStopEvents_data()
    {
        QTest::addColumn<qint64>("sizeDelta");
        QTest::addColumn<int>("deviceFailure");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("events");
        // sizeDelta 1 makes the valid 204-byte raster 205 bytes long.
        QTest::newRow("file size wrong") << qint64(1) << 0 << 503 << QList<int> { 4 };
        QTest::newRow("printer cannot be opened") << qint64(0) << 507 << 507 << QList<int> { 0, 1, 4 };
    }
    void startFailureReturnsToIdleWithTheStopEvents()
    {
        QFETCH(qint64, sizeDelta);
        QFETCH(int, deviceFailure);
        QFETCH(int, result);
        QFETCH(QList<int>, events);
        if (deviceFailure)
            m_device->failPrintEvent(1, deviceFailure);
        _stuTransParam *request = printRequest(validRaster(sizeDelta));
        m_spooler->slot_printProc(1, request);
        QCOMPARE(m_spooler->state(), int(S::STATE_IDLE));
        QCOMPARE(m_device->printEvents(), events);
        QCOMPARE(m_printResponses->size(), 1);
        QCOMPARE(blockAt(*m_printResponses, 0)->nResult, result);
        QCOMPARE(spoolerLines().last(),
            QStringLiteral("[SPR]Event: PrintStartFailed, old state: Printing, new state: Idle, action: 3"));
    }

    void acceptedPauseResumeAndTerminate()
    {
        reach(S::STATE_PRINTING);
        _stuTransParam *pause = allocEmptyTransParam();
        m_spooler->slot_printProc(2, pause);
        QCOMPARE(m_spooler->state(), int(S::STATE_PAUSED));
        _stuTransParam *resume = allocEmptyTransParam();
        m_spooler->slot_printProc(3, resume);
        QCOMPARE(m_spooler->state(), int(S::STATE_PRINTING));
        m_spooler->finiteStateMachine(S::EVENT_PAUSE_REQUEST);
        _stuTransParam *terminate = allocEmptyTransParam();
        m_spooler->slot_printProc(4, terminate);
        QCOMPARE(m_spooler->state(), int(S::STATE_IDLE));
        QCOMPARE(m_device->printEvents(), (QList<int> { 2, 3, 4 }));
        QCOMPARE(m_printResponses->size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(blockAt(*m_printResponses, i)->nResult, 0);
    }

    // When the device fails resume (event 3) with 55, the Spooler sends event 2, stays in Paused
    // and passes 55 back in the block.
    void failedResumeStaysPaused()
    {
        reach(S::STATE_PAUSED);
        m_device->failPrintEvent(3, 55);
        _stuTransParam *resume = allocEmptyTransParam();
        m_spooler->slot_printProc(3, resume);
        QCOMPARE(m_spooler->state(), int(S::STATE_PAUSED));
        QCOMPARE(m_device->printEvents(), (QList<int> { 3, 2 }));
        QCOMPARE(resume->nResult, 55);
    }

    // Codes outside the print commands are answered, not refused. 42 comes back with its block and
    // result 0, and code 0 without a block comes back with a null block. Code 7 also emits
    // signal_updateConcatenatedList with the block's first pointer, or with null for a block
    // holding no pointers.
    void otherRequestCodesAreStillAnswered()
    {
        _stuTransParam *unknown = allocEmptyTransParam();
        m_spooler->slot_printProc(42, unknown);
        m_spooler->slot_printProc(0, nullptr);

        QSignalSpy lists(m_spooler.get(), &Spooler::signal_updateConcatenatedList);
        int jobList = 0;
        _stuTransParam *update = allocTransParam(TRANSPARAM_POINTER, 1);
        transParamPointers(update)[0] = &jobList;
        m_spooler->slot_printProc(7, update);
        _stuTransParam *notPointers = allocEmptyTransParam();
        m_spooler->slot_printProc(7, notPointers);

        QCOMPARE(m_spooler->state(), int(S::STATE_IDLE));
        // Four answers: code 42, code 0, and both code-7 requests.
        QCOMPARE(m_printResponses->size(), 4);
        QCOMPARE(m_printResponses->at(0).at(0).toInt(), 42);
        QCOMPARE(blockAt(*m_printResponses, 0), unknown);
        QCOMPARE(unknown->nResult, 0);
        QCOMPARE(blockAt(*m_printResponses, 1), nullptr);
        QCOMPARE(lists.size(), 2);
        QCOMPARE(lists.at(0).at(0).value<void *>(), static_cast<void *>(&jobList));
        QCOMPARE(lists.at(1).at(0).value<void *>(), nullptr);
        QVERIFY(m_device->printEvents().isEmpty());
    }

    // Rows pair print codes 1 and 6 with slot_printProc and maintenance codes 25 and 33 with
    // slot_maintain; 33 is sent while Offline, where the table gives MaintainRequest no move.
    void requestsWithoutABlockAreRefused_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("maintain");
        QTest::addColumn<int>("command");
        QTest::newRow("print start") << int(S::STATE_IDLE) << false << 1;
        QTest::newRow("calibration start") << int(S::STATE_IDLE) << false << 6;
        QTest::newRow("maintenance when idle") << int(S::STATE_IDLE) << true << 25;
        QTest::newRow("maintenance when offline") << int(S::STATE_OFFLINE) << true << 33;
    }
    // Nothing is sent to the device and the state stays, so the next request
    // with a block is served as usual.
    void requestsWithoutABlockAreRefused()
    {
        QFETCH(int, state);
        QFETCH(bool, maintain);
        QFETCH(int, command);
        reach(state);
        if (maintain)
            m_spooler->slot_maintain(command, nullptr);
        else
            m_spooler->slot_printProc(command, nullptr);

        QSignalSpy &answers = maintain ? *m_maintainResponses : *m_printResponses;
        QCOMPARE(answers.size(), 1);
        QCOMPARE(answers.at(0).at(0).toInt(), command);
        // The Spooler creates a block of its own for the refusal, so the answer is non-null even
        // though none was sent.
        QVERIFY(blockAt(answers, 0));
        QCOMPARE(blockAt(answers, 0)->nResult, 501);
        QCOMPARE(m_spooler->state(), state);
        QVERIFY(m_device->printEvents().isEmpty());
        QVERIFY(m_device->commands().isEmpty());
        QCOMPARE(spoolerLines(log4cplus::ERROR_LOG_LEVEL),
            QStringList {
                QStringLiteral("[SPR]%1 %2 without a request block refused")
                    .arg(maintain ? QStringLiteral("Maintain command") : QStringLiteral("Print request"))
                    .arg(command) });

        // The refused request used no sequence number: the next maintenance command gets seqno 1.
        // Its answer comes from the device thread, so the size and the state are polled until
        // maintenance finishes and the state returns.
        if (maintain) {
            m_spooler->slot_maintain(command, allocEmptyTransParam());
            QTRY_COMPARE(m_maintainResponses->size(), 2);
            QCOMPARE(blockAt(*m_maintainResponses, 1)->nSeqNo, 1);
            QTRY_COMPARE(m_spooler->state(), state);
        } else {
            _stuTransParam *request = printRequest(validRaster());
            m_spooler->slot_printProc(command, request);
            QCOMPARE(request->nResult, 0);
            QCOMPARE(m_spooler->state(), int(S::STATE_PRINTING));
        }
    }

    // Each forwarded maintenance command gets the next sequence number, starting at 1. The answer
    // whose seqno is the newest ends Maintain through MaintainFinished, which returns to the state
    // before it, here Idle.
    void maintenanceIsNumberedAndFinishesOnItsLatestAnswer()
    {
        m_spooler->slot_maintain(25, allocTransParam(TRANSPARAM_DOUBLE, 4));
        QCOMPARE(m_spooler->state(), int(S::STATE_MAINTAIN));
        QTRY_COMPARE(m_maintainResponses->size(), 1);
        QCOMPARE(m_maintainResponses->at(0).at(0).toInt(), 25);
        QCOMPARE(blockAt(*m_maintainResponses, 0)->nSeqNo, 1);
        // The answer and the return to Idle are seen together, so both happen in the same step.
        QCOMPARE(m_spooler->state(), int(S::STATE_IDLE));
        QCOMPARE(spoolerLines().mid(0, 2),
            (QStringList {
                QStringLiteral(
                    "[SPR]Event: MaintainRequest, old state: Idle, new state: Maintain, action: 5"),
                QStringLiteral("[SPR]Issue maintain command 25, seqno: 1") }));

        // A move left pending in the device: the answer carries its id, so
        // Maintain holds until the device reports nothing pending.
        m_device->setPendingReply(2);
        // This second command is seqno 2, so the manual answers below must carry 2 to count as
        // newest.
        m_spooler->slot_maintain(0, allocEmptyTransParam());
        QTRY_COMPARE(m_maintainResponses->size(), 2);
        QCOMPARE(m_spooler->state(), int(S::STATE_MAINTAIN));

        // An answer whose sequence number is not the newest finishes nothing.
        _stuTransParam *stale = allocEmptyTransParam();
        stale->nSeqNo = 1;
        m_spooler->slot_commandResponse(2, stale, -1);
        QCOMPARE(m_spooler->state(), int(S::STATE_MAINTAIN));
        _stuTransParam *latest = allocEmptyTransParam();
        latest->nSeqNo = 2;
        // Every slot_commandResponse is answered, stale or not, so the count reaches 4: two device
        // answers and the two manual ones.
        m_spooler->slot_commandResponse(2, latest, -1);
        QCOMPARE(m_spooler->state(), int(S::STATE_IDLE));
        QCOMPARE(m_maintainResponses->size(), 4);
    }

    // A command asked for while a print is under way would run as soon as the
    // print lets the device layer go, under or after the print: it is
    // refused and never forwarded, a movement with its own code.
    void commandsAreRefusedWhileAPrintIsUnderWay_data()
    {
        QTest::addColumn<QList<int>>("events");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("result");
        // The event lists are replayed on the fresh Idle Spooler by the test. An empty list leaves
        // it in Idle, which is how the last three rows expect forwarding with result 0.
        const QList<int> printing = eventsToReach(S::STATE_PRINTING);
        const QList<int> paused = eventsToReach(S::STATE_PAUSED);
        const int move = KD_RESULT_MOVE_WHILE_PRINTING, other = KD_RESULT_COMMAND_WHILE_PRINTING;
        QTest::newRow("carriage left while printing") << printing << 0 << move;
        QTest::newRow("belt forward while printing") << printing << 3 << move;
        QTest::newRow("carriage down while printing") << printing << 6 << move;
        QTest::newRow("height measurement while printing") << printing << 63 << move;
        QTest::newRow("carriage right while paused") << paused << 1 << move;
        QTest::newRow("carriage up while urgent-paused")
            << eventsToReach(S::STATE_URGENT_PAUSED) << 5 << move;
        // Maintain entered from Paused still refuses a move, while Maintain entered from Idle
        // forwards the same command. The refusal follows whether a print is under way, not only
        // the current state.
        QTest::newRow("belt back in maintenance during a pause")
            << (paused + QList<int> { S::EVENT_MAINTAIN_REQUEST }) << 2 << move;
        QTest::newRow("voltages read while printing") << printing << 33 << other;
        QTest::newRow("temperatures read while printing") << printing << 25 << other;
        QTest::newRow("set points written while paused") << paused << 26 << other;
        QTest::newRow("idle spray while urgent-paused")
            << eventsToReach(S::STATE_URGENT_PAUSED) << 15 << other;
        QTest::newRow("stop while printing") << printing << 41 << other;
        QTest::newRow("carriage left when idle") << QList<int>() << 0 << 0;
        QTest::newRow("temperatures read when idle") << QList<int>() << 25 << 0;
        QTest::newRow("carriage left in maintenance") << eventsToReach(S::STATE_MAINTAIN) << 0 << 0;
    }

    void commandsAreRefusedWhileAPrintIsUnderWay()
    {
        QFETCH(QList<int>, events);
        QFETCH(int, command);
        QFETCH(int, result);
        for (int event : events)
            m_spooler->finiteStateMachine(event);
        // The state after the events is captured so that a refusal can be shown to leave it
        // untouched.
        const int state = m_spooler->state();
        _stuTransParam *request = allocTransParam(TRANSPARAM_DOUBLE, 16);
        m_spooler->slot_maintain(command, request);
        // Polled because a forwarded command is answered from the device thread; a refused one is
        // already there.
        QTRY_COMPARE(m_maintainResponses->size(), 1);
        QCOMPARE(m_maintainResponses->at(0).at(0).toInt(), command);
        QCOMPARE(blockAt(*m_maintainResponses, 0), request);
        QCOMPARE(request->nResult, result);
        if (result != 0) {
            QVERIFY(m_device->commands().isEmpty());
            QCOMPARE(m_spooler->state(), state);
        } else {
            QCOMPARE(m_device->commands(), QList<int> { command });
        }
    }

    // A calibration pattern leaves the device layer free to answer: during
    // one only a movement is refused; during a file print every command is.
    void theKindOfPrintDecidesWhatIsRefused_data()
    {
        QTest::addColumn<bool>("filePrint");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("result");
        QTest::newRow("temperatures read during a file") << true << 25 << int(KD_RESULT_COMMAND_WHILE_PRINTING);
        QTest::newRow("carriage left during a file") << true << 0 << int(KD_RESULT_MOVE_WHILE_PRINTING);
        QTest::newRow("temperatures read during a pattern") << false << 25 << 0;
        QTest::newRow("stop during a pattern") << false << 41 << 0;
        QTest::newRow("carriage left during a pattern") << false << 0 << int(KD_RESULT_MOVE_WHILE_PRINTING);
        QTest::newRow("height measurement during a pattern")
            << false << 63 << int(KD_RESULT_MOVE_WHILE_PRINTING);
    }
    // A file print starts with code 1 and a valid raster; a pattern starts with code 6 and an
    // empty path, which the calibration start never checks.
    void theKindOfPrintDecidesWhatIsRefused()
    {
        QFETCH(bool, filePrint);
        QFETCH(int, command);
        QFETCH(int, result);
        _stuTransParam *print = printRequest(filePrint ? validRaster() : QString());
        // printRequest always marks a file print, so the flag is overwritten here for the pattern
        // rows before the start.
        m_jobs.back()->nFilePrint = filePrint ? 1 : 0;
        m_spooler->slot_printProc(filePrint ? 1 : 6, print);
        QCOMPARE(m_spooler->state(), int(S::STATE_PRINTING));
        _stuTransParam *request = allocTransParam(TRANSPARAM_DOUBLE, 16);
        m_spooler->slot_maintain(command, request);
        QTRY_COMPARE(m_maintainResponses->size(), 1);
        QCOMPARE(request->nResult, result);
        QCOMPARE(m_device->commands(), result == 0 ? QList<int> { command } : QList<int>());
    }

    // Trap ids as these rows name them: 1 connected, 2 disconnected, 6, 7 and 9 print errors, 10
    // alarm, 11 urgent stop, 12 its release. Each row gives the expected state, whether the trap
    // is passed on, and which print events the device must see.
    void trapsDriveTheStateMachine_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("trap");
        QTest::addColumn<int>("newState");
        QTest::addColumn<bool>("forwarded");
        QTest::addColumn<QList<int>>("events");
        QTest::newRow("connected while offline")
            << int(S::STATE_OFFLINE) << 1 << int(S::STATE_IDLE) << true << QList<int> {};
        QTest::newRow("disconnected while printing")
            << int(S::STATE_PRINTING) << 2 << int(S::STATE_OFFLINE) << true << QList<int> {};
        QTest::newRow("print error 6")
            << int(S::STATE_PRINTING) << 6 << int(S::STATE_IDLE) << true << QList<int> { 4 };
        QTest::newRow("print error 9")
            << int(S::STATE_PRINTING) << 9 << int(S::STATE_IDLE) << true << QList<int> { 4 };
        QTest::newRow("print error while idle")
            << int(S::STATE_IDLE) << 7 << int(S::STATE_IDLE) << true << QList<int> {};
        QTest::newRow("alarm pauses")
            << int(S::STATE_PRINTING) << 10 << int(S::STATE_PAUSED) << true << QList<int> { 2 };
        QTest::newRow("urgent stop") << int(S::STATE_PRINTING) << 11 << int(S::STATE_URGENT_PAUSED) << true
                                     << QList<int> {};
        QTest::newRow("urgent stop released")
            << int(S::STATE_URGENT_PAUSED) << 12 << int(S::STATE_PRINTING) << true << QList<int> { 5 };
        // Trap 12 is passed on only in Urgent_Paused; elsewhere it is dropped with its block and
        // the state stays.
        QTest::newRow("release while idle is dropped")
            << int(S::STATE_IDLE) << 12 << int(S::STATE_IDLE) << false << QList<int> {};
        QTest::newRow("release while paused is dropped")
            << int(S::STATE_PAUSED) << 12 << int(S::STATE_PAUSED) << false << QList<int> {};
        QTest::newRow("firmware trap passes")
            << int(S::STATE_PRINTING) << 4 << int(S::STATE_PRINTING) << true << QList<int> {};
        QTest::newRow("ink tanks pass")
            << int(S::STATE_IDLE) << 14 << int(S::STATE_IDLE) << true << QList<int> {};
        QTest::newRow("unknown id passes")
            << int(S::STATE_IDLE) << 99 << int(S::STATE_IDLE) << true << QList<int> {};
    }
    void trapsDriveTheStateMachine()
    {
        QFETCH(int, state);
        QFETCH(int, trap);
        QFETCH(int, newState);
        QFETCH(bool, forwarded);
        QFETCH(QList<int>, events);
        reach(state);
        _stuTransParam *block = allocTransParam(TRANSPARAM_INT32, 3); // freed by the Spooler when dropped
        m_spooler->slot_trap(trap, block);
        QCOMPARE(m_spooler->state(), newState);
        QCOMPARE(m_traps->size(), forwarded ? 1 : 0);
        if (forwarded) {
            QCOMPARE(m_traps->at(0).at(0).toInt(), trap);
            QCOMPARE(blockAt(*m_traps, 0), block);
        }
        QCOMPARE(m_device->printEvents(), events);
        // Event 5 for the release is sent without the trap's block, unlike the trap answer, which
        // keeps it.
        if (trap == 12 && forwarded)
            QVERIFY(!m_device->calls().last().hadBlock); // the resume event carries no block
    }

    // A trap may come without a block: it still moves the state machine and
    // runs its action, and it is forwarded (or dropped) as it is.
    void trapsWithoutABlock()
    {
        reach(S::STATE_PRINTING);
        m_spooler->slot_trap(10, nullptr);
        QCOMPARE(m_spooler->state(), int(S::STATE_PAUSED));
        QCOMPARE(m_device->printEvents(), QList<int> { 2 });
        // Paused after the alarm, so the release matches the drop rule of trapsWithoutABlock_data.
        m_spooler->slot_trap(12, nullptr); // not urgent-paused: dropped
        m_spooler->slot_trap(99, nullptr);
        QCOMPARE(m_spooler->state(), int(S::STATE_PAUSED));
        QCOMPARE(m_traps->size(), 2);
        QCOMPARE(m_traps->at(0).at(0).toInt(), 10);
        QCOMPARE(blockAt(*m_traps, 0), nullptr);
        QCOMPARE(m_traps->at(1).at(0).toInt(), 99);
        QCOMPARE(blockAt(*m_traps, 1), nullptr);
    }

    // Failures of the device events a trap triggers are logged, not returned. Trap 10 fails event
    // 2 with 77. Then finiteStateMachine brings the state back to Printing without a device call,
    // and trap 8 fails event 4 with 88, which produces two error lines carrying 88.
    void failedTrapActionsAreLogged()
    {
        reach(S::STATE_PRINTING);
        m_device->failPrintEvent(2, 77);
        m_spooler->slot_trap(10, nullptr);
        m_spooler->finiteStateMachine(S::EVENT_RESUME_REQUEST);
        m_device->failPrintEvent(4, 88);
        m_spooler->slot_trap(8, nullptr);
        QCOMPARE(spoolerLines(log4cplus::ERROR_LOG_LEVEL),
            (QStringList { QStringLiteral("[SPR]An error occured when doing alarm-caused pause: 77"),
                QStringLiteral("[SPR]Error occured when stoping hal: 88"),
                QStringLiteral("[SPR]error occued when stopping error print: 88") }));
    }

    // signal_printCompleting is emitted on every call. Only from a print in progress, here Paused,
    // does completion send event 4, return to Idle, and answer code 5 with a new block whose kind
    // 1, count 0 and result 0 are checked.
    void completionAnswersOnlyARunningPrint()
    {
        QSignalSpy completing(m_spooler.get(), &Spooler::signal_printCompleting);
        m_spooler->slot_printCompleted(); // Idle
        QCOMPARE(completing.size(), 1);
        QCOMPARE(m_printResponses->size(), 0);
        QVERIFY(m_device->printEvents().isEmpty());

        reach(S::STATE_PAUSED);
        m_spooler->slot_printCompleted();
        QCOMPARE(completing.size(), 2);
        QCOMPARE(m_spooler->state(), int(S::STATE_IDLE));
        QCOMPARE(m_device->printEvents(), (QList<int> { 4 }));
        QCOMPARE(m_printResponses->size(), 1);
        QCOMPARE(m_printResponses->at(0).at(0).toInt(), 5);
        const _stuTransParam *answer = blockAt(*m_printResponses, 0);
        QCOMPARE(answer->nKind, 1);
        QCOMPARE(answer->nCount, 0);
        QCOMPARE(answer->nResult, 0);
    }

    // The device runs on a separate thread with this object name and gets printer 110 with extra
    // 0. Opening the same printer again creates nothing new. deInit runs and the device is
    // destroyed on the device thread, and only init and deInit appear in its calls.
    void deviceLivesOnItsOwnNamedThread()
    {
        QThread *deviceThread = m_device->deviceThread();
        QVERIFY(deviceThread);
        QVERIFY(deviceThread != QThread::currentThread());
        QCOMPARE(deviceThread->objectName(), QStringLiteral("RealDo"));
        QCOMPARE(m_device->printerId, 110);
        QCOMPARE(m_device->extra, 0);

        // The block is handed over in the call, so the second open is given a block even though
        // nothing new is made.
        m_spooler->slot_open(110, allocEmptyTransParam()); // same printer: nothing new
        m_spooler->slot_close();
        const QList<DeviceRecord::Call> calls = m_device->calls();
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls.at(0).slot, QStringLiteral("init"));
        QCOMPARE(calls.at(1).slot, QStringLiteral("deInit"));
        QCOMPARE(calls.at(1).thread, deviceThread);
        QCOMPARE(m_device->destroyedOn(), deviceThread);
        // The second close must neither crash nor add a device call; dropSpooler in cleanup then
        // closes a third time.
        m_spooler->slot_close(); // closing twice is harmless
    }

    // With a null factory, open logs an error and nothing waits on a device. A file start is
    // answered synchronously with 507 and leaves Idle, and a maintenance command is refused at
    // once with 501, so neither needs polling.
    void withoutADeviceNothingHangs()
    {
        dropSpooler();
        makeSpooler(nullptr);
        m_log->clear();
        m_spooler->slot_open(110, allocEmptyTransParam());
        QVERIFY(spoolerLines(log4cplus::ERROR_LOG_LEVEL)
                    .contains(QStringLiteral("[SPR]No printer device could be created for printer 110")));

        _stuTransParam *request = printRequest(validRaster());
        m_spooler->slot_printProc(1, request);
        QCOMPARE(request->nResult, 507);
        QCOMPARE(m_spooler->state(), int(S::STATE_IDLE));

        m_spooler->slot_maintain(41, allocEmptyTransParam());
        QCOMPARE(m_maintainResponses->size(), 1);
        QCOMPARE(blockAt(*m_maintainResponses, 0)->nResult, 501);
        QCOMPARE(m_spooler->state(), int(S::STATE_IDLE));
    }

    // PrinterSettingStore counts references: getInstance adds one and release returns how many
    // remain. Here one reference is held by the test and one by the open Spooler, so release gives
    // 1. A new getInstance raises the count to 2, and closing and deleting the Spooler drop it to
    // 1, so the final release gives 0.
    void holdsOneSettingsHandleUntilDeleted()
    {
        const QString shipped = QStringLiteral(KDVEXLOR_SOURCE_DIR "/data/ini/ZUVuvero/printerH0.ini");
        if (!QFile::exists(shipped))
            QSKIP("the shipped settings file is not in this checkout");
        QTemporaryDir appDir;
        QVERIFY(QDir(appDir.path()).mkpath(QStringLiteral("ini/ZUVuvero")));
        QVERIFY(QFile::copy(shipped, appDir.filePath(QStringLiteral("ini/ZUVuvero/printerH0.ini"))));
        // The Spooler finds the settings through this variable, so a temporary app directory
        // holding a copy of the shipped file is used. The shared directory is restored at the end
        // for later tests.
        qputenv("KDVEXLOR_APPDIR", appDir.path().toUtf8());

        int err = -1;
        PrinterSettingStore *store = PrinterSettingStore::getInstance(&err, 0);
        QVERIFY(store);
        auto spooler = std::make_unique<Spooler>(testDevice());
        spooler->slot_open(110, allocEmptyTransParam());
        QCOMPARE(store->release(), 1); // the Spooler's reference remains
        store = PrinterSettingStore::getInstance(&err, 0);
        spooler->slot_close();
        spooler.reset();
        QCOMPARE(store->release(), 0); // the Spooler gave back exactly one
        qputenv("KDVEXLOR_APPDIR", m_dir.path().toUtf8());
    }

    // slot_peekPrinterStatus writes the state number into the given int, and progress arguments
    // reach signal_printProgressUpdate unchanged.
    void statusPeekAndProgressPassThrough()
    {
        reach(S::STATE_URGENT_PAUSED);
        int status = -1;
        m_spooler->slot_peekPrinterStatus(status);
        QCOMPARE(status, int(S::STATE_URGENT_PAUSED));
        QSignalSpy progress(m_spooler.get(), &Spooler::signal_printProgressUpdate);
        m_spooler->slot_printProgressUpdate(QStringLiteral("a.prn"), 1.5, 2.5, 37);
        QCOMPARE(progress.size(), 1);
        QCOMPARE(progress.at(0).at(0).toString(), QStringLiteral("a.prn"));
        QCOMPARE(progress.at(0).at(3).toInt(), 37);
    }
};

// GUI-less main: the Spooler and device thread need an event loop for the QTRY polls, but no
// widgets.
QTEST_GUILESS_MAIN(TestSpooler)
#include "tst_spooler.moc"
