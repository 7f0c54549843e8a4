#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The bottom bar's components, for the templates.
void DeclareTabBarScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
