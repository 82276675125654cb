/*
 * Drives a print job through the Spooler with three threads: the test thread plays the main
 * window, one thread runs the Spooler, and the Spooler gives its device a thread of its own. The
 * injected factory makes TestDevice objects that report into one shared DeviceRecord. Through it
 * the test sees the device, its thread, its print events and the thread it was destroyed on. Open,
 * close and status peeks wait until the Spooler has run them, while print and maintenance answers
 * are awaited through signal spies whose caught blocks are freed at the end.
 */
#include "JobInfo.h"
#include "PrinterVocabulary.h"
#include "Spooler.h"
#include "support/TestDevice.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <QtTest>

// Plays the main window: it owns the Spooler's thread and talks to the
// Spooler only through signals, as the program does.
class Front : public QObject
{
    Q_OBJECT
signals:
    void signal_open(int nPrinterId, _stuTransParam *block);
    void signal_close();
    // The status comes back through the reference. This works only because the connection blocks,
    // which keeps the caller's int alive while the Spooler writes to it.
    void signal_peekPrinterStatus(int &status);
    void signal_printRequest(int nCmd, _stuTransParam *block);
    void signal_maintainRequest(int nCmdId, _stuTransParam *block);
};

class TestSpoolerThreads : public QObject
{
    Q_OBJECT
private slots:
    void printRoadAcrossThreeThreads()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        qputenv("KDVEXLOR_APPDIR", dir.path().toUtf8());
        const QString path = dir.filePath(QStringLiteral("job.prn"));
        {
            // An 84-byte header of zeros with the raster's size in bytes 8 to 23. Sixteen one-bit
            // pixels make 2 bytes a line, so 4 lines of 4 planes need 4 * 4 * 2 = 32 bytes after
            // the header.
            QByteArray header(84, '\0');
            qToLittleEndian<qint32>(16, header.data() + 8); // width
            qToLittleEndian<qint32>(4, header.data() + 12); // lines
            qToLittleEndian<qint32>(4, header.data() + 16); // planes
            qToLittleEndian<qint32>(1, header.data() + 20); // bits per pixel
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(header);
            // Growing the file fills the raster with zero bytes, 116 bytes in all.
            QVERIFY(file.resize(84 + 4 * 4 * 2));
        }

        auto record = std::make_shared<DeviceRecord>();
        // The factory captures the record, so every device it makes reports into the same object
        // the test reads.
        const Spooler::DeviceFactory testDevice = [record](int printerId, int extra) -> QObject * {
            return new TestDevice(record, printerId, extra);
        };

        QThread spoolerThread;
        spoolerThread.setObjectName(QStringLiteral("Spooler"));
        auto *spooler = new Spooler(testDevice);
        spooler->moveToThread(&spoolerThread);
        // The Spooler lives on its thread, so it is deleted there once that thread's loop has
        // ended.
        connect(&spoolerThread, &QThread::finished, spooler, &QObject::deleteLater);
        spoolerThread.start();

        Front front;
        QVERIFY(
            connect(&front, &Front::signal_open, spooler, &Spooler::slot_open, Qt::BlockingQueuedConnection));
        QVERIFY(connect(
            &front, &Front::signal_close, spooler, &Spooler::slot_close, Qt::BlockingQueuedConnection));
        QVERIFY(connect(&front, &Front::signal_peekPrinterStatus, spooler, &Spooler::slot_peekPrinterStatus,
            Qt::BlockingQueuedConnection));
        // Without a connection type these become queued, because the Spooler lives on another
        // thread: emit returns at once and the spies must be polled.
        QVERIFY(connect(&front, &Front::signal_printRequest, spooler, &Spooler::slot_printProc));
        QVERIFY(connect(&front, &Front::signal_maintainRequest, spooler, &Spooler::slot_maintain));
        QSignalSpy printResponses(spooler, &Spooler::signal_printResponse);
        QSignalSpy maintainResponses(spooler, &Spooler::signal_maintainResponse);
        QSignalSpy traps(spooler, &Spooler::signal_trap);

        emit front.signal_open(110, allocEmptyTransParam());
        // QTRY waits in case the device appears only after the open has returned.
        QTRY_VERIFY(record->device());
        QThread *deviceThread = record->deviceThread();
        QVERIFY(deviceThread != &spoolerThread && deviceThread != QThread::currentThread());

        _JOB_INFO job;
        job.strFilePath = path;
        job.nFilePrint = 1;
        _stuTransParam *request = allocTransParam(TRANSPARAM_POINTER, 1);
        transParamPointers(request)[0] = &job;
        emit front.signal_printRequest(SPOOLER_CMD_START, request);
        QTRY_COMPARE(printResponses.size(), 1);
        // Argument 1 of a response is the block; an accepted start is expected to answer with
        // result 0.
        QCOMPARE(qvariant_cast<_stuTransParam *>(printResponses.at(0).at(1))->nResult, 0);
        int status = -1;
        emit front.signal_peekPrinterStatus(status);
        QCOMPARE(status, int(Spooler::STATE_PRINTING));

        // Maintenance and a trap while printing, then the device reports
        // completion from its own thread.
        emit front.signal_maintainRequest(HAL_CMD_READ_TEMPERATURES, allocTransParam(TRANSPARAM_DOUBLE, 4));
        QTRY_COMPARE(maintainResponses.size(), 1);
        QObject *device = record->device();
        // The outer call runs the lambda on the device's thread, so both signals are emitted from
        // there, as the device itself would emit them.
        QMetaObject::invokeMethod(device, [device] {
            QMetaObject::invokeMethod(device, "signal_trap", Q_ARG(int, HAL_TRAP_INK_TANKS),
                Q_ARG(_stuTransParam *, allocEmptyTransParam()));
            QMetaObject::invokeMethod(device, "signal_printCompleted");
        });
        QTRY_COMPARE(printResponses.size(), 2);
        QCOMPARE(printResponses.at(1).at(0).toInt(), int(SPOOLER_CMD_COMPLETED));
        QCOMPARE(traps.size(), 1);
        emit front.signal_peekPrinterStatus(status);
        QCOMPARE(status, int(Spooler::STATE_IDLE));
        // The order of the device's print events is checked as well as their number.
        QCOMPARE(record->printEvents(), (QList<int> { 0, 1, 4 }));

        emit front.signal_close();
        // Close blocks, so by now the device is gone, and it was destroyed on its own thread
        // rather than the Spooler's.
        QCOMPARE(record->destroyedOn(), deviceThread);
        spoolerThread.quit();
        QVERIFY(spoolerThread.wait(10000));

        // The test frees every response block the spies caught; nothing else releases them.
        for (const QSignalSpy *spy : { &printResponses, &maintainResponses, &traps }) {
            for (const QList<QVariant> &args : *spy)
                freeTransParam(qvariant_cast<_stuTransParam *>(args.at(1)));
        }
    }
};

QTEST_GUILESS_MAIN(TestSpoolerThreads)
#include "tst_spooler_threads.moc"
