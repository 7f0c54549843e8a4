/*
 * Registers the component types of the tab screens by handing one registry in turn to eight
 * declare functions, one per screen family or popup group. It keeps no state; a new family is
 * reached from here once its call is added.
 */
#include "ui/tabs/TabScreenTypes.h"

#include "host/resources/ComponentTypes.h"
#include "ui/tabs/HeroScreenTypes.h"
#include "ui/tabs/equipment/EquipmentScreenTypes.h"
#include "ui/tabs/lineup/LineUpScreenTypes.h"
#include "ui/tabs/mines/MineScreenTypes.h"
#include "ui/tabs/missions/MissionScreenTypes.h"
#include "ui/tabs/missions/PopupMissionTypes.h"
#include "ui/tabs/stones/StoneScreenTypes.h"
#include "ui/tabs/talents/TalentScreenTypes.h"

namespace quintet {

void DeclareTabScreenTypes(host::ComponentTypes& types) {
    DeclareHeroScreenTypes(types);
    DeclarePopupMissionScreenTypes(types);
    DeclareLineUpScreenTypes(types);
    DeclareTalentScreenTypes(types);
    DeclareMineScreenTypes(types);
    DeclareMissionScreenTypes(types);
    DeclareEquipmentScreenTypes(types);
    DeclareStoneScreenTypes(types);
}

}  // namespace quintet
