#pragma once

#include "core/Enums.h"
#include "host/math/Color.h"
#include "host/media/Sprite.h"

namespace quintet {

// Scene-filled record: the icon and colour of a race.
struct RaceIconSprite {
    Race race = Race::NONE;
    host::Sprite sprite;
    host::Color color = host::Color::White();
};

}  // namespace quintet
