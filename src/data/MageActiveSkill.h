#pragma once

#include "data/ActiveHeroSkill.h"

namespace quintet {

// The active skill of a mage hero.
class MageActiveSkill final : public ActiveHeroSkill {};

}  // namespace quintet
