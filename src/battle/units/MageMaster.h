#pragma once

#include "battle/units/Mage.h"

namespace quintet {

// A mage template kind that behaves as every mage.
class MageMaster final : public Mage {};

}  // namespace quintet
