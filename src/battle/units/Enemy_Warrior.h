#pragma once

#include "battle/units/Enemy.h"

namespace quintet {

// An enemy template kind that behaves as every enemy.
class Enemy_Warrior final : public Enemy {};

}  // namespace quintet
