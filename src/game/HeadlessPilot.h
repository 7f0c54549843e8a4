#pragma once

#include <functional>

#include "core/BigNumber.h"
#include "game/HeadlessChallenges.h"
#include "game/HeadlessPlayer.h"
#include "host/object/Component.h"

namespace quintet {

class IngameManager;

// The headless player's hands in a battle: it stops each power roll after a short while with the
// roll's key, as a player does (the multiplier is where the pointer stands), taps at the nearest
// enemy three times a second while a fight runs (through the host's input queue, as a finger
// would), and reports each match's end so the player can spend between levels. At a campaign
// roll's start it takes a boss fight or a mine challenge when one is open (HeadlessChallenges),
// and after one it closes the result popup, which brings the campaign back.
class HeadlessPilot : public host::Component {
public:
    static constexpr float kShortestRoll = 0.5f;
    static constexpr float kLongestRoll = 2.0f;
    // A press the roll did not take (a popup over it) is pressed again after this.
    static constexpr float kPressAgain = 1.0f;
    static constexpr float kTapInterval = 1.0f / 3.0f;

    void Update() override;

    // Called with every match that ended, before the next roll.
    std::function<void(const LevelResult&)> onLevelEnded;
    // For balance measurements: boss tries back to back. No campaign level or mine floor comes
    // between them, and a campaign roll is held (never pressed) until the next try can start.
    bool bossTriesOnly = false;

private:
    void Tap();
    void EndFight(bool won);
    // A boss or mine match's end, read from its manager.
    static bool IsWon(const IngameManager& director);

    HeadlessChallenges m_Challenges;
    bool m_FinishingMatch = false;
    bool m_AfterChallenge = false;
    bool m_LastWon = false;
    GameMode m_FightMode = GameMode::CAMPAIGN;

    // Armed at the roll's start with a drawn wait; pressed when the wait ran out.
    bool m_RollArmed = false;
    bool m_Pressed = false;
    float m_RollLeft = 0.0f;
    float m_TapLeft = 0.0f;
    bool m_InFight = false;
    int m_FightLevel = 0;
    double m_FightStart = 0.0;
    BigNumber m_GoldAtStart;
};

}  // namespace quintet
