/*
 * Collects the heroes that can still be put into the line-up, in a fixed order.
 */
#include "ui/tabs/lineup/OwnedHeroList.h"

#include <algorithm>
#include <tuple>

#include "profile/record/PlayerProfile.h"

namespace quintet {

std::vector<HeroProfileData*> OwnedHeroList::Of(const PlayerProfile& profile) {
    // A vector of its own, so erasing and sorting here leave the profile's list untouched.
    std::vector<HeroProfileData*> heroes = profile.GetAllHeroProfiles();
    std::erase_if(heroes, [](const HeroProfileData* hero) { return hero->slotID > 0 || !hero->IsUnlocked(); });
    std::sort(heroes.begin(), heroes.end(), [](const HeroProfileData* a, const HeroProfileData* b) {
        return std::tuple(a->cid, static_cast<int>(a->clt)) < std::tuple(b->cid, static_cast<int>(b->clt));
    });
    return heroes;
}

}  // namespace quintet
