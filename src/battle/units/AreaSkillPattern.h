#pragma once

#include "battle/units/TargetedShotPattern.h"

namespace quintet {

// The warrior's area skills: a bullet locked on every living enemy within reach to the right of
// the pattern (both ends included; a negative reach finds no one). The area skill starts no shot
// of its own, so the weapon's start-shoot is not raised.
class AreaSkillPattern : public TargetedShotPattern {
public:
    void Shoot() override;

    float m_Range = 0.0f;
};

}  // namespace quintet
