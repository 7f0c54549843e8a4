/*
 * Fills a popup with one stone's card, name and bonus text and brings it up. Show finds the popup
 * through the GUI manager, does nothing when there is none, and sets the stone before the popup
 * appears.
 */
#include "ui/tabs/stones/PopupItemInfo.h"

#include "data/StoneConfig.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/stones/UIStone.h"
#include "ui/widgets/WidgetText.h"

namespace quintet {

void PopupItemInfo::SetupStone(int stoneID) {
    if (m_UIStone != nullptr) {
        m_UIStone->Setup(stoneID, 0);
        // One stone is described, not a stack.
        m_UIStone->ShowTextAmount(false);
    }
    // Read after the card's Setup, since both labels follow the config the card holds; without a
    // card or a config they go blank.
    const StoneConfig* stone = m_UIStone != nullptr ? m_UIStone->m_StoneConfig : nullptr;
    SetLabel(m_TextName, stone != nullptr ? stone->GetStoneName() : "");
    SetLabel(m_TextDes, stone != nullptr ? stone->GetAbilityDes() : "");
}

void PopupItemInfo::Show(int stoneID) {
    GUIManager* manager = GUIManager::Instance();
    auto* popup = manager != nullptr ? dynamic_cast<PopupItemInfo*>(manager->GetUICanvasByID(UIID::POPUP_ITEM_INFO)) : nullptr;
    if (popup == nullptr) return;
    popup->SetupStone(stoneID);
    manager->ShowUIPopup(popup, false);
}

}  // namespace quintet
