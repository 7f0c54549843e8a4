#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/Color.h"
#include "host/render/Texture.h"

namespace host {

// Named float, colour and texture values ("_FillPhase", "_Color", "_MainTex"). Writing a name
// already held reuses its place, so a renderer updated every frame allocates nothing.
class MaterialProperties {
public:
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color value);
    void SetTexture(std::string_view name, Texture value);
    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<Color> FindColor(std::string_view name) const;
    const Texture* FindTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;
    bool empty() const { return m_Floats.empty() && m_Colors.empty() && m_Textures.empty(); }
    void Clear();
    // Every value of `other` written over this one's.
    void Apply(const MaterialProperties& other);

private:
    template <class T>
    struct Item {
        std::string name;
        T value;
    };
    std::vector<Item<float>> m_Floats;
    std::vector<Item<Color>> m_Colors;
    std::vector<Item<Texture>> m_Textures;

    template <class T>
    static void Set(std::vector<Item<T>>& items, std::string_view name, const T& value);
    template <class T>
    static const T* Find(const std::vector<Item<T>>& items, std::string_view name);
};

// The overrides one renderer puts over its materials (the hit flash writes them).
using MaterialPropertyBlock = MaterialProperties;

}  // namespace host
