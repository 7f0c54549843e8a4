#pragma once

#include "host/math/Vector.h"
#include "host/object/Component.h"

namespace quintet {

// A flying decoration: patrols between the edges of the main camera's view and bobs up and down.
class AngelMovement : public host::Component {
public:
    static constexpr float kSpeed = 0.6f;
    static constexpr float kBobHeight = 0.5f;

    void Start() override;
    void Update() override;

    bool isLeft = false;
    host::Vector3 startPos;
    float mostLeft = 0.0f;
    float mostRight = 0.0f;
    host::Vector3 mostV3Left;
    host::Vector3 mostV3Right;
};

}  // namespace quintet
