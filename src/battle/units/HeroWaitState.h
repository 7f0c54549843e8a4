/*
 * Routes the waiting phase to the hero's OnWait hooks; the one shared instance keeps no data, so
 * many heroes can wait in it at once.
 */
#pragma once

#include "battle/units/Hero.h"
#include "core/State.h"

namespace quintet {

// Standing still between fights.
class HeroWaitState final : public State<Hero> {
public:
    static HeroWaitState* Instance() {
        static HeroWaitState instance;
        return &instance;
    }
    void Enter(Hero& unit) override { unit.OnWaitStart(); }
    void Execute(Hero& unit) override { unit.OnWaitExecute(); }
    void Exit(Hero& unit) override { unit.OnWaitExit(); }

private:
    HeroWaitState() = default;
};

}  // namespace quintet
