/*
 * Keeps scheduled notifications in a vector guarded by m_mutex and delivers them from one worker
 * thread. The first schedule() starts that thread and the destructor joins it. Every delivery goes
 * through sendNow(), which holds m_deliveryMutex while the callback runs.
 */
#include "NotificationQueue.h"

#include <algorithm>

NotificationQueue::~NotificationQueue()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The flag is set under the lock so run() cannot miss the wake-up between its check and
        // its wait.
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void NotificationQueue::setCallback(kdv_notify_callback callback, void *context)
{
    // The mutex is recursive, so a callback that calls setCallback() on its own delivery thread
    // does not deadlock.
    std::lock_guard<std::recursive_mutex> lock(m_deliveryMutex);
    m_callback = callback;
    m_context = context;
}

void NotificationQueue::schedule(Clock::time_point due, int wParam, long long lParam, int tag)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The order number breaks ties between items due at the same instant, keeping those
        // first-in first-out.
        m_items.push_back(Item { due, m_nextOrder++, wParam, lParam, tag });
        if (!m_thread.joinable())
            m_thread = std::thread(&NotificationQueue::run, this);
    }
    m_wake.notify_all();
}

void NotificationQueue::sendNow(int wParam, long long lParam)
{
    std::lock_guard<std::recursive_mutex> lock(m_deliveryMutex);
    if (m_callback)
        m_callback(m_context, static_cast<uintptr_t>(wParam), static_cast<intptr_t>(lParam));
}

void NotificationQueue::cancel(int tag)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                      [tag](const Item &item) { return tag < 0 || item.tag == tag; }),
        m_items.end());
}

void NotificationQueue::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopping) {
        if (m_items.empty()) {
            m_wake.wait(lock);
            continue;
        }
        const auto next = std::min_element(m_items.begin(), m_items.end(),
            [](const Item &a, const Item &b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
        if (next->due > Clock::now()) {
            // A copy: wait_until reads the deadline again after waking, and
            // a schedule() meanwhile may have moved the items.
            const Clock::time_point due = next->due;
            m_wake.wait_until(lock, due);
            continue;
        }
        const Item item = *next;
        m_items.erase(next);
        // The lock is released during delivery, so a callback may schedule or cancel without
        // deadlocking.
        lock.unlock();
        sendNow(item.wParam, item.lParam);
        lock.lock();
    }
}
