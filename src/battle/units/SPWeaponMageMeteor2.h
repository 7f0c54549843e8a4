#pragma once

#include "battle/units/TargetedShotPattern.h"

#include "host/media/ParticleSystem.h"

namespace quintet {

// A meteor shower: 8 volleys 0.2 s apart after a 0.5 s wait, each on a fresh random set of up to A enemies and dealing an eighth of the damage.
class SPWeaponMageMeteor2 : public TargetedShotPattern {
public:
    void Shoot() override { StartCoroutine(Shot()); }

    static constexpr int kVolleys = 8;
    host::GameObject* m_MeteorEffect = nullptr;
    host::ParticleSystem* m_MeteorEffectParticle = nullptr;

private:
    host::Coroutine Shot();
};

}  // namespace quintet
