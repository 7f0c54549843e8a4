/*
 * Prepares everything the templates depend on and then loads them: component types, indexed files,
 * world layouts and finally the prefab manager's lists.
 */
#include "game/GameTemplates.h"

#include "battle/flow/FlowTypes.h"
#include "battle/units/UnitTypes.h"
#include "core/PrefabManager.h"
#include "data/TemplateLists.h"
#include "data/WorldLayouts.h"
#include "data/WorldTemplates.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/TemplateLoader.h"
#include "ui/ScreenTypes.h"
#include "ui/tabs/TabScreenTypes.h"

namespace quintet {

void GameTemplates::DeclareTypes() {
    DeclareUnitTypes(host::ComponentTypes::Of());
    DeclareFlowTypes(host::ComponentTypes::Of());
    DeclareScreenTypes(host::ComponentTypes::Of());
    DeclareTabScreenTypes(host::ComponentTypes::Of());
}

void GameTemplates::Load(PrefabManager& prefabs) {
    // Must precede LoadIndex, because the files refer to component types by name and those have to
    // be known by then.
    DeclareTypes();
    host::TemplateLoader::LoadIndex();
    WorldTemplates::Register(WorldLayouts());
    TemplateLists::Fill(prefabs);
}

}  // namespace quintet
