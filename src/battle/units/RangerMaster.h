#pragma once

#include "battle/units/Ranger.h"

namespace quintet {

// A ranger template kind that behaves as every ranger.
class RangerMaster final : public Ranger {};

}  // namespace quintet
