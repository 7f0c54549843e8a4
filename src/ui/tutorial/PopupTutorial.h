#pragma once

#include "host/object/GameObject.h"
#include "host/object/Ref.h"
#include "profile/faces/TutorialStep.h"
#include "profile/tutorial/TutorialPoint.h"
#include "ui/framework/UICanvas.h"

namespace quintet {

// The overlay that points at the marker of the current tutorial step and reports the tap. It
// never leaves a marker lifted: a close or another step lowers the one it lifted, and a close
// before the step was done hands the step back to be offered again.
class PopupTutorial : public UICanvas {
public:
    // The report "the player did what a step asked", reaching the tutorial popup while it is
    // enabled (nothing otherwise).
    struct Events {
        static void TriggerTutorialClick(TutorialStep step, bool isClose);
    };

    PopupTutorial() : UICanvas(UIID::POPUP_TUTORIAL) { IsAvoidBackKey = true; }

    void Update() override;

    // Points at the step's registered marker; false (and closed) when there is none.
    bool SetTutorial(TutorialStep step);
    // The player tapped the pointed marker.
    void OnClick();
    void MarkTutorialDone(TutorialStep step, bool isClose);
    void OnClose() override;

    TutorialStep CurrentTutorialStep() const { return m_CurrentTutorialStep; }
    TutorialPoint* CurrentTutorialPoint() const { return m_CurrentTutorialPoint; }

    // Editor-set: the pointer graphic.
    host::GameObject* tutorialPointer = nullptr;

private:
    void LowerMarker();
    // The marker's object while it lives (nullptr for a marker that is not a component).
    host::Component* MarkerComponent() const;

    TutorialStep m_CurrentTutorialStep = TutorialStep::NONE;
    TutorialPoint* m_CurrentTutorialPoint = nullptr;
    host::Ref<host::Component> m_MarkerLife;
};

}  // namespace quintet
