#pragma once

#include "battle/units/TargetedShotPattern.h"

namespace quintet {

// The warrior's charge: a bullet locked on every living enemy within reach to the right of the pattern.
class SPWeaponWarrior4Skill : public TargetedShotPattern {
public:
    void Shoot() override { StartCoroutine(Shot()); }

    float m_Range = 0.0f;

private:
    host::Coroutine Shot();
};

}  // namespace quintet
