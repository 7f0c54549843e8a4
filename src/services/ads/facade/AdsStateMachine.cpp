/*
 * Keeps the current ads state and logs a line on entering each state that has an entry action.
 */
#include "services/ads/facade/AdsStateMachine.h"

#include "host/log/Log.h"

namespace quintet::SDK {

AdsStateMachine::AdsStateMachine() {
    m_StateActions[AdsState::Initializing] = [] { host::Log::Info("Ads SDK is initializing..."); };
    m_StateActions[AdsState::Ready] = [] { host::Log::Info("Ads SDK is ready."); };
    m_StateActions[AdsState::ShowingAds] = [] { host::Log::Info("Showing ads..."); };
    m_StateActions[AdsState::RemoteConfigUpdating] = [] { host::Log::Info("Updating remote config..."); };
}

// The new state is stored before its action runs, so an action that reads CurrentState sees the
// new value. NotInitialized has no action, so entering it is silent.
void AdsStateMachine::ChangeState(AdsState state) {
    if (state == CurrentState) return;
    CurrentState = state;
    const auto action = m_StateActions.find(state);
    if (action != m_StateActions.end() && action->second) action->second();
}

}  // namespace quintet::SDK
