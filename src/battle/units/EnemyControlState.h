#pragma once

#include "battle/units/Enemy.h"
#include "core/State.h"

namespace quintet {

// A state no transition leads into; kept for templates that name it.
class EnemyControlState final : public State<Enemy> {
public:
    static EnemyControlState* Instance() {
        static EnemyControlState instance;
        return &instance;
    }
    void Enter(Enemy& unit) override { unit.OnControlStart(); }
    void Execute(Enemy& unit) override { unit.OnControlExecute(); }
    void Exit(Enemy& unit) override { unit.OnControlExit(); }

private:
    EnemyControlState() = default;
};

}  // namespace quintet
