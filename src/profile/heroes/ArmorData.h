#pragma once

#include "profile/heroes/EquipItemData.h"

namespace quintet {

// An owned item of this kind; the saved `et` tells which kind a record is.
class ArmorData final : public EquipItemData {};

}  // namespace quintet
