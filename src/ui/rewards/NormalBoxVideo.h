#pragma once

#include <functional>

namespace quintet {

// A normal box for a rewarded video, as both box panels offer it: the box is used up and opened
// only on the video's success, once, while a video box is still ready.
class NormalBoxVideo {
public:
    static bool CanWatch();
    // `afterUse` runs once the video box was used up, before the box opens.
    void Watch(std::function<void()> afterUse);
    void OnSuccess();
    bool IsWaiting() const { return m_IsWaiting; }

private:
    std::function<void()> m_AfterUse;
    bool m_IsWaiting = false;
};

}  // namespace quintet
