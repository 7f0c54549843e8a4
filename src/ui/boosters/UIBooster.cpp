/*
 * Runs one booster row from the profile's timer for m_BoosterType. Setup writes the fixed texts,
 * while Update reads the timer again each time and switches the row between its watch button and
 * its running marks. OnWatch requests a video, and its success reaches OnWatchSuccess, which
 * starts the booster in the profile; the next Update then shows it.
 */
#include "ui/boosters/UIBooster.h"

#include <cmath>
#include <string>

#include "core/WatchVideoRewardType.h"
#include "data/DropTables.h"
#include "data/GameData.h"
#include "data/TextFormat.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "host/ui/Button.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "services/ads/facade/AdsManager.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

// DOUBLE_GOLD leaves the switch for the final return, which also catches a value outside the enum.
WatchVideoRewardType PlacementOf(BoosterType type) {
    switch (type) {
        case BoosterType::ATTACK: return WatchVideoRewardType::ATTACK_BOOSTER;
        case BoosterType::ARMOR: return WatchVideoRewardType::ARMOR_BOOSTER;
        case BoosterType::AUTO_TAP: return WatchVideoRewardType::AUTO_TAP_BOOSTER;
        case BoosterType::DOUBLE_GOLD: break;
    }
    return WatchVideoRewardType::GOLD_BOOSTER;
}

}  // namespace

void UIBooster::Setup() {
    const GameData* data = GameData::m_Instance;
    if (data == nullptr) return;
    const std::string bonus = std::to_string(DropTables::GetBoosterBonusValue(m_BoosterType));
    SetLabel(m_TextDescription, FormatText(data->GetGameTextByID(m_TextDesID), {bonus}));
    // Whole minutes: an m_BoostTime of 900 gives "+15", and 90 gives "+1" because the division
    // drops the rest.
    SetLabel(m_TextBoostTime, "+" + std::to_string(m_BoostTime / 60) + " " + data->GetGameTextByID(kMinutesTextID));
}

bool UIBooster::IsRunning() const {
    PlayerProfile* profile = ProfileManager::MyProfile();
    const BoosterTimeMachine* timer = profile != nullptr ? profile->GetBoosterTimeMachine(m_BoosterType) : nullptr;
    return timer != nullptr && timer->GetRemainingSeconds() > 0.0;
}

void UIBooster::Update() {
    PlayerProfile* profile = ProfileManager::MyProfile();
    const BoosterTimeMachine* timer = profile != nullptr ? profile->GetBoosterTimeMachine(m_BoosterType) : nullptr;
    const double remaining = timer != nullptr ? timer->GetRemainingSeconds() : 0.0;
    const bool running = remaining > 0.0;
    if (m_UIProgressTime != nullptr) {
        // The bar is a share of kBarSeconds, not of m_BoostTime: 450 seconds left gives 0.5.
        m_UIProgressTime->SetProgress(running ? static_cast<float>(remaining / kBarSeconds) : 0.0f);
        // Rounded up, so the last 0.3 seconds still count as 1, and 0 is reached only when the
        // booster stops. The initial -1 in m_ShownSeconds makes the first update write the label.
        const long long seconds = running ? static_cast<long long>(std::ceil(remaining)) : 0;
        if (seconds != m_ShownSeconds) {
            m_ShownSeconds = seconds;
            // A running booster implies a non-null timer, since remaining is 0 without one.
            m_UIProgressTime->SetTextProgress(running ? timer->GetTimeRemaining() : "");
        }
    }
    if (m_ButtonWatch != nullptr) m_ButtonWatch->gameObject().SetActive(!running);
    SetShown(m_TextUsing, running);
    SetShown(m_BorderUsing, running);
}

void UIBooster::OnWatch() {
    SDK::AdsManager* ads = SDK::AdsManager::Instance();
    // The row offers the video only while its booster is not running.
    if (ads == nullptr || IsRunning()) return;
    m_IsWatchPending = true;
    host::Ref<UIBooster> self(*this);
    ads->ShowRewardVideo(PlacementOf(m_BoosterType), [self] {
        if (UIBooster* row = self.Get()) row->OnWatchSuccess();
    });
}

void UIBooster::OnWatchSuccess() {
    // Two taps can request two videos; the first success clears the flag and the second ends here.
    if (!m_IsWatchPending) return;
    m_IsWatchPending = false;
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->ActiveBooster(m_BoosterType, m_BoostTime);
}

}  // namespace quintet
