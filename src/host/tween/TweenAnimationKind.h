#pragma once

#include <string_view>

namespace host {

// What an authored tween acts on.
enum class TweenAnimationKind { Move, LocalMove, Scale, LocalRotate, Fade };

// "Move", "LocalMove", "Scale", "LocalRotate", "Fade"; false for an unknown name.
bool ParseTweenAnimationKind(std::string_view name, TweenAnimationKind& kind);

}  // namespace host
