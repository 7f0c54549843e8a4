#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// Declares the battle units' component types and fields that templates name.
void DeclareUnitTypes(host::ComponentTypes& types);

}  // namespace quintet
