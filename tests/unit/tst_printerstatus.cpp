#include "PrinterVocabulary.h"
#include "QPrinterStatus.h"

#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>
#include <vector>

class TestPrinterStatus : public QObject
{
    Q_OBJECT
private slots:
    void sharedInstanceIsCountedAndRecreatedFresh()
    {
        QPrinterStatus *first = QPrinterStatus::getInstance();
        QVERIFY(first);
        QCOMPARE(first->getStatus(), int(KD_STATUS_NOTSETUP));
        QPrinterStatus *second = QPrinterStatus::getInstance();
        QCOMPARE(second, first);
        first->setStatus(KD_STATUS_PRINTING);
        QCOMPARE(second->getStatus(), int(KD_STATUS_PRINTING));
        QCOMPARE(first->addRef(), 3);
        QCOMPARE(first->release(), 2);
        QCOMPARE(second->release(), 1);
        QCOMPARE(first->release(), 0); // deleted here

        QPrinterStatus *again = QPrinterStatus::getInstance();
        QVERIFY(again);
        QCOMPARE(again->getStatus(), 0);
        QCOMPARE(again->getPreviousStatus(), 0);
        QCOMPARE(again->release(), 0);
    }

    void setStatusAlwaysShiftsCurrentIntoPrevious()
    {
        QPrinterStatus *status = QPrinterStatus::getInstance();
        status->setStatus(KD_STATUS_IDLE);
        status->setStatus(KD_STATUS_PRINTING);
        QCOMPARE(status->getPreviousStatus(), int(KD_STATUS_IDLE));
        status->setStatus(KD_STATUS_PRINTING);
        QCOMPARE(status->getStatus(), int(KD_STATUS_PRINTING));
        QCOMPARE(status->getPreviousStatus(), int(KD_STATUS_PRINTING));
        QCOMPARE(status->release(), 0);
    }

    // Threads take and drop handles while writing, so the instance is created
    // and deleted again and again. Each thread holds a second handle inside
    // its first: while it holds one, every handle it takes is the same
    // instance and dropping the inner one never brings the count to 0. A
    // lost count update shows as either, or as an instance that outlives its
    // last release (its status is then not the fresh 0).
    void handlesFromManyThreads()
    {
        constexpr int kThreads = 8;
        std::atomic<int> broken { 0 };
        std::atomic<int> waiting { kThreads };
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back(QThread::create([t, &broken, &waiting] {
                // All start at once, so that they really overlap.
                --waiting;
                while (waiting.load() > 0)
                    QThread::yieldCurrentThread();
                for (int i = 0; i < 20000; ++i) {
                    QPrinterStatus *outer = QPrinterStatus::getInstance();
                    outer->setStatus(t + 1);
                    QPrinterStatus *inner = QPrinterStatus::getInstance();
                    if (inner != outer || inner->getStatus() < 1)
                        ++broken;
                    if (inner->release() < 1)
                        ++broken;
                    outer->release();
                }
            }));
            threads.back()->start();
        }
        for (auto &thread : threads)
            QVERIFY(thread->wait(60000));
        QCOMPARE(broken.load(), 0);
        QPrinterStatus *fresh = QPrinterStatus::getInstance();
        QCOMPARE(fresh->getStatus(), 0);
        QCOMPARE(fresh->release(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPrinterStatus)
#include "tst_printerstatus.moc"
