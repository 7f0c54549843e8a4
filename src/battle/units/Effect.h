#pragma once

#include "host/math/Color.h"
#include "host/object/Component.h"

namespace quintet {

// A pooled visual that returns to its pool when its lifetime runs out: 1.5 s from each enabling
// unless `Setup` gives another.
class Effect : public host::Component {
public:
    void OnEnable() override { m_LifeTime = 1.5f; }
    void Update() override { OnRunning(); }

    virtual void Setup(float lifeTime) { m_LifeTime = lifeTime; }
    virtual void SetColor(host::Color /*color*/) {}
    virtual void SetColor(int /*colorIndex*/) {}
    virtual void OnRunning();
    // Back to its pool when it is out on the field.
    void Deactive();
    host::Transform& Transform();
    float LifeTime() const { return m_LifeTime; }

    float m_LifeTime = 2.0f;

protected:
    host::Transform* m_Transform = nullptr;
};

}  // namespace quintet
