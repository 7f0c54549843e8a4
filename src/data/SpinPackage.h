#pragma once

#include <string>

#include "core/BigNumber.h"
#include "data/ItemPackage.h"
#include "host/media/Sprite.h"

namespace quintet {

// One slot of the lucky wheel.
struct SpinPackage {
    int id = 0;
    ItemPackage item;
    float increaseAmount = 0.0f;
    float chance = 0.0f;
    std::string spriteName;

    // The slot's amount grown by increaseAmount per spin level above 1.
    BigNumber GetAmount(int spinLevel) const;
    // The sprite registry's picture of that name; none without a registry or a match.
    host::Sprite GetSprite() const;
};

}  // namespace quintet
