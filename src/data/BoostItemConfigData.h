#pragma once

#include "data/EquipItemConfigData.h"

namespace quintet {

// A row of the "ItemBoost" table (boots).
struct BoostItemConfigData : EquipItemConfigData {};

}  // namespace quintet
