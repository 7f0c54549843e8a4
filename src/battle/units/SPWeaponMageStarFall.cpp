#include "battle/units/SPWeaponMageStarFall.h"

#include "battle/units/Bullet.h"
#include "core/Yielders.h"

namespace quintet {

host::Coroutine SPWeaponMageStarFall::Shot() {
    OnStartShoot();
    TargetList targets;
    PickRandomTargets(GetBulletAmount(), targets);
    Drop drop;
    drop.pool = BulletPool::General;
    drop.name = &TemplateName();
    drop.offset = host::Vector3{0.0f, 8.0f, 0.0f};
    drop.lock = false;
    drop.faceTarget = false;
    DropOnTargets(targets, drop);
    co_await Yielders::Get(0.002f);
    OnShotDone();
}

}  // namespace quintet
