#pragma once

namespace host {

class ComponentTypes;

// The physics module's component types as templates name them: Rigidbody2D, BoxCollider2D,
// CircleCollider2D (and their base Collider2D's fields).
void DeclarePhysicsTypes(ComponentTypes& types);

}  // namespace host
