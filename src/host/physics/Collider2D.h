#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/Vector.h"
#include "host/object/Component.h"

namespace host {

class Rigidbody2D;

// A collider's shape in world space: boxes stay axis-aligned (their object's rotation moves
// the offset, never turns the box); circles scale by the larger of x and y.
struct WorldShape {
    enum class Kind { Box, Circle } kind = Kind::Box;
    Vector2 center;
    Vector2 halfSize;  // the box's, or the circle's bounding box
    float radius = 0.0f;
    float minX() const { return center.x - halfSize.x; }
    float maxX() const { return center.x + halfSize.x; }
    float minY() const { return center.y - halfSize.y; }
    float maxY() const { return center.y + halfSize.y; }
};

// The base of the 2D colliders. Its enabled flag is the component's; its tag and layer are
// its object's. It belongs to the nearest enabled body at or above its object.
class Collider2D : public Component {
public:
    Collider2D();

    // Switchable at any time; read at each physics step.
    bool isTrigger = false;
    Vector2 offset;
    // Coulomb friction of solid contacts; two sides combine as the root of their product.
    float friction = 0.4f;

    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const { return this->tag() == tag; }
    void SetTag(std::string tag);
    int layer() const;
    // The body it belongs to, nullptr when static. Reach the body's object and a component
    // on it through this.
    Rigidbody2D* attachedRigidbody() const;
    WorldShape worldShape() const;
    bool OverlapPoint(Vector2 point) const;
    // Creation order within the engine: the stable order of deliveries and queries.
    std::uint64_t serial() const { return m_Serial; }
    // Registered with the physics (enabled on an active object).
    bool inSimulation() const { return m_InSimulation; }

protected:
    virtual WorldShape MakeShape(Vector2 center, Vector2 scale) const = 0;

private:
    friend class PhysicsWorld;
    std::uint64_t m_Serial = 0;
    bool m_InSimulation = false;
    bool m_Fresh = false;  // joined (or respawned) since the last physics step
    // Cached body lookup, checked against the world's body epoch and the transform's parent.
    mutable Rigidbody2D* m_Body = nullptr;
    mutable std::uint64_t m_BodyEpoch = 0;
    mutable const void* m_BodyParent = nullptr;
    std::size_t m_Index = 0;  // in the world's collider list
    // Its place among the colliders of the layer it had at the last rebuild of the lists (-1
    // before its first): the row or column of its contacts' bits.
    std::uint32_t m_Slot = 0;
    std::int8_t m_SlotLayer = -1;
    // The components told of its contacts, by callback (trigger enter, trigger exit, collision
    // enter): places in the components of its object (side 0) and of its body's object (side
    // 1), checked against the world's lifecycle epoch.
    struct Receiver {
        std::uint32_t side;
        std::uint32_t index;
    };
    std::vector<Receiver> m_Receivers[3];
    std::uint64_t m_ReceiverEpoch = 0;
    const void* m_ReceiverBodyObject = nullptr;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

protected:
    WorldShape MakeShape(Vector2 center, Vector2 scale) const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    WorldShape MakeShape(Vector2 center, Vector2 scale) const override;
};

}  // namespace host
