// The battle HUD's frame while a campaign fight is being started: the power roll sweeping, the
// dots refreshed once a second, the currency labels and the shortcut buttons; beside the same
// scene with the HUD's object switched off, measured by turns in one run. A counting allocator
// reports the frames' allocations.
#include <benchmark/benchmark.h>

#include "SteadyFrames.h"

#include "battle/flow/IngameManager.h"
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
#include "ui/framework/GUIManager.h"
#include "ui/hud/PanelIngame.h"

namespace {

// The main canvas on the game's own content with a profile past the tutorial and a director
// whose roll runs (no battlefield: its frame is the battle benches' own).
struct RollingHud {
    explicit RollingHud(int passed) {
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<quintet::EventManager>();
        host::GameObject::Create("GameData").AddComponent<quintet::GameData>();
        host::GameObject::Create("ProfileManager").AddComponent<quintet::ProfileManager>();
        engine.RunFrame();
        quintet::PlayerProfile& profile = *quintet::ProfileManager::MyProfile();
        profile.pw = passed;
        profile.wv = passed + 1;
        quintet::GameTemplates::Load(host::GameObject::Create("PrefabManager").AddComponent<quintet::PrefabManager>());
        director = &host::GameObject::Create("IngameManager").AddComponent<quintet::IngameManager>();
        quintet::GameMainCanvas::Build();
        engine.RunFrames(180);  // the loading overlay goes after two seconds
        director->StartCampaign();
        engine.RunFrames(60);
    }
    ~RollingHud() { host::Log::SetConsoleEnabled(true); }
    host::GameObject& hud() const { return quintet::GUIManager::Instance()->GetPanelIngame()->gameObject(); }

    host::Engine engine;
    quintet::IngameManager* director = nullptr;
};

// Nine passed levels: the roll sweeps and waits for a tap for ever, so every frame is a rolling one.
void BM_HudRollingFrame(benchmark::State& state) {
    RollingHud scene(9);
    MeasureSteadyFrames(state, scene.engine, 120);
}
BENCHMARK(BM_HudRollingFrame);

void BM_HudSwitchedOffFrame(benchmark::State& state) {
    RollingHud scene(9);
    scene.hud().SetActive(false);
    MeasureSteadyFrames(state, scene.engine, 120);
}
BENCHMARK(BM_HudSwitchedOffFrame);

}  // namespace
