/*
 * Fires volleys at 0, 0.1 and so on to 0.9 s, then reports done at 1.0 s. An eleventh target set
 * is drawn before the loop breaks.
 */
#include "battle/units/SPWeaponMageThunderStrike2.h"

#include "core/Yielders.h"

namespace quintet {

host::Coroutine SPWeaponMageThunderStrike2::Shot() {
    OnStartShoot();
    Drop drop(TemplateName());
    drop.divisor = kVolleys;
    for (int n = 0;; ++n) {
        const Targets targets = PickRandomTargets(GetBulletAmount());
        if (n >= kVolleys) break;
        if (n == 0 && !targets.empty()) ShowOnRandomTarget(m_ThunderStrikeEffect, m_ThunderStrikeEffectParticle, targets);
        DropOnTargets(targets, drop);
        co_await Yielders::Get(0.1f);
    }
    OnShotDone();
}

}  // namespace quintet
