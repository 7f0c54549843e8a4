#pragma once

namespace quintet {

class PrefabManager;

// The one gatherer of what the templates name, called at start-up before the files load: every
// layer's component types (the host declares its own), then every template file of the index,
// the world layouts as templates, and the registry's lists.
class GameTemplates {
public:
    static void Load(PrefabManager& prefabs);
    // Every layer's component types, lowest layer first; a new layer adds its call here.
    static void DeclareTypes();
};

}  // namespace quintet
