// A wave on the field (up to 20 s of frames; it ends sooner once one side is down): five heroes from saved records (level, rank and skills) against
// seven authored enemies, in melee (warriors) and at range (rangers and mages), with the heroes'
// and enemies' own states chasing, attacking, dying and going back to their pools; beside the
// idle frame of as many bare components. Steady-state frames allocate nothing, a hero refresh on
// "UpdateHero" included.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/units/Enemy.h"
#include "battle/units/Hero.h"
#include "battle/units/IngameEntityManager.h"
#include "battle/units/faces/UnitsDirector.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/PrefabManager.h"
#include "data/GameData.h"
#include "data/HeroDataConfig.h"
#include "game/GameTemplates.h"
#include "host/engine/Engine.h"
#include "host/engine/Seam.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/physics/Collider2D.h"
#include "profile/heroes/HeroProfileData.h"

namespace {

using namespace quintet;

constexpr int kHeroes = 5;
constexpr int kEnemies = 7;
// 1200 frames. A wave that neither side has won by then is cut off, so a frames_per_wave near 1200
// points to waves that were stopped rather than decided.
constexpr int kWaveFrameCap = 60 * 20;

struct BenchDirector : UnitsDirector {
    host::GameObject* PutEffect(std::string_view name, host::Vector3 position) override {
        return PrefabManager::Instance()->SpawnPool(name, position);
    }
};

// Depth first, over the whole subtree: an object with 3 components and two children of 2 each
// gives 7.
int ComponentsUnder(const host::GameObject& root) {
    int n = static_cast<int>(root.components().size());
    for (const host::Transform* child : root.transform().children()) n += ComponentsUnder(child->gameObject());
    return n;
}

// The director is declared before its registration, so the registration is destroyed first and
// never outlives the object it refers to. The heroes and enemies are plain pointers to objects
// that Field does not delete. An engine must exist before Build fills a Field.
struct Field {
    BenchDirector director;
    host::Seam<UnitsDirector>::Registration registration = host::Seam<UnitsDirector>::Register(director);
    std::vector<std::unique_ptr<HeroProfileData>> records;
    std::vector<Hero*> heroes;
    std::vector<Enemy*> enemies;
    PrefabManager* prefabs = nullptr;
    GameData* data = nullptr;
    int components = 0;
};

// Sets up everything that lasts across waves: managers, templates, ground and heroes. Enemies are
// left to SpawnWave. The console is silenced only while the content loads, and is switched on
// afterwards whatever its state was before.
void Build(Field& field, bool ranged) {
    host::Log::SetConsoleEnabled(false);
    host::GameObject::Create("EventManager").AddComponent<EventManager>();
    field.prefabs = &host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
    GameTemplates::Load(*field.prefabs);
    field.prefabs->InitPrefab();
    field.data = &host::GameObject::Create("GameData").AddComponent<GameData>();
    host::Log::SetConsoleEnabled(true);
    host::GameObject& ground = host::GameObject::Create("Platform");
    ground.SetTag("Ground");
    ground.layer = 8;
    // The box is 2 high and centred at y = -1, so its top lies at y = 0, the height at which
    // heroes and enemies are placed.
    ground.transform().SetPosition({0.0f, -1.0f, 0.0f});
    ground.AddComponent<host::BoxCollider2D>().size = {60.0f, 2.0f};
    for (int i = 0; i < kHeroes; ++i) {
        // With ranged set, i = 0, 2, 4 are rangers and i = 1, 3 are mages; otherwise all five are
        // warriors.
        const Class classType = ranged ? (i % 2 == 0 ? Class::RANGER : Class::MAGE) : Class::WARRIOR;
        // Each record has its own heap allocation, so this reference and any kept by a hero stay
        // valid when the vector grows.
        auto& record = *field.records.emplace_back(std::make_unique<HeroProfileData>());
        // The first argument runs 1, 2, 3, 4, 1, so the fifth hero repeats the first one's number,
        // and its class too in both line-ups.
        record.Init(1 + i % 4, classType);
        record.Unlock();
        record.rk = 3;
        record.lv = 40;
        record.SetSkillLevel(1, 3);
        record.Load();
        // Dereferenced unchecked: each number and class used above must have a configuration row.
        const HeroDataConfig& row = *record.GetHeroConfigData();
        auto& object = host::Instantiate(*field.prefabs->GetHeroPrefabByID(row.GetPrefabName()), nullptr,
                                         {-5.0f + 0.6f * static_cast<float>(i), 0.0f, 0.0f});
        Hero& hero = *object.GetComponent<Hero>();
        hero.m_SlotID = i + 1;
        hero.SetTeam(IngameTeam::Team1);  // before the weapons, which take the side they aim at
        hero.InitHero(row);
        hero.UpdateHeroProfile(record);
        hero.InitWeapons(row.GetWeaponDataConfigs());
        hero.RegisterInScene();
        hero.InitHealthBar();
        hero.MixStartCooldown();
        hero.FaceRight();
        field.heroes.push_back(&hero);
    }
    // Counted after the heroes are fully set up, so parts added beneath them are included. Enemies
    // do not exist yet; callers add theirs after SpawnWave.
    field.components = ComponentsUnder(ground);
    for (Hero* hero : field.heroes) field.components += ComponentsUnder(hero->gameObject());
}

// A wave of the authored creeps on the right of the screen, fighting.
void SpawnWave(Field& field) {
    // Seven enemies over four kinds: two each of slime, goblin and bat, and one boar, at x from
    // 2.0 to 5.0.
    const char* kinds[] = {"Enemy_Slime", "Enemy_Goblin", "Enemy_Bat", "Enemy_Boar"};
    field.enemies.clear();
    for (int i = 0; i < kEnemies; ++i) {
        host::GameObject* object =
            field.prefabs->SpawnEnemyPool(kinds[i % 4], {2.0f + 0.5f * static_cast<float>(i), 0.0f, 0.0f});
        Enemy& enemy = *object->GetComponent<Enemy>();
        enemy.SetTeam(IngameTeam::Team2);
        enemy.RegisterInScene();
        enemy.InitLevel(3, 1);
        enemy.InitDataConfig(1);
        enemy.BattleCry();
        enemy.InitHealthBar();
        field.enemies.push_back(&enemy);
    }
    // The same heroes serve every wave, so they are revived and reset here, while enemies are
    // drawn from the pool again.
    for (Hero* hero : field.heroes) {
        hero->Reborn(false);
        hero->Reset();
        hero->InitHealthBar();
        hero->Fight();
    }
    // A separate loop, so no enemy starts fighting before the whole wave is placed and the heroes
    // are reset.
    for (Enemy* enemy : field.enemies) enemy->Fight();
}

// Enemies count as gone only once deactivated, so the frames after the last one's death still
// belong to the wave; heroes need only be dead. An empty list counts as finished.
bool WaveOver(const Field& field) {
    bool enemiesGone = true, heroesDead = true;
    for (const Enemy* enemy : field.enemies) enemiesGone = enemiesGone && enemy->IsDeactive();
    for (const Hero* hero : field.heroes) heroesDead = heroesDead && hero->IsDead();
    return enemiesGone || heroesDead;
}

void RunWaves(benchmark::State& state, bool ranged) {
    host::Engine engine;
    Field field;
    Build(field, ranged);
    SpawnWave(field);  // the first wave grows the pools, lists and bars to their battle size
    for (Enemy* enemy : field.enemies) field.components += ComponentsUnder(enemy->gameObject());
    for (int n = 0; n < kWaveFrameCap && !WaveOver(field); ++n) engine.RunFrame();
    {
        // Zero heroes left means that the first wave was lost.
        int alive = 0, living = 0;
        for (const Enemy* enemy : field.enemies) alive += enemy->IsDead() ? 0 : 1;
        for (const Hero* hero : field.heroes) living += hero->IsDead() ? 0 : 1;
        state.counters["first_wave_enemies_left"] = alive;
        state.counters["first_wave_heroes_left"] = living;
    }
    long long frames = 0, waves = 0;
    std::uint64_t allocations = 0, refreshAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SpawnWave(field);
        state.ResumeTiming();
        // Read after SpawnWave, so the cost of placing a wave enters neither the time nor the
        // allocation count.
        const std::uint64_t before = AllocationCount();
        int n = 0;
        while (!WaveOver(field) && n < kWaveFrameCap) {
            engine.RunFrame();
            // Reached after the wave's 31st frame, at most once a wave; a shorter wave skips it.
            // Its allocations are also part of the total behind allocs_per_frame.
            if (n == 30) {  // an upgrade mid-wave
                const std::uint64_t refreshBefore = AllocationCount();
                EventManager::TriggerEvent(Messages::UpdateHero);
                refreshAllocations += AllocationCount() - refreshBefore;
            }
            ++n;
        }
        allocations += AllocationCount() - before;
        frames += n;
        ++waves;
    }
    state.counters["frames_per_wave"] = static_cast<double>(frames) / static_cast<double>(waves > 0 ? waves : 1);
    // The inverted rate is seconds per frame: 6000 frames in 0.3 s give 0.00005, which is 50
    // microseconds.
    state.counters["us_per_frame"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate |
                                                                                       benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames > 0 ? frames : 1);
    state.counters["allocs_per_hero_refresh"] =
        static_cast<double>(refreshAllocations) / static_cast<double>(waves > 0 ? waves : 1);
    state.counters["components"] = field.components;
}

void BM_FieldWaveMelee(benchmark::State& state) { RunWaves(state, false); }
// One iteration is a whole wave, so the reported time is per wave; us_per_frame is the figure to
// set beside the idle frame.
BENCHMARK(BM_FieldWaveMelee)->Unit(benchmark::kMillisecond);

void BM_FieldWaveRanged(benchmark::State& state) { RunWaves(state, true); }
BENCHMARK(BM_FieldWaveRanged)->Unit(benchmark::kMillisecond);

class Idle : public host::Component {
public:
    void Update() override {}
};

// As many components as the field's heroes, enemies and ground, doing nothing.
void BM_FieldIdleFrameSameCount(benchmark::State& state) {
    int components = 0;
    {
        // This scope only yields the count. Its field and engine are gone before the idle engine
        // is made, so none of their objects run in the measured frames.
        host::Engine engine;
        Field field;
        Build(field, false);
        SpawnWave(field);
        components = field.components;
        for (Enemy* enemy : field.enemies) components += ComponentsUnder(enemy->gameObject());
    }
    host::Engine idle;
    for (int i = 0; i < components; ++i) host::GameObject::Create("Idle").AddComponent<Idle>();
    // Run before the count is read, so the new objects' first frames stay out of the figures.
    idle.RunFrames(10);
    const std::uint64_t before = AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        idle.RunFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
    state.counters["components"] = components;
}
BENCHMARK(BM_FieldIdleFrameSameCount)->Unit(benchmark::kMicrosecond);

}  // namespace
