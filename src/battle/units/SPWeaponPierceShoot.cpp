/*
 * Ignores the direction passed in and fires along the world's right vector.
 */
#include "battle/units/SPWeaponPierceShoot.h"

#include "battle/units/Bullet.h"

namespace quintet {

void SPWeaponPierceShoot::Fire(Bullet& bullet, int /*index*/, host::Vector3 /*direction*/) { bullet.FireToward(host::Vector3::Right()); }

}  // namespace quintet
