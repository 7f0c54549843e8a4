#pragma once

#include <cstddef>
#include <string_view>

namespace host {

// The frame's open slots, in the order a frame runs them. A facility takes one slot; where a
// slot sits in the frame is the engine's choice, never the facility's.
//   Physics          after time, clock and scene loads; before input
//   MessageDrain     after input; the main-thread dispatcher runs right after it
//   InterfaceEvents  after the drain and the dispatcher; before Start and Update
//   Animation        after the coroutines; before LateUpdate
//   Tweens           right after Animation
//   LateTweens       after LateUpdate; before the end-of-frame coroutines
enum class FrameStep { Physics, MessageDrain, InterfaceEvents, Animation, Tweens, LateTweens };

inline constexpr std::size_t kFrameStepCount = 6;

// "Physics", "MessageDrain", ...
std::string_view FrameStepName(FrameStep slot);

}  // namespace host
