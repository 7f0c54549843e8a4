#include "battle/units/SPWeaponMageIceSpike.h"

#include "battle/units/Bullet.h"
#include "core/Yielders.h"

namespace quintet {

host::Coroutine SPWeaponMageIceSpike::Shot() {
    OnStartShoot();
    TargetList targets;
    PickRandomTargets(5, targets);
    if (!targets.empty()) ShowOnRandomTarget(m_IceSpikeEffect, m_IceSpikeEffectParticle, targets);
    co_await Yielders::Get(m_DealDamageDelayTime);
    Drop drop;
    drop.name = &TemplateName();
    DropOnTargets(targets, drop);
    co_await Yielders::Get(0.002f);
    OnShotDone();
}

}  // namespace quintet
