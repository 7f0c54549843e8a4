/*
 * A main quest on OPEN_SPIDER_BOX events that asks for a single one whatever lv is.
 */
#pragma once

#include "profile/missions/Quest.h"

namespace quintet {

class OpenVideoBoxQuest final : public Quest {
public:
    OpenVideoBoxQuest() : Quest(5, 1, MissionTargetID::OPEN_SPIDER_BOX) {}
    explicit OpenVideoBoxQuest(int level) : Quest(5, level, MissionTargetID::OPEN_SPIDER_BOX) {}
    void Init() override { SetTarget(BigNumber(1)); }
};

}  // namespace quintet
