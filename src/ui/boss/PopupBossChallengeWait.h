#pragma once

#include "ui/framework/UICanvas.h"

namespace host {
class Text;
}

namespace quintet {

// The wait for the next boss ticket, counted down every frame ("MM:SS").
class PopupBossChallengeWait : public UICanvas {
public:
    PopupBossChallengeWait() : UICanvas(UIID::POPUP_BOSS_CHALLGENE_WAIT) {}

    void Update() override;

    host::Text* m_TextRemainingTime = nullptr;
};

}  // namespace quintet
