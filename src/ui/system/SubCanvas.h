#pragma once

#include "host/object/Component.h"

namespace quintet {

// A marker on a screen's inner canvas; it carries no behaviour.
class SubCanvas : public host::Component {};

}  // namespace quintet
