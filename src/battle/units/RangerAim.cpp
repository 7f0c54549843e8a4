/*
 * Puts the aim on the target's body point; a target that is not a Character leaves the aim
 * unmoved.
 */
#include "battle/units/RangerAim.h"

#include "battle/units/Character.h"

namespace quintet {

void AimAtTargetBody(const Character* owner, host::Transform* aim) {
    if (owner == nullptr || aim == nullptr) return;
    auto* target = dynamic_cast<Character*>(owner->Target());
    if (target != nullptr) aim->SetPosition(target->BodyPosition());
}

}  // namespace quintet
