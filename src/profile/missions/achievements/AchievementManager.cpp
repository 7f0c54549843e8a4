/*
 * Builds the achievements from the table rows and the levels in the record, registers them for
 * mission events, and pays out finished levels. Load fills the manager's list and the observer
 * list with the same shared objects, so an event changes the very achievement that AnyToClaim and
 * ClaimAchievement look at. The values, record and data are held by reference and must outlive the
 * manager.
 */
#include "profile/missions/achievements/AchievementManager.h"

#include <algorithm>

#include "host/log/Log.h"
#include "profile/missions/achievements/AchievementRecord.h"
#include "profile/missions/achievements/KilledBossAchievement.h"
#include "profile/missions/achievements/KilledBossFightAchievement.h"
#include "profile/missions/achievements/KilledEnemyAchievement.h"
#include "profile/missions/achievements/LevelUpHeroAchievement.h"
#include "profile/missions/MissionData.h"
#include "profile/missions/achievements/PassedLevelAchievement.h"
#include "profile/missions/achievements/RankUpHeroAchievement.h"
#include "profile/faces/RewardGranter.h"
#include "profile/missions/achievements/TotalOpennedEpicBoxAchievement.h"
#include "profile/missions/achievements/TotalOpennedNormalBoxAchievement.h"
#include "profile/missions/achievements/TotalSpinTimeAchievement.h"
#include "profile/missions/achievements/TotalUpgradeItemAchievement.h"

namespace quintet {

AchievementManager::AchievementManager(MissionProfileValues& values, AchievementRecord& record, const MissionData& data)
    : m_Values(values), m_Record(record), m_Data(data) {}

std::shared_ptr<Achievement> AchievementManager::CreateAchievementByAIF(const AchievementInfo& info, int level) {
    std::shared_ptr<Achievement> achievement;
    switch (info.id) {
        case 1: achievement = std::make_shared<PassedLevelAchievement>(); break;
        case 2: achievement = std::make_shared<KilledEnemyAchievement>(); break;
        case 3: achievement = std::make_shared<KilledBossAchievement>(); break;
        case 4: achievement = std::make_shared<LevelUpHeroAchievement>(); break;
        case 5: achievement = std::make_shared<RankUpHeroAchievement>(); break;
        case 6: achievement = std::make_shared<TotalSpinTimeAchievement>(); break;
        case 7: achievement = std::make_shared<TotalOpennedNormalBoxAchievement>(); break;
        case 8: achievement = std::make_shared<TotalOpennedEpicBoxAchievement>(); break;
        case 9: achievement = std::make_shared<KilledBossFightAchievement>(); break;
        case 10: achievement = std::make_shared<TotalUpgradeItemAchievement>(); break;
        default: return nullptr;
    }
    // The order matters: init reads through the bound record and uses the level to choose target
    // and reward, so both must be set first. achievementInfo is still empty while init runs.
    achievement->Bind(&m_Values, &m_Record);
    achievement->level = level;
    achievement->description = info.GetDesFormat();
    achievement->init();
    achievement->achievementInfo = info;
    return achievement;
}

void AchievementManager::Load() {
    m_AchievementList.clear();
    const std::vector<AchievementInfo> rows = m_Data.GetAchievementInfos();
    const int total = m_Record.GetTotalAchievement();
    if (static_cast<int>(rows.size()) < total) {
        host::Log::Error("AchievementManager: " + std::to_string(rows.size()) + " achievement rows of " +
                         std::to_string(total));
    }
    // Only the first `count` rows are looked at: 10 rows against a total of 12 load 10, and 12
    // rows against a total of 10 also load 10.
    const int count = std::min(total, static_cast<int>(rows.size()));
    for (int i = 0; i < count; ++i) {
        const AchievementInfo& row = rows[static_cast<std::size_t>(i)];
        // The id, not the row's position, is the key into the record, so it is checked before the
        // level is asked for. With a total of 10, ids 1 to 10 pass.
        if (row.id < 1 || row.id > total) {
            host::Log::Error("AchievementManager: achievement row " + std::to_string(i) + " has id " +
                             std::to_string(row.id) + ", skipped");
            continue;
        }
        std::shared_ptr<Achievement> achievement = CreateAchievementByAIF(row, m_Record.GetAchievementLevel(row.id));
        // An id within the total but without a class, such as 11 when the total is 12, is passed
        // over here.
        if (!achievement) continue;
        m_AchievementList.push_back(achievement);
        addObserver(achievement);
    }
}

bool AchievementManager::AnyToClaim() const {
    return std::any_of(m_AchievementList.begin(), m_AchievementList.end(), [this](const auto& achievement) {
        // A claim is ruled out by either the achievement's own flag or the completed mark in the
        // record.
        return achievement->IsCompleted() && !achievement->isClaimed && !m_Record.IsCompletedAchievement(achievement->id);
    });
}

std::optional<ItemPackage> AchievementManager::ClaimAchievement(Achievement& achievement, RewardGranter* granter) {
    // Each call claims one level. With 250 kills at level 0 of kind 2, three calls succeed for the
    // targets 20, 100 and 200, and the fourth is refused because the target is then 500.
    if (!achievement.IsCompleted() || achievement.isClaimed || achievement.IsCompletedAll()) return std::nullopt;
    // The reward of the level being claimed, read before the level moves on.
    const ItemPackage reward(achievement.GetRewardType(), achievement.reward);
    achievement.claimReward();
    // Below the last level this moves on and clears the claimed flag, so the test that follows
    // fails. At the last level it changes nothing, the flag from claimReward stays set, and the
    // achievement is recorded as complete.
    achievement.onUpLevel();
    if (achievement.IsCompletedAll()) m_Record.CompleteAchievement(achievement.id);
    // Without a granter the level has still moved on, and the returned package has not been paid
    // out. With one, granting comes last, so whatever it sets off sees the new level.
    if (granter == nullptr) return reward;
    return granter->ProcessItemPackage(reward);
}

}  // namespace quintet
