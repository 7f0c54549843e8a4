/*
 * Claims a beaten boss's rewards from whichever popup asks first, judging by the saved state on
 * each call.
 */
#include "ui/boss/BossRewardClaim.h"

#include "battle/flow/IngameManager.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {

bool ClaimEndedBossRewards() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    const BossFightData* boss = profile != nullptr ? profile->GetBossFightData() : nullptr;
    if (boss == nullptr || boss->s != BossState::END) return false;
    // With no director, the claim goes straight to the profile.
    if (IngameManager* director = IngameManager::Instance()) director->ClaimBossRewards();
    else profile->ClaimBossRewards();
    return true;
}

}  // namespace quintet
