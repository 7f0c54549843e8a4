#pragma once

#include "host/object/Component.h"
#include "host/physics/PhysicsStepHook.h"

namespace host {
class Transform;
}

namespace quintet {

// Eases its object toward a target in x and z (keeping a z offset) at each physics step, so it
// follows a body without lagging a step behind it.
class CameraFollower : public host::Component, public host::PhysicsStepHook {
public:
    void FixedUpdate() override;

    host::Transform* target = nullptr;
    float helpCameraFollowFaster = 4.0f;
    float CamZOffeset = 0.0f;
};

}  // namespace quintet
