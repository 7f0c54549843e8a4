/*
 * A main quest on AWESOME_POWER events whose description quotes the range word.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/quests/PowerQuestText.h"

namespace quintet {

class AwesomePowerQuest final : public Quest {
public:
    AwesomePowerQuest() : Quest(22, 1, MissionTargetID::AWESOME_POWER) {}
    explicit AwesomePowerQuest(int level) : Quest(22, level, MissionTargetID::AWESOME_POWER) {}
    // The target steps up at 25 and 50: lv 24 gives 3, lv 25 gives 5 and lv 50 gives 10.
    void Init() override { SetTarget(BigNumber(lv < 25 ? 3 : lv < 50 ? 5 : 10)); }
    std::string GetDescription() const override {
        return qif ? PowerQuestText(DescriptionFormat(), targetAmount, "AWESOME") : "";
    }
};

}  // namespace quintet
