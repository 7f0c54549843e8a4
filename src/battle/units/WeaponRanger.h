#pragma once

#include "battle/units/Weapon.h"

namespace quintet {

// A ranger weapon: starting the attack moves its aim transform onto the target's body.
class WeaponRanger : public Weapon {
public:
    void StartAttack() override;

    host::Transform* m_AimTarget = nullptr;
};

}  // namespace quintet
