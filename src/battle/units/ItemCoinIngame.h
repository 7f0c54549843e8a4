#pragma once

#include "host/object/Component.h"
#include "host/tween/Ease.h"

namespace host {
class Rigidbody2D;
}

namespace quintet {

// The coin of a scene-only toy: it pops, bounces once on the ground and, caught by a taker,
// flies to the tap that made it.
class ItemCoinIngame : public host::Component {
public:
    void Start() override;
    void OnCollisionEnter2D(const host::Collision2D& collision) override;
    void OnTriggerEnter2D(host::Collider2D& other) override;

    host::Transform* m_TargetStorage = nullptr;
    host::Rigidbody2D* m_Rigidbody = nullptr;
    bool IsBouncy = false;
    host::Ease type = host::Ease::Linear;
    float xForce = 0.0f;

private:
    bool m_Bounced = false;
};

}  // namespace quintet
