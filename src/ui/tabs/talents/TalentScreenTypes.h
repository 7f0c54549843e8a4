#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The talent page's component types, with their template fields.
void DeclareTalentScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
