/*
 * Derives the gold target from the bound profile values, so Bind must come before Init.
 */
#include "profile/missions/quests/CollectGoldQuest.h"

#include "profile/faces/MissionProfileValues.h"

namespace quintet {

void CollectGoldQuest::Init() {
    const BigNumber gold = m_Links.values != nullptr ? m_Links.values->GetGoldEarnFromLastWave() : BigNumber(0);
    // With lv 3 and 400 gold the target is 15 * 400 = 6000; without values it is 0.
    SetTarget(BigNumber(5 * lv) * gold);
}

}  // namespace quintet
