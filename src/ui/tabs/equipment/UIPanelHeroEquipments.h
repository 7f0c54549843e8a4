#pragma once

#include "host/object/Component.h"

namespace quintet {

// A marker of the inventory's templates; it holds nothing and does nothing.
class UIPanelHeroEquipments : public host::Component {};

}  // namespace quintet
