#pragma once

#include <vector>

#include "host/object/Component.h"
#include "host/object/GameObject.h"

namespace quintet {

// The wave dots of a campaign level: one a wave, lit up to the current one.
class UIPanelWave : public host::Component {
public:
    void Setup(int totalWave);
    void SetWave(int wave);

    std::vector<host::GameObject*> m_WavePoints;
    std::vector<host::GameObject*> m_WaveActivePoints;
    int m_TotalWave = 3;
    int m_CurrentWave = 0;
};

}  // namespace quintet
