/*
 * Overwrites the caller's colours in place, opaque red on entering and opaque green on leaving; an
 * empty list stays empty.
 */
#include "battle/units/EffectTest.h"

namespace quintet {

void EffectTest::OnParticlesEnter(std::vector<host::Color>& startColors) const {
    for (host::Color& color : startColors) color = host::Color{1.0f, 0.0f, 0.0f, 1.0f};
}

void EffectTest::OnParticlesExit(std::vector<host::Color>& startColors) const {
    for (host::Color& color : startColors) color = host::Color{0.0f, 1.0f, 0.0f, 1.0f};
}

}  // namespace quintet
