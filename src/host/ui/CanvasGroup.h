/*
 * Holds a subtree's alpha and input switches; a tween finds "alpha" as index 0, and the getter and
 * setter ignore the index because that is the one property on offer.
 */
#pragma once

#include "host/object/Component.h"
#include "host/tween/Tweenable.h"

namespace host {

// Alpha and interactivity over a subtree. Tweenable: "alpha".
class CanvasGroup : public Component, public Tweenable {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    int FindTweenProperty(std::string_view name) const override { return name == "alpha" ? 0 : -1; }
    TweenValue GetTweenProperty(int) const override { return TweenValue::Of(alpha); }
    void SetTweenProperty(int, const TweenValue& value) override { alpha = value.v[0]; }
};

}  // namespace host
