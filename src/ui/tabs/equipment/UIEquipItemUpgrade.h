#pragma once

#include "host/object/Component.h"

namespace quintet {

// A marker of the upgrade popup's template; it holds nothing and does nothing.
class UIEquipItemUpgrade : public host::Component {};

}  // namespace quintet
