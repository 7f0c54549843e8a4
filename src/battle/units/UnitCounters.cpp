/*
 * Looks the counters up in the engine that is current at the call.
 */
#include "battle/units/UnitCounters.h"

#include "host/engine/Engine.h"

namespace quintet {

UnitCounters& UnitCounters::Of() { return host::Engine::Current().Local<UnitCounters>(); }

}  // namespace quintet
