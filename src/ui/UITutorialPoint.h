#pragma once

#include <functional>

#include "host/object/Component.h"
#include "profile/tutorial/TutorialPoint.h"

namespace quintet {

// The marker on a button a tutorial step points at. It registers itself when made and
// leaves the tutorial when destroyed.
class UITutorialPoint : public host::Component, public TutorialPoint {
public:
    explicit UITutorialPoint(TutorialStep step = TutorialStep::NONE) : m_TutorialStep(step) {}

    void Awake() override { RegisterUITutorialPoint(); }
    void OnDestroy() override;

    void RegisterUITutorialPoint();
    TutorialStep GetTutorialStep() const override { return m_TutorialStep; }
    void Active(std::function<void()> onClickCallback) override;
    void Deactive() override;
    // The tap on the marked button.
    void OnPointerClick();
    bool IsActive() const { return static_cast<bool>(m_OnClickCallback); }

    bool IsDestroyAfterActive = false;

private:
    TutorialStep m_TutorialStep;
    std::function<void()> m_OnClickCallback;
};

}  // namespace quintet
