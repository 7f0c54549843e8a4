#pragma once

#include <functional>

#include "host/object/Component.h"
#include "profile/tutorial/TutorialPoint.h"

namespace host {
class Canvas;
class EventTrigger;
class GraphicRaycaster;
}  // namespace host

namespace quintet {

// The marker on a button a tutorial step points at. While its step is shown it lifts the button
// above the overlay (its own canvas, sorted on top, with a raycaster and a click entry); it
// registers itself when made and leaves the tutorial when destroyed.
class UITutorialPoint : public host::Component, public TutorialPoint {
public:
    static constexpr int kLiftedSortingOrder = 200;

    explicit UITutorialPoint(TutorialStep step = TutorialStep::NONE) : m_TutorialStep(step) {}

    void Awake() override { RegisterUITutorialPoint(); }
    void Update() override;
    void OnDestroy() override;

    void RegisterUITutorialPoint();
    TutorialStep GetTutorialStep() const override { return m_TutorialStep; }
    void Active(std::function<void()> onClickCallback) override;
    // Takes away what the step added; nothing when the marker is not lifted.
    void Deactive() override;
    // The tap on the marked button.
    void OnPointerClick();
    bool IsActive() const { return m_IsLifted; }

    TutorialStep m_TutorialStep;
    bool IsDestroyAfterActive = false;

private:
    host::Canvas* canvas = nullptr;
    host::GraphicRaycaster* graphicRaycaster = nullptr;
    host::EventTrigger* eventTrigger = nullptr;
    bool m_AddedCanvas = false;
    bool m_AddedRaycaster = false;
    bool m_IsLifted = false;
    std::function<void()> onClickCallback;
};

}  // namespace quintet
