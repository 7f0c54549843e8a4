#pragma once

#include "battle/units/StraightShotPattern.h"

namespace quintet {

// The warrior's slash: straight along the fire direction, its impact shown on the unit it hits.
class SPWeaponWarrior : public StraightShotPattern {
protected:
    void Fire(Bullet& bullet, int index, host::Vector3 direction) override;
};

}  // namespace quintet
