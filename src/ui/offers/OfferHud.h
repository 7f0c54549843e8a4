#pragma once

namespace host {
class GameObject;
}  // namespace host

namespace quintet {

class UIVideoBoxSpider;
class UIWinBonusBox;

// What the offer screens reach on the HUD: its spider, its win bonus box and the gold counter
// their reward flights end at.
class OfferHud {
public:
    static constexpr int kGoldIcons = 10;

    static UIVideoBoxSpider* Spider();
    static UIWinBonusBox* WinBonusBox();
    // Ten gold icons from the object to the HUD's gold counter, each arrival an "UpdateGold".
    static void FlyGold(const host::GameObject& from);
};

}  // namespace quintet
