/*
 * Fills one level row, comparing its level with the player's current one to choose the cleared or
 * reward panel and the stamp. A null config leaves the enemy icons untouched, and a missing
 * profile counts as level 1.
 */
#include "ui/hud/UILevelEnemy.h"

#include "data/EnemyWaveConfig.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/hud/UIEnemy.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UILevelEnemy::Setup(int level, BigNumber rewardAmount, const EnemyWaveConfig* config) {
    SetLabel(m_TextLevel, std::to_string(level));
    if (config != nullptr) UIEnemy::Fill(m_EnemyList, *config);
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const int current = profile != nullptr ? profile->GetCurrentLevel() : 1;
    SetShown(m_PanelClear, level < current);
    SetShown(m_PanelReward, level >= current);
    // With the current level at 5, level 4 gets stamp 0, level 5 stamp 1 and level 6 stamp 2.
    const std::size_t stamp = level < current ? 0 : level == current ? 1 : 2;
    if (stamp < m_StampSprites.size()) SetSprite(m_ImageStamp, m_StampSprites[stamp]);
    SetLabel(m_TextRewardAmount, rewardAmount.ToString3());
}

}  // namespace quintet
