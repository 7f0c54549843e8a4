#pragma once

#include "host/engine/Seam.h"
#include "host/object/Component.h"
#include "ui/faces/MineScreens.h"

namespace quintet {

// Answers the HUD's mine popups for the battle flow; lives on the main canvas.
class GUIMineScreens : public host::Component, public MineScreens {
public:
    void Awake() override { m_Registration = host::Seam<MineScreens>::Register(*this); }
    void OnDestroy() override { m_Registration.Reset(); }

    void ShowEndChallengeMine(int mineID) override;

private:
    host::Seam<MineScreens>::Registration m_Registration;
};

}  // namespace quintet
