/*
 * Runs the inventory popup as three tabs, one of them current. Setup or a tab's click handler
 * stores the new m_InventoryState and then calls UpdateInventoryState, which passes the three
 * button and panel pairs through ShowTab. Setup goes to the equipment tab, whichever tab was open
 * before.
 */
#include "ui/tabs/equipment/PopupInventory.h"

#include "host/ui/Button.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/equipment/UIPanelEquipInventory.h"
#include "ui/tabs/equipment/UIPanelHeroPiece.h"
#include "ui/tabs/equipment/UIPanelMisc.h"

namespace quintet {

namespace {

// The current tab's button stops taking clicks, and its panel is activated before its Setup fills
// it; the other panels are hidden without a refill. A missing button does not keep the panel from
// switching.
template <class Panel>
void ShowTab(host::Button* button, Panel* panel, bool current) {
    if (button != nullptr) button->interactable = !current;
    if (panel == nullptr) return;
    panel->gameObject().SetActive(current);
    if (current) panel->Setup();
}

}  // namespace

void PopupInventory::Awake() {
    if (m_ButtonEquipItem != nullptr) GUIManager::AddClickEvent(*m_ButtonEquipItem, [this] { OnOpenPanelEquipItem(); }, false);
    if (m_ButtonHeroPiece != nullptr) GUIManager::AddClickEvent(*m_ButtonHeroPiece, [this] { OnOpenPanelHeroPiece(); }, false);
    if (m_ButtonMisc != nullptr) GUIManager::AddClickEvent(*m_ButtonMisc, [this] { OnOpenPanelMisc(); }, false);
    UICanvas::Awake();
}

void PopupInventory::Setup() { OnOpenPanelEquipItem(); }

void PopupInventory::UpdateInventoryState() {
    ShowTab(m_ButtonEquipItem, m_UIPanelEquipItem, m_InventoryState == InventoryState::EQUIP_ITEM);
    ShowTab(m_ButtonHeroPiece, m_UIPanelHeroPiece, m_InventoryState == InventoryState::HERO_PIECE);
    ShowTab(m_ButtonMisc, m_UIPanelMisc, m_InventoryState == InventoryState::MISC);
}

void PopupInventory::OnOpenPanelEquipItem() {
    m_InventoryState = InventoryState::EQUIP_ITEM;
    UpdateInventoryState();
}

void PopupInventory::OnOpenPanelHeroPiece() {
    m_InventoryState = InventoryState::HERO_PIECE;
    UpdateInventoryState();
}

void PopupInventory::OnOpenPanelMisc() {
    m_InventoryState = InventoryState::MISC;
    UpdateInventoryState();
}

}  // namespace quintet
