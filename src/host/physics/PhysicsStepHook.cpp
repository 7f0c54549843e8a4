#include "host/physics/PhysicsStepHook.h"

#include "host/physics/internal/PhysicsWorld.h"

namespace host {

// The physics must hear the hook's component being enabled, so it is made first.
PhysicsStepHook::PhysicsStepHook() { PhysicsWorld::Get(); }

}  // namespace host
