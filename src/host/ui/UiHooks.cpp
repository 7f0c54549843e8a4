/*
 * Fetches the hooks from the engine's local storage, one set per engine.
 */
#include "host/ui/UiHooks.h"

#include "host/engine/Engine.h"

namespace host {

UiHooks& UiHooks::Of(Engine& engine) { return engine.Local<UiHooks>(); }

}  // namespace host
