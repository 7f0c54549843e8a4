/*
 * Maps each phase of a bullet's life to hooks on Bullet: where a phase has a start hook, Enter
 * calls it, and Execute calls the running hook. No state here picks its successor, so a change of
 * phase has to come from code holding the bullet's state machine.
 */
#pragma once

#include "battle/units/Bullet.h"
#include "core/State.h"

namespace quintet {

// The bullet's states. Each keeps nothing of its own, so one shared instance serves every bullet.
class BulletGlobalState : public State<Bullet> {
public:
    static BulletGlobalState& Instance();
    void Enter(Bullet&) override {}
    void Execute(Bullet& b) override { b.OnRunning(); }
    void Exit(Bullet&) override {}
};

// Calls no hook, so a bullet in this state gets no steering from it. BulletMeteor enters it after
// its blast is triggered.
class BulletWaitingState : public State<Bullet> {
public:
    static BulletWaitingState& Instance();
    void Enter(Bullet&) override {}
    void Execute(Bullet&) override {}
    void Exit(Bullet&) override {}
};

class BulletFireForwardState : public State<Bullet> {
public:
    static BulletFireForwardState& Instance();
    void Enter(Bullet& b) override { b.OnStartFireToward(); }
    void Execute(Bullet& b) override { b.OnFiringToward(); }
    void Exit(Bullet&) override {}
};

class BulletFireBoomerangState : public State<Bullet> {
public:
    static BulletFireBoomerangState& Instance();
    void Enter(Bullet& b) override { b.OnStartFireBoomerang(); }
    void Execute(Bullet& b) override { b.OnExecuteFireBoomerang(); }
    void Exit(Bullet&) override {}
};

class BulletFollowTargetState : public State<Bullet> {
public:
    static BulletFollowTargetState& Instance();
    void Enter(Bullet& b) override { b.OnFollowTargetStart(); }
    void Execute(Bullet& b) override { b.OnFollowTargetExecute(); }
    void Exit(Bullet&) override {}
};

}  // namespace quintet
