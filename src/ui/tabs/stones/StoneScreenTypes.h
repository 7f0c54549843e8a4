#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The stone cards', stack lists', hero stone slots' and stone popups' component types.
void DeclareStoneScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
