/*
 * Declares the booster popup, which only points at its rows and leaves timers and videos to them;
 * a row may be null.
 */
#pragma once

#include "ui/framework/UICanvas.h"

namespace quintet {

class UIBooster;

// The four boosters, one row each.
class PopupBooster : public UICanvas {
public:
    PopupBooster() : UICanvas(UIID::POPUP_BOOSTER) {}

    void Awake() override;
    void Setup();

    UIBooster* m_UIBoosterGold = nullptr;
    UIBooster* m_UIBoosterAutoTap = nullptr;
    UIBooster* m_UIBoosterAttack = nullptr;
    UIBooster* m_UIBoosterArmor = nullptr;
};

}  // namespace quintet
