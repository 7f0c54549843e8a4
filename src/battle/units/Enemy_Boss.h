#pragma once

#include "battle/units/Enemy.h"

namespace quintet {

// An enemy template kind that behaves as every enemy.
class Enemy_Boss final : public Enemy {};

}  // namespace quintet
