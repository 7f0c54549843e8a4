#pragma once

namespace quintet {

// How a unit moves: its speed, bounds and acceleration.
struct Movement {
    float moveSpeed = 0.0f;
    float minSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float slowRate = 0.0f;
    float increaseRate = 0.0f;
    float accel = 0.0f;
};

}  // namespace quintet
