#pragma once

#include <functional>
#include <map>
#include <string>

#include "host/object/Singleton.h"
#include "profile/tutorial/TutorialPoint.h"
#include "profile/faces/TutorialStep.h"

namespace quintet {

class MissionProfileValues;

// Decides whether a tutorial step may be shown, shows it through the tutorial popup and
// records finished steps as preference flags (outside the save, never cleared).
class TutorialManager : public host::Singleton<TutorialManager> {
public:
    // The profile whose values gate the steps; nullptr (the default) shows nothing.
    void SetProfile(const MissionProfileValues* profile) { m_Profile = profile; }

    bool IsGoodToShowTutorial(TutorialStep step) const;
    bool IsCompletedTutorialStep(TutorialStep step) const;
    void ActiveTutorialStep(TutorialStep step, bool closeCurrentPopup, std::function<void()> callback = {});
    void ShowTutorial(TutorialStep step, bool closeCurrentPopup, std::function<void()> callback = {});
    // The tap on the pointed element; another step than the one shown is ignored.
    void Mark(TutorialStep step);
    static void SaveUnlockTutorial(TutorialStep step);
    // The popup of the step went away without the tap: nothing waits for it any more, so the
    // step is offered again. Another step than the one waited on is ignored.
    void Dismiss(TutorialStep step);

    // The first element of a step stays; NONE is ignored.
    void RegisterUITutorialPoint(TutorialPoint& point);
    // An element going away takes itself out; another element of the step is untouched.
    void UnregisterUITutorialPoint(const TutorialPoint& point);
    TutorialPoint* GetUITutorialPoint(TutorialStep step) const;

    TutorialState tutorialState() const { return m_TutorialState; }
    TutorialStep tutorialStep() const { return m_TutorialStep; }

    static std::string FlagKey(TutorialStep step) { return "KEY_" + TutorialStepName(step); }

protected:
    void AwakeSingleton() override;

private:
    const MissionProfileValues* m_Profile = nullptr;
    TutorialState m_TutorialState = TutorialState::NONE;
    TutorialStep m_TutorialStep = TutorialStep::NONE;
    std::function<void()> m_TutorialClickCallback;
    std::map<TutorialStep, TutorialPoint*> m_TutorialPointDic;
};

}  // namespace quintet
