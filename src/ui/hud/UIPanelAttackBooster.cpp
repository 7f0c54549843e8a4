/*
 * Polls the player's profile each frame and mirrors the booster's state onto the sprite, the time
 * panel and the animator. A missing profile counts as idle.
 */
#include "ui/hud/UIPanelAttackBooster.h"

#include "host/anim/Animator.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/hud/HudPopup.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIPanelAttackBooster::Update() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const bool running = profile != nullptr && profile->IsActiveAttackBoosterTime();
    const std::size_t sprite = running ? 1 : 0;
    if (sprite < m_AttackSprites.size()) SetSprite(m_ImageAttack, m_AttackSprites[sprite]);
    SetShown(m_PanelTime, running);
    // The remaining time's text is short, and set only when its second changes.
    if (running) SetLabel(m_TextTime, profile->GetAttackBoosterRemainingTime());
    // m_ActiveShown starts at -1, which equals neither 0 nor 1, so the first frame with an
    // animator sets the bool whatever the state; later frames set it on a change.
    if (m_Animator != nullptr && m_ActiveShown != static_cast<int>(running)) {
        m_ActiveShown = static_cast<int>(running);
        m_Animator->SetBool("Active", running);
    }
}

void UIPanelAttackBooster::OnOpenAttackBoosterOffer() { HudPopup::Open(UIID::POPUP_BOOSTER, true, false); }

}  // namespace quintet
