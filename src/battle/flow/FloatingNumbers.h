#pragma once

#include "battle/units/values/DamageType.h"
#include "core/BigNumber.h"
#include "host/math/Vector.h"

namespace host {
class GameObject;
}

namespace quintet {

// The numbers the battle director floats over the field, each from its pool. A name
// the templates lack shows nothing (the registry logs it once).
class FloatingNumbers {
public:
    // The hit's number a little above and beside the point, so numbers of one unit do not stack.
    static void PutTextDamage(BigNumber damage, host::Vector3 hitPoint, DamageType dt);
    static host::GameObject* PutEffectHeal(BigNumber healPoint, host::Vector3 pos);
    static void PutTextGold(BigNumber gold, host::Vector3 hitPoint);
};

}  // namespace quintet
