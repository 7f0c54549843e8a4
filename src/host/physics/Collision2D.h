#pragma once

#include <string>

#include "host/math/Vector.h"

namespace host {

class Collider2D;
class GameObject;
class Rigidbody2D;

// A solid contact as told to one side: `collider` is the other side's, `otherCollider` this
// side's; the normal points from the other side toward this one.
struct Collision2D {
    Collider2D& collider;
    Collider2D& otherCollider;
    Vector2 normal;
    Vector2 relativeVelocity;

    GameObject& gameObject() const;
    const std::string& tag() const;
    Rigidbody2D* rigidbody() const;
};

}  // namespace host
