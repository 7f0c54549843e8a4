/*
 * Switches one popup between the wheel and the boxes. The tab buttons and Setup both go through
 * OnOpenSpin or OnOpenBox, which refuse while the wheel turns, then have ShowTab swap the panels
 * and let the opened panel set itself up. Update reads the notify marks from the profile each
 * frame, whichever tab is open.
 */
#include "ui/wheel/PopupSpinBox.h"

#include "host/object/GameObject.h"
#include "host/ui/Button.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/rewards/UIPanelBox2.h"
#include "ui/wheel/UIPanelSpin.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void PopupSpinBox::Awake() {
    UICanvas::Awake();
    if (m_ButtonSpin != nullptr) GUIManager::AddClickEvent(*m_ButtonSpin, [this] { OnOpenSpin(); });
    if (m_ButtonBox != nullptr) GUIManager::AddClickEvent(*m_ButtonBox, [this] { OnOpenBox(); });
}

void PopupSpinBox::Setup(int type) {
    if (type == kWheelPage) OnOpenSpin();
    else if (type == kBoxPage) OnOpenBox();
}

void PopupSpinBox::ShowTab(int state) {
    m_CurrentState = state;
    SetShown(m_UIPanelSpin != nullptr ? &m_UIPanelSpin->gameObject() : nullptr, state == kWheelPage);
    SetShown(m_UIPanelBox != nullptr ? &m_UIPanelBox->gameObject() : nullptr, state == kBoxPage);
    // The open tab's own button is switched off: state 0 disables the wheel button and enables the
    // box button.
    if (m_ButtonSpin != nullptr) m_ButtonSpin->interactable = state != kWheelPage;
    if (m_ButtonBox != nullptr) m_ButtonBox->interactable = state != kBoxPage;
}

void PopupSpinBox::OnOpenSpin() {
    // A turning wheel keeps its tab.
    if (m_UIPanelSpin != nullptr && m_UIPanelSpin->IsSpinning) return;
    ShowTab(kWheelPage);
    if (m_UIPanelSpin != nullptr) m_UIPanelSpin->Setup();
}

void PopupSpinBox::OnOpenBox() {
    // Switching now would hide the wheel in the middle of its spin.
    if (m_UIPanelSpin != nullptr && m_UIPanelSpin->IsSpinning) return;
    ShowTab(kBoxPage);
    if (m_UIPanelBox != nullptr) m_UIPanelBox->Setup();
}

void PopupSpinBox::Update() {
    const PlayerProfile* profile = ProfileManager::MyProfile();
    if (profile == nullptr) return;
    SetShown(m_NotifySpin, profile->GetFreeSpin() > 0);
    SetShown(m_NotifyBox, profile->HasAnyBox());
}

}  // namespace quintet
