/*
 * Keeps the registered screens in a slot local to the current engine, so each engine has its own.
 * Without an engine, registering does nothing and Current gives nullptr.
 */
#include "profile/faces/MissionScreens.h"

#include "host/engine/Engine.h"

namespace quintet {

namespace {

struct MissionScreensSlot {
    MissionScreens* screens = nullptr;
};

}  // namespace

MissionScreens* MissionScreens::Current() {
    if (!host::Engine::HasCurrent()) return nullptr;
    const auto* slot = host::Engine::Current().FindLocal<MissionScreensSlot>();
    return slot != nullptr ? slot->screens : nullptr;
}

void MissionScreens::Register(MissionScreens* screens) {
    if (!host::Engine::HasCurrent()) return;
    host::Engine::Current().Local<MissionScreensSlot>().screens = screens;
}

// Clears the slot only if it still holds these screens: when B registered after A, A's late call
// leaves B in place.
void MissionScreens::Unregister(const MissionScreens* screens) {
    if (!host::Engine::HasCurrent()) return;
    auto* slot = host::Engine::Current().FindLocal<MissionScreensSlot>();
    if (slot != nullptr && slot->screens == screens) slot->screens = nullptr;
}

}  // namespace quintet
