/*
 * Drives a coin through physics until a taker's trigger touches it, then hands it to a tween.
 * Start throws it, the first ground contact gives it one more push, and the trigger ends the
 * physics phase.
 */
#include "battle/units/ItemCoinIngame.h"

#include "battle/units/ItemCoinTaker.h"
#include "battle/units/ItemCoinTap.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Collision2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/random/Random.h"
#include "host/tween/Tweens.h"

namespace quintet {

void ItemCoinIngame::Start() {
    if (m_Rigidbody == nullptr) m_Rigidbody = GetComponent<host::Rigidbody2D>();
    // Kept in a field so that the bounce pushes sideways the same way as the pop: a draw of -40 is
    // used again as -40 on the ground.
    xForce = static_cast<float>(host::Random::Range(-100, 100));
    const float yForce = static_cast<float>(host::Random::Range(200, 300));
    if (m_Rigidbody != nullptr) m_Rigidbody->AddForce({xForce, yForce});
}

void ItemCoinIngame::OnCollisionEnter2D(const host::Collision2D& collision) {
    if (m_Bounced || collision.tag() != "Ground") return;
    m_Bounced = true;
    if (m_Rigidbody != nullptr) m_Rigidbody->AddForce({xForce, 200.0f});
}

void ItemCoinIngame::OnTriggerEnter2D(host::Collider2D& other) {
    if (!other.CompareTag("ItemCoinTaker")) return;
    const ItemCoinTaker* taker = other.GetComponent<ItemCoinTaker>();
    // ItemCoinTap fills ict after creating the taker; until then there is no destination.
    if (taker == nullptr || taker->ict == nullptr) return;
    // The body is stopped and switched off first, so that physics and the tween do not both move
    // the coin. The destination is the tap's position at this moment.
    if (m_Rigidbody != nullptr) {
        m_Rigidbody->SetVelocity({0.0f, 0.0f});
        m_Rigidbody->SetEnabled(false);
    }
    host::Tweens::Move(transform(), taker->ict->transform().position(), 1.0f).SetEase(type);
}

}  // namespace quintet
