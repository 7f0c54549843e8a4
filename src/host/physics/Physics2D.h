#pragma once

#include <cstdint>
#include <vector>

#include "host/math/Vector.h"

namespace host {

class Collider2D;

// The 2D physics of the live Engine (a small module of our own, not a full solver). It runs in
// fixed steps of fixedDeltaTime() (1/60 s unless set), as many as the frame's scaled time
// holds (at most 8 a frame), in the frame's physics slot. Each step: FixedUpdate hooks, bodies
// move (forces, gravity, velocity), solid contacts push dynamic bodies out, then the contacts
// that began or ended are told, in a stable order.
class Physics2D {
public:
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);

    // The layer matrix (layers 0 to 31): ignored pairs neither touch nor push.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Every collider under the point on a layer of the mask, in creation order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, std::uint32_t layerMask = kAllLayers);
    // The first of them, nullptr when none.
    static Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = kAllLayers);
};

}  // namespace host
