#include "SteadyFrames.h"

#include <cstdint>

#include "AllocationCount.h"
#include "host/engine/Engine.h"
#include "host/physics/internal/PhysicsWorld.h"

void MeasureSteadyFrames(benchmark::State& state, host::Engine& engine, int warmUp) {
    engine.RunFrames(warmUp);
    const std::uint64_t before = AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        engine.RunFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames > 0 ? frames : 1);
    if (const auto* physics = engine.FindLocal<host::PhysicsWorld>()) {
        state.counters["colliders"] = static_cast<double>(physics->colliderCount());
        state.counters["contacts"] = static_cast<double>(physics->contactCount());
    }
}
