#pragma once

#include <functional>

#include "host/coroutine/Coroutine.h"

namespace quintet::SDK {

class UnitAdManager;

// Keeps one ad loaded: requests whenever none is loaded or the last was shown, and after a
// failed load waits 2^n seconds (n capped) before trying again.
class AutoLoadSystem {
public:
    enum class LoadState { None = 0, ReadyToLoad = 1, Loading = 2, Loaded = 3, Failed = 4 };
    static constexpr int max_interval_time = 6;

    UnitAdManager* Owner = nullptr;
    int IntervalTime = 0;
    LoadState State = LoadState::None;
    std::function<void()> OnReload;

    void Init(UnitAdManager* owner, std::function<void()> onReload);
    // Each call starts one more routine.
    void StartAutoLoad();
    void StopAutoLoad();
    void OnLoadSuccess();
    void OnLoadFailed();
    void OnAdClosed() { State = LoadState::ReadyToLoad; }
    void OnRemoveAds() { State = LoadState::None; }

private:
    host::Coroutine AutoLoadTask();
};

}  // namespace quintet::SDK
