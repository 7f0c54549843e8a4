#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The component types of the level result, boss fight and booster screens.
void DeclareResultScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
