#include "PrinterVocabulary.h"
#include "QPrinterStatus.h"

#include <QThread>
#include <QtTest>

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

    void handlesFromManyThreads()
    {
        // Threads take and drop handles while writing, so the instance is
        // created and deleted again and again; a handle must never be used
        // after its last release (ASan watches).
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < 8; ++t) {
            threads.emplace_back(QThread::create([t] {
                for (int i = 0; i < 2000; ++i) {
                    QPrinterStatus *status = QPrinterStatus::getInstance();
                    status->setStatus(t);
                    (void)status->getStatus();
                    status->release();
                }
            }));
            threads.back()->start();
        }
        for (auto &thread : threads)
            QVERIFY(thread->wait(60000));
        QPrinterStatus *fresh = QPrinterStatus::getInstance();
        QCOMPARE(fresh->getStatus(), 0);
        QCOMPARE(fresh->release(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPrinterStatus)
#include "tst_printerstatus.moc"
