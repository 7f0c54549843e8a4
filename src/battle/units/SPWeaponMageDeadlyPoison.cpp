/*
 * Picks up to 5 targets and leaves the bullets to the DropShot coroutine; the static name outlives
 * the call to Shoot.
 */
#include "battle/units/SPWeaponMageDeadlyPoison.h"

namespace quintet {

void SPWeaponMageDeadlyPoison::Shoot() {
    static const std::string kBullet = "Bullet_Invi";
    OnStartShoot();
    StartCoroutine(DropShot(PickRandomTargets(5), Drop(kBullet)));
}

void SPWeaponMageDeadlyPoison::OnDropped(IngameObject& target) {
    static const std::string kEffect = "Effect_EM01_Skill";
    ShowEffectAt(kEffect, target, true);
}

}  // namespace quintet
