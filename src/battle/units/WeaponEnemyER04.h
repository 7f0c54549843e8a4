#pragma once

#include "battle/units/Weapon.h"

namespace quintet {

// An enemy weapon with two fire points, used in turn by the hit moments of one attack animation;
// every animation starts at the first.
class WeaponEnemyER04 : public Weapon {
public:
    void StartAttack() override;
    void Attack() override;

    host::Transform* m_FirePos2 = nullptr;
    int m_FirePosIndex = 0;
};

}  // namespace quintet
