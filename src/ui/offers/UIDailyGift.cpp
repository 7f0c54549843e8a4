/*
 * Fills one entry of the daily gift ladder and keeps its look in step with the player's progress.
 * Setup copies the day's row and picks the background and reward picture, then UpdateState works
 * out the state from the profile and UpdateButton paints it. A tap goes to OnClaim, which changes
 * the profile and then only sends a message; after a successful claim it does not repaint the
 * entry itself.
 */
#include "ui/offers/UIDailyGift.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/tween/TweenAnimation.h"
#include "host/ui/Button.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UIItem.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIDailyGift::Awake() {
    if (m_ButtonClaim != nullptr) GUIManager::AddClickEvent(*m_ButtonClaim, [this] { OnClaim(); });
}

bool UIDailyGift::Setup(int day) {
    m_Day = day;
    const GameData* data = GameData::m_Instance;
    const DailyGift* gift = data != nullptr ? data->GetDailyGift(day) : nullptr;
    // The row's own day is compared too, so a lookup that hands back another day's row counts as
    // missing and the entry hides.
    if (gift == nullptr || gift->day != day) {
        host::Log::Error("UIDailyGift: \"DailyGift\" has no day " + std::to_string(day));
        gameObject().SetActive(false);
        return false;
    }
    m_DailyGift = *gift;
    const ItemPackage& reward = m_DailyGift.reward;
    switch (reward.item) {
        case Item::GEM:
            SetBackground(2);
            if (m_UIItem != nullptr) m_UIItem->Setup(kGemPicture, reward.GetAmount());
            break;
        case Item::NORMAL_BOX:
        case Item::EPIC_BOX:
            SetBackground(1);
            if (m_UIItem != nullptr) m_UIItem->Setup(reward);
            break;
        case Item::HERO_PIECE:
            SetBackground(2);
            if (m_UIItem != nullptr)
                m_UIItem->SetHeroPiece(reward.i2, static_cast<Class>(reward.i3), reward.GetAmount().ToInt());
            break;
        default:
            SetBackground(0);
            if (m_UIItem != nullptr) m_UIItem->Setup(reward);
            break;
    }
    SetLabel(m_TextDay, data->GetGameTextByID(kDayTextID) + " " + std::to_string(day));
    UpdateState();
    return true;
}

// With the profile's next gift at 3, day 2 is CLAIMED, day 4 is NOT_PASSED, and day 3 is ACTIVE
// only while the profile lets a gift be taken.
DailyGiftState UIDailyGift::StateOf(int day) {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return DailyGiftState::NOT_PASSED;
    const int next = profile->GetCurrentDailyGift();
    if (next == day && profile->IsGoodToGetDailyGift()) return DailyGiftState::ACTIVE;
    // The next day stays ahead until its 24 hours are over, whatever the midnight countdown shows.
    return day < next ? DailyGiftState::CLAIMED : DailyGiftState::NOT_PASSED;
}

void UIDailyGift::UpdateState() {
    m_CurrentDailyGiftState = StateOf(m_Day);
    UpdateButton();
}

void UIDailyGift::UpdateButton() {
    const DailyGiftState state = m_CurrentDailyGiftState;
    if (m_ButtonClaim != nullptr) m_ButtonClaim->interactable = state == DailyGiftState::ACTIVE;
    SetShown(m_PanelClaimed, state == DailyGiftState::CLAIMED);
    SetShown(m_PanelActiveGlow, state == DailyGiftState::ACTIVE);
    if (m_ActiveAnimation == nullptr) return;
    if (state == DailyGiftState::ACTIVE) m_ActiveAnimation->Play();
    else m_ActiveAnimation->Pause();
}

void UIDailyGift::OnClaim() {
    // Judged again now: a double tap, or a tap after the state moved on, claims nothing.
    if (StateOf(m_Day) != DailyGiftState::ACTIVE) {
        UpdateState();
        return;
    }
    PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    // The profile changes before the message goes out, so listeners that read it find the claim
    // already made.
    profile->ClaimDailyGift();
    EventManager::TriggerEvent(Messages::UpdateDailyGift);
}

// An index past the end of the sprite list leaves the current picture in place.
void UIDailyGift::SetBackground(std::size_t index) {
    if (index < m_BGSprites.size()) SetSprite(m_ImageBG, m_BGSprites[index]);
}

}  // namespace quintet
