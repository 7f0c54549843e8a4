#pragma once

#include "data/ActiveHeroSkill.h"

// The active skill of a mage hero.
class MageActiveSkill final : public ActiveHeroSkill {};
