/*
 * Drives a dropped card from its toss to its flight into the inventory button. OnEnable throws it
 * up and restarts the five-second timer; the timer or the CollectGold event then leads to PickUp,
 * which runs once per drop, tweens the card to the button and despawns it on arrival.
 */
#include "battle/units/EquipItemDrop.h"

#include "battle/units/ItemManager.h"
#include "battle/units/PickupAnchors.h"
#include "battle/units/faces/UnitsDirector.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/SimplePool.h"
#include "host/engine/Seam.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/random/Random.h"
#include "host/time/Time.h"
#include "host/tween/Tweens.h"

namespace quintet {

void EquipItemDrop::Awake() {
    if (m_Rigidbody == nullptr) m_Rigidbody = GetComponent<host::Rigidbody2D>();
    if (m_Collider2D == nullptr) m_Collider2D = GetComponent<host::Collider2D>();
}

void EquipItemDrop::OnEnable() {
    xForce = static_cast<float>(host::Random::Range(-50, 50));
    const float yForce = static_cast<float>(host::Random::Range(200, 300));
    if (m_Rigidbody != nullptr) m_Rigidbody->AddForce({xForce, yForce});
    // Reset on every enabling, because a card coming back from the pool still carries the
    // collected flag of its last flight.
    IsCollected = false;
    m_TimeToAutoCollect = 5.0f;
}

void EquipItemDrop::Start() {
    EventManager::StartListening(std::string(Messages::CollectGold), *this, [this] {
        // The listener is registered once and can hear the event while the card sits inactive in
        // its pool, hence the check.
        if (gameObject().activeInHierarchy()) PickUp();
    });
}

void EquipItemDrop::Update() {
    if (IsCollected) return;
    m_TimeToAutoCollect -= host::Time::deltaTime();
    if (m_TimeToAutoCollect < 0.0f) PickUp();
}

void EquipItemDrop::Setup(const EquipItemData& item) {
    host::GameObject& card = m_EquipItem != nullptr ? *m_EquipItem : gameObject();
    host::Seam<UnitsDirector>::Call([&](UnitsDirector& d) { d.SetupEquipCard(card, item); });
    if (m_Collider2D != nullptr) m_Collider2D->isTrigger = false;
    if (ItemManager* items = ItemManager::Instance()) items->AddActiveItem(*this);
}

void EquipItemDrop::PickUp() {
    if (IsCollected) return;
    // Set before the flight starts, so neither the timer nor a second event can start another
    // tween.
    IsCollected = true;
    const host::Vector3 anchor = PickupAnchors::InventoryButton().position();
    // The card keeps its own depth; only x and y come from the button.
    const host::Vector3 to{anchor.x, anchor.y, transform().position().z};
    if (m_Collider2D != nullptr) m_Collider2D->isTrigger = true;
    if (ItemManager* items = ItemManager::Instance()) items->RemoveActiveItem(*this);
    host::GameObject* self = &gameObject();
    host::Tweens::Move(transform(), to, host::Random::Range(0.5f, 0.8f)).OnComplete([self] {
        EventManager::TriggerEvent(Messages::PingGold);
        SimplePool::Despawn(*self);
    });
}

}  // namespace quintet
