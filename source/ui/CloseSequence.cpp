#include "CloseSequence.h"

#include "DiagnosticLog.h"
#include "GlobalTables.h"

#include <utility>

namespace {

// How long "stop and quit" waits for the stopped work to come to its end
// (the job recorded) before the program quits all the same.
constexpr int kStopWaitMs = 10000;
constexpr int kStopPollMs = 50;

} // namespace

CloseSequence::CloseSequence(Steps steps, QObject *parent)
    : QObject(parent)
    , m_steps(std::move(steps))
    , m_stopWaitMs(kStopWaitMs)
{
    m_poll.setInterval(kStopPollMs);
    connect(&m_poll, &QTimer::timeout, this, &CloseSequence::poll);
}

void CloseSequence::setTimings(int pollMs, int stopWaitMs)
{
    m_poll.setInterval(pollMs);
    m_stopWaitMs = stopWaitMs;
}

bool CloseSequence::requestClose()
{
    switch (m_state) {
    case State::Closing:
        return true;
    case State::Asking:
    case State::Stopping:
        // Already asked: the answer, or the stopped work's end, closes.
        return false;
    case State::Open:
        break;
    }
    const Work work = m_steps.runningWork();
    if (work == Work::None) {
        m_state = State::Closing;
        return true;
    }
    m_state = State::Asking;
    m_steps.holdNextJob();
    return answered(m_steps.askStopAndQuit(work));
}

bool CloseSequence::answered(bool stop)
{
    if (!stop) {
        m_state = State::Open;
        m_steps.releaseNextJob();
        return false;
    }
    // The question ran its own event loop: the work may have ended meanwhile.
    const Work work = m_steps.runningWork();
    if (work == Work::None) {
        KDV_LOG_INFO(g_logger, "[UI]The work ended while the question was open: nothing to stop.");
        m_state = State::Closing;
        return true;
    }
    m_state = State::Stopping;
    m_steps.stopWork(work);
    m_deadline.setRemainingTime(m_stopWaitMs);
    m_poll.start();
    return false;
}

void CloseSequence::poll()
{
    const bool ended = m_steps.runningWork() == Work::None;
    if (!ended && !m_deadline.hasExpired())
        return;
    if (!ended)
        KDV_LOG_ERROR(
            g_logger, "[UI]The stopped work did not end within %d ms; quitting all the same.", m_stopWaitMs);
    m_poll.stop();
    m_state = State::Closing;
    m_steps.close();
}
