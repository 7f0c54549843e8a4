#pragma once

#include <chrono>
#include <cstdint>

#include "host/time/Clock.h"

namespace quintet {

// Tells a polled timer label when the wall clock has reached another whole second, so the label
// is rebuilt once a second rather than every frame.
class ClockSecond {
public:
    bool Changed() {
        const std::int64_t now =
            std::chrono::floor<std::chrono::seconds>(host::Clock::Now()).time_since_epoch().count();
        if (now == m_Shown) return false;
        m_Shown = now;
        return true;
    }
    void Reset() { m_Shown = kNone; }

private:
    static constexpr std::int64_t kNone = INT64_MIN;
    std::int64_t m_Shown = kNone;
};

}  // namespace quintet
