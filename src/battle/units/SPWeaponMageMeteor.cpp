/*
 * Starts each bullet at an offset from its target: (3, 0) gives (-2, 8).
 */
#include "battle/units/SPWeaponMageMeteor.h"

namespace quintet {

void SPWeaponMageMeteor::Shoot() {
    OnStartShoot();
    Drop drop(TemplateName());
    drop.offset = {-5.0f, 8.0f, 0.0f};
    drop.faceTarget = true;
    StartCoroutine(DropShot(PickRandomTargets(5), drop));
}

}  // namespace quintet
