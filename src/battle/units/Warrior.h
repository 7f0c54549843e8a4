#pragma once

#include "battle/units/Hero.h"

namespace quintet {

// A melee hero: it opens a fight by running at the nearest enemy.
class Warrior : public Hero {
public:
    void Fight() override;
};

}  // namespace quintet
