#pragma once

#include "battle/units/Hero.h"
#include "core/State.h"

namespace quintet {

// Attacking the target while it lives and stays in range.
class HeroAttackState final : public State<Hero> {
public:
    static HeroAttackState* Instance() {
        static HeroAttackState instance;
        return &instance;
    }
    void Enter(Hero& unit) override { unit.OnAttackStart(); }
    void Execute(Hero& unit) override { unit.OnAttackExecute(); }
    void Exit(Hero& unit) override { unit.OnAttackExit(); }

private:
    HeroAttackState() = default;
};

}  // namespace quintet
