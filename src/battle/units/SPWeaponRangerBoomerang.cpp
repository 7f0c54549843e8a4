/*
 * Sets the bullet's type before the base Fire launches it; without a weapon it counts as a normal
 * attack.
 */
#include "battle/units/SPWeaponRangerBoomerang.h"

#include "battle/units/Bullet.h"
#include "battle/units/Weapon.h"

namespace quintet {

void SPWeaponRangerBoomerang::Fire(Bullet& bullet, int index, host::Vector3 direction) {
    bullet.SetTypeBullet(m_Weapon != nullptr ? m_Weapon->attackType : AttackType::NORMAL_ATTACK);
    SPWeaponRanger::Fire(bullet, index, direction);
}

}  // namespace quintet
