#pragma once

#include <benchmark/benchmark.h>

namespace host {
class Engine;
}

// Runs `warmUp` frames (starts, landings, lists grown to their size), then the measured ones,
// and reports the heap allocations a measured frame makes ("allocs_per_frame", 0 in steady
// state) and, when the scene has physics, its colliders and open contacts. It fails nothing.
void MeasureSteadyFrames(benchmark::State& state, host::Engine& engine, int warmUp);
