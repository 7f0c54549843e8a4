/*
 * Reads a material's main texture and colour from its named properties, with a default for each
 * when unset.
 */
#include "host/render/Material.h"

namespace host {

Texture Material::mainTexture() const {
    const Texture* found = properties.FindTexture("_MainTex");
    return found ? *found : Texture();
}

Color Material::color() const { return properties.FindColor("_Color").value_or(Color::White()); }

}  // namespace host
