#pragma once

#include "battle/units/IngameItem.h"
#include "core/BigNumber.h"
#include "host/coroutine/Coroutine.h"

namespace host {
class Rigidbody2D;
class Transform;
}  // namespace host

namespace quintet {

// A coin popped out of a fallen enemy. It lies until it is collected (a tap, "CollectGold", the
// level preparation or its own five seconds), then flies to the HUD's gold counter and credits
// its gold once, on arrival.
class ItemGoldDrop : public IngameItem {
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void PickUp() override;

    void Setup(BigNumber amount);
    host::Transform& Transform() const { return *m_Transform; }

    host::Rigidbody2D* m_Rigidbody = nullptr;
    float xForce = 0.0f;
    BigNumber m_Amount;
    float m_TimeToAutoCollect = 5.0f;
    bool IsCollected = false;

private:
    host::Coroutine Fly(float duration);

    host::Transform* m_Transform = nullptr;
};

}  // namespace quintet
