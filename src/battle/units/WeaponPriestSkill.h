#pragma once

#include "battle/units/IngameEntityManager.h"
#include "battle/units/WeaponSkill.h"

namespace quintet {

// The priest's heal: no pattern and no bullet; up to ten living allies are healed and given the
// weapon's buff templates.
class WeaponPriestSkill : public WeaponSkill {
public:
    void Attack() override;
    BigNumber GetHealingPoint() const;

    float m_FixedRate = 0.0f;
    bool IsUsingEffect = false;

private:
    IngameEntityManager::ObjectList m_Allies;
};

}  // namespace quintet
