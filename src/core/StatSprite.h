#pragma once

#include "core/Enums.h"
#include "host/media/Sprite.h"

namespace quintet {

// Scene-filled record: the icon of a stat.
struct StatSprite {
    StatType stat = StatType::NONE;
    host::Sprite sprite;
};

}  // namespace quintet
