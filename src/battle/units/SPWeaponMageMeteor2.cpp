/*
 * Runs the shower as a coroutine: volleys leave at 0.5, 0.7 and so on to 1.9 s, and the shot is
 * done at 2.1 s.
 */
#include "battle/units/SPWeaponMageMeteor2.h"

#include "core/Yielders.h"

namespace quintet {

host::Coroutine SPWeaponMageMeteor2::Shot() {
    static const std::string kBullet = "Bullet_Invi";
    OnStartShoot();
    co_await Yielders::Get(0.5f);
    Drop drop(kBullet, BulletPool::General);
    drop.divisor = kVolleys;
    for (int n = 0;; ++n) {
        // Picked before the count check, so a ninth set is drawn after the last volley and
        // dropped.
        const Targets targets = PickRandomTargets(GetBulletAmount());
        if (n >= kVolleys) break;
        if (n == 0) {
            if (m_MeteorEffect != nullptr && !targets.empty()) ShowOnRandomTarget(m_MeteorEffect, nullptr, targets);
            if (m_MeteorEffectParticle != nullptr) {
                m_MeteorEffectParticle->gameObject().SetActive(true);
                m_MeteorEffectParticle->Play();
            }
        }
        DropOnTargets(targets, drop);
        co_await Yielders::Get(0.2f);
    }
    OnShotDone();
}

}  // namespace quintet
