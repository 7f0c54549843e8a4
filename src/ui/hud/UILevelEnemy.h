#pragma once

#include <string>
#include <vector>

#include "core/BigNumber.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace quintet {

struct EnemyWaveConfig;
class UIEnemy;

// One row of the campaign level list: the level, its enemies, and cleared or its reward.
class UILevelEnemy : public host::Component {
public:
    // Stamps: 0 cleared, 1 the current level, 2 ahead.
    void Setup(int level, BigNumber rewardAmount, const EnemyWaveConfig* config);

    host::GameObject* m_PanelReward = nullptr;
    host::GameObject* m_PanelClear = nullptr;
    host::Text* m_TextLevel = nullptr;
    host::Text* m_TextRewardAmount = nullptr;
    host::Image* m_ImageStamp = nullptr;
    std::vector<std::string> m_StampSprites;
    std::vector<UIEnemy*> m_EnemyList;
};

}  // namespace quintet
