/*
 * Schedules its own object's destruction from Start, kLifetime seconds ahead.
 */
#include "battle/flow/AutoDestroy.h"

#include "host/object/GameObject.h"

namespace quintet {

void AutoDestroy::Start() { host::Destroy(gameObject(), kLifetime); }

}  // namespace quintet
