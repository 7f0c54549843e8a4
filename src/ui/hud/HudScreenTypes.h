#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The HUD's component types for its template: the HUD, its power roll and the developer panel.
void DeclareHudScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
