// The SHOP page beside the idle HUD: a frame of the page open on each of its countdown tabs (the
// daily sale's reset line and its four rows; the free gems' wait; the ad offers and quests with
// their waits and reset lines). Run interleaved with the idle frame
// (--benchmark_enable_random_interleaving) to compare. The allocations counted over a long run
// are the refills' own moments (a ladder's step or a quest's cooldown coming back sets its row up
// again), not the frames'.
#include <benchmark/benchmark.h>

#include "SteadyFrames.h"

#include "core/EventManager.h"
#include "core/MainTab.h"
#include "core/Messages.h"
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
#include "ui/shop/TabShop.h"
#include "ui/shop/UIPanelShop.h"
#include "ui/tabbar/MenuController.h"

namespace {

using namespace quintet;

// The main scene's interface on the game's content with a player past the tabs' gate, settled.
struct ShopInterface {
    ShopInterface() {
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        host::GameObject::Create("GameData").AddComponent<GameData>();
        host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
        engine.RunFrame();
        GameTemplates::Load(host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>());
        GameMainCanvas::Build();
        engine.RunFrames(180);
        ProfileManager::MyProfile()->pw = 40;
        EventManager::TriggerEvent(Messages::LevelUp);
        engine.RunFrames(60);
    }
    ~ShopInterface() { host::Log::SetConsoleEnabled(true); }
    UIPanelShop& OpenShop(TabShop tab) {
        GUIManager::Instance()->GetPanelIngame()->OpenTab(MainTab::SHOP);
        engine.RunFrames(60);
        auto& shop = *dynamic_cast<UIPanelShop*>(MenuController::Instance()->m_MainTabs[static_cast<int>(MainTab::SHOP)]);
        shop.OnSelectTab(static_cast<int>(tab));
        engine.RunFrames(2);
        return shop;
    }

    host::Engine engine;
};

// The idle HUD: the same canvas with the shop tab selected and its page switched off.
void BM_ShopIdleHud(benchmark::State& state) {
    ShopInterface ui;
    ui.OpenShop(TabShop::HOT).gameObject().SetActive(false);
    MeasureSteadyFrames(state, ui.engine, 60);
}
BENCHMARK(BM_ShopIdleHud);

// Long enough a warm-up for every countdown to have been rebuilt at its second's change.
constexpr int kWarmUp = 180;

void BM_ShopPageHotTab(benchmark::State& state) {
    ShopInterface ui;
    ui.OpenShop(TabShop::HOT);
    MeasureSteadyFrames(state, ui.engine, kWarmUp);
}
BENCHMARK(BM_ShopPageHotTab);

void BM_ShopPageGemTabWaiting(benchmark::State& state) {
    ShopInterface ui;
    ProfileManager::MyProfile()->ConsumeFreeAdsGem();
    ui.OpenShop(TabShop::GEM);
    MeasureSteadyFrames(state, ui.engine, kWarmUp);
}
BENCHMARK(BM_ShopPageGemTabWaiting);

void BM_ShopPageAdsTabWaiting(benchmark::State& state) {
    ShopInterface ui;
    PlayerProfile& profile = *ProfileManager::MyProfile();
    // Two ladders and two quests waiting on their refills, the others ready.
    profile.GetGoldAdsPackage()->BoughtPackage();
    profile.GetEssenceAdsPackage()->BoughtPackage();
    profile.GetAdsQuestEpicBox()->Collect();
    profile.GetAdsQuestEpicBox()->Consume();
    profile.GetAdsQuestNormalBox()->Collect();
    profile.GetAdsQuestNormalBox()->Consume();
    ui.OpenShop(TabShop::ADS);
    MeasureSteadyFrames(state, ui.engine, kWarmUp);
}
BENCHMARK(BM_ShopPageAdsTabWaiting);

}  // namespace
