#pragma once

#include "battle/units/TargetedShotPattern.h"

namespace quintet {

// A thunder storm: 10 volleys 0.1 s apart from the start, each on a fresh random set of up to A enemies and dealing a tenth of the damage.
class SPWeaponMageThunderStrike2 : public TargetedShotPattern {
public:
    void Shoot() override { StartCoroutine(Shot()); }

    static constexpr int kVolleys = 10;
    host::GameObject* m_ThunderStrikeEffect = nullptr;
    host::ParticleSystem* m_ThunderStrikeEffectParticle = nullptr;

private:
    host::Coroutine Shot();
};

}  // namespace quintet
