#include "battle/units/SPWeaponMageThunderStrike.h"

namespace quintet {

void SPWeaponMageThunderStrike::Shoot() {
    static const std::string kBullet = "Bullet_Slash";
    OnStartShoot();
    StartCoroutine(DropShot(PickRandomTargets(5), Drop(kBullet)));
}

// The strike keeps its own height: only its x follows the target.
void SPWeaponMageThunderStrike::OnDropped(IngameObject& target) {
    static const std::string kEffect = "Effect_ThunderStrike";
    ShowEffectAt(kEffect, target, false);
}

}  // namespace quintet
