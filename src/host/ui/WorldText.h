#pragma once

#include <string>
#include <vector>

#include "host/math/Color.h"
#include "host/object/Component.h"
#include "host/tween/Tweenable.h"

namespace host {

// A text drawn in the world at its transform (the battlefield's text meshes), sorted like a
// renderer. Tweenable: "color" (four channels) and "alpha".
class WorldText : public Component, public Tweenable {
public:
    std::string text;
    Color color = Color::White();
    float fontSize = 1.0f;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    int FindTweenProperty(std::string_view name) const override {
        return name == "color" ? 0 : name == "alpha" ? 1 : -1;
    }
    TweenValue GetTweenProperty(int property) const override {
        return property == 0 ? TweenValue::Of(color.r, color.g, color.b, color.a) : TweenValue::Of(color.a);
    }
    void SetTweenProperty(int property, const TweenValue& value) override {
        if (property == 0) {
            color = {value.v[0], value.v[1], value.v[2], value.v[3]};
        } else {
            color.a = value.v[0];
        }
    }
};

// The floating-number display of a battle effect: the text it shows is observable, and while
// the engine keeps test records (Engine::KeepTestRecords) every change of it is kept in order
// (tests read what a hit displayed).
class FloatingNumber : public WorldText {
public:
    void SetText(std::string value);
    std::vector<std::string> shown;
};

}  // namespace host
