#include "ui/tabs/TabScreenTypes.h"

#include "host/resources/ComponentTypes.h"
#include "ui/tabs/mines/MineScreenTypes.h"
#include "ui/tabs/missions/MissionScreenTypes.h"

namespace quintet {

void DeclareTabScreenTypes(host::ComponentTypes& types) {
    DeclareMineScreenTypes(types);
    DeclareMissionScreenTypes(types);
}

}  // namespace quintet
