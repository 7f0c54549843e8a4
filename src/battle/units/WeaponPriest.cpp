/*
 * Without an owner the shot follows the weapon's own forward; without a target, the owner's
 * forward.
 */
#include "battle/units/WeaponPriest.h"

#include "battle/units/Character.h"

namespace quintet {

host::Vector3 WeaponPriest::GetFireDirection() const {
    if (m_Owner == nullptr) return transform().forward();
    if (m_Owner->Target() == nullptr) return m_Owner->Transform().forward();
    return DirectionToTarget(GetGunPos(), 0.0f);
}

}  // namespace quintet
