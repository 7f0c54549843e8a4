#pragma once

#include "host/object/Component.h"

namespace host {

// Clips the drawing and the hits of its descendants to its object's rect.
class Mask : public Component {
public:
    bool showMaskGraphic = true;
};

}  // namespace host
