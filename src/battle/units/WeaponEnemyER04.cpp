/*
 * Fires alternately from two points: StartAttack resets the index, and each Attack uses the point
 * it selects and then flips it, so successive attacks without a new StartAttack go m_FirePos,
 * m_FirePos2, m_FirePos.
 */
#include "battle/units/WeaponEnemyER04.h"

#include "battle/units/ShootPattern.h"

namespace quintet {

void WeaponEnemyER04::StartAttack() {
    Weapon::StartAttack();
    m_FirePosIndex = 0;
}

void WeaponEnemyER04::Attack() {
    if (onStartShootEvent) onStartShootEvent();
    if (onShootDoneEvent) onShootDoneEvent();
    if (m_ShootPattern == nullptr) return;
    m_ShootPattern->SetWeapon(this);
    m_ShootPattern->m_GetFireDirection = [this] { return GetFireDirection(); };
    m_ShootPattern->SetFirePos(m_FirePosIndex == 0 ? m_FirePos : m_FirePos2);
    m_FirePosIndex = m_FirePosIndex == 0 ? 1 : 0;
    m_ShootPattern->SetDamage(GetDamage());
    m_ShootPattern->SetBulletAmount(m_SpreadAmount);
    m_ShootPattern->Shoot();
}

}  // namespace quintet
