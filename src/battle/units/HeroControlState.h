#pragma once

#include "battle/units/Hero.h"
#include "core/State.h"

namespace quintet {

// A state no transition leads into; kept for templates that name it.
class HeroControlState final : public State<Hero> {
public:
    static HeroControlState* Instance() {
        static HeroControlState instance;
        return &instance;
    }
    void Enter(Hero& unit) override { unit.OnControlStart(); }
    void Execute(Hero& unit) override { unit.OnControlExecute(); }
    void Exit(Hero& unit) override { unit.OnControlExit(); }

private:
    HeroControlState() = default;
};

}  // namespace quintet
