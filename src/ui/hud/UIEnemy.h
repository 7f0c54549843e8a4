#pragma once

#include <string>
#include <vector>

#include "host/object/Component.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace quintet {

struct EnemyWaveConfig;

// One enemy icon of a level: its picture, its count and a normal or boss frame.
class UIEnemy : public host::Component {
public:
    void Init(int enemyID, int amount, bool isBoss);
    void SetSprite(const std::string& sprite);
    // Icon i shows the level's entry i (every wave in order); icons past the entries are hidden.
    static void Fill(const std::vector<UIEnemy*>& icons, const EnemyWaveConfig& config);

    host::Image* m_ImageEnemy = nullptr;
    host::Text* m_TextAmount = nullptr;
    // 0 the normal frame, 1 the boss frame.
    std::vector<host::Image*> m_ImageBGs;
    bool IsBoss = false;
    int m_EnemyID = 0;
};

}  // namespace quintet
