#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The tab screens' component types (heroes, line-up, talents, equipment, mines, stones, missions)
// with their template fields and bound methods; each family declares its own.
void DeclareTabScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
