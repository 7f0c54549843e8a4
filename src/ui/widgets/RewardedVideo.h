#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/WatchVideoRewardType.h"

namespace host {
class Button;
}  // namespace host

namespace quintet {

// One rewarded video a screen or row waits for: the waiting state is set before the facade is called
// (it may answer inside the call), and a success with nothing pending is dropped, so a second
// success, a stale one or one arriving after its owner is gone grants nothing.
class RewardedVideo {
public:
    static bool IsReady();
    // A video button is tappable only while its screen offers the video, one is ready and none is
    // pending.
    void ShowButton(host::Button* button, bool offered = true) const;
    // False when no video could be asked for (one pending, none ready, or no facade).
    bool Show(WatchVideoRewardType placement, std::function<void()> success);
    bool Show(std::string placement, std::function<void()> success);
    bool IsWaiting() const { return m_State->waiting; }
    // A new opening of the screen: an answer still due pays nothing.
    void Cancel();

private:
    struct State {
        bool waiting = false;
        // Bumped by every request, so the answer of an earlier one cannot pay for a later one.
        int request = 0;
    };
    std::shared_ptr<State> m_State = std::make_shared<State>();
};

}  // namespace quintet
