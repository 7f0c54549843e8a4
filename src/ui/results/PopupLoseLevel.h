#pragma once

#include "ui/framework/UICanvas.h"
#include "ui/results/NextMatchCountdown.h"

namespace host {
class Button;
}

namespace quintet {

class UIProgressBar;

// The level's loss: the win streak, and with automatic skipping a 15 s wait that closes it; its
// close starts the level again.
class PopupLoseLevel : public UICanvas {
public:
    PopupLoseLevel() : UICanvas(UIID::POPUP_LOSE_LEVEL) {}

    void Awake() override;
    void Update() override;

    void Setup();
    void SetNextMatchProgress(float f);
    void OnClose() override;

    UIProgressBar* m_UIWinStreakProgressBar = nullptr;
    UIProgressBar* m_UIProgressNextMatch = nullptr;
    host::Button* m_ButtonClose = nullptr;
    NextMatchCountdown m_Countdown;
    // Editor-set; nothing reads it.
    bool IsKeepWinStreak = false;
};

}  // namespace quintet
