#pragma once

#include "host/object/Component.h"

namespace host {
class Rigidbody2D;
}

namespace quintet {

// A free arrow no pattern fires: it faces its velocity and is gone when it touches an enemy.
class BulletRanger : public host::Component {
public:
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(host::Collider2D& other) override;

    float initialAngle = 0.0f;  // not read

private:
    host::Rigidbody2D* m_Rigidbody = nullptr;
};

}  // namespace quintet
