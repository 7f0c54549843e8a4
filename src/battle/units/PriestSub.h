#pragma once

#include "battle/units/Priest.h"

namespace quintet {

// A priest template kind that behaves as every priest.
class PriestSub final : public Priest {};

}  // namespace quintet
