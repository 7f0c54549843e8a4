#pragma once

#include <optional>
#include <string>

#include "core/Enums.h"
#include "data/AchievementInfo.h"
#include "profile/missions/MissionGo.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/missions/Observer.h"

namespace quintet {

class MissionProfileValues;
class AchievementRecord;

// A long-term goal with levels. Its count is one of the profile's all-time counters, so the
// progress survives restarts; only the level and the done flag are saved, in the profile.
class Achievement : public Observer {
public:
    Achievement(int kind, MissionTargetID target, Item rewardKind, int lastLevel, MissionGoTarget goTarget);

    void onNotify(MissionTargetID eventId, const std::string& info) override;
    virtual void init();
    virtual float getProgress() const;
    virtual std::string GetTitle() const;
    virtual std::string getDescription() const;
    virtual std::string getProgressString() const;
    virtual void onCollect(const std::string& info);
    virtual void claimReward() { isClaimed = true; }
    virtual void onUpLevel();
    virtual bool IsCompleted();
    virtual bool IsCompletedAll();
    virtual void Go() { MissionGo(m_GoTarget); }

    Item GetRewardType() const { return rewardType; }
    void Bind(MissionProfileValues* values, AchievementRecord* record);

    int id = 0;
    std::string description;
    int collected = 0;
    int targetNum = 0;
    int level = 0;
    int maxLevel = 0;
    int reward = 0;
    bool isClaimed = false;
    Item rewardType = Item::GEM;
    MissionTargetID targetID = MissionTargetID::PASSED_LEVEL;
    std::optional<AchievementInfo> achievementInfo;

protected:
    // The kind's counter as the profile holds it now.
    virtual int ReadCounter() const = 0;
    // Kinds that own their counter add the event's amount to it.
    virtual void AddToCounter(int /*amount*/) {}
    // Whether the amount is read as an integer at all.
    virtual bool ReadsAmount() const { return true; }
    // Target and reward of the current level.
    virtual void UpdateAchievementInfo();

    MissionProfileValues* m_Values = nullptr;
    AchievementRecord* m_Record = nullptr;

private:
    MissionGoTarget m_GoTarget;
};

}  // namespace quintet
