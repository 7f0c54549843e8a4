#pragma once

#include "battle/units/ITakenDamage.h"
#include "host/object/Component.h"

namespace quintet {

class Character;

// A second collider that stands for its hero: hits and buffs on it go to the hero.
class CharacterTriggerCollision : public host::Component, public ITakenDamage {
public:
    int GetID() const override;
    void OnHit(BigNumber damage, host::Vector3 hitPos, const DamageInfo& damageInfo) override;
    int ApplyBuff(const std::shared_ptr<Buff>& buff) override;
    int GetSubType() const override;
    bool IsDead() const override;

    // The hero it stands for (a hero is a Character on its own side).
    Character* m_Character = nullptr;
};

}  // namespace quintet
