#pragma once

#include "battle/units/TargetedShotPattern.h"

namespace quintet {

// The mage's meteor: one bullet per target (up to 5 random enemies) from above and to the left, locked and facing it.
class SPWeaponMageMeteor : public TargetedShotPattern {
public:
    void Shoot() override;
};

}  // namespace quintet
