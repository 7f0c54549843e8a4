/*
 * Counts a cooldown down once per frame in a coroutine hosted by the owner. StartCooldown adds the
 * routine, ResetCooldown refills the counter for a routine already running, and StopCooldown ends
 * the counting.
 */
#include "services/ads/formats/CooldownSystem.h"

#include "host/time/Time.h"
#include "services/ads/formats/UnitAdManager.h"
#include "services/ads/Yields.h"

namespace quintet::SDK {

void CooldownSystem::Init(UnitAdManager* owner, float maxCooldownTime, bool isActiveFromStart) {
    Owner = owner;
    MaxCooldownTime = maxCooldownTime;
    State = CooldownState::Waiting;
    CooldownTime = 0.0f;
    if (isActiveFromStart) StartCooldown();
}

void CooldownSystem::StartCooldown() {
    if (Owner != nullptr) {
        CooldownTime = MaxCooldownTime;
        Owner->AddCoroutineBehaviour().StartCoroutine(CountDown());
    }
    State = CooldownState::CoolingDown;
}

// Relies on a countdown routine being alive; without one the state stays at CoolingDown and never
// finishes.
void CooldownSystem::ResetCooldown() {
    State = CooldownState::CoolingDown;
    CooldownTime = MaxCooldownTime;
}

void CooldownSystem::StopCooldown() {
    if (Owner != nullptr) Owner->DestroyCoroutineBehaviour();
    State = CooldownState::Waiting;
    CooldownTime = 0.0f;
}

host::Coroutine CooldownSystem::CountDown() {
    while (true) {
        if (State == CooldownState::CoolingDown) {
            CooldownTime -= host::Time::deltaTime();
            if (CooldownTime <= 0.0f) {
                // Clamped so that readers never see a negative remainder. The loop keeps running
                // after Finished, which is what lets ResetCooldown start a new count without a new
                // routine.
                CooldownTime = 0.0f;
                State = CooldownState::Finished;
            }
        }
        co_await Yields::EndOfFrame();
    }
}

}  // namespace quintet::SDK
