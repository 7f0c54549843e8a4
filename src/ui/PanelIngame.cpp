/*
 * Records what the HUD is asked to show, the boss title and the selected tab with its state, and
 * passes the boss fight and inventory requests on.
 */
#include "ui/PanelIngame.h"

#include "host/log/Log.h"
#include "ui/GUIManager.h"

namespace quintet {

void PanelIngame::ShowBossTitle(const std::string& text) {
    m_BossTitleVisible = true;
    m_BossTitle = text;
}

void PanelIngame::SelectTab(MainTab tab, UIState state) {
    m_SelectedTab = tab;
    m_SelectedTabState = state;
}

void PanelIngame::OnOpenBossChallenge() {
    if (m_BossFightOpener) {
        m_BossFightOpener();
        return;
    }
    host::Log::Warning("PanelIngame: no boss-fight entry");
}

void PanelIngame::OpenInventory() {
    GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return;
    // The popup may be null here; ShowUIPopup checks for that.
    manager->ShowUIPopup(manager->GetUICanvasByID(UIID::POPUP_INVENTORY), true);
}

}  // namespace quintet
