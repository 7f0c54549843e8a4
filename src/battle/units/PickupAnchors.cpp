/*
 * Finds the transform that a kind of pickup flies to. Each getter asks the UnitsDirector seam for
 * the HUD's anchor; if the pointer is still null afterwards, StandIn looks up or creates a
 * substitute by name.
 */
#include "battle/units/PickupAnchors.h"

#include <string_view>

#include "battle/units/faces/UnitsDirector.h"
#include "host/engine/Seam.h"
#include "host/media/Camera.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"

namespace quintet {

namespace {

// A stand-in child of the main camera (or a free object when there is no camera) at the place
// the HUD's anchor would have on screen.
host::Transform& StandIn(std::string_view name, host::Vector3 offset) {
    host::Camera* camera = host::Camera::main();
    host::Transform* parent = camera != nullptr ? &camera->transform() : nullptr;
    host::Transform* found = parent != nullptr ? parent->Find(name) : nullptr;
    if (found == nullptr) {
        host::GameObject* free = parent == nullptr ? host::GameObject::Find(name) : nullptr;
        if (free != nullptr) return free->transform();
        host::GameObject& made = host::GameObject::Create(std::string(name), parent);
        made.transform().SetLocalPosition(offset);
        found = &made.transform();
    }
    return *found;
}

}  // namespace

host::Transform& PickupAnchors::GoldIcon() {
    host::Transform* anchor = nullptr;
    host::Seam<UnitsDirector>::Call([&](UnitsDirector& d) { anchor = d.GoldIconAnchor(); });
    return anchor != nullptr ? *anchor : StandIn("GoldIconStandIn", {-2.0f, 4.5f, 10.0f});
}

host::Transform& PickupAnchors::InventoryButton() {
    host::Transform* anchor = nullptr;
    host::Seam<UnitsDirector>::Call([&](UnitsDirector& d) { anchor = d.InventoryButtonAnchor(); });
    return anchor != nullptr ? *anchor : StandIn("InventoryButtonStandIn", {2.0f, -4.5f, 10.0f});
}

}  // namespace quintet
