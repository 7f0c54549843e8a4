#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The mission popup's shell and the opener the HUD calls it through.
void DeclarePopupMissionScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
