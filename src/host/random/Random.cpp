#include "host/random/Random.h"

#include "host/engine/Engine.h"
#include "host/random/internal/RandomGenerator.h"

namespace host {

void Random::InitState(std::uint64_t seed) { Engine::Current().random().Seed(seed); }
float Random::Range(float a, float b) { return Engine::Current().random().Range(a, b); }
int Random::Range(int a, int b) { return Engine::Current().random().Range(a, b); }
float Random::value() { return Engine::Current().random().UnitInclusive(); }

Vector3 Random::insideUnitSphere() {
    RandomGenerator& generator = Engine::Current().random();
    // Rejection: a point of the enclosing cube, kept when inside (about half of the draws).
    for (;;) {
        const Vector3 point{generator.Range(-1.0f, 1.0f), generator.Range(-1.0f, 1.0f), generator.Range(-1.0f, 1.0f)};
        if (Vector3::Dot(point, point) <= 1.0f) return point;
    }
}

}  // namespace host
