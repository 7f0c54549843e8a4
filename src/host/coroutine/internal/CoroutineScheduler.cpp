#include "host/coroutine/internal/CoroutineScheduler.h"

#include <algorithm>
#include <exception>

#include "host/log/GuardedCall.h"
#include "host/log/Log.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
namespace {

// Waits of seconds resume on the frame whose time reaches them; the margin absorbs the
// rounding of summed frame steps, so 30 steps of 1/60 s reach 0.5 s.
constexpr double kTimeMargin = 1e-6;

}  // namespace

CoroutineTask::~CoroutineTask() {
    if (m_Frame) m_Frame.destroy();
}

CoroutineScheduler::~CoroutineScheduler() { StopEverything(); }

CoroutineHandle CoroutineScheduler::Start(Component& owner, Coroutine coroutine) {
    const Coroutine::Handle frame = coroutine.Release();
    if (!frame) return {};
    auto task = std::allocate_shared<CoroutineTask>(FrameAllocator<CoroutineTask>(), frame, &owner);
    ++owner.m_CoroutineCount;
    m_Tasks.push_back(task);
    CoroutineHandle handle{std::weak_ptr<CoroutineTask>(task)};
    Resume(*task);
    return handle;
}

void CoroutineScheduler::Resume(CoroutineTask& task) {
    task.m_Frame.promise().wait = WaitRequest{};
    task.m_Running = true;
    ++m_SegmentDepth;
    task.m_Frame.resume();
    --m_SegmentDepth;
    task.m_Running = false;
    if (task.m_Frame.done()) {
        if (const std::exception_ptr error = task.m_Frame.promise().error) {
            GuardedCall([&] { std::rethrow_exception(error); },
                        [&] { return "Coroutine of \"" + task.m_Owner->name() + "\" failed"; });
        }
        End(task);
    } else if (task.m_Ended) {
        End(task);
    }
}

void CoroutineScheduler::End(CoroutineTask& task) {
    task.m_Ended = true;
    if (task.m_Running || !task.m_Frame) return;
    const Coroutine::Handle frame = std::exchange(task.m_Frame, {});
    --task.m_Owner->m_CoroutineCount;
    m_HasEnded = true;
    // Destroying the frame runs the destructors of its locals, which may start or stop others.
    frame.destroy();
}

void CoroutineScheduler::Stop(const CoroutineHandle& handle) {
    if (const auto task = handle.m_Task.lock()) End(*task);
}

void CoroutineScheduler::StopAll(const Component& owner) {
    for (std::size_t i = 0; i < m_Tasks.size() && owner.m_CoroutineCount > 0; ++i) {
        CoroutineTask* task = m_Tasks[i].get();
        if (task->m_Owner == &owner && !task->m_Ended) End(*task);
    }
}

void CoroutineScheduler::StopAllOf(const GameObject& object) {
    // By index: a stopped frame's destructors may add components.
    const auto& components = object.components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i]->m_CoroutineCount > 0) StopAll(*components[i]);
    }
}

void CoroutineScheduler::OnObjectDeactivated(GameObject& object) { StopAllOf(object); }

void CoroutineScheduler::OnObjectDestroyed(GameObject& object) { StopAllOf(object); }

void CoroutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < m_Tasks.size(); ++i) End(*m_Tasks[i]);
    RemoveEnded();
}

bool CoroutineScheduler::IsDue(const WaitRequest& wait, long long frame, double time, double unscaledTime) const {
    switch (wait.kind) {
        case WaitKind::None: return true;
        case WaitKind::NextFrame: return frame > wait.madeInFrame;
        case WaitKind::EndOfFrame: return false;
        case WaitKind::Seconds: return frame > wait.madeInFrame && time + kTimeMargin >= wait.until;
        case WaitKind::SecondsRealtime: return frame > wait.madeInFrame && unscaledTime + kTimeMargin >= wait.until;
        case WaitKind::Until: {
            if (frame <= wait.madeInFrame || !wait.predicate) return frame > wait.madeInFrame;
            // A copy: the predicate may stop its own coroutine, which frees the frame holding the wait.
            const WaitUntil predicate = *wait.predicate;
            return predicate();
        }
        case WaitKind::Coroutine: {
            const auto other = wait.other.lock();
            return other == nullptr || other->ended();
        }
    }
    return true;
}

void CoroutineScheduler::ResumeFrameWaits(long long frame, double time, double unscaledTime) {
    // By index: a resumed segment may start coroutines, which join the end of the list.
    for (std::size_t i = 0; i < m_Tasks.size(); ++i) {
        CoroutineTask* task = m_Tasks[i].get();
        if (task->m_Ended || task->m_Running || !task->m_Frame) continue;
        bool due = false;
        const bool checked = GuardedCall([&] { due = IsDue(task->m_Frame.promise().wait, frame, time, unscaledTime); },
                                         [&] { return "Coroutine wait of \"" + task->m_Owner->name() + "\" failed"; });
        if (!checked) {
            End(*task);
            continue;
        }
        // The check itself may have stopped it (a condition that destroys or deactivates its object).
        if (due && !task->m_Ended && task->m_Frame) Resume(*task);
    }
    ResumeWaitersOfEnded(frame, time, unscaledTime);
    RemoveEnded();
}

// A coroutine that waits for another resumes in the step in which the other ends, even when
// it comes earlier in the list; and so on up a chain of waiters.
void CoroutineScheduler::ResumeWaitersOfEnded(long long frame, double time, double unscaledTime) {
    for (bool resumed = true; resumed;) {
        resumed = false;
        for (std::size_t i = 0; i < m_Tasks.size(); ++i) {
            CoroutineTask* task = m_Tasks[i].get();
            if (task->m_Ended || task->m_Running || !task->m_Frame) continue;
            const WaitRequest& wait = task->m_Frame.promise().wait;
            if (wait.kind != WaitKind::Coroutine || !IsDue(wait, frame, time, unscaledTime)) continue;
            Resume(*task);
            resumed = true;
        }
    }
}

void CoroutineScheduler::ResumeEndOfFrameWaits(long long frame) {
    m_InEndOfFrame = true;
    for (std::size_t i = 0; i < m_Tasks.size(); ++i) {
        CoroutineTask* task = m_Tasks[i].get();
        if (task->m_Ended || task->m_Running || !task->m_Frame) continue;
        const WaitRequest& wait = task->m_Frame.promise().wait;
        if (wait.kind != WaitKind::EndOfFrame) continue;
        if (frame > wait.madeInFrame || !wait.madeAtEndOfFrame) Resume(*task);
    }
    ResumeWaitersOfEnded(frame, 0.0, 0.0);
    m_InEndOfFrame = false;
    RemoveEnded();
}

void CoroutineScheduler::RemoveEnded() {
    if (!m_HasEnded) return;
    m_HasEnded = false;
    m_Tasks.erase(std::remove_if(m_Tasks.begin(), m_Tasks.end(),
                                 [](const auto& task) { return task->m_Ended && !task->m_Frame; }),
                  m_Tasks.end());
}

std::size_t CoroutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Tasks.begin(), m_Tasks.end(), [](const auto& task) { return !task->m_Ended; }));
}

}  // namespace host
