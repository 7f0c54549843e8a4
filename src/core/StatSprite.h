#pragma once

#include "core/Enums.h"
#include "host/Sprite.h"

// Scene-filled record: the icon of a stat.
struct StatSprite {
    StatType stat = StatType::NONE;
    host::Sprite sprite;
};
