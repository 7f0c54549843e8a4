#pragma once

#include "host/engine/Seam.h"
#include "host/object/Component.h"
#include "ui/faces/MissionPopupScreens.h"

namespace quintet {

// Answers the HUD's mission button for the life of the main canvas it sits on.
class MissionPopupOpener : public host::Component, public MissionPopupScreens {
public:
    void Awake() override;
    void OpenMission() override;

private:
    host::Seam<MissionPopupScreens>::Registration m_Seam;
};

}  // namespace quintet
