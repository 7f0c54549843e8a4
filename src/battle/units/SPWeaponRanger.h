#pragma once

#include "battle/units/StraightShotPattern.h"

namespace quintet {

// The ranger's shot: thrown as a boomerang when its bullet comes back, else straight.
class SPWeaponRanger : public StraightShotPattern {
protected:
    void Fire(Bullet& bullet, int index, host::Vector3 direction) override;
};

}  // namespace quintet
