#pragma once

#include "battle/units/StraightShotPattern.h"

namespace quintet {

// An enemy's shot: the weapon's bullet from the general pool, straight along the fire direction.
class SPEnemyShoot : public StraightShotPattern {
protected:
    BulletPool Pool() const override { return BulletPool::General; }
};

}  // namespace quintet
