#include "CloseSequence.h"

#include <QtTest>

#include <functional>

Q_DECLARE_METATYPE(CloseSequence::State)

// The closing sequence on its own, with steps that record what it asked for:
// the question, what is acted on when it is answered, the wait for the
// stopped work and its deadline.
class TestCloseSequence : public QObject
{
    Q_OBJECT

    using Work = CloseSequence::Work;
    using State = CloseSequence::State;

    // A window as the sequence sees it: what runs, and what was done.
    struct FakeWindow
    {
        Work running = Work::JobPrint;
        // Run while the question is open, as its event loop would run it.
        std::function<void()> duringQuestion;
        bool answerStop = true;
        int questions = 0;
        QList<Work> stopped;
        int holds = 0;
        int releases = 0;
        int closes = 0;
        CloseSequence sequence { steps() };

        CloseSequence::Steps steps()
        {
            CloseSequence::Steps steps;
            steps.runningWork = [this] { return running; };
            steps.askStopAndQuit = [this](Work) {
                ++questions;
                if (duringQuestion)
                    duringQuestion();
                return answerStop;
            };
            steps.stopWork = [this](Work work) { stopped << work; };
            steps.holdNextJob = [this] { ++holds; };
            steps.releaseNextJob = [this] { ++releases; };
            steps.close = [this] {
                ++closes;
                sequence.requestClose();
            };
            return steps;
        }
    };

private slots:
    void closingWithNothingRunningAsksNothing()
    {
        FakeWindow window;
        window.running = Work::None;
        QVERIFY(window.sequence.requestClose());
        QCOMPARE(window.questions, 0);
        QCOMPARE(window.holds, 0);
        QCOMPARE(window.sequence.state(), State::Closing);
    }

    // The answer is acted on as things stand when it is given.
    void theAnswer_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("endsDuringQuestion");
        QTest::addColumn<bool>("closesNow");
        QTest::addColumn<int>("stops");
        QTest::addColumn<int>("releases");
        QTest::addColumn<State>("state");
        QTest::newRow("keep working") << false << false << false << 0 << 1 << State::Open;
        QTest::newRow("keep working, the work ended meanwhile")
            << false << true << false << 0 << 1 << State::Open;
        QTest::newRow("stop and quit") << true << false << false << 1 << 0 << State::Stopping;
        QTest::newRow("stop and quit, the work ended meanwhile")
            << true << true << true << 0 << 0 << State::Closing;
    }

    void theAnswer()
    {
        QFETCH(bool, stop);
        QFETCH(bool, endsDuringQuestion);
        QFETCH(bool, closesNow);
        QFETCH(int, stops);
        QFETCH(int, releases);
        QFETCH(State, state);
        FakeWindow window;
        window.answerStop = stop;
        if (endsDuringQuestion)
            window.duringQuestion = [&window] { window.running = Work::None; };

        QCOMPARE(window.sequence.requestClose(), closesNow);
        QCOMPARE(window.questions, 1);
        // Whatever the answer, no job started while the question was open.
        QCOMPARE(window.holds, 1);
        QCOMPARE(window.stopped.size(), stops);
        QCOMPARE(window.releases, releases);
        QCOMPARE(window.sequence.state(), state);
        QCOMPARE(window.closes, 0);
    }

    // A second close while the question is open, or while the stopped work
    // ends, asks nothing more.
    void closingAgainAsksNothingMore()
    {
        FakeWindow window;
        bool innerClose = true;
        window.duringQuestion = [&] { innerClose = window.sequence.requestClose(); };
        window.sequence.setTimings(5, 60000);
        QVERIFY(!window.sequence.requestClose());
        QVERIFY(!innerClose);
        QVERIFY(!window.sequence.requestClose());
        QCOMPARE(window.questions, 1);
        QCOMPARE(window.stopped, QList<Work> { Work::JobPrint });
    }

    // Once stopped, the work is looked at until it has ended; then the window
    // closes, and a close request is granted.
    void theStoppedWorkEndsThenTheWindowCloses()
    {
        FakeWindow window;
        window.running = Work::MachineCommand;
        window.sequence.setTimings(5, 60000);
        QVERIFY(!window.sequence.requestClose());
        QCOMPARE(window.stopped, QList<Work> { Work::MachineCommand });
        QTest::qWait(30);
        QCOMPARE(window.closes, 0);
        QCOMPARE(window.sequence.state(), State::Stopping);

        window.running = Work::None;
        QTRY_COMPARE(window.closes, 1);
        QCOMPARE(window.sequence.state(), State::Closing);
        QVERIFY(window.sequence.requestClose());
        QTest::qWait(30);
        QCOMPARE(window.closes, 1);
    }

    // Work that never ends does not keep the program from quitting.
    void theDeadlineClosesAllTheSame()
    {
        FakeWindow window;
        window.sequence.setTimings(5, 50);
        QVERIFY(!window.sequence.requestClose());
        QTRY_COMPARE(window.closes, 1);
        QCOMPARE(window.running, Work::JobPrint);
        QCOMPARE(window.sequence.state(), State::Closing);
        QCOMPARE(window.stopped.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCloseSequence)
#include "tst_closesequence.moc"
