#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The screens' and widgets' component types with their template fields and bound methods.
void DeclareScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
