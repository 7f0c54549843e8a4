#pragma once

#include <vector>

#include "host/math/Color.h"
#include "host/object/Component.h"

namespace quintet {

// Test scene: colours the particles crossing its system's trigger, red in and green out. Host
// particles have no per-particle triggers, so whoever moves the particles calls the handlers.
class EffectTest : public host::Component {
public:
    // The start colours of the particles that entered / left the trigger.
    void OnParticlesEnter(std::vector<host::Color>& startColors) const;
    void OnParticlesExit(std::vector<host::Color>& startColors) const;
};

}  // namespace quintet
