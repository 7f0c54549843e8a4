#pragma once

#include <functional>

namespace quintet::SDK::Struct {

// The handlers a unit manager hands its mediation controller, one record per format.
// An empty member is skipped when raised.
using Callback = std::function<void()>;
using ClosedCallback = std::function<void(bool)>;

inline void Raise(const Callback& callback) {
    if (callback) callback();
}
inline void Raise(const ClosedCallback& callback, bool value) {
    if (callback) callback(value);
}

struct BannerCallbacks {
    Callback LoadedSuccess, LoadedFail;
    ClosedCallback Closed;
    Callback Displayed, DisplayedFail, Clicked, Collapsed, Hided, Expanded;
};

struct CollapsibleBannerCallbacks {
    Callback LoadedSuccess, LoadedFail;
    ClosedCallback Closed;
    Callback Displayed, DisplayedFail, Clicked, Expanded, Collapsed, Hided, Destroyed;
};

struct InterstitialCallbacks {
    Callback LoadedSuccess, LoadedFail;
    ClosedCallback Closed;
    Callback Displayed, DisplayedFail, Clicked;
};

struct RewardedVideoCallbacks {
    Callback LoadedSuccess, LoadedFail;
    // true when the reward was earned.
    ClosedCallback Closed;
    Callback Completed, Displayed, DisplayedFailed, Clicked;
};

struct MRecCallbacks {
    Callback LoadedSuccess, LoadedFail;
    ClosedCallback Closed;
    Callback Displayed, DisplayedFail, Clicked, Expanded, Collapsed, Hided;
};

struct AppOpenAdCallbacks {
    Callback LoadedSuccess, LoadedFail;
    ClosedCallback Closed;
    Callback Displayed, DisplayedFail, Clicked;
};

}  // namespace quintet::SDK::Struct
