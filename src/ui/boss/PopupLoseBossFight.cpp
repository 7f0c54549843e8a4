/*
 * Prepares the lost fight's popup from the player's boss data, null without a profile, and starts
 * the campaign on close.
 */
#include "ui/boss/PopupLoseBossFight.h"

#include "battle/flow/IngameManager.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {

void PopupLoseBossFight::Awake() {
    m_ID = UIID::POPUP_LOSE_BOSS_FIGHT;
    Init(false);
}

void PopupLoseBossFight::Setup(const std::vector<HeroDamaged>& damages) {
    PlayerProfile* profile = ProfileManager::MyProfile();
    m_BossFightData = profile != nullptr ? profile->GetBossFightData() : nullptr;
    ShowBoss(damages);
}

void PopupLoseBossFight::OnClose() {
    // The base sets IsClosing, so without this check a second close would start the campaign
    // again.
    if (IsClosing) return;
    UICanvas::OnClose();
    if (IngameManager* director = IngameManager::Instance()) director->StartCampaign();
}

}  // namespace quintet
