/*
 * Shows the result popup of a mine challenge, filled for the given mine before it appears; a
 * missing manager or popup makes the call do nothing.
 */
#include "ui/tabs/mines/GUIMineScreens.h"

#include "ui/framework/GUIManager.h"
#include "ui/tabs/mines/PopupEndChallengeMine.h"

namespace quintet {

void GUIMineScreens::ShowEndChallengeMine(int mineID) {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    auto* popup = dynamic_cast<PopupEndChallengeMine*>(manager->GetUICanvasByID(UIID::POPUP_END_CHALLENGE_MINE));
    if (popup == nullptr) return;
    popup->Setup(mineID);
    manager->ShowUIPopup(popup, true);
}

}  // namespace quintet
