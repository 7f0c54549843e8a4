#pragma once

#include "battle/units/Hero.h"

namespace quintet {

// A floating healer: it opens a fight attacking, and no reset lets gravity pull it.
class Priest : public Hero {
public:
    void Fight() override;
    void Reset() override;
};

}  // namespace quintet
