#pragma once

#include "core/Enums.h"
#include "host/media/Sprite.h"

namespace quintet {

// Scene-filled record: the small marker of a buff kind (the field is named stat as in the scene lists).
struct BuffSprite {
    BuffType stat = BuffType::NONE;
    host::Sprite sprite;
};

}  // namespace quintet
