#pragma once

#include "host/coroutine/Coroutine.h"

namespace quintet {

// The advertising kit's cache of timed waits, one per distinct duration, per Engine.
class Yields {
public:
    static const host::WaitForSeconds& Get(float seconds);
    static const host::WaitForEndOfFrame& EndOfFrame();
    static int Count();
};

}  // namespace quintet
