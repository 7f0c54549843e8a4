/*
 * Derives a skill's damage, readiness, rank stats and reload timing from its level, configuration
 * row and owner.
 */
#include "battle/units/WeaponSkill.h"

#include "battle/units/Character.h"
#include "data/WeaponDataConfig.h"

namespace quintet {

BigNumber WeaponSkill::GetDamage() const {
    if (m_Owner == nullptr) return BigNumber();
    const BigNumber normal = m_Owner->GetNormalAttackDamage();
    // Bonus and base attack add up as percentages: normal 200, base 150 and bonus 50 give 400.
    const BigNumber percent = BigNumber(m_Owner->GetBonusSkillDamage()) + GetBaseAttack();
    return normal * (percent / BigNumber(100));
}

void WeaponSkill::OnReloadTimeRunning(float deltaTime) {
    if (m_CurrentReloadTime <= 0.0f) return;
    const float c = m_Owner != nullptr ? m_Owner->GetBonusCooldownTime() : 0.0f;
    // A bonus of 50 takes 1.5 off per second; zero or negative bonuses leave the plain rate.
    m_CurrentReloadTime -= c > 0.0f ? deltaTime + deltaTime * c / 100.0f : deltaTime;
}

bool WeaponSkill::IsReadyToAttack() const { return m_Level != 0 && Weapon::IsReadyToAttack(); }

void WeaponSkill::InitRankAbility() {
    if (m_WeaponDataConfig == nullptr) return;
    for (const StatConfig& stat : m_WeaponDataConfig->GetWeaponRankStat(m_Level)) ApplyStatConfig(stat, m_Level);
}

// A rate of 0 or less means no reload, avoiding a division by zero.
float WeaponSkill::GetReloadTime() const { return m_RateOfFire > 0.0f ? 1.0f / m_RateOfFire : 0.0f; }

}  // namespace quintet
