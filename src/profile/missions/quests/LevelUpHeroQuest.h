/*
 * A main quest on LEVEL_UP_HERO events; Init asks for 10 whatever lv is, while the opening
 * schedule sets 3 and 5 instead.
 */
#pragma once

#include "profile/missions/Quest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class LevelUpHeroQuest final : public Quest {
public:
    LevelUpHeroQuest() : Quest(4, 1, MissionTargetID::LEVEL_UP_HERO) {}
    explicit LevelUpHeroQuest(int level) : Quest(4, level, MissionTargetID::LEVEL_UP_HERO) {}
    void Init() override { SetTarget(BigNumber(10)); }
    void Go() override { MissionGo(MissionGoTarget::HERO_TAB); }
};

}  // namespace quintet
