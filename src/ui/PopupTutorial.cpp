/*
 * Ties the overlay to the point registered for a tutorial step: SetTutorial activates the point
 * with a callback, the tap comes back through OnClick, and the step is marked before the overlay
 * decides whether to close.
 */
#include "ui/PopupTutorial.h"

#include "host/log/Log.h"
#include "profile/tutorial/TutorialManager.h"

namespace quintet {

bool PopupTutorial::SetTutorial(TutorialStep step) {
    m_CurrentTutorialStep = step;
    TutorialManager* manager = TutorialManager::Instance();
    m_CurrentTutorialPoint = manager != nullptr ? manager->GetUITutorialPoint(step) : nullptr;
    if (m_CurrentTutorialPoint == nullptr) {
        host::Log::Info("Set Tutorial " + TutorialStepName(step) + " NULL");
        OnClose();
        return false;
    }
    host::Log::Info("Set Tutorial " + TutorialStepName(step));
    // The callback captures this, so the popup must outlive the point's use of it.
    m_CurrentTutorialPoint->Active([this] { OnClick(); });
    return true;
}

void PopupTutorial::OnClick() {
    // Passing false leaves the closing to the check below.
    MarkTutorialDone(m_CurrentTutorialStep, false);
    const TutorialManager* manager = TutorialManager::Instance();
    // A callback or a "CheckTutorial" listener may already have set the next step here.
    if (manager == nullptr || manager->tutorialState() == TutorialState::NONE) OnClose();
}

void PopupTutorial::MarkTutorialDone(TutorialStep step, bool isClose) {
    // Only the current step is marked; isClose closes the popup either way.
    if (step == m_CurrentTutorialStep) {
        if (TutorialManager* manager = TutorialManager::Instance()) manager->Mark(step);
    }
    if (isClose) OnClose();
}

void PopupTutorial::OnClose() {
    UICanvas::OnClose();
    m_CurrentTutorialPoint = nullptr;
}

}  // namespace quintet
