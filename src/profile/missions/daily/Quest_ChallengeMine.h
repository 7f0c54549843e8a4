#pragma once

#include "profile/missions/daily/DailyQuest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class Quest_ChallengeMine final : public DailyQuest {
public:
    // Never drawn; a saved one keeps its saved text row.
    static constexpr int kTextId = 0;
    Quest_ChallengeMine() : DailyQuest(10, MissionTargetID::UNLOCK_NEW_MINE, Counting::ONE_PER_EVENT) {}
    Quest_ChallengeMine(int target, int rank) : DailyQuest(10, MissionTargetID::UNLOCK_NEW_MINE, Counting::ONE_PER_EVENT) { Start(target, rank, kTextId); }
    void Go() override { MissionGo(MissionGoTarget::MINE_TAB); }
};

}  // namespace quintet
