// The equipment screens on the game's own content beside the idle frame of the main canvas, in the
// same run: a scrolled frame of the grid over 500 built cards, the frames of its batched build, a
// filter change on 500 items and the opening of the cached equipment popup for a slot with its
// first frame. A counting allocator reports the allocations.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "SteadyFrames.h"

#include <chrono>
#include <vector>

#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "core/SpriteManager.h"
#include "data/GameData.h"
#include "game/GameMainCanvas.h"
#include "game/GameTemplates.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/ui/ScrollRect.h"
#include "profile/heroes/EquipItemData.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"
#include "ui/tabs/equipment/PopupEquipItem.h"
#include "ui/tabs/equipment/UIEquipItemInventory.h"

namespace {

using quintet::EquipmentType;
using quintet::GUIManager;
using quintet::PopupEquipItem;
using quintet::UIID;

// The main scene's interface on the game's own content with a profile holding `items` free items.
struct EquipmentInterface {
    explicit EquipmentInterface(int items) {
        host::Log::SetConsoleEnabled(false);
        host::GameObject::Create("EventManager").AddComponent<quintet::EventManager>();
        host::GameObject::Create("GameData").AddComponent<quintet::GameData>();
        host::GameObject::Create("ProfileManager").AddComponent<quintet::ProfileManager>();
        host::GameObject::Create("SpriteManager").AddComponent<quintet::SpriteManager>();
        quintet::GameTemplates::Load(host::GameObject::Create("PrefabManager").AddComponent<quintet::PrefabManager>());
        quintet::GameMainCanvas::Build();
        engine.RunFrames(180);
        quintet::PlayerProfile& profile = *quintet::ProfileManager::MyProfile();
        const quintet::GameData& data = *quintet::GameData::m_Instance;
        std::vector<const quintet::EquipItemConfigData*> configs;
        for (int rarity = 1; rarity <= 5; ++rarity) {
            const auto& pool = data.GetEquipItemPool(static_cast<quintet::Rarity>(rarity));
            configs.insert(configs.end(), pool.begin(), pool.end());
        }
        for (int i = 0; i < items && !configs.empty(); ++i) {
            const quintet::EquipItemConfigData& config = *configs[static_cast<std::size_t>(i) % configs.size()];
            if (auto* item = profile.AddNewItem(config.id, config.equipmentType, static_cast<quintet::Race>(1 + i % 4)))
                item->l = i % 16;
        }
        popup = dynamic_cast<PopupEquipItem*>(manager().GetUICanvasByID(UIID::POPUP_EQUIP_ITEM));
    }
    ~EquipmentInterface() { host::Log::SetConsoleEnabled(true); }
    GUIManager& manager() const { return *GUIManager::Instance(); }
    quintet::UIEquipItemInventory& grid() const { return *popup->m_UIEquipItemInventory; }
    // The popup in its SHOW mode over every other free item, all cards built.
    void OpenBuiltGrid() {
        popup->SetupShowItem(quintet::ProfileManager::MyProfile()->GetUnUsingEquipItem().front());
        manager().ShowUIPopup(popup, false);
        while (grid().IsBuilding()) engine.RunFrame();
        engine.RunFrames(30);
    }

    host::Engine engine;
    PopupEquipItem* popup = nullptr;
};

void BM_EquipIdleHudFrame(benchmark::State& state) {
    EquipmentInterface ui(0);
    MeasureSteadyFrames(state, ui.engine, 30);
}
BENCHMARK(BM_EquipIdleHudFrame);

void BM_EquipGridScrolledFrame500(benchmark::State& state) {
    EquipmentInterface ui(501);
    ui.OpenBuiltGrid();
    host::ScrollRect& scroll = *ui.grid().m_ScrollRect;
    // The stroke in canvas units a frame: 40 moves cards in and out of the window every few
    // frames, 1 almost never.
    float step = -static_cast<float>(state.range(0));
    int frame = 0;
    // Down the list and back, so cards leave and enter the window.
    auto stroke = [&] {
        if (++frame % 40 == 0) step = -step;
        scroll.ScrollBy({0.0f, step});
        ui.engine.RunFrame();
    };
    // One whole cycle first: a card's first time in the window sizes what it keeps, which is
    // building, not scrolling.
    for (int i = 0; i < 80; ++i) stroke();
    MeasureSteadySteps(state, stroke);
    state.counters["cards"] = static_cast<double>(ui.grid().BuiltCards());
}
BENCHMARK(BM_EquipGridScrolledFrame500)->Arg(40)->Arg(1);

// The grid's popup open over 500 built cards, nothing moving.
void BM_EquipGridIdleFrame500(benchmark::State& state) {
    EquipmentInterface ui(501);
    ui.OpenBuiltGrid();
    MeasureSteadyFrames(state, ui.engine, 30);
}
BENCHMARK(BM_EquipGridIdleFrame500);

// Every frame of the batched build over 500 items; build_frame_us is the mean of the frames in
// which a card was made, between_frame_us that of the frames between them (the same cards shown,
// none made): their difference is what making a card costs, compare with the idle HUD frame.
void BM_EquipGridBuildFrames500(benchmark::State& state) {
    EquipmentInterface ui(501);
    ui.OpenBuiltGrid();
    double buildSeconds = 0.0;
    long long buildFrames = 0;
    double betweenSeconds = 0.0;
    long long betweenFrames = 0;
    for (auto _ : state) {
        if (!ui.grid().IsBuilding()) {
            state.PauseTiming();
            ui.popup->UpdateInventory();
            state.ResumeTiming();
        }
        const int before = ui.grid().BuiltCards();
        const auto start = std::chrono::steady_clock::now();
        ui.engine.RunFrame();
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (ui.grid().BuiltCards() != before) {
            buildSeconds += seconds;
            ++buildFrames;
        } else {
            betweenSeconds += seconds;
            ++betweenFrames;
        }
    }
    state.counters["build_frame_us"] = buildFrames > 0 ? buildSeconds * 1e6 / static_cast<double>(buildFrames) : 0.0;
    state.counters["between_frame_us"] =
        betweenFrames > 0 ? betweenSeconds * 1e6 / static_cast<double>(betweenFrames) : 0.0;
}
BENCHMARK(BM_EquipGridBuildFrames500);

// The first batch: the grid set up again (20 cards at once) and its frame.
void BM_EquipGridFirstBatch500(benchmark::State& state) {
    EquipmentInterface ui(501);
    ui.OpenBuiltGrid();
    MeasureSteadySteps(state, [&] {
        ui.popup->UpdateInventory();
        ui.engine.RunFrame();
    });
}
BENCHMARK(BM_EquipGridFirstBatch500)->Unit(benchmark::kMicrosecond);

void BM_EquipGridFilterChange500(benchmark::State& state) {
    EquipmentInterface ui(501);
    ui.OpenBuiltGrid();
    int classType = 0;
    for (auto _ : state) {
        classType = classType % 4 + 1;
        ui.grid().OnSelectClass(classType);  // on for one class, moved to the next
    }
}
BENCHMARK(BM_EquipGridFilterChange500)->Unit(benchmark::kMicrosecond);

// Cached: the popup made and shown once before; each open is its set-up for a hero's slot, the
// show and one frame.
void BM_EquipPopupOpenForSlot(benchmark::State& state) {
    EquipmentInterface ui(40);
    quintet::PlayerProfile& profile = *quintet::ProfileManager::MyProfile();
    const int heroID = quintet::GameData::m_Instance->GetHeroDataConfigList(quintet::Class::WARRIOR)->front()->id;
    quintet::HeroProfileData* hero = profile.UnlockHero(heroID, quintet::Class::WARRIOR, false, false);
    GUIManager& manager = ui.manager();
    ui.popup->SetupForEquip(nullptr, EquipmentType::WEAPON, quintet::Class::WARRIOR, hero);
    manager.ShowUIPopup(ui.popup, false);
    ui.engine.RunFrames(30);
    manager.HideUIPopupImmediate(ui.popup);
    ui.engine.RunFrames(2);
    for (auto _ : state) {
        ui.popup->SetupForEquip(hero->GetEquippedWeapon(), EquipmentType::WEAPON, quintet::Class::WARRIOR, hero);
        manager.ShowUIPopup(ui.popup, false);
        ui.engine.RunFrame();
        state.PauseTiming();
        manager.HideUIPopupImmediate(ui.popup);
        ui.engine.RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EquipPopupOpenForSlot)->Unit(benchmark::kMicrosecond);

}  // namespace
