/*
 * Turns a progress value into an eased one and maps curve names to Ease values and back. Evaluate
 * clamps the progress, then builds most families from a single In curve: Out turns it round and
 * InOut joins two half-size copies. Bounce starts from its Out form instead, and Flash has its own
 * function. The name table is indexed by the enum's values, so the two must keep the same order.
 */
#include "host/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace host {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas of equal steepness that meet at 1. Since n is d squared, the first reaches 1 at t
// = 1/d. Each later one is centred on its own low point: the second dips to 0.75 at 1.5/d and is
// back at 7.5625 × (0.5/2.75)² + 0.75 = 1 at 2/d.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    // At t = 1 this leaves 0.125/d, whose square times n is 0.015625, so the curve ends on exactly
    // 1 in principle.
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t, const EaseParameters& p) {
    // The formula gives about -0.0005 at t = 0 with the default parameters, so the ends are set by
    // hand.
    if (t <= 0.0f || t >= 1.0f) return t <= 0.0f ? 0.0f : 1.0f;
    // Below 1, 1/a would exceed 1 and asin would return NaN.
    const float a = std::max(1.0f, p.amplitude);
    const float period = p.period > 0.0f ? p.period : 0.3f;
    // Shifts the sine so that the curve meets 1 at the end: with u = 0 the result is a ×
    // sin(asin(1/a)) = 1. For a = 1 and period 0.3 the shift is a quarter period, 0.075.
    const float s = period / (2.0f * kPi) * std::asin(1.0f / a);
    const float u = t - 1.0f;
    return -(a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * 2.0f * kPi / period));
}

// Rises to 1 `flashes` times and falls back to 0 between rises, in equal straight strokes.
float Flash(float t, int flashes) {
    const int n = std::max(1, flashes);
    if (t >= 1.0f) return 1.0f;
    // An odd number of strokes makes the last one a rise. With two flashes there are three: t =
    // 0.4 gives p = 1.2, which is 0.2 into the falling stroke, so the value is 0.8.
    const float strokes = static_cast<float>(2 * n - 1);
    const float p = t * strokes;
    const float k = std::floor(p);
    const float u = p - k;
    return static_cast<int>(k) % 2 == 0 ? u : 1.0f - u;
}

// Runs the In curve backwards from the end: for a square at t = 0.25, 1 - 0.75² = 0.4375.
template <class In>
float Out(In in, float t) { return 1.0f - in(1.0f - t); }
template <class In>
float InOut(In in, float t) { return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f; }

// ParseEase and EaseName cast between index and Ease, so a new curve needs its name at the
// matching position and a larger array size.
constexpr std::array<std::string_view, 32> kNames = {
    "Linear",    "InSine",    "OutSine",    "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",  "InOutCubic", "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",    "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic", "OutElastic", "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce", "InOutBounce", "Flash"};

}  // namespace

float Evaluate(Ease ease, float t, const EaseParameters& p) {
    // Late or early progress is held at the ends, so 1.2 gives the end value.
    t = std::clamp(t, 0.0f, 1.0f);
    const auto power = [](int n) { return [n](float x) { return std::pow(x, static_cast<float>(n)); }; };
    const auto sine = [](float x) { return 1.0f - std::cos(x * kPi / 2.0f); };
    // The power alone is 2^-10, about 0.001, at x = 0; the test makes the curve start at 0.
    const auto expo = [](float x) { return x <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (x - 1.0f)); };
    const auto circ = [](float x) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - x * x)); };
    const float s = p.overshoot;
    // Negative while x < s / (s + 1), about 0.63 by default; that is the swing back before the
    // start.
    const auto back = [s](float x) { return x * x * ((s + 1.0f) * x - s); };
    const auto elastic = [&p](float x) { return InElastic(x, p); };
    // The standard InOut forms of Back and Elastic are not the InOut rule applied to the In
    // curve as it stands: they swing further (overshoot x 1.525) and slower (period x 1.5).
    const auto backInOut = [s](float x) {
        const float k = s * 1.525f;
        return x * x * ((k + 1.0f) * x - k);
    };
    EaseParameters stretched = p;
    // The 0.3 default is applied before stretching; a period of 0 times 1.5 would still be 0, and
    // InElastic would then use an unstretched 0.3.
    stretched.period = (p.period > 0.0f ? p.period : 0.3f) * 1.5f;
    const auto elasticInOut = [&stretched](float x) { return InElastic(x, stretched); };
    const auto bounce = [](float x) { return 1.0f - OutBounce(1.0f - x); };
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return sine(t);
        case Ease::OutSine: return Out(sine, t);
        case Ease::InOutSine: return InOut(sine, t);
        case Ease::InQuad: return power(2)(t);
        case Ease::OutQuad: return Out(power(2), t);
        case Ease::InOutQuad: return InOut(power(2), t);
        case Ease::InCubic: return power(3)(t);
        case Ease::OutCubic: return Out(power(3), t);
        case Ease::InOutCubic: return InOut(power(3), t);
        case Ease::InQuart: return power(4)(t);
        case Ease::OutQuart: return Out(power(4), t);
        case Ease::InOutQuart: return InOut(power(4), t);
        case Ease::InQuint: return power(5)(t);
        case Ease::OutQuint: return Out(power(5), t);
        case Ease::InOutQuint: return InOut(power(5), t);
        case Ease::InExpo: return t >= 1.0f ? 1.0f : expo(t);
        case Ease::OutExpo: return t <= 0.0f ? 0.0f : Out(expo, t);
        case Ease::InOutExpo: return t <= 0.0f || t >= 1.0f ? t : InOut(expo, t);
        case Ease::InCirc: return circ(t);
        case Ease::OutCirc: return Out(circ, t);
        case Ease::InOutCirc: return InOut(circ, t);
        case Ease::InElastic: return elastic(t);
        case Ease::OutElastic: return Out(elastic, t);
        case Ease::InOutElastic: return InOut(elasticInOut, t);
        case Ease::InBack: return back(t);
        case Ease::OutBack: return Out(back, t);
        case Ease::InOutBack: return InOut(backInOut, t);
        case Ease::InBounce: return bounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(bounce, t);
        case Ease::Flash: return Flash(t, p.flashes);
    }
    // Reached only by a value outside the enum, which is treated as linear.
    return t;
}

// The match is exact, including case, and ease is left unchanged when nothing matches.
bool ParseEase(std::string_view name, Ease& ease) {
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) {
            ease = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

std::string_view EaseName(Ease ease) {
    // A negative value becomes a huge index here, so the one upper bound check covers it too.
    const auto index = static_cast<std::size_t>(ease);
    return index < kNames.size() ? kNames[index] : std::string_view("?");
}

}  // namespace host
