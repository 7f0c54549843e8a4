#pragma once

#include "core/Enums.h"
#include "host/media/Sprite.h"

namespace quintet {

// Scene-filled record: a hero's portrait. Hero ids restart in each class, so
// the class is part of the key.
struct HeroIconSprite {
    int id = 0;
    Class classType = Class::NONE;
    host::Sprite sprite;
};

}  // namespace quintet
