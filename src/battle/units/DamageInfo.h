#pragma once

#include "battle/units/values/DamageType.h"
#include "core/Enums.h"
#include "battle/units/Handle.h"

namespace quintet {

class Creature;

// The record passed with every hit: who dealt it (for the per-hero damage tally) and its kind.
// A weapon's record is shared with every bullet it fired, so it holds its dealer by a handle.
struct DamageInfo {
    int characterID = 0;
    Handle<Creature> owner;
    DamageType damageType = DamageType::NORMAL;
    Class classType = Class::NONE;
};

}  // namespace quintet
