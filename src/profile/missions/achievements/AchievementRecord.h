#pragma once

namespace quintet {

// The saved state of the achievements: a level per kind (`acs`) and a done flag per kind
// (`cacs`), both by kind id 1..10. The profile implements it.
class AchievementRecord {
public:
    virtual ~AchievementRecord() = default;
    virtual int GetTotalAchievement() const = 0;
    virtual int GetAchievementLevel(int id) const = 0;
    virtual void LevelUpAchievement(int id) = 0;
    virtual void CompleteAchievement(int id) = 0;
    virtual bool IsCompletedAchievement(int id) const = 0;
};

}  // namespace quintet
