#pragma once

#include "host/object/Component.h"

namespace host {
class Animator;
}

namespace quintet {

// Test scene: sets an animator's attack speed from the rhythm of the player's presses, each press
// an attack, so the attack clip can be tried at the speeds the battle reaches.
class AnimationTest : public host::Component {
public:
    static constexpr float kMinSpeed = 1.0f;
    static constexpr float kMaxSpeed = 5.0f;

    void Update() override;
    void SetAttackSpeed(float speed);

    float m_AttackSpeed = 0.0f;
    host::Animator* m_Animator = nullptr;
    int m_CurrentAttackCount = 0;
    float m_AttackSpeedCountingTime1 = 0.0f;
    float m_AttackSpeedCountingTime2 = 0.0f;
};

}  // namespace quintet
