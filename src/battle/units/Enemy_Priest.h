#pragma once

#include "battle/units/Enemy.h"

namespace quintet {

// A floating enemy healer: no reset lets gravity pull it.
class Enemy_Priest final : public Enemy {
public:
    void Reset() override;
};

}  // namespace quintet
