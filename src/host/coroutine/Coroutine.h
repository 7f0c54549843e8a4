#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

#include "host/coroutine/FrameMemory.h"

namespace host {

class CoroutineTask;
struct WaitRequest;

// Waits a coroutine can co_await. They hold no per-coroutine state: the wait is copied into
// the coroutine when awaited, so one shared wait object can serve many coroutines.
//
// g++ 12 destroys the temporaries of a co_await expression twice. So every wait is trivially
// destructible, a WaitUntil keeps its predicate inline and takes only predicates that own
// nothing (capture `this`, pointers or plain values), and awaiting a temporary that has a
// destructor does not compile: name it in a local first (`CoroutineHandle child = ...;
// co_await child;`). Keep other temporaries with destructors (texts, shared pointers) out of
// co_await expressions too.
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForSeconds {
    float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};

class WaitUntil {
public:
    static constexpr std::size_t kCapacity = 48;

    template <class Predicate, class = std::enable_if_t<!std::is_same_v<std::decay_t<Predicate>, WaitUntil>>>
    WaitUntil(Predicate predicate) {
        using Stored = std::decay_t<Predicate>;
        static_assert(std::is_trivially_copyable_v<Stored> && std::is_trivially_destructible_v<Stored>,
                      "WaitUntil: the predicate may capture only this, pointers and plain values "
                      "(g++ 12 destroys what a co_await expression owns twice)");
        static_assert(sizeof(Stored) <= kCapacity && alignof(Stored) <= alignof(std::max_align_t),
                      "WaitUntil: the predicate captures too much; capture this and read members");
        ::new (static_cast<void*>(m_Storage)) Stored(predicate);
        m_Call = [](const void* storage) { return static_cast<bool>((*static_cast<const Stored*>(storage))()); };
    }
    bool operator()() const { return m_Call(m_Storage); }

private:
    alignas(std::max_align_t) unsigned char m_Storage[kCapacity];
    bool (*m_Call)(const void*);
};

// A started coroutine, as seen from outside: empty, running or ended. co_await it to wait
// for its end.
class CoroutineHandle {
public:
    CoroutineHandle() = default;
    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }

private:
    friend class CoroutineScheduler;
    friend WaitRequest MakeWait(const CoroutineHandle&);
    explicit CoroutineHandle(std::weak_ptr<CoroutineTask> task) : m_Task(std::move(task)) {}
    std::weak_ptr<CoroutineTask> m_Task;
};

enum class WaitKind : std::uint8_t { None, NextFrame, EndOfFrame, Seconds, SecondsRealtime, Until, Coroutine };

// What a suspended coroutine waits for.
struct WaitRequest {
    WaitKind kind = WaitKind::None;
    long long madeInFrame = 0;  // waits always let at least this frame pass (end of frame excepted)
    bool madeAtEndOfFrame = false;
    double until = 0.0;         // for the seconds waits: the (scaled or unscaled) time to reach
    std::optional<WaitUntil> predicate;  // inline: awaiting a condition allocates nothing
    std::weak_ptr<CoroutineTask> other;
};

WaitRequest MakeWait(const NextFrame&);
WaitRequest MakeWait(const WaitForEndOfFrame&);
WaitRequest MakeWait(const WaitForSeconds&);
WaitRequest MakeWait(const WaitForSecondsRealtime&);
WaitRequest MakeWait(const WaitUntil&);
WaitRequest MakeWait(const CoroutineHandle&);

// The return type of a coroutine: a member function of a component that co_awaits the waits
// above, started with Component::StartCoroutine. It does nothing until started.
class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        promise_type* promise;
        WaitRequest request;
        bool ready = false;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(Handle) noexcept { promise->wait = std::move(request); }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        WaitRequest wait;
        std::exception_ptr error;

        static void* operator new(std::size_t size) { return FrameMemory::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { FrameMemory::Free(frame, size); }

        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        template <class Wait>
        Awaiter await_transform(Wait&& wait) {
            static_assert(std::is_lvalue_reference_v<Wait> || std::is_trivially_destructible_v<std::remove_cvref_t<Wait>>,
                          "co_await of a temporary with a destructor: g++ 12 destroys it twice; name it in a local first");
            WaitRequest request = MakeWait(wait);
            const bool ready = request.kind == WaitKind::None;
            return Awaiter{this, std::move(request), ready};
        }
    };

    Coroutine(Coroutine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept;
    Coroutine(const Coroutine&) = delete;
    Coroutine& operator=(const Coroutine&) = delete;
    ~Coroutine();

    // Hands the frame over to the scheduler.
    Handle Release() { return std::exchange(m_Handle, {}); }

private:
    explicit Coroutine(Handle handle) : m_Handle(handle) {}
    Handle m_Handle;
};

}  // namespace host
