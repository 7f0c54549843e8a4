/*
 * Fills the campaign level rows from world 1: the row at index i gets level i + 1, its bonus gold
 * and its enemy config, which is null when the game data or the world is absent.
 */
#include "ui/hud/PopupCampaignProcess.h"

#include "data/ConfigWorld.h"
#include "data/GameData.h"
#include "ui/hud/UILevelEnemy.h"

namespace quintet {

void PopupCampaignProcess::Setup() {
    const GameData* data = GameData::m_Instance;
    const ConfigWorld* world = data != nullptr ? data->GetWorldLayouts().GetWorld(1) : nullptr;
    for (std::size_t i = 0; i < m_UILevelEnemies.size(); ++i) {
        if (m_UILevelEnemies[i] == nullptr) continue;
        const int level = static_cast<int>(i) + 1;
        m_UILevelEnemies[i]->Setup(level, GameData::GetBonusGoldByWave(level),
                                   world != nullptr ? world->GetLevelConfig(level) : nullptr);
    }
}

}  // namespace quintet
