/*
 * Keeps the switch in a Flag local to the current engine, starting false, and reads it afresh on
 * each call.
 */
#include "ui/hud/DeveloperTools.h"

#include "host/engine/Engine.h"

namespace quintet {

namespace {
struct Flag {
    bool enabled = false;
};
}  // namespace

bool DeveloperTools::IsEnabled() { return host::Engine::Current().Local<Flag>().enabled; }

void DeveloperTools::SetEnabled(bool enabled) { host::Engine::Current().Local<Flag>().enabled = enabled; }

}  // namespace quintet
