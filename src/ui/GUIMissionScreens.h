#pragma once

#include <string>

#include "host/engine/Seam.h"
#include "host/object/Component.h"
#include "profile/faces/MissionScreens.h"

namespace quintet {

// What the missions, the tutorial and the boss fight open, answered through the screen manager.
// It sits beside the manager (on its object) rather than in it, as it reaches the HUD and the
// screens, which stand above the manager's folder.
class GUIMissionScreens : public host::Component, public MissionScreens {
public:
    void Awake() override;
    void OnDestroy() override { m_Registration.Reset(); }

    void CloseCurrentPopup() override;
    bool HasCurrentPopup(UIID id) const override;
    void ShowSpinBox(int type) override;
    void OpenHeroTab(UIState state) override;
    void OpenMineTab(UIState state) override;
    void OpenBossChallenge() override;
    void OpenInventory() override;
    bool ShowTutorial(TutorialStep step) override;
    void ShowBossTitle(const std::string& text) override;

private:
    host::Seam<MissionScreens>::Registration m_Registration;
};

}  // namespace quintet
