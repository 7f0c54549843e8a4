// The mine and mission screens beside the idle HUD: the MINES page's frame with ten digging rows
// and their timers, the opening of the mission popup's two panels (8 daily quests, 10
// achievements) with its first frame, once their rows are made, and the popup itself opened as
// its opener does, on its daily tab, and switched to its achievement tab. Run interleaved with the idle
// frame (--benchmark_enable_random_interleaving) to compare.
#include <benchmark/benchmark.h>

#include <string>

#include "SteadyFrames.h"

#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/PrefabManager.h"
#include "data/GameData.h"
#include "game/GameMainCanvas.h"
#include "game/GameTemplates.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/resources/Templates.h"
#include "host/ui/UiHooks.h"
#include "host/ui/UiSnapshot.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/mines/UIPanelMiner.h"
#include "ui/tabs/missions/PopupMission.h"
#include "ui/tabs/missions/UIPanelAchievement.h"
#include "ui/tabs/missions/UIPanelDailyQuest.h"

namespace {

using namespace quintet;

// The main scene's interface on the game's content with a player, settled.
struct MineInterface {
    MineInterface() {
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        host::GameObject::Create("GameData").AddComponent<GameData>();
        host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
        engine.RunFrame();
        GameTemplates::Load(host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>());
        GameMainCanvas::Build();
        engine.RunFrames(180);
    }
    ~MineInterface() { host::Log::SetConsoleEnabled(true); }
    template <class T>
    T& Page(const char* name) {
        auto& canvas = GUIManager::Instance()->GetMainCanvas()->transform();
        return *host::Instantiate(*host::Templates::Find(name), &canvas).GetComponent<T>();
    }
    PlayerProfile& profile() const { return *ProfileManager::MyProfile(); }

    host::Engine engine;
};

void BM_MinesIdleHud(benchmark::State& state) {
    MineInterface ui;
    MeasureSteadyFrames(state, ui.engine, 30);
}
BENCHMARK(BM_MinesIdleHud);

// Ten floors of the first world, three heroes digging on each.
void PutTenFloorsToDig(PlayerProfile& profile) {
    profile.mu = 10;
    profile.pw = 250;
    const auto heroes = profile.GetAllHeroProfiles();
    for (int floor = 1; floor <= 10; ++floor)
        for (std::size_t i = 0; i < 3 && i < heroes.size(); ++i) profile.AddHeroToMine(floor, heroes[i]->cid, heroes[i]->clt);
}

// The idle HUD of the same player as the page's, without the page.
void BM_MinesIdleHudDiggingPlayer(benchmark::State& state) {
    MineInterface ui;
    PutTenFloorsToDig(ui.profile());
    MeasureSteadyFrames(state, ui.engine, 120);
}
BENCHMARK(BM_MinesIdleHudDiggingPlayer);

// The page as the player opens it: its tab, then the tab again, which slides the panel to its full
// height (seven of the ten floors in sight, the rest scrolled under the list's mask).
void BM_MinesPageTenDiggingRows(benchmark::State& state) {
    MineInterface ui;
    PutTenFloorsToDig(ui.profile());
    EventManager::TriggerEvent(Messages::LevelUp);  // the tabs open with the passed levels
    ui.engine.RunFrames(2);
    const host::UiHooks& hooks = host::UiHooks::Of(ui.engine);
    for (int tap = 0; tap < 2; ++tap) {
        if (!hooks.openTab("mines")) state.SkipWithError("the MINES tab did not open");
        ui.engine.RunFrames(60);
    }
    int floorsInSight = 0;
    for (const std::string& text : host::UiSnapshot::Take(ui.engine).texts) floorsInSight += text.rfind("FLOOR ", 0) == 0;
    state.counters["floors_in_sight"] = floorsInSight;
    // Long enough for every timer text to have been rebuilt at its second's change.
    MeasureSteadyFrames(state, ui.engine, 120);
}
BENCHMARK(BM_MinesPageTenDiggingRows);

// The same page made on the main canvas over the HUD, every floor in sight: the page's whole
// interface pass, without the tab panel's mask.
void BM_MinesPageTenDiggingRowsOverTheHud(benchmark::State& state) {
    MineInterface ui;
    PutTenFloorsToDig(ui.profile());
    auto& page = ui.Page<UIPanelMiner>("UI/Pages/Mines");
    page.Setup();
    MeasureSteadyFrames(state, ui.engine, 120);
}
BENCHMARK(BM_MinesPageTenDiggingRowsOverTheHud);

void BM_MissionPanelsOpenCached(benchmark::State& state) {
    MineInterface ui;
    auto& daily = ui.Page<UIPanelDailyQuest>("UI/Missions/PanelDailyQuest");
    auto& achievements = ui.Page<UIPanelAchievement>("UI/Missions/PanelAchievement");
    achievements.Setup();
    ui.engine.RunFrames(2);
    state.counters["daily_rows"] = static_cast<double>(ui.profile().GetDailyQuests().size());
    state.counters["achievement_rows"] = static_cast<double>(achievements.m_UIAchievements.size());
    for (auto _ : state) {
        // The popup opens on the daily tab (its panel fills itself when shown); the achievement
        // tab is set up as it is switched to.
        daily.gameObject().SetActive(true);
        achievements.gameObject().SetActive(true);
        achievements.Setup();
        ui.engine.RunFrame();
        state.PauseTiming();
        daily.gameObject().SetActive(false);
        achievements.gameObject().SetActive(false);
        ui.engine.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MissionPanelsOpenCached);

// The popup opened by the HUD's opener (its Setup, then shown, closing the popup before) with its
// first frame, once it was opened before; with the achievement tab, that tab is opened too.
void MissionPopupOpen(benchmark::State& state, bool withAchievements) {
    MineInterface ui;
    GUIManager& manager = *GUIManager::Instance();
    auto& popup = *dynamic_cast<PopupMission*>(manager.GetUICanvasByID(UIID::POPUP_MISSION));
    const auto open = [&] {
        popup.Setup();
        manager.ShowUIPopup(&popup, true);
        if (withAchievements) popup.OnOpenAchievement();
        ui.engine.RunFrame();
    };
    const auto close = [&] {
        manager.HideUIPopupImmediate(&popup);
        ui.engine.RunFrame();
    };
    open();
    close();
    for (auto _ : state) {
        open();
        state.PauseTiming();
        close();
        state.ResumeTiming();
    }
    state.counters["daily_quests"] = static_cast<double>(ui.profile().GetDailyQuests().size());
    const auto* achievements = popup.m_UIPanelAchievement != nullptr
                                   ? popup.m_UIPanelAchievement->GetComponent<UIPanelAchievement>()
                                   : nullptr;
    state.counters["achievement_rows"] =
        achievements != nullptr ? static_cast<double>(achievements->m_UIAchievements.size()) : 0.0;
}

void BM_MissionPopupOpenCached(benchmark::State& state) { MissionPopupOpen(state, false); }
BENCHMARK(BM_MissionPopupOpenCached);

void BM_MissionPopupOpenAchievementTab(benchmark::State& state) { MissionPopupOpen(state, true); }
BENCHMARK(BM_MissionPopupOpenAchievementTab);

}  // namespace
