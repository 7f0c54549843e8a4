#include "core/ParticleSystems.h"

void ParticleSystems::play() {
    for (const host::Ref<host::ParticleSystem>& system : m_ParticleSystems) {
        if (host::ParticleSystem* alive = system.Get()) alive->Play();
    }
}
