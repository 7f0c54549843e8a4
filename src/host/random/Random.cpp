#include "host/random/Random.h"

#include "host/engine/Engine.h"
#include "host/random/internal/RandomGenerator.h"

namespace host {

void Random::InitState(std::uint64_t seed) { Engine::Current().random().Seed(seed); }
float Random::Range(float a, float b) { return Engine::Current().random().Range(a, b); }
int Random::Range(int a, int b) { return Engine::Current().random().Range(a, b); }
float Random::value() { return Engine::Current().random().UnitInclusive(); }

}  // namespace host
