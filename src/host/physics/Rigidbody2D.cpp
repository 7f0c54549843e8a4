#include "host/physics/Rigidbody2D.h"

#include "host/object/GameObject.h"
#include "host/physics/internal/PhysicsWorld.h"

namespace host {

// Makes the world first, so that it is already observing when this body is enabled.
Rigidbody2D::Rigidbody2D() { PhysicsWorld::Get(); }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    m_Velocity = velocity;
    m_VelocitySet = true;
}

Vector2 Rigidbody2D::position() const {
    const Vector3 at = transform().position();
    return {at.x, at.y};
}

void Rigidbody2D::Remove() {
    // Cleared so that no old motion or force survives a later enabling.
    m_Velocity = {};
    m_Force = {};
    SetEnabled(false);
}

}  // namespace host
