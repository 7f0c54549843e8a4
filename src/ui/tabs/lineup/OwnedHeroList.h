#pragma once

#include <vector>

namespace quintet {

class HeroProfileData;
class PlayerProfile;

// The owned heroes that stand outside the line-up, as both line-up screens list them.
class OwnedHeroList {
public:
    // Unlocked, in no slot; by hero id, heroes of one id by class, so the order is total.
    static std::vector<HeroProfileData*> Of(const PlayerProfile& profile);
};

}  // namespace quintet
