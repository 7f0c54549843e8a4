/*
 * Carries work from other threads to the one that drains. Post goes through the live engine,
 * Enqueue appends under the lock and raises a flag, and Drain swaps the waiting queue out and runs
 * it in posting order.
 */
#include "host/engine/internal/MainThreadDispatcher.h"

#include "host/engine/Engine.h"
#include "host/engine/MainThread.h"
#include "host/log/GuardedCall.h"
#include "host/log/Log.h"

namespace host {

void MainThreadDispatcher::Post(std::function<void()> work) {
    if (!Engine::PostToMainThread(work)) {
        Log::Warning("MainThreadDispatcher: no engine is running; the posted work is dropped");
    }
}

void MainThreadDispatcher::Enqueue(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(m_Mutex);
    m_Queue.push_back(std::move(work));
    m_HasWork.store(true, std::memory_order_release);
}

void MainThreadDispatcher::Drain() {
    if (!m_HasWork.load(std::memory_order_acquire)) return;
    {
        std::lock_guard lock(m_Mutex);
        // Relaxed order is enough because the lock orders this against Enqueue: a post is either
        // already in the queue taken below, or comes later and raises the flag again.
        m_HasWork.store(false, std::memory_order_relaxed);
        if (m_Queue.empty()) return;
        m_Running.swap(m_Queue);
    }
    // Run outside the lock so that the work may post more (it runs next frame).
    while (!m_Running.empty()) {
        auto work = std::move(m_Running.front());
        m_Running.pop_front();
        GuardedCall(work, [] { return "Main-thread work failed"; });
    }
}

std::size_t MainThreadDispatcher::pending() const {
    std::lock_guard lock(m_Mutex);
    // Work that a drain has already taken is not counted.
    return m_Queue.size();
}

}  // namespace host

namespace host {

void MainThread::Post(std::function<void()> work) { MainThreadDispatcher::Post(std::move(work)); }

}  // namespace host
