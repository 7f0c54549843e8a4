#pragma once

namespace quintet {

// The older bar manager's boss record; never made.
struct BossHealthBarInfor {
    float m_TotalState = 0.0f;
    float m_CurrentState = 0.0f;
};

}  // namespace quintet
