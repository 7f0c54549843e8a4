#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The hero page, its rows and popups, the skills and equipment slots, and the skill-point
// widgets of the talent page.
void DeclareHeroScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
