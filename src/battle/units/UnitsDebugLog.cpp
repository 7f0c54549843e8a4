/*
 * Keeps a debug flag as an engine local: reading it yields false when there is no current engine
 * or no flag yet, while setting it requires a current engine.
 */
#include "battle/units/UnitsDebugLog.h"

#include "host/engine/Engine.h"
#include "host/log/Log.h"

namespace quintet {

namespace {
struct DebugSwitch {
    bool enabled = false;
};
}  // namespace

bool UnitsDebugLog::Enabled() {
    if (!host::Engine::HasCurrent()) return false;
    const DebugSwitch* state = host::Engine::Current().FindLocal<DebugSwitch>();
    return state != nullptr && state->enabled;
}

void UnitsDebugLog::SetEnabled(bool enabled) { host::Engine::Current().Local<DebugSwitch>().enabled = enabled; }

void UnitsDebugLog::Write(std::string_view text) {
    if (Enabled()) host::Log::Info(text);
}

}  // namespace quintet
