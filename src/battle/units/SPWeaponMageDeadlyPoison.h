#pragma once

#include "battle/units/TargetedShotPattern.h"

namespace quintet {

// The mage's poison: an invisible bullet locked on each of up to 5 random enemies, with the poison effect on each.
class SPWeaponMageDeadlyPoison : public TargetedShotPattern {
public:
    void Shoot() override;

protected:
    void OnDropped(IngameObject& target) override;
};

}  // namespace quintet
