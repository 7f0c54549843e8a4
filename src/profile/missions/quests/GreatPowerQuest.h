/*
 * A main quest on GREATE_POWER events whose description quotes the range word.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/quests/PowerQuestText.h"

namespace quintet {

class GreatPowerQuest final : public Quest {
public:
    GreatPowerQuest() : Quest(23, 1, MissionTargetID::GREATE_POWER) {}
    explicit GreatPowerQuest(int level) : Quest(23, level, MissionTargetID::GREATE_POWER) {}
    // The target steps up at 25 and 50: lv 24 gives 5, lv 25 gives 10 and lv 50 gives 15.
    void Init() override { SetTarget(BigNumber(lv < 25 ? 5 : lv < 50 ? 10 : 15)); }
    std::string GetDescription() const override {
        return qif ? PowerQuestText(DescriptionFormat(), targetAmount, "GREATE") : "";
    }
};

}  // namespace quintet
