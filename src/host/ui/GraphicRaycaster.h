#pragma once

#include "host/object/Component.h"

namespace host {

// Lets the graphics of its canvas's batch receive hits. Added and removed at run time.
class GraphicRaycaster : public Component {};

}  // namespace host
