#pragma once

#include "ui/framework/UICanvas.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace quintet {

// A single offer of the attack booster for a video, which nothing opens.
class PopupAttackBooster : public UICanvas {
public:
    static constexpr int kOfferTextID = 292;
    static constexpr double kBoostSeconds = 900.0;

    PopupAttackBooster() : UICanvas(UIID::POPUP_ATTACK_BOOSTER) {}

    void Awake() override;
    void Setup();
    void OnWatch();
    void OnSkip() { OnClose(); }

    host::Text* m_TextAttackBooster = nullptr;
    host::Button* m_ButtonWatch = nullptr;
    host::Button* m_ButtonSkip = nullptr;

private:
    // The booster is granted once a showing, however many video successes arrive.
    bool m_IsGranted = false;
};

}  // namespace quintet
