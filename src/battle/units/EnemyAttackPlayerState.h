#pragma once

#include "battle/units/Enemy.h"
#include "core/State.h"

namespace quintet {

// Attacking the target while it lives and stays in range.
class EnemyAttackPlayerState final : public State<Enemy> {
public:
    static EnemyAttackPlayerState* Instance() {
        static EnemyAttackPlayerState instance;
        return &instance;
    }
    void Enter(Enemy& unit) override { unit.OnAttackStart(); }
    void Execute(Enemy& unit) override { unit.OnAttackExecute(); }
    void Exit(Enemy& unit) override { unit.OnAttackExit(); }

private:
    EnemyAttackPlayerState() = default;
};

}  // namespace quintet
