#pragma once

#include "core/Enums.h"
#include "host/Sprite.h"

// Scene-filled record: the icon of a reward kind.
struct ItemSprite {
    Item item = Item::GOLD;
    host::Sprite sprite;
};
