#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The HUD's panels, the boss button, the quest bar and the animation hooks, for the templates.
void DeclareHudPanelScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
