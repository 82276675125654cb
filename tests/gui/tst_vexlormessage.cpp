/*
 * Drives the message box through its static pre-answer queue: setNextAnswer lines up results, each
 * exec takes the next one and presses the matching button, and lastTitle and lastText record what
 * was shown. The cases check which buttons a button count shows, the order in which queued answers
 * are used, that an unknown count keeps the previous buttons, that texts are shown literally, and
 * that closing the frame yields zero.
 */
#include "VexlorMessage.h"
#include "support/ShownText.h"

#include <QtTest>

class TestVexlorMessage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // A case that queued more answers than its boxes used fails here; clearing afterwards
        // keeps that leftover from reaching the next case.
        QCOMPARE(VexlorMessage::pendingAnswerCount(), 0);
        VexlorMessage::clearNextAnswers();
    }

    // The pre-answer presses the real button, so only the buttons the
    // question offers can give their result; anything else closes the box.
    void answers_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("yesShown");
        QTest::addColumn<bool>("noShown");

        // Button count 0 shows none, 1 only Yes, 2 Yes and No; answers 1 and 2 press Yes and No,
        // and 0 closes. In "no is not offered", count 1 hides No, so answer 2 finds no button, the
        // box closes and exec returns 0.
        QTest::newRow("yes of yes/no") << 2 << 1 << 1 << true << true;
        QTest::newRow("no of yes/no") << 2 << 2 << 2 << true << true;
        QTest::newRow("closed yes/no") << 2 << 0 << 0 << true << true;
        QTest::newRow("yes of yes only") << 1 << 1 << 1 << true << false;
        QTest::newRow("no is not offered") << 1 << 2 << 0 << true << false;
        QTest::newRow("no buttons, yes not offered") << 0 << 1 << 0 << false << false;
        QTest::newRow("no buttons, closed") << 0 << 0 << 0 << false << false;
    }

    void answers()
    {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        QFETCH(int, result);
        QFETCH(bool, yesShown);
        QFETCH(bool, noShown);

        VexlorMessage box;
        box.setMessage(QStringLiteral("Vexlor"), QStringLiteral("Delete the selected files?"), buttons);
        VexlorMessage::setNextAnswer(answer);
        QCOMPARE(box.exec(), result);
        QVERIFY(!box.isVisible());

        QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("q_btnYes"))->isHidden(), !yesShown);
        QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("q_btnNo"))->isHidden(), !noShown);
        QCOMPARE(VexlorMessage::lastTitle(), QStringLiteral("Vexlor"));
        QCOMPARE(VexlorMessage::lastText(), QStringLiteral("Delete the selected files?"));
    }

    void oneBoxAnswersQuestionsInTurn()
    {
        VexlorMessage box;
        // Answers are used first in, first out: No goes to the first exec, which returns 2, and
        // Yes to the second, which returns 1.
        VexlorMessage::setNextAnswer(VexlorMessage::No);
        VexlorMessage::setNextAnswer(VexlorMessage::Yes);

        box.setMessage(QStringLiteral("Vexlor"), QStringLiteral("first"), 2);
        QCOMPARE(box.exec(), 2);
        box.setMessage(QStringLiteral("XQVexlor"), QStringLiteral("second"), 1);
        // Set after setMessage; the check below shows the caption is still "OK" after exec.
        box.setYesText(QStringLiteral("OK"));
        QCOMPARE(box.exec(), 1);

        QCOMPARE(VexlorMessage::lastTitle(), QStringLiteral("XQVexlor"));
        QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("q_btnYes"))->text(), QStringLiteral("OK"));
    }

    void otherButtonValueKeepsButtons()
    {
        VexlorMessage box;
        box.setMessage(QStringLiteral("Vexlor"), QStringLiteral("one"), 1);
        // 7 is none of 0, 1 or 2, so the title and text change while the buttons stay as count 1
        // left them: Yes shown, No hidden.
        box.setMessage(QStringLiteral("Printer alarm"), QStringLiteral("two"), 7);
        QCOMPARE(box.windowTitle(), QStringLiteral("Printer alarm"));
        QCOMPARE(box.findChild<QLabel *>(QStringLiteral("q_lbmessage"))->text(), QStringLiteral("two"));
        QVERIFY(!box.findChild<QPushButton *>(QStringLiteral("q_btnYes"))->isHidden());
        QVERIFY(box.findChild<QPushButton *>(QStringLiteral("q_btnNo"))->isHidden());
    }

    // Messages name files and repeat the operator's texts: what looks like
    // markup is shown as written, on any line.
    void textsAreShownAsWritten()
    {
        VexlorMessage box;
        // Tags, a bare ampersand, an already escaped entity, a double space and a line break all
        // have to reach the label unchanged.
        const QString text = QStringLiteral("<b>a</b> & <test>  &lt;.prn was not saved.\n<i>b</i>");
        box.setMessage(QStringLiteral("Vexlor"), text, 1);
        QCOMPARE(shownText(box.findChild<QLabel *>(QStringLiteral("q_lbmessage"))), text);
    }

    void frameCloseReturnsZero()
    {
        VexlorMessage box;
        box.setMessage(QStringLiteral("Vexlor"), QStringLiteral("busy"), 0);
        // The zero-delay timer fires once exec's event loop runs, so the box is closed from
        // outside with no answer queued.
        QTimer::singleShot(0, &box, [&box] { box.close(); });
        QCOMPARE(box.exec(), 0);
    }
};

QTEST_MAIN(TestVexlorMessage)
#include "tst_vexlormessage.moc"
