/*
 * Resets as any enemy does, then takes gravity off its body.
 */
#include "battle/units/Enemy_Priest.h"

#include "host/physics/Rigidbody2D.h"

namespace quintet {

void Enemy_Priest::Reset() {
    Enemy::Reset();
    if (m_Rigidbody != nullptr) m_Rigidbody->gravityScale = 0.0f;
}

}  // namespace quintet
