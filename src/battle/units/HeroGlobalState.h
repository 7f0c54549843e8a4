#pragma once

#include "battle/units/Hero.h"
#include "core/State.h"

namespace quintet {

// Every frame of a hero, whatever its state: weapons, buffs, targets, energy and shields.
class HeroGlobalState final : public State<Hero> {
public:
    static HeroGlobalState* Instance() {
        static HeroGlobalState instance;
        return &instance;
    }
    void Enter(Hero&) override {}
    void Execute(Hero& unit) override { unit.OnRunning(); }
    void Exit(Hero&) override {}

private:
    HeroGlobalState() = default;
};

}  // namespace quintet
