#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The mine page's, rows' and popups' component types with their template fields and methods.
void DeclareMineScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
