#pragma once

#include "core/Enums.h"
#include "host/media/Sprite.h"

namespace quintet {

// Scene-filled record: the icon of a reward kind.
struct ItemSprite {
    Item item = Item::GOLD;
    host::Sprite sprite;
};

}  // namespace quintet
