#pragma once

#include <vector>

#include "host/media/ParticleSystem.h"
#include "host/object/Component.h"
#include "host/object/Ref.h"

namespace quintet {

// A group of particle effects that play together (a burst made of several systems).
class ParticleSystems : public host::Component {
public:
    // Plays every system of the list that still exists.
    void play();

    // Scene data.
    std::vector<host::Ref<host::ParticleSystem>> m_ParticleSystems;
};

}  // namespace quintet
