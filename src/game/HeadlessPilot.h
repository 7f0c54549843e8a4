#pragma once

#include <functional>

#include "core/BigNumber.h"
#include "game/HeadlessPlayer.h"
#include "host/object/Component.h"
#include "host/object/Ref.h"
#include "ui/hud/PanelIngame.h"

namespace quintet {

// The headless player's hands in a battle: it stops the power roll after a short while with a
// multiplier of fixed odds, taps at the nearest enemy three times a second while a fight runs
// (through the host's input queue, as a finger would), and reports each level's end so the
// player can spend between levels.
class HeadlessPilot : public host::Component {
public:
    // Multipliers and their chances in percent; they sum to 100.
    struct Odds {
        float multiplier;
        int percent;
    };
    static constexpr Odds kOdds[] = {{1.0f, 40}, {1.15f, 30}, {1.3f, 20}, {1.5f, 10}};
    static constexpr float kShortestRoll = 0.5f;
    static constexpr float kLongestRoll = 2.0f;
    static constexpr float kTapInterval = 1.0f / 3.0f;

    // The HUD's roll handler: the roll's stop comes after a drawn wait.
    void OnRollStarted(PanelIngame& hud);
    static float DrawMultiplier();

    void Update() override;

    // Called with every level that ended, before the next roll.
    std::function<void(const LevelResult&)> onLevelEnded;

private:
    void Tap();

    host::Ref<PanelIngame> m_Hud;
    float m_RollLeft = -1.0f;
    float m_TapLeft = 0.0f;
    bool m_InFight = false;
    int m_FightLevel = 0;
    double m_FightStart = 0.0;
    BigNumber m_GoldAtStart;
};

}  // namespace quintet
