/*
 * Checks the shared rules in DisplayUnit and MachinePageRules directly, with no widgets. It covers
 * unit conversion between stored inches and shown millimetres, the tests that decide whether a
 * finished edit stores anything, number parsing for line edits with a unit suffix, and how a
 * command answer becomes status lines. It also checks that a new command request block starts
 * empty.
 */
#include "MachinePage.h"

#include <QtTest>

// The rules every machine page shares: display units, when a value slot
// stores, line-edit numbers, and the status lines of command answers.
class TestMachinePage : public QObject
{
    Q_OBJECT

private slots:
    void unitsConvertBothWays()
    {
        // Millimetre display multiplies stored inches by 25.4, while inch display passes values
        // through unchanged.
        const DisplayUnit mm(false);
        const DisplayUnit inch(true);
        QCOMPARE(mm.toStored(25.4), 1.0);
        QCOMPARE(inch.toStored(1.0), 1.0);
        QCOMPARE(mm.toShown(0.5), 12.7);
        // 5 mm / 25.4 = 0.1968503937007874 in.
        QCOMPARE(inch.boundFromMillimetres(5.0), 0.1968503937007874);
        QCOMPARE(mm.boundFromMillimetres(5.0), 5.0);
        // Without a store, the unit falls back to millimetres.
        QVERIFY(!DisplayUnit::fromStore(nullptr).inches());
    }

    // The stored value is rounded to the field's decimals before it is compared with the shown
    // one. For example, 2.54 at one decimal becomes 2.5, equal to the shown 2.5, so nothing
    // changed; 1.0004 at three decimals becomes 1.000, still equal. 1.001 against 1.000 is a
    // change.
    void shownValueChanged_data()
    {
        QTest::addColumn<double>("shown");
        QTest::addColumn<double>("storedShown");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("changed");
        QTest::newRow("rounded display, untouched") << 2.5 << 2.54 << 1 << false;
        QTest::newRow("half rounds like the field") << 0.079 << 0.0787 << 3 << false;
        QTest::newRow("one step up") << 2.6 << 2.54 << 1 << true;
        QTest::newRow("exact") << 1.0 << 1.0 << 3 << false;
        QTest::newRow("below the shown precision") << 1.0 << 1.0004 << 3 << false;
        QTest::newRow("at the shown precision") << 1.001 << 1.0 << 3 << true;
    }

    void shownValueChanged()
    {
        QFETCH(double, shown);
        QFETCH(double, storedShown);
        QFETCH(int, decimals);
        QFETCH(bool, changed);
        QCOMPARE(MachinePageRules::shownValueChanged(shown, storedShown, decimals), changed);
    }

    // The second argument is the one passed to the setter. It is compared exactly, with no
    // tolerance, so a difference of 1e-7 is still stored, and equal values call nothing.
    void storeIfChangedComparesExactly()
    {
        QList<double> stored;
        const auto set = [&stored](double v) { stored << v; };
        QVERIFY(!MachinePageRules::storeIfChanged(1.5, 1.5, set));
        QVERIFY(MachinePageRules::storeIfChanged(1.5, 1.5000001, set));
        QCOMPARE(stored, QList<double> { 1.5000001 });
    }

    // wholeValid: whether the text is also a whole number for an integer key.
    void parseNumberText_data()
    {
        // The suffix and the blanks around it are removed before parsing. Infinity, empty text,
        // words and a bare suffix are rejected. 3000000000 parses as a double but is beyond int,
        // so it has no whole value.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("wholeValid");
        QTest::newRow("plain") << "12.5"
                               << "" << true << 12.5 << false;
        QTest::newRow("suffix") << "12.5mm"
                                << "mm" << true << 12.5 << false;
        QTest::newRow("suffix with blank") << " 3 mm "
                                           << "mm" << true << 3.0 << true;
        QTest::newRow("whole with word suffix") << "20pass"
                                                << "pass" << true << 20.0 << true;
        QTest::newRow("negative whole") << "-4"
                                        << "" << true << -4.0 << true;
        QTest::newRow("empty") << ""
                               << "mm" << false << 0.0 << false;
        QTest::newRow("words") << "abc"
                               << "" << false << 0.0 << false;
        QTest::newRow("suffix only") << "mm"
                                     << "mm" << false << 0.0 << false;
        QTest::newRow("infinite") << "inf"
                                  << "" << false << 0.0 << false;
        QTest::newRow("beyond int") << "3000000000"
                                    << "" << true << 3e9 << false;
    }

    // Both parsers run on every row. The integer parser must accept exactly the rows marked
    // wholeValid.
    void parseNumberText()
    {
        QFETCH(QString, text);
        QFETCH(QString, suffix);
        QFETCH(bool, valid);
        QFETCH(double, value);
        QFETCH(bool, wholeValid);
        const std::optional<double> parsed = MachinePageRules::parseNumberText(text, suffix);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, value);
        const std::optional<int> whole = MachinePageRules::parseIntegerText(text, suffix);
        QCOMPARE(whole.has_value(), wholeValid);
        if (wholeValid)
            QCOMPARE(double(*whole), value);
    }

    void answerStatusLines()
    {
        using namespace MachinePageRules;
        // Each row gives a command id, its success text and its failure text; a %1 in the failure
        // text is filled with the error text, here "E".
        const QVector<CommandAnswerText> table = {
            { 5, QStringLiteral("up done."), QStringLiteral("up failed: %1") },
            { 6, QStringLiteral("down done."), QStringLiteral("down failed.") },
        };
        struct Case
        {
            int id;
            int result;
            QVector<QPair<int, QString>> lines;
        };
        // Result 0 gives one information line. Result 4013 gives one error line from the row.
        // Result 4005 also adds a second error line holding only the error text.
        const QList<Case> cases = {
            { 5, 0, { { LevelInformation, QStringLiteral("up done.") } } },
            { 5, 4013, { { LevelError, QStringLiteral("up failed: E") } } },
            { 6, 4013, { { LevelError, QStringLiteral("down failed.") } } },
            { 5, 4005,
                { { LevelError, QStringLiteral("up failed: E") }, { LevelError, QStringLiteral("E") } } },
            // An id without a row: an empty text at the answer's level.
            { 9, 0, { { LevelInformation, QString() } } },
            { 9, 4005, { { LevelError, QString() }, { LevelError, QStringLiteral("E") } } },
        };
        // Checks the line count first, then the level and text of each line.
        for (const Case &c : cases) {
            const QVector<StatusLine> lines
                = MachinePageRules::answerStatusLines(table, c.id, c.result, QStringLiteral("E"));
            QCOMPARE(lines.size(), c.lines.size());
            for (int i = 0; i < lines.size(); ++i) {
                QCOMPARE(lines.at(i).level, c.lines.at(i).first);
                QCOMPARE(lines.at(i).text, c.lines.at(i).second);
            }
        }
    }

    void commandRequestIsAnEmptyIntegerBlock()
    {
        // The caller owns the new block and frees it with freeTransParam. It starts as an integer
        // block with no entries, a null array and result 0.
        _stuTransParam *block = MachinePageRules::newCommandRequest();
        QVERIFY(block);
        QCOMPARE(block->nKind, int(TRANSPARAM_INT32));
        QCOMPARE(block->nCount, 0);
        QCOMPARE(block->pArray, nullptr);
        QCOMPARE(block->nResult, 0);
        freeTransParam(block);
    }
};

// GUILESS because no widget is created.
QTEST_GUILESS_MAIN(TestMachinePage)
#include "tst_machinepage.moc"
