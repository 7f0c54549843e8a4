#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The line-up and comparison popups' component types, with their template fields.
void DeclareLineUpScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
