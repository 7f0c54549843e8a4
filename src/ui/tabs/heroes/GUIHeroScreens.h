#pragma once

#include "host/engine/Seam.h"
#include "host/object/Component.h"
#include "ui/faces/HeroScreens.h"

namespace quintet {

// Answers the HUD's calls for the hero screens; it sits on the main canvas, which outlives every
// popup it opens.
class GUIHeroScreens : public host::Component, public HeroScreens {
public:
    void Awake() override { m_Registration = host::Seam<HeroScreens>::Register(*this); }
    void OnDestroy() override { m_Registration.Reset(); }

    void ShowUnlockNewHero(HeroProfileData& hero) override;

private:
    host::Seam<HeroScreens>::Registration m_Registration;
};

}  // namespace quintet
