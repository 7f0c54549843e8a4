#pragma once

#include "battle/units/TargetedShotPattern.h"

namespace quintet {

// Falling stars: one bullet 8 above each of up to A random enemies, following it but free to hit any unit it meets.
class SPWeaponMageStarFall : public TargetedShotPattern {
public:
    void Shoot() override;
};

}  // namespace quintet
