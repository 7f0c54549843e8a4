/*
 * Writes the camera's local position on each unpaused frame, either shaken or at rest, so anything
 * else that moves the camera must pause it and update originalPos.
 */
#include "battle/flow/CameraShaker.h"

#include "host/object/Transform.h"
#include "host/random/Random.h"
#include "host/time/Time.h"

namespace quintet {

void CameraShaker::Awake() {
    if (camTransform == nullptr) camTransform = &transform();
}

void CameraShaker::OnEnable() {
    if (camTransform == nullptr) camTransform = &transform();
    originalPos = camTransform->localPosition();
}

void CameraShaker::Update() {
    if (IsPause || camTransform == nullptr) return;
    if (shakeDuration > 0.0f) {
        // Offsets start from originalPos, not the current position, so successive shakes do not
        // add up to a drift.
        const host::Vector3 offset = host::Random::insideUnitSphere();
        camTransform->SetLocalPosition({originalPos.x + offset.x * shakeAmount, originalPos.y + offset.y * shakeAmount,
                                        originalPos.z + offset.z * shakeAmount});
        // At decreaseFactor 1 a shake lasts its duration in seconds; 2 halves it.
        shakeDuration -= host::Time::deltaTime() * decreaseFactor;
    } else {
        shakeDuration = 0.0f;
        camTransform->SetLocalPosition(originalPos);
    }
}

}  // namespace quintet
