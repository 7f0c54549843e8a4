/*
 * WeaponSkill declares no StartAttack, so this runs Weapon's start, then aims.
 */
#include "battle/units/WeaponRangerSkill.h"

#include "battle/units/RangerAim.h"

namespace quintet {

void WeaponRangerSkill::StartAttack() {
    WeaponSkill::StartAttack();
    AimAtTargetBody(m_Owner, m_AimTarget);
}

}  // namespace quintet
