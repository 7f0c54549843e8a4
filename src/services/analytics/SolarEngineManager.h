#pragma once

#include "host/object/Component.h"

namespace quintet {

// An empty component that developer scenes carry.
class SolarEngineManager : public host::Component {};

}  // namespace quintet
