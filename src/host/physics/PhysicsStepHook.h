#pragma once

namespace host {

// A component that also derives from this gets FixedUpdate once per physics step, before the
// bodies move, while it is enabled on an active object (in the order the hooks were enabled).
// Physics2D::fixedDeltaTime() is the step's length.
class PhysicsStepHook {
public:
    PhysicsStepHook();
    virtual ~PhysicsStepHook() = default;
    virtual void FixedUpdate() = 0;
};

}  // namespace host
