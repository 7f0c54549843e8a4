#pragma once

#include "battle/units/StraightShotPattern.h"

namespace quintet {

// A fan of melee bullets from the fire point, bullet i turned by i x 30 degrees about the up axis.
class ShootPattern_SmallMelee : public StraightShotPattern {
protected:
    BulletPool Pool() const override { return BulletPool::General; }
    void Fire(Bullet& bullet, int index, host::Vector3 direction) override;
};

}  // namespace quintet
