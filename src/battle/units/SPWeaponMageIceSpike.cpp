#include "battle/units/SPWeaponMageIceSpike.h"

#include <algorithm>
#include <array>

#include "core/Yielders.h"

namespace quintet {

host::Coroutine SPWeaponMageIceSpike::Shot() {
    constexpr int kTargets = 5;
    OnStartShoot();
    // Held in the shot itself, not the pattern's list: shots overlap and later ones pick anew.
    std::array<Handle<IngameObject>, kTargets> held;
    const Targets picked = PickRandomTargets(kTargets);
    const std::size_t count = std::min(picked.size(), held.size());
    std::copy_n(picked.begin(), count, held.begin());
    const Targets targets(held.data(), count);
    if (!targets.empty()) ShowOnRandomTarget(m_IceSpikeEffect, m_IceSpikeEffectParticle, targets);
    co_await Yielders::Get(m_DealDamageDelayTime);
    DropOnTargets(targets, Drop(TemplateName()));
    co_await Yielders::Get(0.002f);
    OnShotDone();
}

}  // namespace quintet
