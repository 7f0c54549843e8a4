#pragma once

#include "host/object/Component.h"

namespace quintet {

// The attribution service's place in the scene; it has no behaviour.
class QorvAppsflyerManager : public host::Component {};

}  // namespace quintet
