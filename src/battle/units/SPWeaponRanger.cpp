/*
 * Chooses the launch for each bullet by IsComeBack, which ConfigBullet copies from the bullet
 * info.
 */
#include "battle/units/SPWeaponRanger.h"

#include "battle/units/Bullet.h"

namespace quintet {

void SPWeaponRanger::Fire(Bullet& bullet, int /*index*/, host::Vector3 direction) {
    if (bullet.IsComeBack) {
        bullet.FireBoomerang(direction);
    } else {
        bullet.FireToward(direction);
    }
}

}  // namespace quintet
