#pragma once

#include "battle/units/StraightShotPattern.h"

namespace quintet {

// A shot straight to the right, wherever the target stands.
class SPWeaponPierceShoot : public StraightShotPattern {
protected:
    BulletPool Pool() const override { return BulletPool::General; }
    void Fire(Bullet& bullet, int index, host::Vector3 direction) override;
};

}  // namespace quintet
