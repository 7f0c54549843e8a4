/*
 * Covers a share of the remaining distance per physics step, leaving y alone.
 */
#include "battle/flow/CameraFollower.h"

#include <algorithm>

#include "host/object/Transform.h"
#include "host/physics/Physics2D.h"

namespace quintet {

void CameraFollower::FixedUpdate() {
    if (target == nullptr) return;
    // A 0.02 s step at factor 4 covers 8%; the clamp stops large factors overshooting.
    const float t = std::clamp(host::Physics2D::fixedDeltaTime() * helpCameraFollowFaster, 0.0f, 1.0f);
    host::Transform& own = transform();
    const host::Vector3 at = own.position();
    const host::Vector3 to = target->position();
    own.SetPosition({at.x + (to.x - at.x) * t, at.y, at.z + (to.z - CamZOffeset - at.z) * t});
}

}  // namespace quintet
