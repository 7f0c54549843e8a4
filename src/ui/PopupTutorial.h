#pragma once

#include "profile/tutorial/TutorialPoint.h"
#include "profile/faces/TutorialStep.h"
#include "ui/UICanvas.h"

namespace quintet {

// The overlay that points at the element of the current tutorial step and reports the tap.
class PopupTutorial : public UICanvas {
public:
    PopupTutorial() : UICanvas(UIID::POPUP_TUTORIAL) {}

    // Points at the step's registered element; false (and closed) when there is none.
    bool SetTutorial(TutorialStep step);
    // The player tapped the pointed element.
    void OnClick();
    void MarkTutorialDone(TutorialStep step, bool isClose);
    void OnClose() override;

    TutorialStep CurrentTutorialStep() const { return m_CurrentTutorialStep; }
    TutorialPoint* CurrentTutorialPoint() const { return m_CurrentTutorialPoint; }

private:
    TutorialStep m_CurrentTutorialStep = TutorialStep::NONE;
    TutorialPoint* m_CurrentTutorialPoint = nullptr;
};

}  // namespace quintet
