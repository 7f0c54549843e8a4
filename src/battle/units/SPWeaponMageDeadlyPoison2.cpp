#include "battle/units/SPWeaponMageDeadlyPoison2.h"

#include "battle/units/Bullet.h"
#include "core/Yielders.h"

namespace quintet {

void SPWeaponMageDeadlyPoison2::OnDropped(IngameObject& target) {
    static const std::string kEffect = "Effect_Vines";
    ShowEffectAt(kEffect, target, true);
}

host::Coroutine SPWeaponMageDeadlyPoison2::Shot() {
    OnStartShoot();
    TargetList targets;
    PickRandomTargets(GetBulletAmount(), targets);
    Drop drop;
    drop.pool = BulletPool::Bullet;
    drop.name = &TemplateName();
    drop.offset = host::Vector3{};
    drop.lock = true;
    drop.faceTarget = false;
    DropOnTargets(targets, drop);
    co_await Yielders::Get(0.002f);
    OnShotDone();
}

}  // namespace quintet
