#pragma once

namespace quintet {

// A weapon's kind of attack, and what the unit's attack choice names.
enum class AttackType { NORMAL_ATTACK = 0, SKILL_ATTACK = 1, NONE = 2 };

}  // namespace quintet
