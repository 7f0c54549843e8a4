#pragma once

#include <string>

#include "battle/units/ShootPattern.h"
#include "host/coroutine/Coroutine.h"

namespace quintet {

// The common frame of the patterns that fire from the weapon's fire point: all A bullets at once
// along the direction read at the start, one frame's wait, then the shot is done. The kinds
// choose the pool, the bullet and how each bullet is fired.
class StraightShotPattern : public ShootPattern {
public:
    void Shoot() override { StartCoroutine(Shot()); }

protected:
    virtual BulletPool Pool() const { return BulletPool::Bullet; }
    virtual const std::string& BulletName() const { return TemplateName(); }
    // Bullet `index` of the shot, along `direction`.
    virtual void Fire(Bullet& bullet, int index, host::Vector3 direction);

private:
    host::Coroutine Shot();
};

}  // namespace quintet
