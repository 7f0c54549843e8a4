#pragma once

#include "battle/units/TargetedShotPattern.h"

namespace quintet {

// The mage's thunder: a slash locked on each of up to 5 random enemies, with a strike above each.
class SPWeaponMageThunderStrike : public TargetedShotPattern {
public:
    void Shoot() override;

protected:
    void OnDropped(IngameObject& target) override;
};

}  // namespace quintet
