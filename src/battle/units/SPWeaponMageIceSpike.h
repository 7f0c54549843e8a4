#pragma once

#include "battle/units/TargetedShotPattern.h"

namespace quintet {

// The mage's ice spike: the targets are chosen at once and shown the spike; the bullets land on the same targets after the delay.
class SPWeaponMageIceSpike : public TargetedShotPattern {
public:
    void Shoot() override { StartCoroutine(Shot()); }

    host::GameObject* m_IceSpikeEffect = nullptr;
    float m_DealDamageDelayTime = 0.8f;
    host::ParticleSystem* m_IceSpikeEffectParticle = nullptr;

private:
    host::Coroutine Shot();
};

}  // namespace quintet
