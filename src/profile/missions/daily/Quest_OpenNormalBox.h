/*
 * A daily quest that adds one per TOTAL_OPENNED_NORMAL_BOX event and whose Go leads to the box
 * page; a default-built one still needs Start.
 */
#pragma once

#include "profile/missions/daily/DailyQuest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class Quest_OpenNormalBox final : public DailyQuest {
public:
    static constexpr int kTextId = 175;
    Quest_OpenNormalBox() : DailyQuest(3, MissionTargetID::TOTAL_OPENNED_NORMAL_BOX, Counting::ONE_PER_EVENT) {}
    Quest_OpenNormalBox(int target, int rank) : DailyQuest(3, MissionTargetID::TOTAL_OPENNED_NORMAL_BOX, Counting::ONE_PER_EVENT) { Start(target, rank, kTextId); }
    void Go() override { MissionGo(MissionGoTarget::BOX_PAGE); }
};

}  // namespace quintet
