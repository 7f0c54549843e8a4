/*
 * Polls the player's boss record every frame and turns its state into a status line, an icon,
 * panel visibility and an animator flag, while a click picks one of three popups. Start has to
 * find the record first: without it Update returns at once, though clicks still work because they
 * read the profile afresh. The last text and flag are remembered, so a call that repeats them
 * touches neither the label nor the animators.
 */
#include "ui/hud/UIButtonBossFight.h"

#include "host/anim/Animator.h"
#include "host/text/UpperCase.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/boss/BossFightData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/hud/HudPopup.h"
#include "ui/hud/HudText.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIButtonBossFight::Start() {
    if (m_ButtonOpenBossFight != nullptr) GUIManager::AddClickEvent(*m_ButtonOpenBossFight, [this] { OnOpenBossFight(); });
    // The pointer aims at the record the profile holds, so it is valid only as long as that record
    // stays in place.
    if (PlayerProfile* profile = ProfileManager::MyProfile(); profile != nullptr && profile->bf) m_BossFightData = &*profile->bf;
}

void UIButtonBossFight::ShowStatus(int titleID, const std::string& time) {
    // The initial title of -2 differs from every title passed here, so the first call gets
    // through, even the -1 that clears the label.
    if (titleID == m_ShownTitle && time == m_ShownTime) return;
    m_ShownTitle = titleID;
    m_ShownTime = time;
    if (titleID < 0) {
        SetLabel(m_TextBossStatus, "");
        return;
    }
    std::string text = host::ToUpperInvariant(HudText(titleID));
    // Only the active title with an empty time stands alone; any other title gets a space and its
    // time.
    if (!time.empty() || titleID != kActiveTextID) text += " " + time;
    SetLabel(m_TextBossStatus, text);
}

void UIButtonBossFight::SetActive(bool active) {
    // The initial -1 equals neither 0 nor 1, so the first call reaches both animators even for
    // false.
    if (m_ActiveShown == static_cast<int>(active)) return;
    m_ActiveShown = static_cast<int>(active);
    if (m_ButtonBossAnimator != nullptr) m_ButtonBossAnimator->SetBool("Active", active);
    if (m_StatusBossAnimator != nullptr) m_StatusBossAnimator->SetBool("Active", active);
}

void UIButtonBossFight::Update() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (m_BossFightData == nullptr || profile == nullptr) return;
    const BossState state = m_BossFightData->s;
    const bool open = profile->IsReadyToActiveBossFightMode();
    bool active = false;
    std::size_t icon = 0;
    switch (state) {
        case BossState::NOT_ACTIVE: ShowStatus(kWaitTextID, profile->GetTimeToNextBossFight()); break;
        case BossState::ACTIVE:
            ShowStatus(kActiveTextID, "");
            active = true;
            icon = 1;
            break;
        case BossState::CHALLENGING:
            ShowStatus(kChallengingTextID, m_BossFightData->GetRemainingTimeString());
            active = true;
            icon = 1;
            break;
        case BossState::END: ShowStatus(-1, ""); break;
    }
    SetShown(m_PanelBossActive, state == BossState::ACTIVE);
    SetShown(m_PanelBossFighting, state == BossState::CHALLENGING);
    SetShown(m_PanelBossEnd, state == BossState::END);
    SetShown(m_PanelTime, false);
    // Below the boss level the button says nothing; its lock popup tells why.
    if (!open) {
        // An ACTIVE record has already chosen icon 1 and the active flag; both are put back here,
        // before the sprite and the animators are set. The state panels above keep following the
        // record.
        ShowStatus(-1, "");
        icon = 0;
        active = false;
    }
    if (icon < m_SpriteBossIcons.size()) SetSprite(m_ImageBossIcon, m_SpriteBossIcons[icon]);
    SetActive(active);
}

void UIButtonBossFight::OnOpenBossFight() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    // The level lock is tested first and wins over any record state. An ended fight opens the
    // challenge popup even when no raid is ready.
    if (!profile->IsReadyToActiveBossFightMode()) {
        HudPopup::Open(UIID::POPUP_BOSS_LOCK, true, false);
    } else if (profile->IsReadyToRaidBossFight() || (profile->bf && profile->bf->s == BossState::END)) {
        HudPopup::Open(UIID::POPUP_BOSS_CHALLENGE, true, true);
    } else {
        HudPopup::Open(UIID::POPUP_BOSS_CHALLGENE_WAIT, false, false);
    }
}

}  // namespace quintet
