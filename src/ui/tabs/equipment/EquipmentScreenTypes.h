#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The equipment family's component types: the equipment, upgrade and inventory popups, their
// panels and grid, and the inventory's opener on the main canvas.
void DeclareEquipmentScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
