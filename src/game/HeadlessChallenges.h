#pragma once

#include <memory>

#include "battle/flow/values/GameMode.h"

namespace quintet {

// The headless player's taps on the boss and mine screens, between two campaign levels: it takes
// the boss challenge the profile offers while it has a ticket, fights it with the free try, a
// video or gems, and challenges the next mine floor when the mine rules and a ticket allow. At a
// match's end it closes the result popup the way its button does: the boss win claims the
// rewards, the mine win's popup grants the floor's unlock rewards, each goes back to the campaign.
class HeadlessChallenges {
public:
    // Seconds a result popup stays up before the player closes it; without one (no HUD) the
    // popup's own calls are made after kNoPopupWait.
    static constexpr float kReadPopup = 1.0f;
    static constexpr float kNoPopupWait = 6.0f;

    // At a campaign roll's start: true when a boss fight or mine challenge was started.
    bool TryStart();
    // After a special match ended: true once the campaign runs again.
    bool FinishMatch(GameMode mode, bool won);
    // The boss challenge alone: accepts the offered boss, then the free try, a video or gems.
    // True when its fight was started.
    bool TryBossFight();

private:
    bool TryMineChallenge();
    bool CloseResultPopup();

    std::shared_ptr<bool> m_Life = std::make_shared<bool>(true);
    bool m_MineFirst = false;
    bool m_VideoPending = false;  // an advert is showing
    bool m_VideoEarned = false;   // its reward, a try, waits for the next roll
    float m_EndWait = 0.0f;
    float m_PopupShown = 0.0f;
};

}  // namespace quintet
