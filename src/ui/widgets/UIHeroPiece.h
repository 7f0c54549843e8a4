#pragma once

#include "host/object/Component.h"

namespace quintet {

class HeroProfileData;
class UIHeroIcon;
class UIProgressBar;

// A hero's portrait over the progress of its pieces toward the next rank.
class UIHeroPiece : public host::Component {
public:
    void Setup(const HeroProfileData& hero);

    UIHeroIcon* m_UIHeroIcon = nullptr;
    UIProgressBar* m_UIProgressPiece = nullptr;
    // The profile's record, which lives as long as the profile.
    const HeroProfileData* m_HeroData = nullptr;
};

}  // namespace quintet
