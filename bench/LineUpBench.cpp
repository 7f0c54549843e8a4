// The line-up popup on the game's own content in the main scene: its first open with five hero
// models and its first frame, its reopening with the line-up unchanged (no model made) and its
// first frame, and the idle frame of the HUD the reopening is held to (at most 10 of them).
#include <benchmark/benchmark.h>

#include "SteadyFrames.h"

#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "data/GameData.h"
#include "game/GameMainCanvas.h"
#include "game/GameTemplates.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/math/Quaternion.h"
#include "host/object/GameObject.h"
#include "host/resources/Templates.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "profile/tutorial/TutorialManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/lineup/PopupLineUp.h"

namespace {

using quintet::GUIManager;
using quintet::PopupLineUp;
using quintet::UIID;

// The battlefield and the main canvas settled, five heroes in the line-up.
struct LineUpScene {
    LineUpScene() {
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<quintet::EventManager>();
        host::GameObject::Create("GameData").AddComponent<quintet::GameData>();
        host::GameObject::Create("TutorialManager").AddComponent<quintet::TutorialManager>();
        host::GameObject::Create("ProfileManager").AddComponent<quintet::ProfileManager>();
        auto& prefabs = host::GameObject::Create("PrefabManager").AddComponent<quintet::PrefabManager>();
        quintet::GameTemplates::Load(prefabs);
        prefabs.InitPrefab();  // as the game's start does: the hero models' table
        host::Instantiate(*host::Templates::Find("Scenes/MainScene"), {}, host::Quaternion::Identity());
        quintet::GameMainCanvas::Build();
        quintet::PlayerProfile& profile = *quintet::ProfileManager::MyProfile();
        for (int slot = 3; slot <= 5; ++slot) profile.UnlockLineUpSlot(slot);
        for (int id = 2; id <= 4; ++id) profile.UnlockHero(id, quintet::Class::WARRIOR, false, false);
        profile.UnlockHero(1, quintet::Class::RANGER, false, false);
        for (int slot = 2; slot <= 4; ++slot) profile.SetLineup(slot, slot, quintet::Class::WARRIOR);
        profile.SetLineup(5, 1, quintet::Class::RANGER);
        engine.RunFrames(180);
    }
    ~LineUpScene() { host::Log::SetConsoleEnabled(true); }
    GUIManager& manager() const { return *GUIManager::Instance(); }
    PopupLineUp* Open() {
        auto* popup = dynamic_cast<PopupLineUp*>(manager().GetUICanvasByID(UIID::POPUP_LINE_UP));
        popup->Setup();
        manager().ShowUIPopup(popup, false);
        engine.RunFrame();
        return popup;
    }

    host::Engine engine;
};

void BM_LineUpIdleHudFrame(benchmark::State& state) {
    LineUpScene scene;
    MeasureSteadyFrames(state, scene.engine, 30);
}
BENCHMARK(BM_LineUpIdleHudFrame);

void BM_LineUpFirstOpenWithFiveModels(benchmark::State& state) {
    LineUpScene scene;
    long long models = 0;
    for (auto _ : state) {
        PopupLineUp* popup = scene.Open();
        state.PauseTiming();
        models += popup->ModelsMade();
        scene.manager().HideUIPopupImmediate(popup);
        host::Destroy(popup->gameObject());
        scene.engine.RunFrame();
        state.ResumeTiming();
    }
    state.counters["models_made"] = static_cast<double>(models) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LineUpFirstOpenWithFiveModels)->Unit(benchmark::kMicrosecond);

void BM_LineUpReopenUnchanged(benchmark::State& state) {
    LineUpScene scene;
    PopupLineUp* popup = scene.Open();
    scene.manager().HideUIPopupImmediate(popup);
    scene.engine.RunFrame();
    const int before = popup->ModelsMade();
    for (auto _ : state) {
        scene.Open();
        state.PauseTiming();
        scene.manager().HideUIPopupImmediate(popup);
        scene.engine.RunFrame();
        state.ResumeTiming();
    }
    state.counters["models_made"] = static_cast<double>(popup->ModelsMade() - before);
}
BENCHMARK(BM_LineUpReopenUnchanged)->Unit(benchmark::kMicrosecond);

// The open popup's frame alone, the part of a reopening that is not the rebuild.
void BM_LineUpOpenFrame(benchmark::State& state) {
    LineUpScene scene;
    scene.Open();
    MeasureSteadyFrames(state, scene.engine, 30);
}
BENCHMARK(BM_LineUpOpenFrame);

}  // namespace
