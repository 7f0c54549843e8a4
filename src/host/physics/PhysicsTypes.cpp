/*
 * Registers the physics components and their settable fields with the ComponentTypes it is handed.
 */
#include "host/physics/PhysicsTypes.h"

#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/resources/ComponentTypes.h"

namespace host {

void DeclarePhysicsTypes(ComponentTypes& types) {
    types.Enum<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic},
                                 {"Kinematic", RigidbodyType2D::Kinematic},
                                 {"Static", RigidbodyType2D::Static}});
    // Velocity and queued force are left out: they are private run-time state, changed through the
    // body's methods.
    types.Component<Rigidbody2D>("Rigidbody2D")
        .Field("bodyType", &Rigidbody2D::bodyType)
        .Field("gravityScale", &Rigidbody2D::gravityScale)
        .Field("mass", &Rigidbody2D::mass);
    // Here "enabled" goes through SetEnabled instead of a member pointer, since the world keeps
    // its collider list by hearing of components being enabled and disabled.
    types.Component<Collider2D>("Collider2D")
        .Field("isTrigger", &Collider2D::isTrigger)
        .Field("offset", &Collider2D::offset)
        .Field("friction", &Collider2D::friction)
        .Property<bool>("enabled", [](Collider2D& c, bool on) { c.SetEnabled(on); });
    types.Component<BoxCollider2D>("BoxCollider2D").Inherits<Collider2D>().Field("size", &BoxCollider2D::size);
    types.Component<CircleCollider2D>("CircleCollider2D")
        .Inherits<Collider2D>()
        .Field("radius", &CircleCollider2D::radius);
}

}  // namespace host
