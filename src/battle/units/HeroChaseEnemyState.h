#pragma once

#include "battle/units/Hero.h"
#include "core/State.h"

namespace quintet {

// Running at the nearest enemy until the chosen weapon reaches it.
class HeroChaseEnemyState final : public State<Hero> {
public:
    static HeroChaseEnemyState* Instance() {
        static HeroChaseEnemyState instance;
        return &instance;
    }
    void Enter(Hero& unit) override { unit.OnChaseEnemyStart(); }
    void Execute(Hero& unit) override { unit.OnChaseEnemyExecute(); }
    void Exit(Hero& unit) override { unit.OnChaseEnemyExit(); }

private:
    HeroChaseEnemyState() = default;
};

}  // namespace quintet
