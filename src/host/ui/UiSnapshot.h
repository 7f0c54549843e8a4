#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/ui/UiHooks.h"

namespace host {

class Button;

struct SnapshotButton {
    std::string path;
    std::string label;
    bool clickable = false;
    Button* button = nullptr;
};

// What a player sees now: the popup stack, the top (last active) popup, the visible texts of the
// top popup (of every canvas when no popup is up) in tree order, and its buttons with their
// label (first visible text inside) and whether they are clickable.
struct UiSnapshot {
    std::vector<PopupEntry> popups;
    std::optional<std::string> topPopup;
    std::vector<std::string> texts;
    std::vector<SnapshotButton> buttons;
    // Spies (the preference writes and saves and the animator triggers from the moment the
    // engine keeps test records, Engine::KeepTestRecords): clips played (by every source and at points, oldest first per source), objects
    // whose particles are playing, URLs and store pages opened, the game's message log, preference
    // writes and saves (the keys each save committed), animator triggers and ad requests (from the game's hook).
    std::vector<std::string> sounds;
    std::vector<std::string> particlesPlaying;
    std::vector<std::string> urlsOpened;
    std::vector<std::string> messages;
    std::vector<std::string> preferenceWrites;
    std::vector<std::string> preferenceSaves;  // "key,key", led by "all deleted" when cleared
    std::vector<std::string> animatorTriggers;  // "object: trigger"
    std::vector<std::string> adRequests;

    static UiSnapshot Take(Engine& engine);
    // The same over every canvas, whatever the popups.
    static UiSnapshot TakeAll(Engine& engine);
};

}  // namespace host
