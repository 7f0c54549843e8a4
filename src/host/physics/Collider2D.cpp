/*
 * Turns a collider's local offset and size, together with its object's transform, into a
 * world-space shape. The base class works out centre and scale, and each subclass's MakeShape
 * builds the box or circle. Shapes are computed afresh on each call, while the body lookup is left
 * to PhysicsWorld.
 */
#include "host/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/physics/internal/PhysicsWorld.h"
#include "host/physics/internal/ShapeTests.h"

namespace host {

Collider2D::Collider2D() : m_Serial(PhysicsWorld::Get().NextSerial()) {}

const std::string& Collider2D::tag() const { return gameObject().tag(); }
void Collider2D::SetTag(std::string tag) { gameObject().SetTag(std::move(tag)); }
int Collider2D::layer() const { return gameObject().layer; }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Without a current engine or a physics world in it the answer is nullptr, the same as for a
    // static collider.
    PhysicsWorld* world = Engine::HasCurrent() ? Engine::Current().FindLocal<PhysicsWorld>() : nullptr;
    return world != nullptr ? world->BodyOf(*this) : nullptr;
}

WorldShape Collider2D::worldShape() const {
    const Transform& t = transform();
    if (t.parent() == nullptr) {
        // Most colliders sit on a root: its local values are its world ones (the same sums).
        const Vector3 local = t.localPosition();
        const Vector3 scale = t.localScale();
        // The offset is scaled, then rotated, then moved: offset (1, 0) at scale (2, 1) turned 90
        // degrees about z lands at (0, 2) from the object.
        const Vector3 center =
            offset.x == 0.0f && offset.y == 0.0f ? local : local + (t.localRotation() * (scale * Vector3{offset.x, offset.y, 0.0f}));
        // Mirroring by a negative scale must not give a negative extent.
        return MakeShape({center.x, center.y}, {std::abs(scale.x), std::abs(scale.y)});
    }
    const Vector3 center = offset.x == 0.0f && offset.y == 0.0f ? t.position() : t.TransformPoint({offset.x, offset.y, 0.0f});
    const Vector3 scale = t.lossyScale();
    return MakeShape({center.x, center.y}, {std::abs(scale.x), std::abs(scale.y)});
}

bool Collider2D::OverlapPoint(Vector2 point) const { return ShapeContains(worldShape(), point); }

WorldShape BoxCollider2D::MakeShape(Vector2 center, Vector2 scale) const {
    WorldShape shape;
    shape.kind = WorldShape::Kind::Box;
    shape.center = center;
    // Width 3 at scale 2 gives a half size of 3.
    shape.halfSize = {std::abs(size.x) * scale.x * 0.5f, std::abs(size.y) * scale.y * 0.5f};
    return shape;
}

WorldShape CircleCollider2D::MakeShape(Vector2 center, Vector2 scale) const {
    WorldShape shape;
    shape.kind = WorldShape::Kind::Circle;
    shape.center = center;
    // Radius 0.5 at scale (1, 3) gives 1.5.
    shape.radius = std::abs(radius) * std::max(scale.x, scale.y);
    shape.halfSize = {shape.radius, shape.radius};
    return shape;
}

}  // namespace host
