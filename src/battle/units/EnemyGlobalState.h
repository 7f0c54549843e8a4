#pragma once

#include "battle/units/Enemy.h"
#include "core/State.h"

namespace quintet {

// Every frame of an enemy, whatever its state: weapons, buffs, targets, energy and shields.
class EnemyGlobalState final : public State<Enemy> {
public:
    static EnemyGlobalState* Instance() {
        static EnemyGlobalState instance;
        return &instance;
    }
    void Enter(Enemy&) override {}
    void Execute(Enemy& unit) override { unit.OnRunning(); }
    void Exit(Enemy&) override {}

private:
    EnemyGlobalState() = default;
};

}  // namespace quintet
