#pragma once

#include "host/object/Component.h"

namespace quintet {

// Marks the background of the animation test scene; it does nothing itself.
class BGTest : public host::Component {};

}  // namespace quintet
