#pragma once

#include "battle/units/Enemy.h"
#include "core/State.h"

namespace quintet {

// Standing until its fight starts (or after a lost battle).
class EnemyWaitState final : public State<Enemy> {
public:
    static EnemyWaitState* Instance() {
        static EnemyWaitState instance;
        return &instance;
    }
    void Enter(Enemy& unit) override { unit.OnWaitStart(); }
    void Execute(Enemy& unit) override { unit.OnWaitExecute(); }
    void Exit(Enemy& unit) override { unit.OnWaitExit(); }

private:
    EnemyWaitState() = default;
};

}  // namespace quintet
