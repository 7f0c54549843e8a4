#pragma once

#include "battle/units/StraightShotPattern.h"

namespace quintet {

// An enemy's melee hit: always a slash, whatever bullet the row names.
class SPEnemyHit : public StraightShotPattern {
protected:
    BulletPool Pool() const override { return BulletPool::General; }
    const std::string& BulletName() const override;
};

}  // namespace quintet
