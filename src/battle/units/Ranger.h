#pragma once

#include "battle/units/Hero.h"

namespace quintet {

// A ranged hero: it opens a fight attacking, and every entry into the attack state re-aims at the nearest enemy.
class Ranger : public Hero {
public:
    void Fight() override;
    void OnAttackStart() override;
};

}  // namespace quintet
