/*
 * Resolves the values a renderer shows and lets tweens drive its colour. The Effective lookups try
 * the overrides, then the first material, then the fallback, while color and SetColor pass over
 * the overrides, so an overridden "_Color" still wins in EffectiveColor during a tween.
 */
#include "host/render/Renderer.h"

namespace host {
namespace {
enum Property { kColor = 0, kAlpha = 1 };
}

Material& Renderer::material() {
    // The reference points into the vector and dangles once the list grows or is replaced.
    if (m_Materials.empty()) m_Materials.emplace_back();
    return m_Materials.front();
}

float Renderer::EffectiveFloat(std::string_view name, float fallback) const {
    if (const auto value = m_Overrides.FindFloat(name)) return *value;
    if (!m_Materials.empty()) {
        if (const auto value = m_Materials.front().properties.FindFloat(name)) return *value;
    }
    return fallback;
}

Color Renderer::EffectiveColor(std::string_view name, Color fallback) const {
    if (const auto value = m_Overrides.FindColor(name)) return *value;
    if (!m_Materials.empty()) {
        if (const auto value = m_Materials.front().properties.FindColor(name)) return *value;
    }
    return fallback;
}

Color Renderer::color() const { return m_Materials.empty() ? Color::White() : m_Materials.front().color(); }

void Renderer::SetColor(Color value) { material().SetColor(value); }

int Renderer::FindTweenProperty(std::string_view name) const {
    if (name == "color") return kColor;
    if (name == "alpha") return kAlpha;
    return -1;
}

TweenValue Renderer::GetTweenProperty(int property) const {
    const Color c = color();
    // Any id but kColor counts as alpha, so callers must rule out the -1 of an unknown name first.
    return property == kColor ? TweenValue::Of(c.r, c.g, c.b, c.a) : TweenValue::Of(c.a);
}

void Renderer::SetTweenProperty(int property, const TweenValue& value) {
    // Starts from the current colour so that an alpha tween keeps red, green and blue.
    Color c = color();
    if (property == kColor) {
        c = {value.v[0], value.v[1], value.v[2], value.v[3]};
    } else {
        c.a = value.v[0];
    }
    SetColor(c);
}

}  // namespace host
