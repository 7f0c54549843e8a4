#pragma once

#include <string>
#include <vector>

namespace quintet {

class GameData;
class PrefabManager;

// The cross-references of the content, checked once when the game starts so that a broken set
// stops the start instead of a fight: every world layout (25 levels, each of one to four waves
// of enemy templates that have their row in "Enemy"), the drop tiers of every level the
// authored worlds reach, and every template the code, the hero table and the weapons name. Each
// fault is one line naming its file and the id in it.
class ContentCheck {
public:
    // The faults of the loaded tables and registered templates; empty when the set holds.
    static std::vector<std::string> Run(const GameData& data, const PrefabManager& prefabs);
};

}  // namespace quintet
