#pragma once

#include "host/time/Clock.h"

namespace host {

// The engine's clock state behind the Clock facade. The simulated time is an anchor plus
// the seconds run since, rounded only when read, so that frames of 1/60 s do not drift.
class LocalClock {
public:
    LocalClock(bool simulated, DateTime start) : m_Simulated(simulated), m_Anchor(start) {}

    DateTime Now() const { return m_Simulated ? AddSeconds(m_Anchor, m_SinceAnchor) : RealLocalNow(); }
    void Set(DateTime time) {
        m_Simulated = true;
        m_Anchor = time;
        m_SinceAnchor = 0.0;
    }
    void Advance(double seconds);
    void UseRealTime() { m_Simulated = false; }
    // Continues from the real time now.
    void UseSimulated();
    bool IsSimulated() const { return m_Simulated; }
    // Called once a frame with the unscaled step; moves only the simulated clock.
    void OnFrame(double unscaledSeconds) {
        if (m_Simulated) m_SinceAnchor += unscaledSeconds;
    }

private:
    bool m_Simulated;
    DateTime m_Anchor;
    double m_SinceAnchor = 0.0;
};

}  // namespace host
