#pragma once

#include "core/Enums.h"
#include "host/math/Color.h"
#include "host/media/Sprite.h"

namespace quintet {

// Scene-filled record: the card frame, card backgrounds and colour of a rarity.
struct RaritySprite {
    Rarity rarity = Rarity::NONE;
    host::Sprite borderSprite;
    host::Sprite centerHeroSprite;
    host::Sprite centerItemSprite;
    host::Color rarityColor = host::Color::White();
};

}  // namespace quintet
