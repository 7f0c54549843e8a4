/*
 * Passes hits, buffs and queries on to m_Character and keeps no combat state of its own. While
 * that pointer is null, hits are dropped, ApplyBuff returns 0, GetID and GetSubType return -1, and
 * IsDead is true.
 */
#include "battle/units/CharacterTriggerCollision.h"

#include "battle/units/Character.h"

namespace quintet {

int CharacterTriggerCollision::GetID() const { return m_Character != nullptr ? m_Character->id : -1; }

void CharacterTriggerCollision::OnHit(BigNumber damage, host::Vector3 hitPos, const DamageInfo& damageInfo) {
    if (m_Character != nullptr) m_Character->OnHit(damage, hitPos, damageInfo);
}

int CharacterTriggerCollision::ApplyBuff(const std::shared_ptr<Buff>& buff) {
    return m_Character != nullptr ? m_Character->ApplyBuff(buff) : 0;
}

int CharacterTriggerCollision::GetSubType() const { return m_Character != nullptr ? m_Character->GetSubType() : -1; }

bool CharacterTriggerCollision::IsDead() const { return m_Character == nullptr || m_Character->IsDead(); }

}  // namespace quintet
