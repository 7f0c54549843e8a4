/*
 * Moves a value one frame along a damped spring, as a float or as a vector. Both forms limit the
 * distance, derive a nearer goal from it, update the caller's velocity and compute the new
 * position, then stop on the real target if it was passed. The same velocity variable must be
 * passed back each frame.
 */
#include "host/tween/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

// The decay factor e^(-omega dt), by a cubic that stays accurate over a frame.
float Decay(float omega, float deltaTime) {
    // At x = 1 this gives 1/2.715 = 0.3683, against 0.3679 for the exponential.
    const float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Keeps the division for omega away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    // With no time passed, velocity is kept as well, so a paused frame does not lose the motion.
    if (deltaTime <= 0.0f) return current;
    const float omega = 2.0f / smoothTime;
    const float decay = Decay(omega, deltaTime);
    const float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the goal closer: with maxSpeed 10 and smoothTime 0.5, going from 0
    // to 20 aims at 5 this frame. An infinite maxSpeed leaves the goal on the target.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    // Needs the old velocity, so it must come before the update below.
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float next = goal + (change + temp) * decay;
    // Arriving past the target: stop on it.
    if ((target - current > 0.0f) == (next > target)) {
        next = target;
        velocity = 0.0f;
    }
    return next;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    if (deltaTime <= 0.0f) return current;
    const float omega = 2.0f / smoothTime;
    const float decay = Decay(omega, deltaTime);
    Vector3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = change.Magnitude();
    // Scales the whole vector, which keeps its direction; limiting each axis alone would bend the
    // path.
    if (length > maxChange && length > 0.0f) change = change * (maxChange / length);
    const Vector3 goal = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 next = goal + (change + temp) * decay;
    const Vector3 toTarget = target - current;
    const Vector3 past = next - target;
    // A positive dot product means the step went beyond the target along the line of travel: from
    // x = 0 to 10 with next at 10.2, it is 10 × 0.2 = 2.
    if (toTarget.x * past.x + toTarget.y * past.y + toTarget.z * past.z > 0.0f) {
        next = target;
        velocity = Vector3{};
    }
    return next;
}

}  // namespace host
