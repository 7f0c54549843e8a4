#include "ui/tabs/TabScreenTypes.h"

#include "host/resources/ComponentTypes.h"
#include "ui/tabs/HeroScreenTypes.h"
#include "ui/tabs/missions/PopupMissionTypes.h"

namespace quintet {

void DeclareTabScreenTypes(host::ComponentTypes& types) {
    DeclareHeroScreenTypes(types);
    DeclarePopupMissionScreenTypes(types);
}

}  // namespace quintet
