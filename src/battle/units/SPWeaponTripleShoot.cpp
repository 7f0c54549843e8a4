/*
 * Fires the row from a coroutine. Each bullet is followed by a wait, the last included: three at
 * 0.2 s leave at 0, 0.2 and 0.4, done at 0.6.
 */
#include "battle/units/SPWeaponTripleShoot.h"

#include "battle/units/Bullet.h"
#include "core/Yielders.h"

namespace quintet {

host::Coroutine SPWeaponTripleShoot::Shot() {
    OnStartShoot();
    const int amount = GetBulletAmount();
    // A copy, so replacing the bullet info mid-row changes nothing here.
    const std::string name = TemplateName();
    const host::Vector3 from = GetFirePos();
    const host::Vector3 direction = GetFireDirection();
    for (int i = 0; i < amount; ++i) {
        Bullet* bullet = PrepareBullet(BulletPool::Bullet, name, from);
        if (bullet == nullptr) break;
        bullet->FireToward(direction);
        OnBulletAppear();
        co_await Yielders::Get(m_FireRate);
    }
    OnShotDone();
}

}  // namespace quintet
