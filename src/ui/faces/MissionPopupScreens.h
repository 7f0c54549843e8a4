#pragma once

namespace quintet {

// The mission popup of the tabs layer (daily quests and achievements), opened from the HUD's
// mission button; reached through host::Seam<MissionPopupScreens>. With none registered nothing opens.
class MissionPopupScreens {
public:
    virtual ~MissionPopupScreens() = default;
    // Set up the popup and show it, closing the current one.
    virtual void OpenMission() = 0;
};

}  // namespace quintet
