#pragma once

#include "ui/framework/UICanvas.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace quintet {

// Mine tickets: ten for gems, or one for a video; the shop stays open after a purchase.
class PopupMineTicketShop : public UICanvas {
public:
    static constexpr int kGemPrice = 100;
    static constexpr int kTicketsForGems = 10;

    PopupMineTicketShop() : UICanvas(UIID::POPUP_MINE_TICKET_SHOP) {}
    void Awake() override;
    void Update() override;

    void OnBuyMineTicket();
    void OnWatchVideo();

    host::Button* m_ButtonBuy = nullptr;
    host::Button* m_ButtonWatch = nullptr;
    // Editor-set: the buy button's price.
    host::Text* m_TextGemPrice = nullptr;
};

}  // namespace quintet
