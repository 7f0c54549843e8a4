#pragma once

#include "battle/units/Enemy.h"

namespace quintet {

// An enemy template kind that behaves as every enemy.
class Enemy_3 final : public Enemy {};

}  // namespace quintet
