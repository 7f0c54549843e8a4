#pragma once

#include "host/engine/Seam.h"
#include "host/object/Component.h"
#include "ui/faces/InventoryScreens.h"

namespace quintet {

// Opens the inventory for the HUD and the achievements: it sits on the main canvas, which lives
// as long as any caller, and answers through the screen manager.
class GUIInventoryScreens : public host::Component, public InventoryScreens {
public:
    void Awake() override { m_Registration = host::Seam<InventoryScreens>::Register(*this); }
    void OnDestroy() override { m_Registration.Reset(); }

    void OpenInventory() override;

private:
    host::Seam<InventoryScreens>::Registration m_Registration;
};

}  // namespace quintet
