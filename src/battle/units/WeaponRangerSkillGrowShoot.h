#pragma once

#include "battle/units/WeaponRangerSkill.h"

namespace quintet {

// The ranger's growing shot; it logs its muzzle effect.
class WeaponRangerSkillGrowShoot : public WeaponRangerSkill {
public:
    void PlayHeadGunEffect() override;
};

}  // namespace quintet
