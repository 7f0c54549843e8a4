#pragma once

#include <string_view>

namespace host {

// Easing curves: each maps the progress t in [0, 1] to a fraction of the change, with
// f(0) = 0 and f(1) = 1 (Back and Elastic leave [0, 1] on the way). docs/architecture.md gives
// each formula.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash,
};

// The curve a tween takes when it names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

struct EaseParameters {
    float overshoot = 1.70158f;  // Back: how far it swings past the ends
    float amplitude = 1.0f;      // Elastic: at least 1
    float period = 0.3f;         // Elastic: length of one swing, as a fraction of the tween
    int flashes = 1;             // Flash: how many times the value rises to the end
};

float Evaluate(Ease ease, float t, const EaseParameters& parameters = {});

// "Linear", "InQuad", ... ; false for an unknown name (templates name their ease).
bool ParseEase(std::string_view name, Ease& ease);
std::string_view EaseName(Ease ease);

}  // namespace host
