/*
 * Marks the bullet to show its end effect on the target before launching it.
 */
#include "battle/units/SPWeaponWarrior.h"

#include "battle/units/Bullet.h"

namespace quintet {

void SPWeaponWarrior::Fire(Bullet& bullet, int /*index*/, host::Vector3 direction) {
    bullet.IsEndEffectOnTarget = true;
    bullet.FireToward(direction);
}

}  // namespace quintet
