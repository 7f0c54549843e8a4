#pragma once

#include "battle/units/Enemy.h"
#include "core/State.h"

namespace quintet {

// A state no transition leads into; kept for templates that name it.
class EnemyIdleState final : public State<Enemy> {
public:
    static EnemyIdleState* Instance() {
        static EnemyIdleState instance;
        return &instance;
    }
    void Enter(Enemy& unit) override { unit.OnIdleStart(); }
    void Execute(Enemy& unit) override { unit.OnIdleExecute(); }
    void Exit(Enemy& unit) override { unit.OnIdleExit(); }

private:
    EnemyIdleState() = default;
};

}  // namespace quintet
