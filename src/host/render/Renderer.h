#pragma once

#include <string>
#include <vector>

#include "host/math/Color.h"
#include "host/object/Component.h"
#include "host/render/Material.h"
#include "host/render/MaterialProperties.h"
#include "host/tween/Tweenable.h"

namespace host {

// What a renderer would draw, kept as observable values: its materials, the per-renderer
// overrides, and where it sorts. Tweenable: "color" (four channels) and "alpha".
class Renderer : public Component, public Tweenable {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    std::vector<Material>& materials() { return m_Materials; }
    const std::vector<Material>& materials() const { return m_Materials; }
    // The first material (made when there is none).
    Material& material();
    void SetMaterials(std::vector<Material> materials) { m_Materials = std::move(materials); }

    // The overrides put over every material of this renderer; a copy is kept.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_Overrides = block; }
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_Overrides; }
    const MaterialPropertyBlock& propertyBlock() const { return m_Overrides; }
    // A value as the first material shows it: the override when set, else the material's own.
    float EffectiveFloat(std::string_view name, float fallback = 0.0f) const;
    Color EffectiveColor(std::string_view name, Color fallback = Color::White()) const;

    virtual Color color() const;
    virtual void SetColor(Color value);

    int FindTweenProperty(std::string_view name) const override;
    TweenValue GetTweenProperty(int property) const override;
    void SetTweenProperty(int property, const TweenValue& value) override;

private:
    std::vector<Material> m_Materials;
    MaterialPropertyBlock m_Overrides;
};

}  // namespace host
