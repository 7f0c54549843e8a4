/*
 * Presents a won level's earnings, moves the streak bar from its previous value to the new one and
 * starts the next level on closing. Setup gathers the numbers, OnEnable arms the animation and the
 * ready timer, and Update drives both along with the automatic wait. Setup has to come before
 * OnEnable, which copies the streak flag that Setup decides. The next button, the end of the wait
 * and a rewarded video all lead to OnClose, which refuses until IsReadyToClose is set.
 */
#include "ui/results/PopupWinLevel.h"

#include <algorithm>
#include <string>

#include "battle/flow/IngameManager.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "host/time/Time.h"
#include "host/tween/Tweens.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "services/ads/facade/AdsManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UIProgressBar.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

namespace {

// Turns a bar fraction back into a number of wins, dropping the rest: 0.6 is 7.2 wins and reads
// "x7".
std::string StreakText(float progress) { return "x" + std::to_string(static_cast<int>(progress * 12.0f)); }

}  // namespace

void PopupWinLevel::Awake() {
    m_ID = UIID::POPUP_WIN_LEVEL;
    Init(false);
    if (m_ButtonNextWave != nullptr) GUIManager::AddClickEvent(*m_ButtonNextWave, [this] { OnNextWave(); });
    if (m_ButtonWatchVideo != nullptr) GUIManager::AddClickEvent(*m_ButtonWatchVideo, [this] { OnWatchVideoOpenBox(); });
    // OnEnable makes both texts transparent; this message fades them in over half a second.
    EventManager::StartListening(Messages::WinLoseShowText, *this, [this] {
        for (host::Text* text : {m_TextGoldEarn, m_TextEXPEarn})
            if (text != nullptr) host::Tweens::Fade(*text, 1.0f, 0.5f);
    });
}

void PopupWinLevel::Setup() {
    IsReadyToClose = false;
    m_IsBoxGiven = false;
    const ProfileManager* manager = ProfileManager::Instance();
    m_Countdown.Reset(manager != nullptr && manager->IsAutoSkipWinLose, m_UIProgressNextMatch);
    const PlayerProfile* profile = ProfileManager::MyProfile();
    m_IsStreakCounted = profile != nullptr && profile->IsGoodToActiveWinStreak();
    SetShown(m_PanelLockWinStreak, !m_IsStreakCounted);
    // When the streak does not count, the from and to fields keep their old values. That does no
    // harm, as the animation that reads them is not started.
    if (m_IsStreakCounted) {
        const int previous = profile->GetPreviousWinStreak();
        const int streak = profile->GetWinStreak();
        m_FromIndex = previous / 3;
        // A milestone comes every three wins, the last at twelve. Going from 5 wins to 6 moves the
        // index from 1 to 2.
        m_ToIndex = std::clamp(streak / 3, 0, 4);
        m_FromProgress = static_cast<float>(previous) / 12.0f;
        m_ToProgress = static_cast<float>(streak) / 12.0f;
        if (m_UIProgressWinStreak != nullptr) {
            m_UIProgressWinStreak->SetProgress(m_FromProgress);
            m_UIProgressWinStreak->SetTextProgress("x" + std::to_string(previous));
        }
    }
    if (const IngameManager* director = IngameManager::Instance()) {
        SetLabel(m_TextGoldEarn, director->GetInstageGold().ToString3());
        SetLabel(m_TextEXPEarn, std::to_string(director->GetInstageEXP()));
    }
    if (m_ButtonNextWave != nullptr) m_ButtonNextWave->gameObject().SetActive(false);
}

void PopupWinLevel::OnEnable() {
    UICanvas::OnEnable();
    for (host::Text* text : {m_TextGoldEarn, m_TextEXPEarn})
        if (text != nullptr) text->SetAlpha(0.0f);
    m_IsStreakRunning = m_IsStreakCounted;
    m_ReadyTime = kReadySeconds;
}

void PopupWinLevel::Update() {
    const float deltaTime = host::Time::deltaTime();
    if (m_IsStreakRunning) StepStreak(deltaTime);
    // The outer test makes this happen once: after the timer has dropped to zero or below, it is
    // not entered again until OnEnable refills it.
    if (m_ReadyTime > 0.0f) {
        m_ReadyTime -= deltaTime;
        if (m_ReadyTime <= 0.0f) {
            if (m_ButtonNextWave != nullptr) m_ButtonNextWave->gameObject().SetActive(true);
            IsReadyToClose = true;
        }
    }
    if (m_Countdown.Step(deltaTime, m_UIProgressNextMatch)) OnNextWave();
}

void PopupWinLevel::StepStreak(float deltaTime) {
    if (m_FromProgress < m_ToProgress) {
        // The bar fills at one whole length a second, so a single win, a twelfth of it, takes
        // about 0.08 s.
        m_FromProgress += deltaTime;
        if (m_UIProgressWinStreak != nullptr) {
            m_UIProgressWinStreak->SetProgress(m_FromProgress);
            m_UIProgressWinStreak->SetTextProgress(StreakText(m_FromProgress));
        }
        return;
    }
    m_IsStreakRunning = false;
    // The last step can pass the target, so the text is written once more from the target itself.
    if (m_UIProgressWinStreak != nullptr) m_UIProgressWinStreak->SetTextProgress(StreakText(m_ToProgress));
    // Index 1 belongs to the first point in the list. For index 0 the -1 becomes a huge unsigned
    // number, which the size test below turns away.
    const auto point = static_cast<std::size_t>(m_ToIndex - 1);
    if (m_FromIndex < m_ToIndex && point < m_WinStreakPoints.size() && m_WinStreakPoints[point] != nullptr) {
        host::Transform& milestone = *m_WinStreakPoints[point];
        // The shrink ends later, when the milestone may be gone, so the callback asks the
        // reference again before growing it back.
        host::Ref<host::GameObject> alive(milestone.gameObject());
        host::Tweens::Scale(milestone, host::Vector3{0.9f, 0.9f, 1.0f}, 0.05f).OnComplete([alive] {
            if (host::GameObject* object = alive.Get()) host::Tweens::Scale(object->transform(), host::Vector3::One(), 0.05f);
        });
    }
}

void PopupWinLevel::SetNextMatchProgress(float f) {
    if (m_UIProgressNextMatch != nullptr) m_UIProgressNextMatch->SetProgress(f);
}

void PopupWinLevel::OnNextWave() {
    SDK::AdsManager* ads = SDK::AdsManager::Instance();
    const PlayerProfile* profile = ProfileManager::MyProfile();
    // The popup closes without an ad when there is no ads manager, no loaded ad, or a profile with
    // ads removed. A missing profile does not hold the ad back.
    if (ads == nullptr || !ads->IsInterstitialAdLoaded() || (profile != nullptr && profile->IsRemoveAds())) {
        OnClose();
        return;
    }
    // The popup may be destroyed before the ad ends, so the callback holds a reference to check
    // instead of a bare this.
    host::Ref<PopupWinLevel> self(*this);
    ads->ShowInterstitial([self] {
        if (PopupWinLevel* popup = self.Get()) popup->OnClose();
    });
}

void PopupWinLevel::OnClose() {
    if (!IsReadyToClose || IsClosing) return;
    // Stops the automatic wait, so that it cannot run out while the popup is closing.
    m_Countdown.IsAutoSkip = false;
    UICanvas::OnClose();
    if (IngameManager* director = IngameManager::Instance()) director->StartNextLevel();
}

void PopupWinLevel::OnWatchVideoOpenBox() {
    SDK::AdsManager* ads = SDK::AdsManager::Instance();
    if (ads == nullptr || m_IsBoxGiven) return;
    host::Ref<PopupWinLevel> self(*this);
    ads->ShowRewardVideo(WatchVideoRewardType::WIN_BOX, [self] {
        PopupWinLevel* popup = self.Get();
        // Besides a destroyed popup, one already closing is left alone: its next level has been
        // asked for.
        if (popup == nullptr || popup->m_IsBoxGiven || popup->IsClosing) return;
        popup->m_IsBoxGiven = true;
        // The box popup that opens one RARE box for this popup comes with the box screens.
        popup->IsReadyToClose = true;
        // The video may succeed before the 1.5 s are over, and OnClose would do nothing without
        // the flag set above.
        popup->OnClose();
    });
}

}  // namespace quintet
