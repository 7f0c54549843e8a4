#pragma once

namespace host {
class Transform;
}

namespace quintet {

// Where collected pickups fly: the HUD's gold counter and inventory button when there is a HUD,
// else stand-ins that sit on the camera and follow it. Never null.
class PickupAnchors {
public:
    static host::Transform& GoldIcon();
    static host::Transform& InventoryButton();
};

}  // namespace quintet
