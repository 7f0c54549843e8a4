#pragma once

#include "core/Enums.h"
#include "host/Color.h"
#include "host/Sprite.h"

// Scene-filled record: the icon and colour of a race.
struct RaceIconSprite {
    Race race = Race::NONE;
    host::Sprite sprite;
    host::Color color = host::Color::White();
};
