#pragma once

#include "host/object/Component.h"
#include "host/physics/Collider2D.h"
#include "host/time/Time.h"

// Flies across its stretch by its transform and wraps round, counting the units it meets, as a
// bullet does.
class BattleBullet : public host::Component {
public:
    void Update() override {
        host::Vector3 at = transform().position();
        at.x += m_Speed * host::Time::deltaTime();
        if (at.x > m_Right) at.x = m_Left;
        if (at.x < m_Left) at.x = m_Right;
        transform().SetPosition(at);
    }
    void OnTriggerEnter2D(host::Collider2D& other) override {
        if (other.CompareTag("Team1") || other.CompareTag("Team2")) ++m_Hits;
    }
    float m_Speed = 6.0f;
    float m_Left = -5.0f;
    float m_Right = 5.0f;
    int m_Hits = 0;
};
