// The reward screens on the main scene's interface, beside its idle frame: opening ten normal
// boxes in one popup with its first frame, a frame of the box reveal, and a frame of a turning
// wheel. A counting allocator reports the frames' allocations.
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
    const auto start = [&ui] {
        ui.OpenTen();
        ui.engine.RunFrames(20);
        ui.box().OnOpenBox();
    };
    start();
    // One reveal first: the card pool, the coroutine frames and the waits reach their size.
    while (!ui.box().IsShownRewards) ui.engine.RunFrame();
    start();
    MeasureSteadySteps(state, [&] {
        ui.engine.RunFrame();
        if (!ui.box().IsShownRewards) return;
        state.PauseTiming();
        ui.manager().HideUIPopupImmediate(&ui.box());
        ui.engine.RunFrame();
        start();
        state.ResumeTiming();
    });
}
BENCHMARK(BM_RewardsRevealFrame);

void BM_RewardsSpinningWheelFrame(benchmark::State& state) {
    RewardInterface ui;
    host::PlayerPrefs::SetInt(quintet::UIPanelSpin::kSkipCutsceneKey, 0);
    auto& popup = *dynamic_cast<quintet::PopupSpinBox*>(ui.manager().GetUICanvasByID(UIID::POPUP_SPIN_BOX));
    popup.Setup(quintet::PopupSpinBox::kWheelPage);
    ui.manager().ShowUIPopup(&popup, false);
    ui.engine.RunFrames(30);
    quintet::UIPanelSpin& wheel = *popup.m_UIPanelSpin;
    const auto spin = [&wheel] {
        quintet::ProfileManager::MyProfile()->rst = 5;
        wheel.OnSpin();
    };
    spin();
    while (wheel.IsSpinning) ui.engine.RunFrame();
    spin();
    MeasureSteadySteps(state, [&] {
        ui.engine.RunFrame();
        if (wheel.IsSpinning) return;
        state.PauseTiming();
        spin();
        state.ResumeTiming();
    });
}
BENCHMARK(BM_RewardsSpinningWheelFrame);

}  // namespace
