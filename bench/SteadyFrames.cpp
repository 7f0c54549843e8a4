/*
 * Delegates the timed loop to MeasureSteadySteps, whose allocation baseline is taken only after
 * the warm-up here has finished.
 */
#include "SteadyFrames.h"

#include "host/engine/Engine.h"
#include "host/physics/internal/PhysicsWorld.h"

void MeasureSteadyFrames(benchmark::State& state, host::Engine& engine, int warmUp) {
    engine.RunFrames(warmUp);
    MeasureSteadySteps(state, [&engine] { engine.RunFrame(); });
    // Read once after the loop, so both counters describe the last frame.
    if (const auto* physics = engine.FindLocal<host::PhysicsWorld>()) {
        state.counters["colliders"] = static_cast<double>(physics->colliderCount());
        state.counters["contacts"] = static_cast<double>(physics->contactCount());
    }
}
