/*
 * Polls a load state from a coroutine and asks for an ad through OnReload when that state is
 * ReadyToLoad. The owner reports each result back through the On... methods, which only change the
 * state; the loop acts on it when it next wakes. Init must come first, since starting and stopping
 * do nothing without an owner.
 */
#include "services/ads/formats/AutoLoadSystem.h"

#include <algorithm>
#include <cmath>

#include "services/ads/formats/UnitAdManager.h"
#include "services/ads/Yields.h"

namespace quintet::SDK {

void AutoLoadSystem::Init(UnitAdManager* owner, std::function<void()> onReload) {
    Owner = owner;
    OnReload = std::move(onReload);
    IntervalTime = 0;
    State = LoadState::ReadyToLoad;
}

void AutoLoadSystem::StartAutoLoad() {
    if (Owner == nullptr) return;
    Owner->AddCoroutineBehaviour().StartCoroutine(AutoLoadTask());
}

void AutoLoadSystem::StopAutoLoad() {
    if (Owner == nullptr) return;
    Owner->DestroyCoroutineBehaviour();
}

void AutoLoadSystem::OnLoadSuccess() {
    IntervalTime = 0;
    State = LoadState::Loaded;
}

void AutoLoadSystem::OnLoadFailed() {
    ++IntervalTime;
    State = LoadState::Failed;
}

host::Coroutine AutoLoadSystem::AutoLoadTask() {
    while (true) {
        if (State == LoadState::Failed) {
            // The state is reset before the wait, so a success or OnRemoveAds arriving meanwhile
            // is kept. One failure waits 2 + 1 s, three wait 8 + 1 s, and six or more wait 64 + 1
            // s.
            State = LoadState::ReadyToLoad;
            const float backOff = std::pow(2.0f, static_cast<float>(std::min(IntervalTime, max_interval_time)));
            co_await Yields::Get(backOff);
            co_await Yields::Get(1.0f);
        } else if (State == LoadState::ReadyToLoad) {
            // Marked loading before asking: a result that comes back at once is never overwritten.
            State = LoadState::Loading;
            if (OnReload) OnReload();
            co_await Yields::Get(1.0f);
        } else {
            co_await Yields::Get(1.0f);
        }
    }
}

}  // namespace quintet::SDK
