#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The box opening, the box panels and the lucky wheel, for the templates.
void DeclareRewardScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
