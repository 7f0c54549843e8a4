#pragma once

#include <string>

#include "host/math/Color.h"
#include "host/object/Component.h"
#include "host/tween/Tweenable.h"

namespace host {

// Something drawn: a colour with an alpha, and whether it takes hits (raycastTarget). A
// raycast target takes hits even at alpha 0: transparent blockers rely on it.
// Tweenable: "color" (four channels) and "alpha".
class Graphic : public Component, public Tweenable {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    float alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    int FindTweenProperty(std::string_view name) const override;
    TweenValue GetTweenProperty(int property) const override;
    void SetTweenProperty(int property, const TweenValue& value) override;
};

// A text label; world-space texts (floating numbers) are Text on a world-space canvas.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 36;
};

enum class FillMethod { Horizontal, Vertical, Radial360 };

// A sprite by name, tinted; fillAmount cuts it from 0 to 1. Its rotation is its transform's.
class Image : public Graphic {
public:
    std::string sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    bool preserveAspect = false;
};

// A texture by name with the part of it shown (uvRect, in texture units 0..1).
class RawImage : public Graphic {
public:
    std::string texture;
    float uvX = 0.0f, uvY = 0.0f, uvWidth = 1.0f, uvHeight = 1.0f;
};

}  // namespace host
