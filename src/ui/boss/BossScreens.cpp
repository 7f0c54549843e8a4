/*
 * Picks the popup for the boss button from the profile's state, testing the closed mode first,
 * then a fight or a claim, then the wait. Without a manager or profile nothing opens.
 */
#include "ui/boss/BossScreens.h"

#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/boss/PopupBossChallenge.h"
#include "ui/boss/PopupBossLock.h"
#include "ui/framework/GUIManager.h"

namespace quintet {

void BossScreens::Open() {
    GUIManager* manager = GUIManager::Instance();
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (manager == nullptr || profile == nullptr) return;
    if (!profile->IsReadyToActiveBossFightMode()) {
        auto* lock = dynamic_cast<PopupBossLock*>(manager->GetUICanvasByID(UIID::POPUP_BOSS_LOCK));
        if (lock != nullptr) lock->Setup();
        manager->ShowUIPopup(lock, false);
        return;
    }
    const BossFightData* boss = profile->GetBossFightData();
    // A boss at END counts even with no ticket ready, because its rewards are claimed by closing
    // the challenge popup.
    if (profile->IsReadyToRaidBossFight() || (boss != nullptr && boss->s == BossState::END)) {
        auto* challenge = dynamic_cast<PopupBossChallenge*>(manager->GetUICanvasByID(UIID::POPUP_BOSS_CHALLENGE));
        // Setup comes before the show: it sets the flag that OnEnable reads to start the roll.
        if (challenge != nullptr) challenge->Setup();
        manager->ShowUIPopup(challenge, true);
        return;
    }
    manager->ShowUIPopup(manager->GetUICanvasByID(UIID::POPUP_BOSS_CHALLGENE_WAIT), false);
}

}  // namespace quintet
