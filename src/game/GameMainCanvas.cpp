#include "game/GameMainCanvas.h"

#include <array>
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
#include "ui/tabs/missions/MissionPopupOpener.h"

namespace quintet {

namespace {

constexpr std::array<const char*, 3> kPlayStates = {"WAIT", "START_ROLL", "COMBAT"};
constexpr std::array<const char*, 5> kTabs = {"PVP", "TALENT", "HERO", "MINES", "SHOP"};

std::vector<host::PopupEntry> PopupStack() {
    std::vector<host::PopupEntry> entries;
    const GUIManager* manager = GUIManager::Instance();
    if (manager == nullptr) return entries;
    for (const auto& held : manager->currentOpenedPopup) {
        UICanvas* popup = held.Get();
        if (popup == nullptr) continue;
        const std::string_view name = GUIManager::TemplateName(popup->ID());
        entries.push_back({name.empty() ? popup->gameObject().name() : std::string(name),
                           popup->gameObject().activeInHierarchy(), &popup->gameObject()});
    }
    return entries;
}

std::string HudSummary() {
    std::string line;
    if (const PlayerProfile* profile = ProfileManager::MyProfile()) {
        line = "gold " + profile->GetGold().ToString3() + "  gems " + std::to_string(profile->GetGem()) + "  wave " +
               std::to_string(profile->wv) + "  best " + std::to_string(profile->pw);
    }
    const UnitsDirector* director = host::Seam<UnitsDirector>::Current();
    const auto state = static_cast<std::size_t>(director != nullptr ? director->GetPlayState() : PlayState::WAIT);
    line += std::string(line.empty() ? "" : "  ") + (state < kPlayStates.size() ? kPlayStates[state] : "?");
    return line;
}

bool OpenTab(const std::string& name) {
    GUIManager* manager = GUIManager::Instance();
    PanelIngame* hud = manager != nullptr ? manager->GetPanelIngame() : nullptr;
    if (hud == nullptr || hud->m_BottomTabController == nullptr) return false;
    const std::string wanted = host::ToUpperInvariant(name);
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        if (wanted != kTabs[i]) continue;
        // As a tap: a locked tab refuses it.
        BottomTabItem* tab = hud->m_BottomTabController->Tab(static_cast<int>(i));
        if (tab == nullptr || tab->IsLocked()) return false;
        tab->OnSelect();
        return true;
    }
    return false;
}

}  // namespace

host::GameObject* GameMainCanvas::Build() {
    const host::Template* original = host::Templates::Find(kTemplate);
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
    host::GameObject& canvas = host::Instantiate(*original);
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
        const EventManager* bus = EventManager::Instance();
        return bus != nullptr ? bus->SentLog() : std::vector<std::string>{};
    };
}

}  // namespace quintet
