#pragma once

#include "battle/units/Hero.h"

namespace quintet {

// A caster: it opens a fight attacking from where it stands.
class Mage : public Hero {
public:
    void Fight() override;
};

}  // namespace quintet
