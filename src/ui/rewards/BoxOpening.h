#pragma once

#include "data/BoxType.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace quintet {

class PlayerProfile;

// What both box panels share: handing an opening to the box popup and showing a gem price.
class BoxOpening {
public:
    // False, opening nothing, while the box popup is still up (a second tap of the same opening)
    // or when it cannot be made.
    static bool CanOpen();
    static bool Open(BoxType type, int amount, int consumeAmount, bool isConsume);
    // Whether the panels open this kind at all.
    static bool IsOpenable(BoxType type);
    // A gem button the player cannot pay stays shown but cannot be tapped, its price red.
    static void ShowGemPrice(host::Button* button, host::Text* price, int gems, const PlayerProfile& profile);
};

}  // namespace quintet
