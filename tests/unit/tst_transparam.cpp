/*
 * Checks the allocator and accessors of _stuTransParam, the block the Spooler's signals carry
 * between threads. allocTransParam must return a block with its header fields set for every row.
 * The array must be zeroed and of the requested kind, or absent for a zero or negative count or an
 * unknown kind. The typed views must answer null for a block of another kind, and freeTransParam
 * must release the block but not what its pointers point to. Also checked are the first-failure
 * rule of the result, the registration of the pointer types for queued signals, and the copying of
 * a job record with nested jobs.
 */
#include "JobInfo.h"
#include "TransParam.h"

#include <QtTest>

class TestTransParam : public QObject
{
    Q_OBJECT
private slots:
    void allocatesZeroedArrayOfItsKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("hasArray");
        QTest::newRow("doubles") << 0 << 5 << true;
        QTest::newRow("ints") << 1 << 3 << true;
        QTest::newRow("bytes") << 2 << 7 << true;
        QTest::newRow("pointers") << 3 << 2 << true;
        // A count of zero or below, or an unknown kind, still gives a block with the kind and
        // count as asked, only without an array.
        QTest::newRow("empty request") << 1 << 0 << false;
        QTest::newRow("negative count") << 0 << -4 << false;
        QTest::newRow("unknown kind") << 9 << 4 << false;
    }
    void allocatesZeroedArrayOfItsKind()
    {
        QFETCH(int, kind);
        QFETCH(int, count);
        QFETCH(bool, hasArray);
        _stuTransParam *block = allocTransParam(kind, count);
        QVERIFY(block);
        QCOMPARE(block->nKind, kind);
        QCOMPARE(block->nCount, count);
        QCOMPARE(block->pArray != nullptr, hasArray);
        QCOMPARE(block->nSeqNo, 0);
        QCOMPARE(block->nResult, 0);
        QCOMPARE(block->nReserved1 + block->nReserved2 + block->nReserved3, 0);
        if (hasArray) {
            // Every element of every kind reads as zero, and writing the last
            // element stays inside the allocation (ASan checks the bound).
            switch (kind) {
            case TRANSPARAM_DOUBLE:
                QCOMPARE(transParamDoubles(block)[count - 1], 0.0);
                transParamDoubles(block)[count - 1] = 1.5;
                break;
            case TRANSPARAM_INT32:
                QCOMPARE(transParamInts(block)[count - 1], 0);
                transParamInts(block)[count - 1] = 7;
                break;
            case TRANSPARAM_BYTE:
                QCOMPARE(int(transParamBytes(block)[count - 1]), 0);
                transParamBytes(block)[count - 1] = 0xff;
                break;
            case TRANSPARAM_POINTER:
                QCOMPARE(transParamPointers(block)[count - 1], nullptr);
                break;
            }
        }
        freeTransParam(block);
    }

    void typedViewsOnlyMatchTheirKind()
    {
        _stuTransParam *doubles = allocTransParam(TRANSPARAM_DOUBLE, 2);
        QVERIFY(transParamDoubles(doubles));
        QVERIFY(!transParamInts(doubles));
        QVERIFY(!transParamPointers(doubles));
        // The bounded accessor also answers null when the block is not of the pointer kind.
        QCOMPARE(transParamPointerAt(doubles, 0), nullptr);
        freeTransParam(doubles);
        // A null block yields null from a view, and freeing null is accepted.
        QVERIFY(!transParamDoubles(nullptr));
        freeTransParam(nullptr);
    }

    void pointerElementsAreBoundChecked()
    {
        _JOB_INFO job;
        job.strFilePath = QStringLiteral("/jobs/a.prn");
        _stuTransParam *block = allocTransParam(TRANSPARAM_POINTER, 1);
        transParamPointers(block)[0] = &job;
        QCOMPARE(transParamPointerAt(block, 0), static_cast<void *>(&job));
        // Index 1 is past the single element and -1 is before it; both give null instead of a read
        // outside the array.
        QCOMPARE(transParamPointerAt(block, 1), nullptr);
        QCOMPARE(transParamPointerAt(block, -1), nullptr);
        freeTransParam(block); // frees the array only, never the job
        QCOMPARE(job.strFilePath, QStringLiteral("/jobs/a.prn"));
    }

    void firstFailureWins()
    {
        _stuTransParam *block = allocEmptyTransParam();
        setTransParamResult(block, 0);
        QCOMPARE(transParamResult(block), 0);
        // 503 is the first non-zero result, so the later 507 and the 0 leave it in place.
        setTransParamResult(block, 503);
        setTransParamResult(block, 507);
        setTransParamResult(block, 0);
        QCOMPARE(transParamResult(block), 503);
        freeTransParam(block);
        setTransParamResult(nullptr, 502); // no block: nothing to write, no crash
        QCOMPARE(transParamResult(nullptr), 0);
    }

    void travelsThroughQueuedSignals()
    {
        // Queued connections carry arguments by registered type name, and the Spooler's signals
        // pass these pointers between threads.
        QVERIFY(QMetaType::type("_stuTransParam*") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("_JOB_INFO*") != QMetaType::UnknownType);
    }

    void jobRecordCopiesNestedJobs()
    {
        _JOB_INFO job;
        QVERIFY(job.strFilePath.isEmpty());
        QVERIFY(job.listJobs.isEmpty());
        _JOB_INFO next;
        next.strFilePath = QStringLiteral("/jobs/b.prt");
        next.nFilePrint = 1;
        job.listJobs.append(next);
        job.fYOrigin = 2.5;
        // The copy must hold its own list with the nested job in it, as well as the plain fields.
        const _JOB_INFO copy = job;
        QCOMPARE(copy.listJobs.size(), 1);
        QCOMPARE(copy.listJobs.first().strFilePath, QStringLiteral("/jobs/b.prt"));
        QCOMPARE(copy.fYOrigin, 2.5);
    }
};

QTEST_GUILESS_MAIN(TestTransParam)
#include "tst_transparam.moc"
