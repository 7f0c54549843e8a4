// The hero page and the hero details on the game's own content: a frame with the page open (its
// 16 rows, each refreshed every 0.5 s) beside the idle HUD frame, measured in alternating blocks
// in one run; the rows' refresh alone; and the details opened and closed a hundred times, with
// the objects and the heap in use after the first and after the last.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstddef>

#include "AllocationCount.h"
#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "data/GameData.h"
#include "game/GameMainCanvas.h"
#include "game/GameTemplates.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/resources/Templates.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/heroes/PopupHeroInfo.h"
#include "ui/tabs/heroes/UIPanelHero.h"

namespace {

using quintet::GUIManager;

struct HeroInterface {
    HeroInterface() {
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<quintet::EventManager>();
        host::GameObject::Create("GameData").AddComponent<quintet::GameData>();
        host::GameObject::Create("ProfileManager").AddComponent<quintet::ProfileManager>();
        quintet::GameTemplates::Load(host::GameObject::Create("PrefabManager").AddComponent<quintet::PrefabManager>());
        canvas = quintet::GameMainCanvas::Build();
        engine.RunFrames(180);
    }
    ~HeroInterface() { host::Log::SetConsoleEnabled(true); }
    quintet::UIPanelHero& MakePage() {
        page = &host::Instantiate(*host::Templates::Find("UI/Pages/Hero"), &canvas->transform());
        engine.RunFrames(60);
        return *page->GetComponent<quintet::UIPanelHero>();
    }
    static std::size_t Objects() {
        std::size_t count = 0;
        for (std::size_t i = 0; i < host::SceneManager::sceneCount(); ++i) count += host::SceneManager::GetSceneAt(i).objectCount();
        return count;
    }
    static double HeapBytes() { return static_cast<double>(mallinfo2().uordblks); }

    host::Engine engine;
    host::GameObject* canvas = nullptr;
    host::GameObject* page = nullptr;
};

// Blocks of frames with the page hidden (the idle HUD) and shown, by turns; the switch between
// blocks is not timed.
void BM_HeroTabFrameAgainstIdleHud(benchmark::State& state) {
    HeroInterface ui;
    ui.MakePage();
    constexpr int kBlock = 120;
    double idleSeconds = 0.0;
    double tabSeconds = 0.0;
    long long blocks = 0;
    std::uint64_t tabAllocations = 0;
    for (auto _ : state) {
        for (bool open : {false, true}) {
            ui.page->SetActive(open);
            ui.engine.RunFrames(31);  // settles past a refresh
            const std::uint64_t before = AllocationCount();
            const auto start = std::chrono::steady_clock::now();
            ui.engine.RunFrames(kBlock);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            (open ? tabSeconds : idleSeconds) += seconds;
            if (open) tabAllocations += AllocationCount() - before;
        }
        ++blocks;
    }
    const double frames = static_cast<double>(blocks * kBlock);
    state.counters["idle_hud_us"] = idleSeconds / frames * 1e6;
    state.counters["tab_open_us"] = tabSeconds / frames * 1e6;
    state.counters["ratio"] = idleSeconds > 0.0 ? tabSeconds / idleSeconds : 0.0;
    state.counters["tab_allocs_per_frame"] = static_cast<double>(tabAllocations) / frames;
}
BENCHMARK(BM_HeroTabFrameAgainstIdleHud)->Unit(benchmark::kMicrosecond);

// Every row refreshes in the measured frame.
void BM_HeroTabRowsRefresh(benchmark::State& state) {
    HeroInterface ui;
    quintet::UIPanelHero& panel = ui.MakePage();
    const std::uint64_t before = AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        for (quintet::UIHeroInfo* row : panel.m_UIHeroPools) row->m_UpdateTime = 0.0f;
        ui.engine.RunFrame();
        ++frames;
    }
    state.counters["rows"] = static_cast<double>(panel.m_UIHeroPools.Count());
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_HeroTabRowsRefresh);

// One open and close of the details, settled; the counters compare the first with the hundredth.
void BM_HeroDetailsOpenClose100(benchmark::State& state) {
    HeroInterface ui;
    GUIManager& manager = *GUIManager::Instance();
    auto cycle = [&] {
        quintet::PopupHeroInfo::Open(1, quintet::Class::WARRIOR);
        ui.engine.RunFrames(20);
        manager.CloseCurrentPopup();
        ui.engine.RunFrames(20);
    };
    for (auto _ : state) {
        cycle();
        const std::size_t objectsFirst = HeroInterface::Objects();
        const double heapFirst = HeroInterface::HeapBytes();
        for (int i = 1; i < 100; ++i) cycle();
        state.counters["objects_first"] = static_cast<double>(objectsFirst);
        state.counters["objects_after_100"] = static_cast<double>(HeroInterface::Objects());
        state.counters["heap_growth_bytes"] = HeroInterface::HeapBytes() - heapFirst;
    }
}
BENCHMARK(BM_HeroDetailsOpenClose100)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
