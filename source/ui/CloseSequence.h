#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include <functional>

// Closing the main window while the printer works: ask the operator, stop the
// work, wait until it has ended (its job recorded), then close. The answer is
// acted on as things stand when it is given, not when the question opened:
// work that ended meanwhile closes the window at once. While the question is
// open no further job starts; the answer decides whether it does.
//
// The window supplies the steps; the sequence holds where closing stands.
class CloseSequence : public QObject
{
    Q_OBJECT
public:
    // What keeps the printer busy, as far as closing is concerned.
    enum class Work {
        None,
        JobPrint,
        CalibrationPrint,
        MachineCommand,
    };
    enum class State {
        Open, // nothing under way: a close request starts the sequence
        Asking, // the question is open
        Stopping, // the work was stopped; waiting for its end
        Closing, // the window closes
    };

    struct Steps
    {
        std::function<Work()> runningWork;
        // True when the operator chose to stop the work and quit.
        std::function<bool(Work)> askStopAndQuit;
        std::function<void(Work)> stopWork;
        // A job that ends keeps the next checked one from starting...
        std::function<void()> holdNextJob;
        // ...until the operator chose to keep working.
        std::function<void()> releaseNextJob;
        // Closes the window again, once the stopped work has ended.
        std::function<void()> close;
    };

    explicit CloseSequence(Steps steps, QObject *parent = nullptr);

    // A request to close the window: true when it may close now.
    bool requestClose();
    State state() const { return m_state; }

    // How often the stopped work is looked at, and how long it is waited for
    // before the window closes all the same.
    void setTimings(int pollMs, int stopWaitMs);

private:
    bool answered(bool stop);
    void poll();

    Steps m_steps;
    State m_state = State::Open;
    QTimer m_poll;
    QDeadlineTimer m_deadline;
    int m_stopWaitMs;
};
