#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace host {

// Work handed back "on the main thread" by services running elsewhere. Any thread may post;
// the game thread drains once a frame (step 4, after the message bus). Work posted while a
// drain runs waits for the next frame.
class MainThreadDispatcher {
public:
    // Posts to the live Engine's dispatcher; logs and drops the work when no Engine lives.
    static void Post(std::function<void()> work);

    void Enqueue(std::function<void()> work);
    void Drain();
    std::size_t pending() const;

private:
    mutable std::mutex m_Mutex;
    // Set under the lock with each post, cleared under it by the drain that takes the queue:
    // a frame with nothing posted never takes the lock.
    std::atomic<bool> m_HasWork{false};
    std::deque<std::function<void()>> m_Queue;
    std::deque<std::function<void()>> m_Running;
};

}  // namespace host
