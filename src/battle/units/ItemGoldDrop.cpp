/*
 * Runs a pooled gold coin from its pop to its payout. OnEnable resets it for each use, Setup gives
 * it an amount and lists it with ItemManager, and PickUp, however it is triggered, unlists it and
 * starts Fly. Fly pays the gold and returns the coin to the pool.
 */
#include "battle/units/ItemGoldDrop.h"

#include <algorithm>

#include "battle/units/ItemManager.h"
#include "battle/units/PickupAnchors.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/SimplePool.h"
#include "host/physics/Rigidbody2D.h"
#include "host/random/Random.h"
#include "host/time/Time.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace quintet {

void ItemGoldDrop::Awake() {
    m_Transform = &transform();
    if (m_Rigidbody == nullptr) m_Rigidbody = GetComponent<host::Rigidbody2D>();
}

void ItemGoldDrop::OnEnable() {
    xForce = static_cast<float>(host::Random::Range(-50, 50));
    const float yForce = static_cast<float>(host::Random::Range(200, 300));
    if (m_Rigidbody != nullptr) m_Rigidbody->AddForce({xForce, yForce});
    IsCollected = false;
    m_TimeToAutoCollect = 5.0f;
}

void ItemGoldDrop::Start() {
    // Once per component life: a pooled coin keeps its listener through every reuse.
    EventManager::StartListening(std::string(Messages::CollectGold), *this, [this] {
        // The listener also hears the event while the coin waits inactive in the pool, and must
        // not start a flight then.
        if (gameObject().activeInHierarchy()) PickUp();
    });
}

void ItemGoldDrop::Update() {
    if (IsCollected) return;
    m_TimeToAutoCollect -= host::Time::deltaTime();
    // The test is strict: at half a second per frame, ten frames bring the timer to 0 and the
    // eleventh collects.
    if (m_TimeToAutoCollect < 0.0f) PickUp();
}

void ItemGoldDrop::Setup(BigNumber amount) {
    // PickUp turned gravity off during the previous use, so a reused coin needs it back.
    if (m_Rigidbody != nullptr) m_Rigidbody->gravityScale = 1.0f;
    m_Amount = amount;
    if (ItemManager* items = ItemManager::Instance()) items->AddActiveItem(*this);
}

void ItemGoldDrop::PickUp() {
    // Several triggers can reach the same coin; this flag lets only the first start a flight, so
    // the gold is paid once.
    if (IsCollected) return;
    IsCollected = true;
    if (m_Rigidbody != nullptr) {
        m_Rigidbody->gravityScale = 0.0f;
        // A coin picked up while it still falls or pops would be carried off by its speed.
        m_Rigidbody->SetVelocity({0.0f, 0.0f});
    }
    if (ItemManager* items = ItemManager::Instance()) items->RemoveActiveItem(*this);
    StartCoroutine(Fly(host::Random::Range(1.0f, 1.5f)));
}

// Each frame covers the fraction f of the distance still left, and f itself grows, so the coin
// speeds up. With a duration of 1 and frames of 0.1, the steps are 10%, 20% and 30%, leaving 0.9,
// 0.72 and 0.504 of the way. The icon's position is read anew each frame, so a moving icon is
// followed.
host::Coroutine ItemGoldDrop::Fly(float duration) {
    static const host::WaitForEndOfFrame kEndOfFrame;
    float f = host::Time::deltaTime() / duration;
    while ((PickupAnchors::GoldIcon().position() - m_Transform->position()).Magnitude() > 0.2f) {
        const host::Vector3 from = m_Transform->position();
        const host::Vector3 to = PickupAnchors::GoldIcon().position();
        m_Transform->SetPosition(from + (to - from) * std::clamp(f, 0.0f, 1.0f));
        f += host::Time::deltaTime() / duration;
        co_await kEndOfFrame;
    }
    m_Transform->SetPosition(PickupAnchors::GoldIcon().position());
    EventManager::TriggerEvent(Messages::PingGold);
    if (PlayerProfile* profile = ProfileManager::MyProfile()) profile->AddGold(m_Amount, true);
    // Comes last, once m_Amount has been paid out.
    SimplePool::Despawn(gameObject());
}

}  // namespace quintet
