#pragma once

#include <functional>
#include <string>
#include <vector>

namespace host {

class Engine;
class GameObject;

// One entry of the game's popup stack, bottom first.
struct PopupEntry {
    std::string id;
    bool active = false;
    GameObject* root = nullptr;
};

// What only the game knows about its screens, handed to the host's snapshot and text view: the
// popup stack, a one-line HUD summary (gold, level...), the tab names and how to open a tab.
// Unset hooks read as empty.
struct UiHooks {
    std::function<std::vector<PopupEntry>()> popupStack;
    std::function<std::string()> hudSummary;
    std::function<std::vector<std::string>()> tabNames;
    std::function<bool(const std::string&)> openTab;
    // The message-bus names sent so far (the bus lives above the host).
    std::function<std::vector<std::string>()> messageLog;
    // The ad requests made so far, oldest first, one text each (the ads stack lives above the
    // host: the game fills this from it).
    std::function<std::vector<std::string>()> adRequests;

    // The hooks of that engine (reset with it).
    static UiHooks& Of(Engine& engine);
};

}  // namespace host
