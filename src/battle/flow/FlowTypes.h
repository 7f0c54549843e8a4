#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// Declares the battle flow's component types and fields that templates name (the field's
// formations, camera and backgrounds, the line-up manager).
void DeclareFlowTypes(host::ComponentTypes& types);

}  // namespace quintet
