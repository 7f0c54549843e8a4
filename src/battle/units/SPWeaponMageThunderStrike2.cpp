#include "battle/units/SPWeaponMageThunderStrike2.h"

#include "battle/units/Bullet.h"
#include "core/Yielders.h"

namespace quintet {

host::Coroutine SPWeaponMageThunderStrike2::Shot() {
    OnStartShoot();
    TargetList targets;
    Drop drop;
    drop.name = &TemplateName();
    drop.divisor = kVolleys;
    for (int n = 0;; ++n) {
        PickRandomTargets(GetBulletAmount(), targets);
        if (n >= kVolleys) break;
        if (n == 0 && !targets.empty()) ShowOnRandomTarget(m_ThunderStrikeEffect, m_ThunderStrikeEffectParticle, targets);
        DropOnTargets(targets, drop);
        co_await Yielders::Get(0.1f);
    }
    OnShotDone();
}

}  // namespace quintet
