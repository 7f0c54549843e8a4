#pragma once

#include <array>
#include <string_view>

namespace host {

// Up to four channels of a tweened value (a float uses the first; a colour all four).
struct TweenValue {
    std::array<float, 4> v{};
    static TweenValue Of(float x, float y = 0.0f, float z = 0.0f, float w = 0.0f) { return {{x, y, z, w}}; }
    friend bool operator==(const TweenValue&, const TweenValue&) = default;
};

// A component with named tweenable properties (a widget's "alpha", a rect's "size", a
// renderer's "color"): a tween resolves the name once and then reads and writes by index.
// Implemented beside Component (class CanvasGroup : public Component, public Tweenable).
class Tweenable {
public:
    virtual ~Tweenable() = default;
    // -1 when the component has no property of that name.
    virtual int FindTweenProperty(std::string_view name) const = 0;
    virtual TweenValue GetTweenProperty(int property) const = 0;
    virtual void SetTweenProperty(int property, const TweenValue& value) = 0;
};

}  // namespace host
