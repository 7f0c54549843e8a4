#pragma once

#include <cmath>

#include "host/anim/Animator.h"
#include "host/object/Component.h"
#include "host/physics/Rigidbody2D.h"
#include "host/time/Time.h"

// Walks back and forth over its stretch of the field by its body's velocity, as a fighting unit
// does, drives its animator (the running flag, an attack every 1.5 s) and hears the attack's
// events.
class BattleWalker : public host::Component {
public:
    void Update() override {
        static const int running = host::Animator::StringToId("IsRunning");
        static const int attack = host::Animator::StringToId("Attack");
        const float x = transform().position().x;
        if (x > m_Right) m_Direction = -1.0f;
        if (x < m_Left) m_Direction = 1.0f;
        m_Body->SetVelocity({m_Direction * m_Speed, m_Body->velocity().y});
        if (m_Animator == nullptr) return;
        m_Animator->SetBool(running, std::abs(m_Body->velocity().x) > 0.01f);
        m_Cooldown -= host::Time::deltaTime();
        if (m_Cooldown <= 0.0f) {
            m_Cooldown += 1.5f;
            m_Animator->SetTrigger(attack);
        }
    }
    void Hit() { ++m_Hits; }
    void End() { ++m_Ends; }

    host::Rigidbody2D* m_Body = nullptr;
    host::Animator* m_Animator = nullptr;
    float m_Left = -4.0f;
    float m_Right = 4.0f;
    float m_Speed = 1.5f;
    float m_Direction = 1.0f;
    float m_Cooldown = 0.0f;
    int m_Hits = 0;
    int m_Ends = 0;
};
