#pragma once

#include "ui/framework/UICanvas.h"

namespace quintet {

// A confirmation to leave the boss fight, which nothing in the game opens (the stop button uses
// the common quit popup).
class PopupBossChallengeQuit : public UICanvas {
public:
    PopupBossChallengeQuit() : UICanvas(UIID::POPUP_BOSS_FIGHT_QUIT) {}

    void OnQuit();
};

}  // namespace quintet
