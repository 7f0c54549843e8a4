/*
 * Aiming comes after the base start, once per attack start.
 */
#include "battle/units/WeaponRanger.h"

#include "battle/units/RangerAim.h"

namespace quintet {

void WeaponRanger::StartAttack() {
    Weapon::StartAttack();
    AimAtTargetBody(m_Owner, m_AimTarget);
}

}  // namespace quintet
