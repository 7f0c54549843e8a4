#pragma once

#include <string_view>

namespace quintet {

class PrefabManager;

// The template registry lists of the object-template registry, by the names the registry
// resource ("registry/templates") lists: in-game objects, hero models, enemies and bullets.
class TemplateLists {
public:
    static constexpr std::string_view kResourcePath = "registry/templates";

    // Fills the four lists with the registered templates of those names. A name without a
    // template is logged as an error and left out. Returns how many names were found.
    static int Fill(PrefabManager& prefabs);
};

}  // namespace quintet
