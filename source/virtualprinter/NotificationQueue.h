#pragma once

#include "DriverApi.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// Delivers the board's notifications to the registered callback on a thread
// of its own, at the time each is due, in the order they were scheduled.
// A notification sent with sendNow() goes out on the caller's thread.
// setCallback() waits for a delivery in progress, so once it returns the old
// callback is never called again.
class NotificationQueue
{
public:
    using Clock = std::chrono::steady_clock;

    NotificationQueue() = default;
    NotificationQueue(const NotificationQueue &) = delete;
    NotificationQueue &operator=(const NotificationQueue &) = delete;
    ~NotificationQueue();

    void setCallback(kdv_notify_callback callback, void *context);
    void schedule(Clock::time_point due, int wParam, long long lParam, int tag = 0);
    void sendNow(int wParam, long long lParam);
    // Drops everything scheduled with this tag (any tag when tag < 0).
    void cancel(int tag);

private:
    struct Item
    {
        Clock::time_point due;
        std::uint64_t order;
        int wParam;
        long long lParam;
        int tag;
    };

    void run();

    std::recursive_mutex m_deliveryMutex; // held while the callback runs
    kdv_notify_callback m_callback = nullptr;
    void *m_context = nullptr;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::vector<Item> m_items;
    std::uint64_t m_nextOrder = 0;
    bool m_stopping = false;
    std::thread m_thread;
};
