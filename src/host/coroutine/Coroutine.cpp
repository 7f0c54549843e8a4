/*
 * Turns each kind of wait into a WaitRequest that the scheduler can test later, and manages
 * ownership of a coroutine frame that has not been handed over. Each request that really waits is
 * stamped with the current frame and, for timed waits, a fixed deadline, so an engine must be
 * alive when one is made.
 */
#include "host/coroutine/Coroutine.h"

#include "host/coroutine/internal/CoroutineScheduler.h"
#include "host/engine/Engine.h"
#include "host/time/internal/FrameTime.h"

namespace host {
namespace {

WaitRequest Made(WaitKind kind) {
    WaitRequest request;
    request.kind = kind;
    request.madeInFrame = Engine::Current().time().frameCount();
    return request;
}

}  // namespace

bool CoroutineHandle::IsRunning() const {
    const auto task = m_Task.lock();
    return task != nullptr && !task->ended();
}

WaitRequest MakeWait(const NextFrame&) { return Made(WaitKind::NextFrame); }

WaitRequest MakeWait(const WaitForEndOfFrame&) {
    WaitRequest request = Made(WaitKind::EndOfFrame);
    request.madeAtEndOfFrame = Engine::Current().coroutines().inEndOfFrame();
    return request;
}

WaitRequest MakeWait(const WaitForSeconds& wait) {
    WaitRequest request = Made(WaitKind::Seconds);
    // The deadline is absolute: 0.5 s awaited at time 2.0 gives 2.5.
    request.until = Engine::Current().time().time() + static_cast<double>(wait.seconds);
    return request;
}

WaitRequest MakeWait(const WaitForSecondsRealtime& wait) {
    WaitRequest request = Made(WaitKind::SecondsRealtime);
    request.until = Engine::Current().time().unscaledTime() + static_cast<double>(wait.seconds);
    return request;
}

WaitRequest MakeWait(const WaitUntil& wait) {
    WaitRequest request = Made(WaitKind::Until);
    request.predicate = wait;
    return request;
}

WaitRequest MakeWait(const CoroutineHandle& handle) {
    // The default request has kind None, which makes the awaiter ready, so the coroutine goes on
    // without suspending.
    if (!handle.IsRunning()) return {};
    WaitRequest request = Made(WaitKind::Coroutine);
    request.other = handle.m_Task;
    return request;
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        // The frame held so far would leak if it were merely overwritten.
        if (m_Handle) m_Handle.destroy();
        m_Handle = std::exchange(other.m_Handle, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (m_Handle) m_Handle.destroy();
}

}  // namespace host
