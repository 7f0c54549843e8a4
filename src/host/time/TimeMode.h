#pragma once

namespace host {

enum class TimeMode {
    FixedStep,  // every frame lasts the fixed step; runs as fast as the CPU allows
    RealTime,   // frames last the real time between them; sleeps to the target frame rate
};

}  // namespace host
