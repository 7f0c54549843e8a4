// The main scene's interface: its idle frame with the main canvas alone and with every screen of
// the system popups and the tutorial made once and hidden; reopening a cached popup with its
// first frame, and its first open from its template. A counting allocator reports the frames'
// allocations.
#include <benchmark/benchmark.h>

#include "SteadyFrames.h"

#include <memory>

#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "data/GameData.h"
#include "game/GameMainCanvas.h"
#include "game/GameTemplates.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/boss/PopupBossChallenge.h"
#include "ui/framework/GUIManager.h"

namespace {

using quintet::GUIManager;
using quintet::UIID;

constexpr UIID kScreens[] = {UIID::POPUP_MESSAGE, UIID::POPUP_ERROR_NETWORK, UIID::POPUP_REWARDS,
                             UIID::POPUP_SETTINGS, UIID::POPUP_RATE_GAME, UIID::POPUP_TUTORIAL};

// The main scene's interface on the game's own content, settled.
struct MainInterface {
    MainInterface() {
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<quintet::EventManager>();
        host::GameObject::Create("GameData").AddComponent<quintet::GameData>();
        quintet::GameTemplates::Load(host::GameObject::Create("PrefabManager").AddComponent<quintet::PrefabManager>());
        quintet::GameMainCanvas::Build();
        engine.RunFrames(180);  // the loading overlay goes after two seconds
    }
    ~MainInterface() { host::Log::SetConsoleEnabled(true); }
    GUIManager& manager() const { return *GUIManager::Instance(); }

    host::Engine engine;
};

void MeasureIdle(benchmark::State& state, host::Engine& engine) { MeasureSteadyFrames(state, engine, 30); }

void BM_ScreensIdleMainCanvas(benchmark::State& state) {
    MainInterface ui;
    MeasureIdle(state, ui.engine);
}
BENCHMARK(BM_ScreensIdleMainCanvas);

void BM_ScreensIdleWithEveryScreenHidden(benchmark::State& state) {
    MainInterface ui;
    for (UIID id : kScreens) ui.manager().GetUICanvasByID(id);
    MeasureIdle(state, ui.engine);
}
BENCHMARK(BM_ScreensIdleWithEveryScreenHidden);

// Compare with the idle frame: the open is a show and one frame.
void BM_ScreensReopenCachedPopup(benchmark::State& state) {
    MainInterface ui;
    GUIManager& manager = ui.manager();
    quintet::UICanvas* popup = manager.GetUICanvasByID(UIID::POPUP_SETTINGS);
    for (auto _ : state) {
        manager.ShowUIPopup(popup, false);
        ui.engine.RunFrame();
        state.PauseTiming();
        manager.HideUIPopupImmediate(popup);
        ui.engine.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScreensReopenCachedPopup);

void BM_ScreensFirstOpenFromTemplate(benchmark::State& state) {
    MainInterface ui;
    GUIManager& manager = ui.manager();
    for (auto _ : state) {
        quintet::UICanvas* popup = manager.GetUICanvasByID(UIID::POPUP_SETTINGS);
        manager.ShowUIPopup(popup, false);
        ui.engine.RunFrame();
        state.PauseTiming();
        manager.HideUIPopupImmediate(popup);
        host::Destroy(popup->gameObject());
        ui.engine.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScreensFirstOpenFromTemplate)->Unit(benchmark::kMicrosecond);

// A player at level 25 whose boss waits to be rolled, with its rewards drawn.
struct BossInterface : MainInterface {
    BossInterface() {
        host::GameObject::Create("ProfileManager").AddComponent<quintet::ProfileManager>();
        engine.RunFrame();
        quintet::PlayerProfile& profile = *quintet::ProfileManager::MyProfile();
        profile.pw = 25;
        profile.GetBossFightRefill().cv = 1;
        engine.RunFrames(2);
    }
};

// The idle frame of the same interface, the bound of the open below (at most 10 of these).
void BM_ScreensBossIdleHud(benchmark::State& state) {
    BossInterface ui;
    ui.manager().GetUICanvasByID(UIID::POPUP_BOSS_CHALLENGE);
    MeasureIdle(state, ui.engine);
}
BENCHMARK(BM_ScreensBossIdleHud);

// The cached challenge popup set up (the roll's list, the reward cards) and shown, and its first frame.
void BM_ScreensBossChallengeOpen(benchmark::State& state) {
    BossInterface ui;
    GUIManager& manager = ui.manager();
    auto* popup = dynamic_cast<quintet::PopupBossChallenge*>(manager.GetUICanvasByID(UIID::POPUP_BOSS_CHALLENGE));
    popup->Setup();
    state.counters["cards"] = static_cast<double>(popup->m_MiniPoolItem.Count());
    for (auto _ : state) {
        popup->Setup();
        manager.ShowUIPopup(popup, true);
        ui.engine.RunFrame();
        state.PauseTiming();
        manager.HideUIPopupImmediate(popup);
        ui.engine.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ScreensBossChallengeOpen);

}  // namespace
