#pragma once

#include "data/ActiveHeroSkill.h"

// The active skill of a priest hero.
class PriestActiveSkill final : public ActiveHeroSkill {};
