#pragma once

#include "host/math/Vector.h"
#include "host/object/Component.h"
#include "host/object/Transform.h"

namespace quintet {

// Spins its object about its own or the world's axes.
class RotateBullet : public host::Component {
public:
    enum class RotateSpace { Local = 0, World = 1 };

    void Update() override;

    RotateSpace rotateSpace = RotateSpace::Local;
    host::Vector3 rotateVector{0.0f, 1.0f, 0.0f};
    float m_RotateSpeed = 1000.0f;
};

}  // namespace quintet
