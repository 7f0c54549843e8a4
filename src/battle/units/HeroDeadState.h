#pragma once

#include "battle/units/Hero.h"
#include "core/State.h"

namespace quintet {

// Lying dead: a line-up hero is parked until revived, any other leaves the field.
class HeroDeadState final : public State<Hero> {
public:
    static HeroDeadState* Instance() {
        static HeroDeadState instance;
        return &instance;
    }
    void Enter(Hero& unit) override { unit.OnDeadStart(); }
    void Execute(Hero& unit) override { unit.OnDeadExecute(); }
    void Exit(Hero& unit) override { unit.OnDeadExit(); }

private:
    HeroDeadState() = default;
};

}  // namespace quintet
