// The HUD panels' share of a campaign frame: the main canvas over a player at the boss level
// (the boss button counting down to its next boss, the attack booster running, the quest bar
// and the tab bar idle), beside the same canvas with those panels switched off, interleaved
// in one run. A counting allocator reports the frames' allocations.
#include <benchmark/benchmark.h>

#include "SteadyFrames.h"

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
#include "ui/hud/UIButtonBossFight.h"
#include "ui/hud/UIPanelAttackBooster.h"
#include "ui/hud/UIPanelLevel.h"
#include "ui/hud/UIPanelQuest.h"
#include "ui/tabbar/BottomTabController.h"

namespace {

struct CampaignHud {
    CampaignHud() {
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<quintet::EventManager>();
        host::GameObject::Create("GameData").AddComponent<quintet::GameData>();
        host::GameObject::Create("ProfileManager").AddComponent<quintet::ProfileManager>();
        engine.RunFrame();
        quintet::PlayerProfile& profile = *quintet::ProfileManager::MyProfile();
        profile.pw = 30;
        profile.trb.cv = 0;  // waiting for the next boss: its countdown runs
        profile.AcceptAttackBooster(3600.0);
        quintet::GameTemplates::Load(host::GameObject::Create("PrefabManager").AddComponent<quintet::PrefabManager>());
        quintet::GameMainCanvas::Build();
        hud = quintet::GUIManager::Instance()->GetPanelIngame();
        booster = host::GameObject::Find("AttackBooster");
        if (booster != nullptr) booster->SetActive(true);
        hud->SetupUILevel(12, 2, 3);
        engine.RunFrames(180);  // the loading overlay and the first quest's fill
    }
    ~CampaignHud() { host::Log::SetConsoleEnabled(true); }
    void ShowPanels(bool shown) {
        for (host::Component* panel : std::initializer_list<host::Component*>{
                 hud->m_UIPanelLevel, hud->m_UIPanelQuest, hud->m_UIButtonBossFight, hud->m_BottomTabController})
            if (panel != nullptr) panel->gameObject().SetActive(shown);
        if (booster != nullptr) booster->SetActive(shown);
        engine.RunFrames(5);
    }

    host::Engine engine;
    quintet::PanelIngame* hud = nullptr;
    host::GameObject* booster = nullptr;
};

void BM_HudWithPanels(benchmark::State& state) {
    CampaignHud ui;
    MeasureSteadyFrames(state, ui.engine, 30);
}
BENCHMARK(BM_HudWithPanels);

void BM_HudWithoutPanels(benchmark::State& state) {
    CampaignHud ui;
    ui.ShowPanels(false);
    MeasureSteadyFrames(state, ui.engine, 30);
}
BENCHMARK(BM_HudWithoutPanels);

}  // namespace
