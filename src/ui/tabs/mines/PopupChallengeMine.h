#pragma once

#include <vector>

#include "ui/framework/UICanvas.h"

namespace host {
class Button;
class Image;
class Text;
}  // namespace host

namespace quintet {

// A locked floor's challenge: its guards and unlock rewards; a mine ticket starts the fight.
class PopupChallengeMine : public UICanvas {
public:
    PopupChallengeMine() : UICanvas(UIID::POPUP_CHALLENGE_MINE) {}
    void Awake() override;
    void Update() override;

    void Setup(int mineID);
    // One ticket, one challenge: refused without a ticket or once the popup is closing.
    void OnFight();
    void Fight();

    host::Button* m_ButtonFreeFight = nullptr;
    host::Text* m_TextMineFloor = nullptr;
    host::Text* m_TextRewardGold = nullptr;
    host::Text* m_TextRewardEssence = nullptr;
    std::vector<host::Image*> m_EnemyImages;
    // Editor-set: the panel holding the guards' portraits.
    host::GameObject* m_PanelEnemy = nullptr;
};

}  // namespace quintet
