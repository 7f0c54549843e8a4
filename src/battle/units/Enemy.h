#pragma once

#include "host/object/Component.h"

namespace quintet {

// An enemy unit.
class Enemy : public host::Component {
public:
    // The id of this enemy's row in the "Enemy" table; set on each enemy template.
    int m_EnemyID = 0;
};

}  // namespace quintet
