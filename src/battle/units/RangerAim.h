#pragma once

namespace host {
class Transform;
}

namespace quintet {

class Character;

// Moves a ranger weapon's aim transform onto the body point of its owner's target, when both exist.
void AimAtTargetBody(const Character* owner, host::Transform* aim);

}  // namespace quintet
