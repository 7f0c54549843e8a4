/*
 * Starts unlocked bullets from the general pool, each 8 above its target.
 */
#include "battle/units/SPWeaponMageStarFall.h"

namespace quintet {

void SPWeaponMageStarFall::Shoot() {
    OnStartShoot();
    Drop drop(TemplateName(), BulletPool::General);
    drop.offset = {0.0f, 8.0f, 0.0f};
    drop.lock = false;
    StartCoroutine(DropShot(PickRandomTargets(GetBulletAmount()), drop));
}

}  // namespace quintet
