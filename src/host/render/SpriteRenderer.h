#pragma once

#include "host/media/Sprite.h"
#include "host/render/Renderer.h"

namespace host {

// A sprite with a colour; flips mirror it.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(Sprite sprite) : sprite(std::move(sprite)) {}

    Sprite sprite;
    bool flipX = false;
    bool flipY = false;

    Color color() const override { return m_Color; }
    void SetColor(Color value) override { m_Color = value; }

private:
    Color m_Color = Color::White();
};

}  // namespace host
