/*
 * Opens the inventory popup through the screen manager, running its Setup first so that it appears
 * on the equipment tab; without manager or popup, nothing happens.
 */
#include "ui/tabs/equipment/GUIInventoryScreens.h"

#include "ui/framework/GUIManager.h"
#include "ui/tabs/equipment/PopupInventory.h"

namespace quintet {

void GUIInventoryScreens::OpenInventory() {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    auto* popup = dynamic_cast<PopupInventory*>(manager->GetUICanvasByID(UIID::POPUP_INVENTORY));
    if (popup == nullptr) return;
    popup->Setup();
    manager->ShowUIPopup(popup, true);
}

}  // namespace quintet
