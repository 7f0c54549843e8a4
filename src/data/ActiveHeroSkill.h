#pragma once

#include "data/HeroSkillDataConfig.h"

namespace quintet {

// An active hero skill describes the weapon it fires rather than its own stat lines:
// the weapon's attack at rank 1 and the first stat of the rank equal to the skill level.
class ActiveHeroSkill : public HeroSkillDataConfig {
public:
    static constexpr int kMaxLevel = WeaponDataConfig::kRankCount;

    // Without a weapon this is the plain description; levels outside 1..kMaxLevel read the
    // nearest rank.
    std::string GetDescription(int level) const override;
};

}  // namespace quintet
