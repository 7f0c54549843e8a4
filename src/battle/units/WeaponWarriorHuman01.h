#pragma once

#include "battle/units/Weapon.h"

namespace quintet {

// The human warrior's weapon: each attack plays one of its two attack animations at random.
class WeaponWarriorHuman01 : public Weapon {
public:
    const std::string& GetTriggerName() override;

    std::string m_AttackTriggerName2 = "Attack";
};

}  // namespace quintet
