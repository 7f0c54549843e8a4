/*
 * Steers a body along x by comparing two transforms each update, and drives velocity and running
 * flag from one arrival test so that they agree.
 */
#include "battle/units/HeroTest.h"

#include <cmath>

#include "battle/units/UnitAnimatorIds.h"
#include "host/physics/Rigidbody2D.h"

namespace quintet {

bool HeroTest::IsInRange(float from, float to, float distance) const { return std::fabs(from - to) <= distance; }

void HeroTest::Update() {
    if (m_TargetPosition == nullptr || m_Rigidbody == nullptr) return;
    const host::Transform& self = m_Transform != nullptr ? *m_Transform : transform();
    const float dx = m_TargetPosition->position().x - self.position().x;
    const bool arrived = IsInRange(self.position().x, m_TargetPosition->position().x, 0.05f);
    // From x 2 to a target at 5, dx is 3 and the speed is +3; at 4.96 it stops.
    m_Rigidbody->SetVelocity(arrived ? host::Vector2{} : host::Vector2{dx > 0.0f ? 3.0f : -3.0f, 0.0f});
    if (m_Animator != nullptr) m_Animator->SetBool(UnitAnimatorIds::IsRunning(), !arrived);
}

}  // namespace quintet
