#pragma once

namespace host {
class ComponentTypes;
}

namespace quintet {

// The spider, the win bonus box and the offer, offline-gold and daily-gift popups, for the templates.
void DeclareOfferScreenTypes(host::ComponentTypes& types);

}  // namespace quintet
