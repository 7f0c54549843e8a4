#include "ui/tabs/TabScreenTypes.h"

#include "host/resources/ComponentTypes.h"
#include "ui/tabs/HeroScreenTypes.h"

namespace quintet {

void DeclareTabScreenTypes(host::ComponentTypes& types) {
    DeclareHeroScreenTypes(types);
}

}  // namespace quintet
