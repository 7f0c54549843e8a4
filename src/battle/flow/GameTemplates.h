#pragma once

namespace quintet {

class PrefabManager;

// The game's object templates at start-up: the component types the templates name, every
// template file of the index, the world layouts as templates, and the registry's lists.
class GameTemplates {
public:
    static void Load(PrefabManager& prefabs);
};

}  // namespace quintet
