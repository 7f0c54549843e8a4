#pragma once

namespace quintet {

class HeroProfileData;

// The hero screens of the tabs layer the HUD opens: the new-hero showcase after an unlock;
// reached through host::Seam<HeroScreens>. With none registered nothing is shown.
class HeroScreens {
public:
    virtual ~HeroScreens() = default;
    // Set up the showcase for the hero and show it over the current popup.
    virtual void ShowUnlockNewHero(HeroProfileData& hero) = 0;
};

}  // namespace quintet
