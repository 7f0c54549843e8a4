#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The SHOP page, its daily sale and its ad-watch offers, for the templates.
void DeclareShopScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
