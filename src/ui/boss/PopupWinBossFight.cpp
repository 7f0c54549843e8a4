/*
 * Shows the beaten boss and its reward cards, and on close claims the rewards or, failing that,
 * starts the campaign itself.
 */
#include "ui/boss/PopupWinBossFight.h"

#include "battle/flow/IngameManager.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/boss/BossRewardClaim.h"
#include "ui/widgets/RewardCards.h"

namespace quintet {

void PopupWinBossFight::Awake() {
    // Set before Init, which registers the popup under m_ID.
    m_ID = UIID::POPUP_WIN_BOSS_FIGHT;
    Init(false);
}

void PopupWinBossFight::Setup(const std::vector<HeroDamaged>& damages) {
    PlayerProfile* profile = ProfileManager::MyProfile();
    m_BossFightData = profile != nullptr ? profile->GetBossFightData() : nullptr;
    if (m_BossFightData != nullptr)
        ShowRewardCards(m_MiniPoolItem, m_ItemTemplate, m_PanelRewards, m_BossFightData->rw, "PopupWinBossFight");
    ShowBoss(damages);
}

void PopupWinBossFight::OnClose() {
    if (IsClosing) return;
    UICanvas::OnClose();
    if (ClaimEndedBossRewards()) return;
    // Claimed already (from the challenge popup): the fight still ends.
    IngameManager* director = IngameManager::Instance();
    // The mode check keeps a close that comes after the boss fight was left from restarting a
    // campaign already running.
    if (director != nullptr && director->GameMode() == GameMode::BOSS_FIGHT) director->StartCampaign();
}

}  // namespace quintet
