#pragma once

#include "battle/units/TargetedShotPattern.h"

namespace quintet {

// The mage's vines: the weapon's bullet locked on each of up to A random enemies, with the vines on each.
class SPWeaponMageDeadlyPoison2 : public TargetedShotPattern {
public:
    void Shoot() override;

protected:
    void OnDropped(IngameObject& target) override;
};

}  // namespace quintet
