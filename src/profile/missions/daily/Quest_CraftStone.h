#pragma once

#include "profile/missions/daily/DailyQuest.h"

namespace quintet {

class Quest_CraftStone final : public DailyQuest {
public:
    // Never drawn; a saved one keeps its saved text row.
    static constexpr int kTextId = 0;
    Quest_CraftStone() : DailyQuest(8, MissionTargetID::CRAFT_STONE, Counting::AMOUNT_AS_BIG_NUMBER) {}
    Quest_CraftStone(int target, int rank) : DailyQuest(8, MissionTargetID::CRAFT_STONE, Counting::AMOUNT_AS_BIG_NUMBER) { Start(target, rank, kTextId); }
};

}  // namespace quintet
