#pragma once

#include <string>
#include <utility>

#include "host/render/MaterialProperties.h"
#include "host/render/Shader.h"

namespace host {

// A shader and the values set on it. A value type: a renderer owns its own copies.
class Material {
public:
    Material() = default;
    explicit Material(Shader shader) : shader(std::move(shader)) {}

    Shader shader;
    MaterialProperties properties;

    // "_MainTex".
    Texture mainTexture() const;
    void SetMainTexture(Texture texture) { properties.SetTexture("_MainTex", std::move(texture)); }
    Color color() const;  // "_Color", white when unset
    void SetColor(Color value) { properties.SetColor("_Color", value); }
};

}  // namespace host
