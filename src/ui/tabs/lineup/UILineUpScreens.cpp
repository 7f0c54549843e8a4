/*
 * Opens the line-up popup: it is looked up by id, filled and then shown, and without a manager or
 * that popup nothing happens.
 */
#include "ui/tabs/lineup/UILineUpScreens.h"

#include "ui/framework/GUIManager.h"
#include "ui/tabs/lineup/PopupLineUp.h"

namespace quintet {

void UILineUpScreens::OpenLineUp() {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    auto* popup = dynamic_cast<PopupLineUp*>(manager->GetUICanvasByID(UIID::POPUP_LINE_UP));
    if (popup == nullptr) return;
    popup->Setup();
    manager->ShowUIPopup(popup, false);
}

}  // namespace quintet
