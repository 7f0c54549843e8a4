#pragma once

#include "data/ActiveHeroSkill.h"

namespace quintet {

// The active skill of a ranger hero.
class RangerActiveSkill final : public ActiveHeroSkill {};

}  // namespace quintet
