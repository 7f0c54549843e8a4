/*
 * Shows the daily gift entries with a countdown to the next day. Setup fills the entries and runs
 * again on each gift update message, while Update polls the profile every frame and touches the
 * label and the entries only when something has changed.
 */
#include "ui/offers/PopupDailyGift.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/offers/UIDailyGift.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void PopupDailyGift::Awake() {
    UICanvas::Awake();
    EventManager::StartListening(Messages::UpdateDailyGift, *this, [this] { Setup(); });
    EventManager::StartListening(Messages::UpdateText, *this, [this] { UpdateText(); });
}

void PopupDailyGift::Setup() {
    UpdateText();
    for (std::size_t i = 0; i < m_UIDailyGift.size(); ++i) {
        if (m_UIDailyGift[i] != nullptr) m_UIDailyGift[i]->Setup(static_cast<int>(i) + 1);
    }
    // Taken after the entries are set up, so that Update refreshes them only when the answer later
    // flips.
    const PlayerProfile* profile = ProfileManager::MyProfile();
    m_WasClaimable = profile != nullptr && profile->IsGoodToGetDailyGift();
}

void PopupDailyGift::UpdateText() {
    if (const GameData* data = GameData::m_Instance) m_DailyRewardText = data->GetGameTextByID(kRewardTextID);
    // Forgetting the last countdown makes the next Update rewrite the label, which picks up the
    // new text at once.
    m_Countdown.clear();
}

void PopupDailyGift::Update() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    std::string countdown = profile->GetTimeToNextDay();
    if (countdown != m_Countdown) {
        m_Countdown = std::move(countdown);
        SetLabel(m_TextTimeToNextDay, m_DailyRewardText + " " + m_Countdown);
    }
    const bool claimable = profile->IsGoodToGetDailyGift();
    if (claimable == m_WasClaimable) return;
    m_WasClaimable = claimable;
    for (UIDailyGift* entry : m_UIDailyGift) {
        if (entry != nullptr) entry->UpdateState();
    }
}

}  // namespace quintet
