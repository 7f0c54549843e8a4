#pragma once

#include <string>

#include "host/math/Color.h"
#include "host/object/Component.h"

namespace quintet {

// An on-screen frame-time counter for developers.
class FPSMonitor : public host::Component {
public:
    struct Label {
        float x = 0, y = 0, width = 0, height = 0;
        int fontSize = 0;
        host::Color color;
        std::string text;
    };

    float deltaTime = 0.0f;

    void Update() override;
    // What the immediate-mode interface would draw this frame (upper-left aligned).
    Label OnGUI() const;
};

}  // namespace quintet
