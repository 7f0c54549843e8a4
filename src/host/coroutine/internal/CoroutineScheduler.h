#pragma once

#include <memory>
#include <vector>

#include "host/coroutine/Coroutine.h"
#include "host/object/LifecycleObserver.h"

namespace host {

class Component;

// One started coroutine.
class CoroutineTask {
public:
    CoroutineTask(Coroutine::Handle frame, Component* owner) : m_Frame(frame), m_Owner(owner) {}
    ~CoroutineTask();
    CoroutineTask(const CoroutineTask&) = delete;
    CoroutineTask& operator=(const CoroutineTask&) = delete;

    bool ended() const { return m_Ended; }

private:
    friend class CoroutineScheduler;
    Coroutine::Handle m_Frame;
    Component* m_Owner;
    bool m_Ended = false;    // finished or stopped: waiters see it at once
    bool m_Running = false;  // inside a segment: its frame is destroyed once the segment ends
};

// Runs the coroutines of every component: resumes them at the frame steps their waits name.
// A stopped coroutine's frame is destroyed at once, or after its running segment. It hears of
// the world's objects as a lifecycle observer: an object deactivated or destroyed stops the
// coroutines of its components.
class CoroutineScheduler : public LifecycleObserver {
public:
    CoroutineScheduler() = default;
    ~CoroutineScheduler() override;
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // Runs the first segment at once.
    CoroutineHandle Start(Component& owner, Coroutine coroutine);
    void Stop(const CoroutineHandle& handle);
    void StopAll(const Component& owner);
    void StopEverything();

    // Frame step 6: every wait but the end-of-frame ones.
    void ResumeFrameWaits(long long frame, double time, double unscaledTime);
    // Frame step 9.
    void ResumeEndOfFrameWaits(long long frame);

    void OnObjectDeactivated(GameObject& object) override;
    void OnObjectDestroyed(GameObject& object) override;

    std::size_t runningCount() const;
    bool inEndOfFrame() const { return m_InEndOfFrame; }
    // True while a coroutine segment runs (segments nest when one starts another).
    bool inSegment() const { return m_SegmentDepth > 0; }

private:
    void StopAllOf(const GameObject& object);
    bool IsDue(const WaitRequest& wait, long long frame, double time, double unscaledTime) const;
    void Resume(CoroutineTask& task);
    void End(CoroutineTask& task);
    void RemoveEnded();
    void ResumeWaitersOfEnded(long long frame, double time, double unscaledTime);

    std::vector<std::shared_ptr<CoroutineTask>> m_Tasks;
    bool m_InEndOfFrame = false;
    bool m_HasEnded = false;
    int m_SegmentDepth = 0;
};

}  // namespace host
