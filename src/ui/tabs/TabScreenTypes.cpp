#include "ui/tabs/TabScreenTypes.h"

#include "host/resources/ComponentTypes.h"
#include "ui/tabs/equipment/EquipmentScreenTypes.h"

namespace quintet {

void DeclareTabScreenTypes(host::ComponentTypes& types) {
    DeclareEquipmentScreenTypes(types);
}

}  // namespace quintet
