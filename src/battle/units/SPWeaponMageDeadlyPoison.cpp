#include "battle/units/SPWeaponMageDeadlyPoison.h"

#include "battle/units/Bullet.h"
#include "core/Yielders.h"

namespace quintet {

void SPWeaponMageDeadlyPoison::OnDropped(IngameObject& target) {
    static const std::string kEffect = "Effect_EM01_Skill";
    ShowEffectAt(kEffect, target, true);
}

host::Coroutine SPWeaponMageDeadlyPoison::Shot() {
    static const std::string kBullet = "Bullet_Invi";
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
