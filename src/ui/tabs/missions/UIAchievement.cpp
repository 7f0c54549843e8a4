/*
 * Draws one achievement and carries its claim through. Setup stores the achievement, fills the
 * text, bar and reward, then lets UpdateButtonClaim choose between Claim, Go and the done tick. A
 * successful claim ends in Setup again, so the row is redrawn from the achievement's new state.
 */
#include "ui/tabs/missions/UIAchievement.h"

#include "core/SpriteManager.h"
#include "host/engine/Seam.h"
#include "host/ui/Button.h"
#include "profile/faces/RewardGranter.h"
#include "profile/missions/achievements/Achievement.h"
#include "profile/missions/achievements/AchievementManager.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/missions/MissionRewardFlight.h"
#include "ui/tabs/missions/RowButton.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIAchievement::Awake() {
    if (m_ButtonClaim != nullptr) GUIManager::AddClickEvent(*m_ButtonClaim, [this] { OnClaim(); });
    if (m_ButtonGo != nullptr) GUIManager::AddClickEvent(*m_ButtonGo, [this] { OnGo(); });
}

// A null achievement empties the row's reference but leaves its visuals as they were; claiming and
// Go then do nothing.
void UIAchievement::Setup(std::shared_ptr<Achievement> achievement) {
    m_Achievement = std::move(achievement);
    if (!m_Achievement) return;
    const Achievement& a = *m_Achievement;
    SetLabel(m_TextAchievementDescription, a.getDescription());
    if (m_UIProgressBar != nullptr) {
        m_UIProgressBar->SetProgress(a.getProgress());
        m_UIProgressBar->SetTextProgress(a.getProgressString());
    }
    if (m_UIItem != nullptr) {
        // Gems keep this fixed icon name. Other kinds take their sprite's name, or keep this one
        // when there is no SpriteManager.
        std::string icon = "img-PackGems_01_Shop";
        if (a.rewardType != Item::GEM)
            if (const SpriteManager* sprites = SpriteManager::Instance()) icon = sprites->GetItemSprite(a.rewardType).name();
        m_UIItem->Setup(icon, BigNumber(static_cast<long>(a.reward)));
    }
    UpdateButtonClaim();
}

void UIAchievement::UpdateButtonClaim() {
    if (!m_Achievement) return;
    Achievement& a = *m_Achievement;
    if (a.IsCompletedAll()) {
        ShowRowButton(m_ButtonClaim, false);
        ShowRowButton(m_ButtonGo, false);
        SetShown(m_DoneTicked, true);
        return;
    }
    SetShown(m_DoneTicked, false);
    // Go is the exact opposite of Claim, so a completed level already claimed shows Go as long as
    // the achievement has levels left.
    const bool claimable = a.IsCompleted() && !a.isClaimed;
    ShowRowButton(m_ButtonClaim, claimable);
    ShowRowButton(m_ButtonGo, !claimable);
}

void UIAchievement::OnClaim() {
    ProfileManager* manager = ProfileManager::Instance();
    if (manager == nullptr || !m_Achievement) return;
    // A local copy keeps the achievement alive and gives the final Setup the same one, even if the
    // row is set up anew during the claim.
    const std::shared_ptr<Achievement> achievement = m_Achievement;
    // The manager grants the level's reward and refuses a level not claimable.
    const std::optional<ItemPackage> reward =
        manager->GetAchievementManager().ClaimAchievement(*achievement, host::Seam<RewardGranter>::Current());
    // A refused claim leaves the row untouched: no flight and no redraw.
    if (!reward) return;
    // These are the kinds with a HUD counter. The icon count is the reward's full amount, so a
    // reward of 20 gems asks for 20 icons.
    if ((reward->item == Item::GOLD || reward->item == Item::GEM) && m_ButtonClaim != nullptr)
        MissionRewardFlight::ToCounter(reward->item, reward->GetAmount().ToInt(), m_ButtonClaim->gameObject());
    Setup(achievement);
}

void UIAchievement::OnGo() {
    if (m_Achievement) m_Achievement->Go();
}

}  // namespace quintet
