#pragma once

#include "host/object/Component.h"

namespace host {

// An orthographic 2D camera: its position is its transform's, and it sees
// orthographicSize world units from the centre to the top edge.
class Camera : public Component {
public:
    float orthographicSize = 5.0f;
};

}  // namespace host
