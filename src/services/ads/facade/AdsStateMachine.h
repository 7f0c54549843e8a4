#pragma once

#include <functional>
#include <map>

namespace quintet::SDK {

// Whether a full-screen ad is taken to be on screen.
class AdsStateMachine {
public:
    enum class AdsState { NotInitialized = 0, Initializing = 1, Ready = 2, ShowingAds = 3, RemoteConfigUpdating = 4 };

    AdsStateMachine();

    // A change to the current state does nothing; otherwise the new state's entry action runs.
    void ChangeState(AdsState state);
    AdsState GetCurrentState() const { return CurrentState; }

    AdsState CurrentState = AdsState::NotInitialized;

private:
    std::map<AdsState, std::function<void()>> m_StateActions;
};

}  // namespace quintet::SDK
