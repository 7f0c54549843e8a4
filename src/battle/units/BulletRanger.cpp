#include "battle/units/BulletRanger.h"

#include <cmath>

#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"

namespace quintet {

void BulletRanger::Start() { m_Rigidbody = GetComponent<host::Rigidbody2D>(); }

void BulletRanger::Update() {
    if (m_Rigidbody == nullptr) return;
    const host::Vector2 v = m_Rigidbody->velocity();
    transform().SetLocalEulerAngles({0.0f, 0.0f, std::atan2(v.y, v.x) * 57.29578f});
}

// The enemies' trigger is a 2D one here, as for every other contact of the battle.
void BulletRanger::OnTriggerEnter2D(host::Collider2D& other) {
    if (other.CompareTag("Team2")) host::Destroy(gameObject());
}

}  // namespace quintet
