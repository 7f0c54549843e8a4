#pragma once

#include "data/ActiveHeroSkill.h"

// The active skill of a ranger hero.
class RangerActiveSkill final : public ActiveHeroSkill {};
