#pragma once

#include "battle/units/Weapon.h"

namespace quintet {

// The priest's normal weapon: it aims at the target's feet, not half a unit above.
class WeaponPriest : public Weapon {
public:
    host::Vector3 GetFireDirection() const override;
};

}  // namespace quintet
