#pragma once

#include <string>
#include <vector>

#include "host/math/Vector.h"
#include "host/object/Component.h"
#include "battle/units/Handle.h"

namespace host {
class Image;
}

namespace quintet {

class Character;

// The bar above a unit: hit points tinted by team, and a shield bar while the unit holds shield
// points. Pooled; it follows its owner after all updates and redraws the hit points only when
// they changed (a bar taken again from its pool always redraws). The bars are images whose fill
// it sets.
class InGameHealthBar : public host::Component {
public:
    void OnEnable() override { lastHpProgress = -1.0f; }
    void LateUpdate() override;

    void Init();
    void SetOwner(Character* owner);
    void Despawn();
    host::Transform* GetFreeBuffPoses();
    void ReleaseBuffPoses(host::Transform* /*pose*/) {}
    Character* Owner() const { return m_Owner.Get(); }
    host::Transform& Transform();

    host::Image* m_UIHp = nullptr;
    host::Image* m_UIShield = nullptr;
    host::Image* m_HealthBar = nullptr;
    host::Image* m_EnergyBar = nullptr;
    host::Vector3 offset;
    std::vector<std::string> m_Sprites;  // 0: the player's side; 1: any other
    std::vector<host::Transform*> m_BuffPoses;
    std::vector<host::Transform*> freeBuffPoses;
    float lastHpProgress = -1.0f;

private:
    Handle<Character> m_Owner;
    host::Transform* cachedTransform = nullptr;
};

}  // namespace quintet
