/*
 * A daily quest that adds one per EXPLORE_MINE event and whose Go leads to the mine tab; a
 * default-built one stays unstarted until Start is called.
 */
#pragma once

#include "profile/missions/daily/DailyQuest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class Quest_ExploreMine final : public DailyQuest {
public:
    static constexpr int kTextId = 208;
    Quest_ExploreMine() : DailyQuest(6, MissionTargetID::EXPLORE_MINE, Counting::ONE_PER_EVENT) {}
    Quest_ExploreMine(int target, int rank) : DailyQuest(6, MissionTargetID::EXPLORE_MINE, Counting::ONE_PER_EVENT) { Start(target, rank, kTextId); }
    void Go() override { MissionGo(MissionGoTarget::MINE_TAB); }
};

}  // namespace quintet
