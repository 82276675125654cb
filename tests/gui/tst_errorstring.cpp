/*
 * Checks the shared code-to-text table for machine errors and alarms, and the reference count that
 * owns it. Each code from 1 to 109 maps to a table entry, and some entries are only the blank
 * "\n--". Code 0, negative codes and 110 give the exception text, and codes above 110 give the
 * unknown-code text. getInstance hands every caller the same object, release returns how many
 * holders remain, and the object is deleted when that count reaches zero, so each test pairs every
 * getInstance with a release.
 */
#include "QErrorString.h"

#include <QPointer>
#include <QtTest>

#include <climits>

class TestErrorString : public QObject
{
    Q_OBJECT

private slots:
    void textOfCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");

        // The three fallback texts: one for codes at or below zero and for exactly 110, one for
        // codes above 110, and the blank entry used for gaps inside the table.
        const QString exception = QStringLiteral("error code is exception.");
        const QString unknown = QStringLiteral("--unknown error code");
        const QString blank = QStringLiteral("\n--");

        QTest::newRow("0 is not a table entry") << 0 << exception;
        QTest::newRow("negative") << -1 << exception;
        QTest::newRow("most negative") << INT_MIN << exception;
        QTest::newRow("first") << 1 << QStringLiteral("\n--Err: System has an error!");
        QTest::newRow("two lines") << 5
                                   << QStringLiteral(
                                          "\n--Err: Image is out of range.\nPlease check the size of the "
                                          "image, Margin and pageHeader of printing.");
        QTest::newRow("last raster error") << 9 << QStringLiteral("\n--Err: RIP file has an error.");
        QTest::newRow("gap start") << 10 << blank;
        QTest::newRow("gap end") << 19 << blank;
        QTest::newRow("first alarm") << 20
                                     << QStringLiteral(
                                            "\n--Alarm: Carriage collision protector is still worked.");
        QTest::newRow("placeholder alarm") << 33 << QStringLiteral("\n--Alarm: --.");
        QTest::newRow("after alarms") << 35 << blank;
        QTest::newRow("head board") << 44
                                    << QStringLiteral("\n--Err: Print Head command is failed. -- of HCB");
        QTest::newRow("peripherals, capital P")
            << 55
            << QStringLiteral(
                   "\n--Err: Command of Peripherals control board is failed. \n--Act: reading Peripherals "
                   "status.");
        QTest::newRow("bare error") << 72 << QStringLiteral("\n--Err:");
        QTest::newRow("after peripherals") << 73 << blank;
        QTest::newRow("last motion") << 88 << QStringLiteral("\n--Err: The movement is interrupted.");
        QTest::newRow("gap 89") << 89 << blank;
        QTest::newRow("safety door") << 91 << QStringLiteral("\n--Alarm: The safety door is not closed.");
        QTest::newRow("last data engine")
            << 103 << QStringLiteral("\n--Err: The data Processing has an error.");
        // Code 109 is inside the table yet blank, while 110 and 111 sit on either side of the
        // split between the exception and unknown texts, so these rows pin all three cases at the
        // edge.
        QTest::newRow("last table entry") << 109 << blank;
        QTest::newRow("one past the table") << 110 << exception;
        QTest::newRow("above the table") << 111 << unknown;
        QTest::newRow("largest") << INT_MAX << unknown;
    }

    void textOfCode()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QErrorString *texts = QErrorString::getInstance();
        QVERIFY(texts);
        QCOMPARE(texts->GetErrorString(code), text);
        // A count of zero shows that this row held the only reference, so the next row starts from
        // a fresh instance.
        QCOMPARE(texts->release(), 0);
    }

    // Callers append the entry to their own message, so every table entry
    // must begin on a line of its own with the "--" marker.
    void everyEntryStartsOnANewLine()
    {
        QErrorString *texts = QErrorString::getInstance();
        for (int code = 1; code <= 109; ++code)
            QVERIFY2(texts->GetErrorString(code).startsWith(QStringLiteral("\n--")),
                qPrintable(QString::number(code)));
        texts->release();
    }

    void lastReleaseDeletesTheInstance()
    {
        QErrorString *first = QErrorString::getInstance();
        QErrorString *second = QErrorString::getInstance();
        QCOMPARE(first, second);
        // QPointer clears itself when the object is deleted, so it shows whether the last release
        // freed the instance without touching freed memory.
        QPointer<QErrorString> watch(first);

        QCOMPARE(first->release(), 1);
        QVERIFY(watch);
        QCOMPARE(second->release(), 0);
        QVERIFY(!watch);

        // A fresh instance after the last release works and counts from one.
        QErrorString *again = QErrorString::getInstance();
        QVERIFY(again);
        QCOMPARE(again->GetErrorString(91), QStringLiteral("\n--Alarm: The safety door is not closed."));
        QCOMPARE(again->release(), 0);
    }
};

QTEST_GUILESS_MAIN(TestErrorString)
#include "tst_errorstring.moc"
