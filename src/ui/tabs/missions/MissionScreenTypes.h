#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The mission popup's two panels and their rows, with their template fields.
void DeclareMissionScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
