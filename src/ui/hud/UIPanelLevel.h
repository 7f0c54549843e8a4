#pragma once

#include <vector>

#include "host/object/Component.h"

namespace host {
class Text;
}

namespace quintet {

struct EnemyWaveConfig;
class UIEnemy;
class UIPanelWave;
class UIProgressBar;

// The campaign level panel: this level, the next, the wave and its dots.
class UIPanelLevel : public host::Component {
public:
    static constexpr int kWaveTextID = 143;
    static constexpr float kCountdownSeconds = 30.0f;

    void Setup(int level, int wave, int totalWave);
    // The panel's button: the list of the first world's levels.
    void OnOpenCampaignProgress();
    void SetupEnemyList(const EnemyWaveConfig& config);
    void SetCountdownTime(float time);

    UIProgressBar* m_UIProgressTime = nullptr;
    host::Text* m_TextLevel = nullptr;
    host::Text* m_TextNextLevel = nullptr;
    host::Text* m_TextWave = nullptr;
    std::vector<UIEnemy*> m_UIEnemies;
    UIPanelWave* m_UIPanelWave = nullptr;
};

}  // namespace quintet
