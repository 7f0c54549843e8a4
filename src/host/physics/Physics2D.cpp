/*
 * Forwards the static calls to the PhysicsWorld of the current Engine and keeps no state here.
 */
#include "host/physics/Physics2D.h"

#include "host/physics/internal/PhysicsWorld.h"

namespace host {

Vector2 Physics2D::gravity() { return PhysicsWorld::Get().gravity; }
void Physics2D::SetGravity(Vector2 gravity) { PhysicsWorld::Get().gravity = gravity; }
float Physics2D::fixedDeltaTime() { return static_cast<float>(PhysicsWorld::Get().fixedDeltaTime); }

// Zero, negative and NaN lengths leave the old step in place; a zero step would never use up the
// frame's accumulated time.
void Physics2D::SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) PhysicsWorld::Get().fixedDeltaTime = seconds;
}

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

// The world clamps both layers to 0..31, so asking about layer 40 answers for layer 31.
bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2) { return !PhysicsWorld::Get().LayersCollide(layer1, layer2); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, std::uint32_t layerMask) {
    std::vector<Collider2D*> found;
    PhysicsWorld::Get().OverlapPointAll(point, layerMask, found);
    return found;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    const std::vector<Collider2D*> found = OverlapPointAll(point, layerMask);
    return found.empty() ? nullptr : found.front();
}

}  // namespace host
