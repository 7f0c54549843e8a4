#pragma once

#include "battle/units/WeaponSkill.h"

namespace quintet {

// A ranger weapon: starting the attack moves its aim transform onto the target's body.
class WeaponRangerSkill : public WeaponSkill {
public:
    void StartAttack() override;

    host::Transform* m_AimTarget = nullptr;
};

}  // namespace quintet
