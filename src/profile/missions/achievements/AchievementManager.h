#pragma once

#include <memory>
#include <vector>

#include <optional>

#include "data/AchievementInfo.h"
#include "data/ItemPackage.h"
#include "profile/missions/achievements/Achievement.h"
#include "profile/missions/Subject.h"

namespace quintet {

class AchievementRecord;
class MissionData;
class MissionProfileValues;
class RewardGranter;

// Builds the ten achievements from the profile's saved levels and hands them every event.
class AchievementManager : public Subject {
public:
    AchievementManager(MissionProfileValues& values, AchievementRecord& record, const MissionData& data);

    // Once, when the profile manager first runs.
    void Load();
    // The kind of the row's id at that level; nullptr for an id outside 1..10.
    std::shared_ptr<Achievement> CreateAchievementByAIF(const AchievementInfo& info, int level);
    bool AnyToClaim() const override;
    const std::vector<std::shared_ptr<Achievement>>& GetAchievements() const { return m_AchievementList; }

    // The achievement screen's claim: next level, done flag at the last one, the reward
    // granted. Nothing unless the achievement is claimable. Returns the display copy.
    std::optional<ItemPackage> ClaimAchievement(Achievement& achievement, RewardGranter* granter);

private:
    MissionProfileValues& m_Values;
    AchievementRecord& m_Record;
    const MissionData& m_Data;
    std::vector<std::shared_ptr<Achievement>> m_AchievementList;
};

}  // namespace quintet
