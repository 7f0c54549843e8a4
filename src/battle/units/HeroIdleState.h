#pragma once

#include "battle/units/Hero.h"
#include "core/State.h"

namespace quintet {

// A state no transition leads into; kept for templates that name it.
class HeroIdleState final : public State<Hero> {
public:
    static HeroIdleState* Instance() {
        static HeroIdleState instance;
        return &instance;
    }
    void Enter(Hero& unit) override { unit.OnIdleStart(); }
    void Execute(Hero& unit) override { unit.OnIdleExecute(); }
    void Exit(Hero& unit) override { unit.OnIdleExit(); }

private:
    HeroIdleState() = default;
};

}  // namespace quintet
