/*
 * Declares a popup canvas that pairs one button and one panel with each of its three inventory
 * states. The current state is private and read through State(), while the widget pointers are
 * public and stay null until the editor fills them in.
 */
#pragma once

#include "ui/framework/UICanvas.h"

namespace host {
class Button;
}

namespace quintet {

class UIPanelEquipInventory;
class UIPanelHeroPiece;
class UIPanelMisc;

enum class InventoryState { EQUIP_ITEM = 0, HERO_PIECE = 1, MISC = 2 };

// What the player owns, in three tabs: free equipment, hero pieces, tickets, boxes and essence.
class PopupInventory : public UICanvas {
public:
    PopupInventory() : UICanvas(UIID::POPUP_INVENTORY) {}

    void Awake() override;

    void Setup();
    void UpdateInventoryState();
    void OnOpenPanelEquipItem();
    void OnOpenPanelHeroPiece();
    void OnOpenPanelMisc();

    InventoryState State() const { return m_InventoryState; }

    // Editor-set.
    host::Button* m_ButtonEquipItem = nullptr;
    host::Button* m_ButtonHeroPiece = nullptr;
    host::Button* m_ButtonMisc = nullptr;
    UIPanelEquipInventory* m_UIPanelEquipItem = nullptr;
    UIPanelHeroPiece* m_UIPanelHeroPiece = nullptr;
    UIPanelMisc* m_UIPanelMisc = nullptr;

private:
    // A popup that has not been switched yet reports the free equipment tab.
    InventoryState m_InventoryState = InventoryState::EQUIP_ITEM;
};

}  // namespace quintet
