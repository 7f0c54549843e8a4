#pragma once

#include <limits>

#include "host/math/Vector.h"

namespace host {

// One frame of a critically damped spring from current toward target: returns the new value
// and updates velocity (kept by the caller between frames). smoothTime is roughly the time to
// reach the target; the speed never exceeds maxSpeed; it never overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime,
                   float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace host
