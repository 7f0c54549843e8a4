#pragma once

#include "battle/units/Enemy.h"
#include "core/State.h"

namespace quintet {

// The frame between the death and the body's fall.
class EnemyDyingStateState final : public State<Enemy> {
public:
    static EnemyDyingStateState* Instance() {
        static EnemyDyingStateState instance;
        return &instance;
    }
    void Enter(Enemy& unit) override { unit.OnDyingStart(); }
    void Execute(Enemy& unit) override { unit.OnDyingExecute(); }
    void Exit(Enemy& unit) override { unit.OnDyingExit(); }

private:
    EnemyDyingStateState() = default;
};

}  // namespace quintet
