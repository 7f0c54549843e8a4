#pragma once

#include "host/coroutine/Coroutine.h"

namespace quintet {

// Shared waits of game time for the timed sequences, so that a weapon or wave
// step makes no new wait object each time. A wait holds no per-coroutine
// state, so one object serves every coroutine that awaits it.
class Yielders {
public:
    // The one wait of exactly this many scaled seconds in the live Engine;
    // the reference stays valid until that Engine is gone.
    static const host::WaitForSeconds& Get(float seconds);
    // How many distinct waits the live Engine holds.
    static int Count();
};

}  // namespace quintet
