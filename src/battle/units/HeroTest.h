#pragma once

#include "host/object/Component.h"

namespace host {
class Animator;
class Rigidbody2D;
}  // namespace host

namespace quintet {

// Test scene: walks its body to the target's x at speed 3 and stops within 0.05.
class HeroTest : public host::Component {
public:
    void Update() override;
    virtual bool IsInRange(float from, float to, float distance) const;

    host::Transform* m_Transform = nullptr;
    host::Transform* m_TargetPosition = nullptr;
    host::Rigidbody2D* m_Rigidbody = nullptr;
    host::Animator* m_Animator = nullptr;
};

}  // namespace quintet
