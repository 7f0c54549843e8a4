/*
 * Answers the MissionScreens interface by passing each call to the screen manager or to the HUD it
 * finds. The manager is fetched anew on each call and never stored, so a call made while there is
 * none does nothing, or returns false where a result is due. Awake registers the object for the
 * interface and OnDestroy withdraws it.
 */
#include "ui/GUIMissionScreens.h"

#include "ui/hud/PanelIngame.h"
#include "ui/wheel/PopupSpinBox.h"
#include "ui/framework/GUIManager.h"
#include "ui/tutorial/PopupTutorial.h"

namespace quintet {

namespace {

// Null covers both a missing manager and a missing HUD, so the callers below need one check.
PanelIngame* Hud() {
    GUIManager* manager = GUIManager::Instance();
    return manager != nullptr ? manager->GetPanelIngame() : nullptr;
}

}  // namespace

void GUIMissionScreens::Awake() { m_Registration = host::Seam<MissionScreens>::Register(*this); }

void GUIMissionScreens::CloseCurrentPopup() {
    if (GUIManager* manager = GUIManager::Instance()) manager->CloseCurrentPopup();
}

bool GUIMissionScreens::HasCurrentPopup(UIID id) const {
    const GUIManager* manager = GUIManager::Instance();
    return manager != nullptr && manager->HasCurrentPopup(id);
}

void GUIMissionScreens::ShowSpinBox(int type) {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    // The cast also takes null, so one test covers a popup that couldn't be made and one of
    // another class.
    auto* popup = dynamic_cast<PopupSpinBox*>(manager->GetUICanvasByID(UIID::POPUP_SPIN_BOX));
    if (popup == nullptr) return;
    popup->Setup(type);
    // With false the popup already open stays visible underneath.
    manager->ShowUIPopup(popup, false);
}

void GUIMissionScreens::OpenHeroTab(UIState state) {
    if (PanelIngame* panel = Hud()) panel->OnOpenHeroTab(state);
}

void GUIMissionScreens::OpenMineTab(UIState state) {
    if (PanelIngame* panel = Hud()) panel->OnOpenMineTab(state);
}

void GUIMissionScreens::OpenBossChallenge() {
    if (PanelIngame* panel = Hud()) panel->OnOpenBossChallenge();
}

void GUIMissionScreens::OpenInventory() {
    if (PanelIngame* panel = Hud()) panel->OpenInventory();
}

void GUIMissionScreens::ShowBossTitle(const std::string& text) {
    if (PanelIngame* panel = Hud()) panel->ShowBossTitle(text);
}

bool GUIMissionScreens::ShowTutorial(TutorialStep step) {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return false;
    auto* popup = dynamic_cast<PopupTutorial*>(manager->GetUICanvasByID(UIID::POPUP_TUTORIAL));
    if (popup == nullptr) return false;
    // Without its marker the popup closes itself at once; showing it would leave it up.
    if (!popup->SetTutorial(step)) return false;
    manager->ShowUIPopup(popup, false);
    return true;
}

}  // namespace quintet
