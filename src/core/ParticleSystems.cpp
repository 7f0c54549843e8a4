/*
 * Walks the scene's list and starts each system whose reference still resolves.
 */
#include "core/ParticleSystems.h"

namespace quintet {

void ParticleSystems::play() {
    for (const host::Ref<host::ParticleSystem>& system : m_ParticleSystems) {
        if (host::ParticleSystem* alive = system.Get()) alive->Play();
    }
}

}  // namespace quintet
