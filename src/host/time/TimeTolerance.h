#pragma once

namespace host {

// Seconds: a clip, track or tween time this close to a mark has reached it.
inline constexpr double kTimeTolerance = 1e-6;

// Enough for any clip a frame can hold; guards a clip far shorter than the frame.
inline constexpr int kMaxLoopsPerStep = 8;

}  // namespace host
