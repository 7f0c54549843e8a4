#pragma once

namespace quintet {

class UIProgressBar;

// The result popups' wait before the next match, which runs only with automatic skipping.
class NextMatchCountdown {
public:
    static constexpr float kSeconds = 15.0f;

    // Shows the bar only when the wait runs, and fills it again.
    void Reset(bool isAutoSkip, UIProgressBar* bar);
    // True on the one frame the wait runs out; the wait then stops.
    bool Step(float deltaTime, UIProgressBar* bar);

    float m_NextMatchTime = kSeconds;
    float m_NextMatchMaxTime = kSeconds;
    bool IsAutoSkip = false;
};

}  // namespace quintet
