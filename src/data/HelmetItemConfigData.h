#pragma once

#include "data/EquipItemConfigData.h"

namespace quintet {

// A row of the "ItemHelmet" table (helmet).
struct HelmetItemConfigData : EquipItemConfigData {};

}  // namespace quintet
