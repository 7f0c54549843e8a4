// The reward screens on the main scene's interface, beside its idle frame: opening ten normal
// boxes in one popup with its first frame, a frame of the box reveal, and a frame of a turning
// wheel. A counting allocator reports the frames' allocations. Run interleaved with the idle
// frame (--benchmark_enable_random_interleaving) to compare.
#include <benchmark/benchmark.h>

#include "SteadyFrames.h"

#include <cstdint>

#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "data/GameData.h"
#include "game/GameMainCanvas.h"
#include "game/GameTemplates.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/random/Random.h"
#include "host/storage/PlayerPrefs.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/rewards/PopupOpenBox.h"
#include "ui/wheel/PopupSpinBox.h"
#include "ui/wheel/UIPanelSpin.h"

namespace {

using quintet::GUIManager;
using quintet::UIID;

struct RewardInterface {
    RewardInterface() {
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<quintet::EventManager>();
        host::GameObject::Create("GameData").AddComponent<quintet::GameData>();
        host::GameObject::Create("ProfileManager").AddComponent<quintet::ProfileManager>();
        quintet::GameTemplates::Load(host::GameObject::Create("PrefabManager").AddComponent<quintet::PrefabManager>());
        quintet::GameMainCanvas::Build();
        engine.RunFrames(180);
        quintet::ProfileManager::MyProfile()->pw = 40;
    }
    ~RewardInterface() { host::Log::SetConsoleEnabled(true); }
    GUIManager& manager() const { return *GUIManager::Instance(); }
    quintet::PopupOpenBox& box() const {
        return *dynamic_cast<quintet::PopupOpenBox*>(manager().GetUICanvasByID(UIID::POPUP_OPEN_BOX));
    }
    void OpenTen() const {
        box().Setup(quintet::BoxType::NORMAL, 10, 0, false, nullptr);
        manager().ShowUIPopup(&box(), false);
    }

    host::Engine engine;
};

// Frames of a sequence that `restart` begins again whenever `done` says it ended; the restarts are
// neither timed nor counted in "allocs_per_frame".
template <class Done, class Restart>
void MeasureSequenceFrames(benchmark::State& state, host::Engine& engine, Done done, Restart restart) {
    std::uint64_t allocations = 0;
    long long frames = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationCount();
        engine.RunFrame();
        allocations += AllocationCount() - before;
        ++frames;
        if (!done()) continue;
        state.PauseTiming();
        restart();
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames > 0 ? frames : 1);
}

void BM_RewardsIdleHud(benchmark::State& state) {
    RewardInterface ui;
    MeasureSteadyFrames(state, ui.engine, 30);
}
BENCHMARK(BM_RewardsIdleHud);

void BM_RewardsOpenTenNormalBoxes(benchmark::State& state) {
    RewardInterface ui;
    for (auto _ : state) {
        ui.OpenTen();
        ui.engine.RunFrame();
        state.PauseTiming();
        ui.manager().HideUIPopupImmediate(&ui.box());
        ui.engine.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RewardsOpenTenNormalBoxes)->Unit(benchmark::kMicrosecond);

void BM_RewardsRevealFrame(benchmark::State& state) {
    RewardInterface ui;
    // Each opening rolls the same boxes: the card pool and the pages fed by the grants (a hero
    // unlocked by its pieces gets a row) reach their size in the warm-up, so a measured reveal
    // shows only cards made and seen before.
    const auto start = [&ui] {
        host::Random::InitState(7);
        ui.OpenTen();
        ui.engine.RunFrames(20);
        ui.box().OnOpenBox();
    };
    const auto close = [&ui] {
        ui.manager().HideUIPopupImmediate(&ui.box());
        ui.engine.RunFrame();
    };
    for (int i = 0; i < 3; ++i) {
        start();
        while (!ui.box().IsShownRewards) ui.engine.RunFrame();
        close();
    }
    start();
    MeasureSequenceFrames(state, ui.engine, [&ui] { return ui.box().IsShownRewards; }, [&] {
        close();
        start();
    });
    state.counters["cards"] = static_cast<double>(ui.box().TotalReward());
}
BENCHMARK(BM_RewardsRevealFrame);

// Frames of a turning wheel, spun again once its prize has settled. The frame in which it stops
// grants the prize (the profile's work, not the wheel's): it is timed with the others, and its
// allocations are reported apart ("grant_allocs", per spin).
void BM_RewardsSpinningWheelFrame(benchmark::State& state) {
    RewardInterface ui;
    host::PlayerPrefs::SetInt(quintet::UIPanelSpin::kSkipCutsceneKey, 0);
    auto& popup = *dynamic_cast<quintet::PopupSpinBox*>(ui.manager().GetUICanvasByID(UIID::POPUP_SPIN_BOX));
    popup.Setup(quintet::PopupSpinBox::kWheelPage);
    ui.manager().ShowUIPopup(&popup, false);
    ui.engine.RunFrames(30);
    quintet::UIPanelSpin& wheel = *popup.m_UIPanelSpin;
    const auto spin = [&ui, &wheel] {
        while (wheel.IsSpinning) ui.engine.RunFrame();
        quintet::ProfileManager::MyProfile()->rst = 5;
        wheel.OnSpin();
    };
    spin();
    spin();
    std::uint64_t turningAllocations = 0;
    std::uint64_t grantAllocations = 0;
    long long turning = 0;
    long long spins = 0;
    for (auto _ : state) {
        const float angle = wheel.Angle();
        const std::uint64_t before = AllocationCount();
        ui.engine.RunFrame();
        const std::uint64_t made = AllocationCount() - before;
        if (wheel.Angle() != angle) {
            turningAllocations += made;
            ++turning;
            continue;
        }
        grantAllocations += made;
        ++spins;
        state.PauseTiming();
        spin();
        state.ResumeTiming();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(turningAllocations) / static_cast<double>(turning > 0 ? turning : 1);
    state.counters["grant_allocs"] = static_cast<double>(grantAllocations) / static_cast<double>(spins > 0 ? spins : 1);
}
BENCHMARK(BM_RewardsSpinningWheelFrame);

}  // namespace
