#pragma once

#include <functional>
#include <string>

namespace host {
class Button;
class Component;
}  // namespace host

namespace quintet {

// One rewarded video at a time for a shop row: the waiting state is set before the ads facade is
// called (it may answer inside the call), and a success is passed on only while it waits and
// while its owner lives, so a late or second success grants nothing.
class RewardedWatch {
public:
    static bool CanWatch();

    // Shows the video unless one is pending or none is ready; false when nothing was shown.
    bool Watch(host::Component& owner, std::string placement, std::function<void()> success);
    bool IsWaiting() const { return m_IsWaiting; }
    // A watch button takes taps while its row offers the video, none is pending and one is ready.
    void UpdateButton(host::Button* button, bool offered) const;

private:
    bool m_IsWaiting = false;
};

}  // namespace quintet
