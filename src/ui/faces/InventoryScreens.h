#pragma once

namespace quintet {

// The inventory popup of the tabs layer, opened from the HUD and the achievements' Go; reached
// through host::Seam<InventoryScreens>. With none registered nothing opens.
class InventoryScreens {
public:
    virtual ~InventoryScreens() = default;
    // Set up the popup and show it, closing the current one.
    virtual void OpenInventory() = 0;
};

}  // namespace quintet
