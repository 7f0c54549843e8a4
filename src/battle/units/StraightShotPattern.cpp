/*
 * Runs a straight shot as a coroutine: amount, name and direction are read once, the bullets fire
 * in one loop, and completion is reported after a wait.
 */
#include "battle/units/StraightShotPattern.h"

#include "battle/units/Bullet.h"
#include "core/Yielders.h"

namespace quintet {

void StraightShotPattern::Fire(Bullet& bullet, int /*index*/, host::Vector3 direction) { bullet.FireToward(direction); }

host::Coroutine StraightShotPattern::Shot() {
    OnStartShoot();
    const int amount = GetBulletAmount();
    const std::string name = BulletName();
    const host::Vector3 direction = GetFireDirection();
    for (int i = 0; i < amount; ++i) {
        Bullet* bullet = PrepareBullet(Pool(), name, GetFirePos());
        // A failed spawn ends the loop, yet the wait and OnShotDone still follow.
        if (bullet == nullptr) break;
        Fire(*bullet, i, direction);
        OnBulletAppear();
    }
    co_await Yielders::Get(0.002f);
    OnShotDone();
}

}  // namespace quintet
