#pragma once

#include "data/ActiveHeroSkill.h"

// The active skill of a warrior hero.
class WarriorActiveSkill final : public ActiveHeroSkill {};
