/*
 * Finds the popup by id and shows it; a missing manager or popup ends the call quietly. "Setup"
 * runs first, so the popup is filled before it appears.
 */
#include "ui/hud/HudPopup.h"

#include "host/anim/NamedMethods.h"
#include "ui/framework/GUIManager.h"

namespace quintet {

void HudPopup::Open(UIID id, bool setup, bool isClosePrevious) {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    UICanvas* popup = manager->GetUICanvasByID(id);
    if (popup == nullptr) return;
    if (setup) host::NamedMethods::Current().Invoke(popup->gameObject(), "Setup");
    manager->ShowUIPopup(popup, isClosePrevious);
}

}  // namespace quintet
