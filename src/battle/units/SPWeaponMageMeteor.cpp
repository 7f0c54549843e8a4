#include "battle/units/SPWeaponMageMeteor.h"

#include "battle/units/Bullet.h"
#include "core/Yielders.h"

namespace quintet {

host::Coroutine SPWeaponMageMeteor::Shot() {
    OnStartShoot();
    TargetList targets;
    PickRandomTargets(5, targets);
    Drop drop;
    drop.pool = BulletPool::Bullet;
    drop.name = &TemplateName();
    drop.offset = host::Vector3{-5.0f, 8.0f, 0.0f};
    drop.lock = true;
    drop.faceTarget = true;
    DropOnTargets(targets, drop);
    co_await Yielders::Get(0.002f);
    OnShotDone();
}

}  // namespace quintet
