#pragma once

namespace quintet {

// The older bar manager's record; nothing sets it.
struct HealthBarInfor {
    float m_CurrentPercent = 0.0f;
};

}  // namespace quintet
