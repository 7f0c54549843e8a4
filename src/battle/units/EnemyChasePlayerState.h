#pragma once

#include "battle/units/Enemy.h"
#include "core/State.h"

namespace quintet {

// Walking at the nearest hero until the chosen weapon reaches it.
class EnemyChasePlayerState final : public State<Enemy> {
public:
    static EnemyChasePlayerState* Instance() {
        static EnemyChasePlayerState instance;
        return &instance;
    }
    void Enter(Enemy& unit) override { unit.OnChaseStart(); }
    void Execute(Enemy& unit) override { unit.OnChaseExecute(); }
    void Exit(Enemy& unit) override { unit.OnChaseExit(); }

private:
    EnemyChasePlayerState() = default;
};

}  // namespace quintet
