/*
 * A daily quest that adds one per CHALLENGE_BOSS_TIME event, the target id BossFightTimeQuest also
 * uses, and whose Go leads to the boss challenge.
 */
#pragma once

#include "profile/missions/daily/DailyQuest.h"
#include "profile/missions/MissionGo.h"

namespace quintet {

class Quest_KillChallengeBoss final : public DailyQuest {
public:
    static constexpr int kTextId = 171;
    Quest_KillChallengeBoss() : DailyQuest(5, MissionTargetID::CHALLENGE_BOSS_TIME, Counting::ONE_PER_EVENT) {}
    Quest_KillChallengeBoss(int target, int rank) : DailyQuest(5, MissionTargetID::CHALLENGE_BOSS_TIME, Counting::ONE_PER_EVENT) { Start(target, rank, kTextId); }
    void Go() override { MissionGo(MissionGoTarget::BOSS_CHALLENGE); }
};

}  // namespace quintet
