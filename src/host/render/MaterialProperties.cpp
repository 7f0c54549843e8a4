/*
 * Keeps floats, colours and textures in three separate lists, each searched from the front by
 * name. Setters and Apply write through Set and lookups read through Find, so a name occurs at
 * most once in a list, yet the same name may be held in two lists at once.
 */
#include "host/render/MaterialProperties.h"

namespace host {

template <class T>
void MaterialProperties::Set(std::vector<Item<T>>& items, std::string_view name, const T& value) {
    for (auto& item : items) {
        if (item.name == name) {
            item.value = value;
            return;
        }
    }
    items.push_back({std::string(name), value});
}

template <class T>
const T* MaterialProperties::Find(const std::vector<Item<T>>& items, std::string_view name) {
    for (const auto& item : items) {
        // This points into the vector, so adding a new name to that list or clearing it leaves the
        // pointer dangling; the float and colour lookups copy the value out at once.
        if (item.name == name) return &item.value;
    }
    return nullptr;
}

void MaterialProperties::SetFloat(std::string_view name, float value) { Set(m_Floats, name, value); }
void MaterialProperties::SetColor(std::string_view name, Color value) { Set(m_Colors, name, value); }
void MaterialProperties::SetTexture(std::string_view name, Texture value) { Set(m_Textures, name, value); }

std::optional<float> MaterialProperties::FindFloat(std::string_view name) const {
    const float* found = Find(m_Floats, name);
    return found ? std::optional<float>(*found) : std::nullopt;
}

std::optional<Color> MaterialProperties::FindColor(std::string_view name) const {
    const Color* found = Find(m_Colors, name);
    return found ? std::optional<Color>(*found) : std::nullopt;
}

const Texture* MaterialProperties::FindTexture(std::string_view name) const { return Find(m_Textures, name); }

bool MaterialProperties::HasProperty(std::string_view name) const {
    return Find(m_Floats, name) || Find(m_Colors, name) || Find(m_Textures, name);
}

void MaterialProperties::Clear() {
    m_Floats.clear();
    m_Colors.clear();
    m_Textures.clear();
}

void MaterialProperties::Apply(const MaterialProperties& other) {
    // Names that `other` lacks keep their values: {A 1, B 2} with {B 3} applied becomes {A 1, B
    // 3}.
    for (const auto& f : other.m_Floats) Set(m_Floats, f.name, f.value);
    for (const auto& c : other.m_Colors) Set(m_Colors, c.name, c.value);
    for (const auto& t : other.m_Textures) Set(m_Textures, t.name, t.value);
}

}  // namespace host
