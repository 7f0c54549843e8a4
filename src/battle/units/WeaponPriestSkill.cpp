/*
 * Heals allies directly: one amount, worked out once per attack, goes to each living ally picked,
 * with the effects placed where that ally stands.
 */
#include "battle/units/WeaponPriestSkill.h"

#include "battle/units/Character.h"
#include "battle/units/faces/UnitsDirector.h"
#include "data/WeaponDataConfig.h"
#include "host/engine/Seam.h"

namespace quintet {

// A non-zero m_FixedRate replaces base attack plus the owner's bonus. The rate is a percentage:
// normal attack 200 at rate 150 heals 300.
BigNumber WeaponPriestSkill::GetHealingPoint() const {
    if (m_Owner == nullptr) return BigNumber();
    const BigNumber rate = m_FixedRate != 0.0f ? BigNumber(m_FixedRate)
                                               : GetBaseAttack() + BigNumber(m_Owner->GetBonusHealRate());
    return m_Owner->GetNormalAttackDamage() * rate / BigNumber(100);
}

void WeaponPriestSkill::Attack() {
    DoStartShootEvent();
    // Without an owner nobody is healed, yet the start and done events still fire.
    if (m_Owner != nullptr) {
        IngameEntityManager::Instance().GetRandomCharacter(10, m_Owner->GetTeam(), m_Allies);
        const BigNumber heal = GetHealingPoint();
        // Stays null without a configuration row, which skips the weapon's own effect below.
        const std::string* ownEffect = m_WeaponDataConfig != nullptr ? &m_WeaponDataConfig->bulletPrefabName : nullptr;
        for (IngameObject* ally : m_Allies) {
            if (ally == nullptr || ally->IsDead()) continue;
            const host::Vector3 at = ally->gameObject().transform().position();
            host::Seam<UnitsDirector>::Call([&](UnitsDirector& d) { d.PutEffect("Effect_Heal", at); });
            ally->AddHp(heal);
            for (const auto& buff : *m_Buffes) ally->ApplyBuff(buff);
            if (IsUsingEffect && ownEffect != nullptr) {
                host::Seam<UnitsDirector>::Call([&](UnitsDirector& d) { d.PutEffect(*ownEffect, at); });
            }
            // The number shown is the computed heal, not a result read back from AddHp.
            host::Seam<UnitsDirector>::Call([&](UnitsDirector& d) { d.PutEffectHeal(heal, at); });
        }
    }
    DoShootDoneEvent();
}

}  // namespace quintet
