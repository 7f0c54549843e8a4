#pragma once

#include "core/Enums.h"
#include "host/math/Color.h"
#include "host/media/Sprite.h"

namespace quintet {

// Scene-filled record: the icon and colour of a hero class. Screens that keep
// their own class icons use it too. ("class" is a keyword, hence classType.)
struct ClassSprite {
    Class classType = Class::NONE;
    host::Sprite sprite;
    host::Color color = host::Color::White();
};

}  // namespace quintet
