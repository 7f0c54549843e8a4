#pragma once

#include "battle/units/Character.h"

namespace quintet {

// An enemy unit.
class Enemy : public Character {
public:
    // The id of this enemy's row in the "Enemy" table; set on each enemy template.
    int m_EnemyID = 0;
    // Its children carry the enemy's weapons, one per attack of its row, in order.
    host::Transform* m_AttackBehavior = nullptr;
};

}  // namespace quintet
