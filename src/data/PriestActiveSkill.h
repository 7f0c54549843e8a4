#pragma once

#include "data/ActiveHeroSkill.h"

namespace quintet {

// The active skill of a priest hero.
class PriestActiveSkill final : public ActiveHeroSkill {};

}  // namespace quintet
