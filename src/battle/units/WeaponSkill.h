#pragma once

#include "battle/units/Weapon.h"

namespace quintet {

// A skill: its level is the skill level (0 = not learned, never ready), its damage a percentage
// of the unit's current normal attack, its reload 1 / rate, sped up by the owner's cooldown bonus.
class WeaponSkill : public Weapon {
public:
    BigNumber GetDamage() const override;
    void OnReloadTimeRunning(float deltaTime) override;
    bool IsReadyToAttack() const override;
    void InitRankAbility() override;
    float GetReloadTime() const override;
};

}  // namespace quintet
