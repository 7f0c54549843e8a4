#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "profile/missions/achievements/Achievement.h"
#include "profile/faces/MissionProfileValues.h"

namespace quintet {

// Levels without a practical end; target and gold reward by formula.
class PassedLevelAchievement final : public Achievement {
public:
    static constexpr int kLastLevel = 999999;

    PassedLevelAchievement() : Achievement(1, MissionTargetID::PASSED_LEVEL, Item::GOLD, kLastLevel, MissionGoTarget::NOTHING) {}
    void onUpLevel() override;
    bool IsCompleted() override {
        collected = ReadCounter();
        return Achievement::IsCompleted();
    }

    static int TargetAt(int level) { return 5 * level + 5; }
    // Past about level 2000 the product leaves an int; a negative reward would take gold.
    static int RewardAt(int level) {
        const std::int64_t reward = (1000 + 500 * std::int64_t{(level - 1) / 5}) * TargetAt(level);
        return static_cast<int>(std::min<std::int64_t>(reward, std::numeric_limits<int>::max()));
    }

protected:
    int ReadCounter() const override { return m_Values != nullptr ? m_Values->GetPassedLevel() : 0; }
    bool ReadsAmount() const override { return false; }
    void UpdateAchievementInfo() override {
        targetNum = TargetAt(level);
        reward = RewardAt(level);
    }
};

}  // namespace quintet
