/*
 * Fires each bullet along the shot's shared direction, then turns it by its index times 30
 * degrees.
 */
#include "battle/units/ShootPattern_SmallMelee.h"

#include "battle/units/Bullet.h"

namespace quintet {

void ShootPattern_SmallMelee::Fire(Bullet& bullet, int index, host::Vector3 direction) {
    bullet.FireToward(direction);
    bullet.transform().Rotate(host::Vector3::Up(), static_cast<float>(index) * 30.0f);
}

}  // namespace quintet
