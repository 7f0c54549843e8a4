#include "battle/units/SPWeaponMageThunderStrike.h"

#include "battle/units/Bullet.h"
#include "core/Yielders.h"

namespace quintet {

void SPWeaponMageThunderStrike::OnDropped(IngameObject& target) {
    static const std::string kEffect = "Effect_ThunderStrike";
    ShowEffectAt(kEffect, target, false);
}

host::Coroutine SPWeaponMageThunderStrike::Shot() {
    static const std::string kBullet = "Bullet_Slash";
    OnStartShoot();
    TargetList targets;
    PickRandomTargets(5, targets);
    Drop drop;
    drop.pool = BulletPool::Bullet;
    drop.name = &kBullet;
    drop.offset = host::Vector3{};
    drop.lock = true;
    drop.faceTarget = false;
    DropOnTargets(targets, drop);
    co_await Yielders::Get(0.002f);
    OnShotDone();
}

}  // namespace quintet
