#pragma once

#include "battle/units/IngameItem.h"

namespace host {
class Collider2D;
class Rigidbody2D;
}  // namespace host

namespace quintet {

class EquipItemData;

// The card of an item a boss dropped. It lies (solid, on the ground) until collected, then flies
// as a trigger to the HUD's inventory button; the item was given to the profile when it dropped.
class EquipItemDrop : public IngameItem {
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void PickUp() override;

    void Setup(const EquipItemData& item);

    // The card's look (set up through the face: the screens draw it).
    host::GameObject* m_EquipItem = nullptr;
    host::Rigidbody2D* m_Rigidbody = nullptr;
    host::Collider2D* m_Collider2D = nullptr;
    float xForce = 0.0f;
    float m_TimeToAutoCollect = 5.0f;
    bool IsCollected = false;
};

}  // namespace quintet
