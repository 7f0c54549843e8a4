#pragma once

#include "battle/units/ShootPattern.h"

namespace quintet::testing {

// A pattern that fires nothing and counts its shots, with what the weapon handed it.
class RecordingPattern : public ShootPattern {
public:
    void Shoot() override {
        ++shots;
        lastDamage = GetDamage();
        lastDirection = GetFireDirection();
        OnBulletAppear();
        OnShotDone();
    }
    int shots = 0;
    BigNumber lastDamage;
    host::Vector3 lastDirection;
};

}  // namespace quintet::testing
