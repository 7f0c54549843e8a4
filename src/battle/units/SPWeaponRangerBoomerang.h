#pragma once

#include "battle/units/SPWeaponRanger.h"

namespace quintet {

// The ranger's boomerang throw; the boomerang's look follows the weapon's kind of attack.
class SPWeaponRangerBoomerang : public SPWeaponRanger {
protected:
    void Fire(Bullet& bullet, int index, host::Vector3 direction) override;
};

}  // namespace quintet
