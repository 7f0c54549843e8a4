/*
 * Shows one tutorial step at a time. SetTutorial lifts the marker registered for the step and
 * Update keeps the pointer graphic on it. A tap, or a report through Events, marks the step done,
 * and OnClose lowers the marker and passes the step to TutorialManager. The marker is held as a
 * raw pointer, with m_MarkerLife beside it to tell whether its object still exists.
 */
#include "ui/tutorial/PopupTutorial.h"

#include "host/log/Log.h"
#include "host/object/Component.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/framework/GUIManager.h"

namespace quintet {

void PopupTutorial::Events::TriggerTutorialClick(TutorialStep step, bool isClose) {
    GUIManager* manager = GUIManager::Instance();
    auto* popup = manager != nullptr ? dynamic_cast<PopupTutorial*>(manager->GetRegistered(UIID::POPUP_TUTORIAL)) : nullptr;
    if (popup != nullptr && popup->isActiveAndEnabled()) popup->MarkTutorialDone(step, isClose);
}

host::Component* PopupTutorial::MarkerComponent() const {
    if (m_CurrentTutorialPoint == nullptr || !m_MarkerLife) return nullptr;
    return m_MarkerLife.Get();
}

void PopupTutorial::LowerMarker() {
    if (m_CurrentTutorialPoint != nullptr && m_MarkerLife) m_CurrentTutorialPoint->Deactive();
    m_CurrentTutorialPoint = nullptr;
    m_MarkerLife.Reset();
}

bool PopupTutorial::SetTutorial(TutorialStep step) {
    LowerMarker();
    // Stored before the lookup, so that when no marker is found OnClose dismisses this step and
    // not the previous one.
    m_CurrentTutorialStep = step;
    TutorialManager* manager = TutorialManager::Instance();
    m_CurrentTutorialPoint = manager != nullptr ? manager->GetUITutorialPoint(step) : nullptr;
    if (m_CurrentTutorialPoint == nullptr) {
        host::Log::Info("Set Tutorial " + TutorialStepName(step) + " NULL");
        OnClose();
        return false;
    }
    m_MarkerLife = host::Ref<host::Component>(dynamic_cast<host::Component*>(m_CurrentTutorialPoint));
    host::Log::Info("Set Tutorial " + TutorialStepName(step));
    // Places the pointer at once instead of leaving it at the old marker until the next frame.
    Update();
    m_CurrentTutorialPoint->Active([this] { OnClick(); });
    return true;
}

void PopupTutorial::Update() {
    host::GameObject* pointer = tutorialPointer;
    const host::Component* marker = MarkerComponent();
    if (pointer != nullptr && marker != nullptr) pointer->transform().SetPosition(marker->transform().position());
}

void PopupTutorial::OnClick() {
    // The step is passed by value, so it stays the tapped one even if marking it moves this popup
    // on.
    MarkTutorialDone(m_CurrentTutorialStep, false);
    const TutorialManager* manager = TutorialManager::Instance();
    // A callback or a "CheckTutorial" listener may already have set the next step here.
    if (manager == nullptr || manager->tutorialState() == TutorialState::NONE) OnClose();
}

void PopupTutorial::MarkTutorialDone(TutorialStep step, bool isClose) {
    // A report for another step marks nothing, but isClose still closes the popup.
    if (step == m_CurrentTutorialStep) {
        if (TutorialManager* manager = TutorialManager::Instance()) manager->Mark(step);
    }
    if (isClose) OnClose();
}

void PopupTutorial::OnClose() {
    UICanvas::OnClose();
    LowerMarker();
    // Closed before its step was done: the step is offered again rather than waited on forever.
    if (TutorialManager* manager = TutorialManager::Instance()) manager->Dismiss(m_CurrentTutorialStep);
}

}  // namespace quintet
