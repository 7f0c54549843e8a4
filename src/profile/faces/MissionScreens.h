#pragma once

#include <string>
#include <utility>

#include "core/UIID.h"
#include "core/UIState.h"
#include "host/engine/Seam.h"
#include "profile/faces/TutorialStep.h"

namespace quintet {

// What the missions, the tutorial and the boss fight open on screen. The screen manager implements it and
// registers itself (host::Seam<MissionScreens>); with nothing registered every call is a no-op.
class MissionScreens {
public:
    virtual ~MissionScreens() = default;

    virtual void CloseCurrentPopup() = 0;
    virtual bool HasCurrentPopup(UIID id) const = 0;
    // The spin-and-box popup at page 0 (wheel) or 1 (boxes), shown over the current popup.
    virtual void ShowSpinBox(int type) = 0;
    virtual void OpenHeroTab(UIState state) = 0;
    virtual void OpenMineTab(UIState state) = 0;
    virtual void OpenBossChallenge() = 0;
    virtual void OpenInventory() = 0;
    // Sets the tutorial popup to the step and shows it over the current popup. False when
    // the popup could not be made (nothing is shown then).
    virtual bool ShowTutorial(TutorialStep step) = 0;
    // The battle HUD's boss-fight title, made visible with the text; nothing without a HUD.
    virtual void ShowBossTitle(const std::string& /*text*/) {}
};

// Runs `action` on the registered screens; nothing when there are none.
template <class F>
void OnMissionScreens(F&& action) {
    host::Seam<MissionScreens>::Call(std::forward<F>(action));
}

}  // namespace quintet
