/*
 * A main quest on PERFECT_POWER events whose description quotes the range word.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/quests/PowerQuestText.h"

namespace quintet {

class PerfectPowerQuest final : public Quest {
public:
    PerfectPowerQuest() : Quest(21, 1, MissionTargetID::PERFECT_POWER) {}
    explicit PerfectPowerQuest(int level) : Quest(21, level, MissionTargetID::PERFECT_POWER) {}
    // The target steps up at 25, 50 and 75: lv 24 gives 1, lv 25 gives 3, lv 50 gives 5 and lv 75
    // gives 10.
    void Init() override { SetTarget(BigNumber(lv < 25 ? 1 : lv < 50 ? 3 : lv < 75 ? 5 : 10)); }
    std::string GetDescription() const override {
        return qif ? PowerQuestText(DescriptionFormat(), targetAmount, "PERFECT") : "";
    }
};

}  // namespace quintet
