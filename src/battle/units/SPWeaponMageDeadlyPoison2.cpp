/*
 * Takes both the target count and the bullet name from the weapon's settings, and OnDropped shows
 * the vines effect.
 */
#include "battle/units/SPWeaponMageDeadlyPoison2.h"

namespace quintet {

void SPWeaponMageDeadlyPoison2::Shoot() {
    OnStartShoot();
    StartCoroutine(DropShot(PickRandomTargets(GetBulletAmount()), Drop(TemplateName())));
}

void SPWeaponMageDeadlyPoison2::OnDropped(IngameObject& target) {
    static const std::string kEffect = "Effect_Vines";
    ShowEffectAt(kEffect, target, true);
}

}  // namespace quintet
