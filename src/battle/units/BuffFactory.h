#pragma once

#include <memory>

#include "battle/units/Buff.h"

namespace quintet {

// Makes a carrier's own copy of a buff template. Copies are reused: a copy no carrier holds any
// more is handed out again, so buffs in play allocate nothing once the battle has warmed up.
// Per engine.
class BuffFactory {
public:
    // A new copy of the template's kind, with a new id; control kinds last half as long on a boss.
    // nullptr for a kind no template exists of (NONE, ARMOR_DOWN, TIME_DOWN).
    static std::shared_ptr<Buff> GetNewBuff(const Buff& buff, bool isBoss);
    // A fresh template of the kind (id 0, nothing set), as weapons make them.
    static std::shared_ptr<Buff> MakeTemplate(BuffType type);
};

}  // namespace quintet
