#pragma once

namespace quintet {

// The kind of an object on the battlefield.
enum class IngameType { PLAYER = 0, ALLIANCE = 1, ENEMY = 2, BULLET = 3, ITEM = 4, DUMMY_TARGET = 5, WEAPON = 6 };

}  // namespace quintet
