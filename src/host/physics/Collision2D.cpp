/*
 * Forwards the contact's object, tag and body lookups to the other side's collider, storing none
 * of them.
 */
#include "host/physics/Collision2D.h"

#include "host/physics/Collider2D.h"

namespace host {

GameObject& Collision2D::gameObject() const { return collider.gameObject(); }
const std::string& Collision2D::tag() const { return collider.tag(); }
Rigidbody2D* Collision2D::rigidbody() const { return collider.attachedRigidbody(); }

}  // namespace host
