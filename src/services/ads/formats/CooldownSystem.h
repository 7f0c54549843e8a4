#pragma once

#include "host/coroutine/Coroutine.h"

namespace quintet::SDK {

class UnitAdManager;

// Counts a show cooldown down to zero in game time.
class CooldownSystem {
public:
    enum class CooldownState { Waiting = 0, CoolingDown = 1, Finished = 2 };

    UnitAdManager* Owner = nullptr;
    float CooldownTime = 0.0f;
    float MaxCooldownTime = 0.0f;
    CooldownState State = CooldownState::Waiting;

    bool IsCooldownFinished() const { return State == CooldownState::Finished; }

    void Init(UnitAdManager* owner, float maxCooldownTime, bool isActiveFromStart);
    // Each call adds one more countdown routine.
    void StartCooldown();
    // Restarts the count; adds no routine.
    void ResetCooldown();
    void StopCooldown();
    void SetMaxCooldown(float value) { MaxCooldownTime = value; }

private:
    host::Coroutine CountDown();
};

}  // namespace quintet::SDK
