#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "AllocationCount.h"

namespace host {
class Engine;
}

// Runs `step` (a frame and whatever drives it) once per measured iteration and reports the heap
// allocations one makes ("allocs_per_frame", 0 in steady state).
template <class Step>
void MeasureSteadySteps(benchmark::State& state, Step&& step) {
    const std::uint64_t before = AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        step();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames > 0 ? frames : 1);
}

// Runs `warmUp` frames (starts, landings, lists grown to their size), then the measured ones,
// and reports the heap allocations a measured frame makes ("allocs_per_frame", 0 in steady
// state) and, when the scene has physics, its colliders and open contacts. It fails nothing.
void MeasureSteadyFrames(benchmark::State& state, host::Engine& engine, int warmUp);
