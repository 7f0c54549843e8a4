#pragma once

#include "host/math/Vector.h"
#include "host/object/Component.h"

namespace host {

enum class RigidbodyType2D {
    Dynamic,    // falls, takes forces, is pushed out of what it touches
    Kinematic,  // moves by its velocity only; pushes dynamic bodies, is never pushed
    Static,     // never moves
};

// A 2D physics body. It moves its object's transform: setting the transform moves the body
// and keeps its velocity. The colliders at or under its object (down to the next body) are
// its shapes. Disabling it, or Remove, takes it out of the simulation: its colliders then
// count as static.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    // Kilograms: forces are divided by it (0 or less counts as 1).
    float mass = 1.0f;

    Vector2 velocity() const { return m_Velocity; }
    // Holds for the next physics step as set: gravity starts acting on it from the step after.
    void SetVelocity(Vector2 velocity);
    // Queued for the next physics step only: velocity += force / mass x step.
    void AddForce(Vector2 force) { m_Force = m_Force + force; }
    Vector2 queuedForce() const { return m_Force; }
    Vector2 position() const;
    // Body removal: out of the simulation for good (the component stays, disabled).
    void Remove();
    // It stood on something during the last physics step.
    bool isResting() const { return m_Resting; }

private:
    friend class PhysicsWorld;
    Vector2 m_Velocity;
    Vector2 m_Force;
    bool m_VelocitySet = false;
    bool m_Resting = false;
    bool m_InSimulation = false;  // in its world's list of bodies
};

}  // namespace host
