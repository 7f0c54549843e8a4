#pragma once

#include "battle/units/Warrior.h"

namespace quintet {

// A warrior template kind that behaves as every warrior.
class WarriorMaster final : public Warrior {};

}  // namespace quintet
