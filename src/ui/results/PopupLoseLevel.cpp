/*
 * Shows the win streak after a loss and asks the director for the next level on closing. The close
 * button and the end of the countdown both lead to OnClose, where the IsClosing test keeps a
 * second call from starting another level.
 */
#include "ui/results/PopupLoseLevel.h"

#include <string>

#include "battle/flow/IngameManager.h"
#include "host/time/Time.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {

void PopupLoseLevel::Awake() {
    m_ID = UIID::POPUP_LOSE_LEVEL;
    Init(false);
    if (m_ButtonClose != nullptr) GUIManager::AddClickEvent(*m_ButtonClose, [this] { OnClose(); });
}

void PopupLoseLevel::Setup() {
    const ProfileManager* manager = ProfileManager::Instance();
    // Without a profile manager the wait does not run, and the popup stays until it is closed by
    // hand.
    m_Countdown.Reset(manager != nullptr && manager->IsAutoSkipWinLose, m_UIProgressNextMatch);
    const PlayerProfile* profile = ProfileManager::MyProfile();
    const int streak = profile != nullptr ? profile->GetWinStreak() : 0;
    if (m_UIWinStreakProgressBar != nullptr) {
        // Twelve wins fill the bar: a streak of 3 gives 0.25 and "x3".
        m_UIWinStreakProgressBar->SetProgress(static_cast<float>(streak) / 12.0f);
        m_UIWinStreakProgressBar->SetTextProgress("x" + std::to_string(streak));
    }
}

void PopupLoseLevel::Update() {
    if (m_Countdown.Step(host::Time::deltaTime(), m_UIProgressNextMatch)) OnClose();
}

void PopupLoseLevel::SetNextMatchProgress(float f) {
    if (m_UIProgressNextMatch != nullptr) m_UIProgressNextMatch->SetProgress(f);
}

void PopupLoseLevel::OnClose() {
    if (IsClosing) return;
    m_Countdown.IsAutoSkip = false;
    UICanvas::OnClose();
    if (IngameManager* director = IngameManager::Instance()) director->StartNextLevel();
}

}  // namespace quintet
