#pragma once

#include <cstdint>
#include <functional>

#include "host/tween/Ease.h"

namespace host {

enum class LoopType { Restart, Yoyo, Incremental };
// Normal: after the animations, before LateUpdate; Late: after LateUpdate.
enum class TweenUpdate { Normal, Late };

// A handle to a running tween (made by the Tweens calls). Set-up calls return the handle, so
// they chain; on a tween that has ended they do nothing. Set it up in the frame it is made: a
// tween first moves in the frame after the one that made it, and ends on the first frame whose
// elapsed time reaches its delay plus its duration × loops.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, const EaseParameters& parameters);
    // count -1 loops for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // True: the unscaled frame time drives it (it runs while the time scale is 0).
    Tween& SetUnscaled(bool unscaled = true);
    Tween& SetUpdate(TweenUpdate update, bool unscaled = false);
    // The end value is added to the start value (read when the tween starts).
    Tween& SetRelative(bool relative = true);
    // Called once at the end, after the end value is set; never for a tween that is killed.
    Tween& OnComplete(std::function<void()> callback);

    bool IsActive() const;
    bool IsPlaying() const;
    void Pause();
    void Play();
    // Ends it at once; with complete, it first jumps to its end and calls its completion.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    // Seconds played (without the delay).
    float Elapsed() const;

    friend bool operator==(const Tween&, const Tween&) = default;

private:
    friend class TweenManager;
    Tween(std::uint32_t index, std::uint32_t generation) : m_Index(index), m_Generation(generation) {}
    std::uint32_t m_Index = 0;
    std::uint32_t m_Generation = 0;  // 0: no tween
};

}  // namespace host
