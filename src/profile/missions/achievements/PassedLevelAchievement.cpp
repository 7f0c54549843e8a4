/*
 * Steps the level in the record and in the object together, then recomputes target and reward from
 * the new level.
 */
#include "profile/missions/achievements/PassedLevelAchievement.h"

#include "profile/missions/achievements/AchievementRecord.h"

namespace quintet {

void PassedLevelAchievement::onUpLevel() {
    if (m_Record != nullptr) m_Record->LevelUpAchievement(id);
    isClaimed = false;
    ++level;
    UpdateAchievementInfo();
}

}  // namespace quintet
