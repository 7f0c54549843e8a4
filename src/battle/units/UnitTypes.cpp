#include "battle/units/UnitTypes.h"

#include "battle/units/Enemy.h"
#include "host/resources/ComponentTypes.h"

namespace quintet {

void DeclareUnitTypes(host::ComponentTypes& types) {
    types.Component<Enemy>("Enemy").Field("m_EnemyID", &Enemy::m_EnemyID);
}

}  // namespace quintet
