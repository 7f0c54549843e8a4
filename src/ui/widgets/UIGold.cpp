/*
 * Moves a displayed amount toward the profile's gold at a fixed rate. The UpdateGold message sets
 * the target and the rate, Update takes one step per frame, and enabling the widget jumps straight
 * to the balance.
 */
#include "ui/widgets/UIGold.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/anim/Animator.h"
#include "host/time/Time.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void UIGold::Start() {
    EventManager::StartListening(Messages::UpdateGold, *this, [this] { OnUpdateGold(); });
    EventManager::StartListening(Messages::PingGold, *this, [this] {
        if (m_UIGoldAnimator != nullptr) m_UIGoldAnimator->SetTrigger("Ping");
    });
}

void UIGold::OnEnable() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    m_CurrentGold = m_TargetGold = profile != nullptr ? profile->GetGold() : BigNumber();
    Show();
}

void UIGold::OnUpdateGold() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    m_TargetGold = profile->GetGold();
    // The rate is the whole gap per second: from 100 to 400 it is 300, so a 0.1 s frame adds 30. A
    // message in mid-count starts a new second from the amount now shown.
    m_Rate = m_TargetGold - m_CurrentGold;
}

void UIGold::Update() {
    // Compared by order: equal amounts may be held in different forms.
    if (!(m_CurrentGold < m_TargetGold) && !(m_TargetGold < m_CurrentGold)) return;
    // Taken before the step, since it decides which side counts as overshoot: going up from 390, a
    // step of 30 gives 420 and is cut to 400.
    const bool up = m_CurrentGold < m_TargetGold;
    m_CurrentGold = m_CurrentGold + m_Rate * BigNumber(host::Time::deltaTime());
    if (up ? m_CurrentGold > m_TargetGold : m_CurrentGold < m_TargetGold) m_CurrentGold = m_TargetGold;
    Show();
}

void UIGold::Show() { SetLabel(m_TextGold, m_CurrentGold.ToString3()); }

}  // namespace quintet
