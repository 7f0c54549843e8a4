#pragma once

#include "battle/units/Enemy.h"
#include "core/State.h"

namespace quintet {

// The body lies, then the enemy is reset and goes back to its pool.
class EnemyDeadState final : public State<Enemy> {
public:
    static EnemyDeadState* Instance() {
        static EnemyDeadState instance;
        return &instance;
    }
    void Enter(Enemy& unit) override { unit.OnDeadStart(); }
    void Execute(Enemy& unit) override { unit.OnDeadExecute(); }
    void Exit(Enemy& unit) override { unit.OnDeadExit(); }

private:
    EnemyDeadState() = default;
};

}  // namespace quintet
