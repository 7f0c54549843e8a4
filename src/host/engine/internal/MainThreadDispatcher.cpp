#include "host/engine/internal/MainThreadDispatcher.h"

#include <exception>

#include "host/engine/Engine.h"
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
}

void MainThreadDispatcher::Drain() {
    {
        std::lock_guard lock(m_Mutex);
        if (m_Queue.empty()) return;
        m_Running.swap(m_Queue);
    }
    // Run outside the lock so that the work may post more (it runs next frame).
    while (!m_Running.empty()) {
        auto work = std::move(m_Running.front());
        m_Running.pop_front();
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error(std::string("Main-thread work failed: ") + error.what());
        } catch (...) {
            Log::Error("Main-thread work failed");
        }
    }
}

std::size_t MainThreadDispatcher::pending() const {
    std::lock_guard lock(m_Mutex);
    return m_Queue.size();
}

}  // namespace host
