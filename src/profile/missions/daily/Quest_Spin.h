/*
 * A daily quest that adds one per TOTAL_SPIN_TIME event and whose Go leads to the wheel page; only
 * the two-argument constructor starts it.
 */
#pragma once

#include "profile/missions/daily/DailyQuest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class Quest_Spin final : public DailyQuest {
public:
    static constexpr int kTextId = 170;
    Quest_Spin() : DailyQuest(4, MissionTargetID::TOTAL_SPIN_TIME, Counting::ONE_PER_EVENT) {}
    Quest_Spin(int target, int rank) : DailyQuest(4, MissionTargetID::TOTAL_SPIN_TIME, Counting::ONE_PER_EVENT) { Start(target, rank, kTextId); }
    void Go() override { MissionGo(MissionGoTarget::WHEEL_PAGE); }
};

}  // namespace quintet
