#pragma once

#include "ui/framework/UICanvas.h"

namespace host {
class Text;
}

namespace quintet {

class UIStone;

// A stone's card, name and bonus, shown over the current popup.
class PopupItemInfo : public UICanvas {
public:
    PopupItemInfo() : UICanvas(UIID::POPUP_ITEM_INFO) {}

    void SetupStone(int stoneID);
    // Sets the popup up with the stone and shows it without closing the one below.
    static void Show(int stoneID);

    // Editor-set.
    UIStone* m_UIStone = nullptr;
    host::Text* m_TextName = nullptr;
    host::Text* m_TextDes = nullptr;
};

}  // namespace quintet
