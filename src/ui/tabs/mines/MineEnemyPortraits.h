#pragma once

#include <string>
#include <vector>

namespace host {
class GameObject;
class Image;
}  // namespace host

namespace quintet {

// The guards of a floor's challenge as portraits, in their spawn order. A floor without its
// challenge row hides the panel; guards beyond the portraits are left out. Either is a content
// fault, logged once a floor.
struct MineEnemyPortraits {
    static void Show(int floor, const std::vector<host::Image*>& portraits, host::GameObject* panel);
    // The enemy's icon: its sprite name without any "_Boss".
    static std::string GetEnemySprite(const std::string& name);
};

}  // namespace quintet
