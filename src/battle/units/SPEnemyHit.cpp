/*
 * Supplies a fixed bullet name, static so the returned reference stays valid.
 */
#include "battle/units/SPEnemyHit.h"

#include "battle/units/Bullet.h"

namespace quintet {

const std::string& SPEnemyHit::BulletName() const {
    static const std::string kSlash = "Bullet_Slash";
    return kSlash;
}

}  // namespace quintet
