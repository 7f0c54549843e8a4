/*
 * Builds the main canvas with its screen manager, and answers the host's questions about what is
 * on screen. Build makes the manager and the screen openers first, then the canvas, then fills the
 * hooks. The hook functions keep no state: each looks up the live manager, profile, HUD or
 * director when called and has an answer for a missing one. They can therefore be filled before
 * those objects exist.
 */
#include "game/GameMainCanvas.h"

#include <array>
#include <cstdio>
#include <utility>
#include <string>
#include <vector>

#include "battle/units/faces/UnitsDirector.h"
#include "core/EventManager.h"
#include "host/engine/Engine.h"
#include "host/engine/Seam.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/resources/Templates.h"
#include "host/text/UpperCase.h"
#include "host/ui/UiHooks.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/GUIMissionScreens.h"
#include "ui/hud/PanelIngame.h"
#include "ui/tabbar/BottomTabController.h"
#include "ui/tabbar/BottomTabItem.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/equipment/GUIInventoryScreens.h"
#include "ui/tabs/heroes/GUIHeroScreens.h"
#include "ui/tabs/lineup/UILineUpScreens.h"
#include "ui/tabs/mines/GUIMineScreens.h"
#include "ui/tabs/missions/MissionPopupOpener.h"

namespace quintet {

namespace {

// Indexed by the numeric value of PlayState, so the order must follow that enum.
constexpr std::array<const char*, 3> kPlayStates = {"WAIT", "START_ROLL", "COMBAT"};
// A name's position is both the tab bar's index and the MainTab value: "mines" is 3 in each.
// Reordering one without the others opens the wrong tab.
constexpr std::array<const char*, 5> kTabs = {"pvp", "talent", "hero", "mines", "shop"};

// Entries carry a bare pointer to the popup's object, so the list is meant to be read at once and
// not kept.
std::vector<host::PopupEntry> PopupStack() {
    std::vector<host::PopupEntry> entries;
    const GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return entries;
    for (const auto& held : manager->currentOpenedPopup) {
        UICanvas* popup = held.Get();
        // A held reference may have lost its popup; such an entry is skipped.
        if (popup == nullptr) continue;
        const std::string_view name = GUIManager::TemplateName(popup->ID());
        // A popup whose ID has no template name is listed under its object's name.
        entries.push_back({name.empty() ? popup->gameObject().name() : std::string(name),
                           popup->gameObject().activeInHierarchy(), &popup->gameObject()});
    }
    return entries;
}

PanelIngame* Hud() {
    GUIManager* manager = GUIManager::Instance();
    return manager != nullptr ? manager->GetPanelIngame() : nullptr;
}

bool Shown(const host::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

// Gold, gems, the level and the best one, the wave, the play state, the roll and the lit dots.
std::string HudSummary() {
    // Parts without a source are left out: with no profile, HUD or director the whole line is
    // "WAIT". With a HUD, a settled roll of 1.5 and the gift and wheel dots lit, it ends in "roll
    // x1.50  dots gift,wheel".
    std::string line;
    if (const PlayerProfile* profile = ProfileManager::MyProfile()) {
        line = "gold " + profile->GetGold().ToString3() + "  gems " + std::to_string(profile->GetGem()) + "  level " +
               std::to_string(profile->wv) + "  best " + std::to_string(profile->pw);
    }
    const PanelIngame* hud = Hud();
    if (hud != nullptr) line += "  wave " + std::to_string(hud->Wave()) + "/" + std::to_string(hud->TotalWave());
    const UnitsDirector* director = host::Seam<UnitsDirector>::Current();
    const auto state = static_cast<std::size_t>(director != nullptr ? director->GetPlayState() : PlayState::WAIT);
    // A state beyond the table prints "?" instead of reading past its end.
    line += std::string(line.empty() ? "" : "  ") + (state < kPlayStates.size() ? kPlayStates[state] : "?");
    if (hud == nullptr) return line;
    if (hud->IsRolling()) {
        line += "  roll rolling";
    } else {
        char roll[32];
        std::snprintf(roll, sizeof roll, "  roll x%.2f", hud->GetRollValue());
        line += roll;
    }
    std::string dots;
    // The order here is the order in the printed list; a dot counts as lit only while its object
    // is active in the hierarchy.
    const std::pair<const host::GameObject*, const char*> lit[] = {{hud->m_DailyGiftNotify, "gift"},
                                                                   {hud->m_SpinNotify, "wheel"},
                                                                   {hud->m_NotifyAchievement, "missions"},
                                                                   {hud->m_AdsNotify, "offers"}};
    for (const auto& [dot, name] : lit)
        if (Shown(dot)) dots += std::string(dots.empty() ? "" : ",") + name;
    return line + "  dots " + (dots.empty() ? "-" : dots);
}

bool OpenTab(const std::string& name) {
    PanelIngame* hud = Hud();
    if (hud == nullptr) return false;
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        if (name != kTabs[i]) continue;
        // As a tap: a locked tab refuses it.
        BottomTabItem* tab = hud->m_BottomTabController != nullptr ? hud->m_BottomTabController->Tab(static_cast<int>(i)) : nullptr;
        // With no tab item to tap, the HUD opens the tab directly and its own answer is returned.
        // The tapped path below reports true once the tap is made.
        if (tab == nullptr) return hud->OpenTab(static_cast<MainTab>(i));
        if (tab->IsLocked()) return false;
        tab->OnSelect();
        return true;
    }
    return false;
}

}  // namespace

host::GameObject* GameMainCanvas::Build() {
    const host::Template* original = host::Templates::Find(kTemplate);
    // Leaves before anything is created, so a missing template means no screen manager and
    // untouched hooks.
    if (original == nullptr) {
        host::Log::Error(std::string("GameMainCanvas: no template ") + kTemplate);
        return nullptr;
    }
    // Before the canvas, so the HUD registers as it is made and stays shown; the manager finds
    // the canvas by name when it first needs it.
    auto& manager = host::GameObject::Create("GUIManager");
    manager.AddComponent<GUIManager>();
    manager.AddComponent<GUIMissionScreens>();
    // What the HUD opens of the tabs layer answers from here: the canvas template belongs to the
    // layer below, which cannot name these.
    manager.AddComponent<MissionPopupOpener>();
    manager.AddComponent<GUIHeroScreens>();
    manager.AddComponent<UILineUpScreens>();
    manager.AddComponent<GUIMineScreens>();
    manager.AddComponent<GUIInventoryScreens>();
    host::GameObject& canvas = host::Instantiate(*original);
    // The lookup by name depends on this: the instance must bear kName before the manager first
    // searches for it.
    canvas.SetName(kName);
    FillUiHooks(host::Engine::Current());
    return &canvas;
}

void GameMainCanvas::FillUiHooks(host::Engine& engine) {
    host::UiHooks& hooks = host::UiHooks::Of(engine);
    hooks.popupStack = PopupStack;
    hooks.hudSummary = HudSummary;
    hooks.tabNames = [] { return std::vector<std::string>(kTabs.begin(), kTabs.end()); };
    hooks.openTab = OpenTab;
    hooks.messageLog = [] {
        // Before the bus exists the log reads as empty.
        const EventManager* bus = EventManager::Instance();
        return bus != nullptr ? bus->SentLog() : std::vector<std::string>{};
    };
}

}  // namespace quintet
