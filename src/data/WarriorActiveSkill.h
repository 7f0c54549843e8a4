#pragma once

#include "data/ActiveHeroSkill.h"

namespace quintet {

// The active skill of a warrior hero.
class WarriorActiveSkill final : public ActiveHeroSkill {};

}  // namespace quintet
