// A boss fight near its time limit: the opposing hero from a saved boss record and every creep
// its eleven summons have brought (55), against a line-up of five heroes from saved records, on
// the authored templates and tables, the boss manager's timers running; beside the idle frame of
// as many bare components. The clock is held short of the limit so the fight goes on.
#include <benchmark/benchmark.h>

#include "SteadyFrames.h"

#include <memory>
#include <vector>

#include "battle/flow/BossFightManager.h"
#include "battle/flow/EnemyPositions.h"
#include "battle/flow/HeroManager.h"
#include "battle/flow/HeroPositions.h"
#include "battle/flow/IngameManager.h"
#include "battle/units/Character.h"
#include "battle/units/Hero.h"
#include "core/EventManager.h"
#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "data/GameData.h"
#include "data/HeroDataConfig.h"
#include "game/GameTemplates.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/physics/Collider2D.h"
#include "profile/boss/BossFightData.h"
#include "profile/heroes/HeroProfileData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

namespace {

using namespace quintet;

constexpr int kLineUp = 5;
constexpr int kTimedSummons = 10;  // at 20, 40, ... 200 s of a 210 s fight

// Counts the object's own components, then recurses through its children. Activity is not checked,
// so inactive objects such as pooled ones count too.
int ComponentsUnder(const host::GameObject& root) {
    int n = static_cast<int>(root.components().size());
    for (const host::Transform* child : root.transform().children()) n += ComponentsUnder(child->gameObject());
    return n;
}

// Stands in for a position object placed in a scene. Create() returns a reference, so callers keep
// only a pointer to the transform and must not free it.
host::Transform* Marker(float x, float y) {
    host::GameObject& marker = host::GameObject::Create("Marker");
    marker.transform().SetPosition({x, y, 0.0f});
    return &marker.transform();
}

// Filled in place by Build() and passed by reference: lineUp holds raw pointers into records, and
// HeroManager is given the address of lineUp. The unique_ptrs keep each record at one address
// while the vector grows.
struct Fight {
    std::vector<std::unique_ptr<HeroProfileData>> records;
    HeroManager::LineUp lineUp;
    BossFightManager* boss = nullptr;
    int components = 0;
};

void Build(host::Engine& engine, Fight& fight) {
    // Console output is off only while templates and data load; it is back on before the battle is
    // built.
    host::Log::SetConsoleEnabled(false);
    host::GameObject::Create("EventManager").AddComponent<EventManager>();
    auto& prefabs = host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
    GameTemplates::Load(prefabs);
    prefabs.InitPrefab();
    auto& data = host::GameObject::Create("GameData").AddComponent<GameData>();
    host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
    engine.RunFrame();
    host::Log::SetConsoleEnabled(true);
    PlayerProfile& profile = *ProfileManager::MyProfile();
    profile.pw = 60;  // world 3's creeps
    prefabs.SpawnPool("Platform", {0.0f, -1.0f, 0.0f});

    host::GameObject& enemyRoot = host::GameObject::Create("EnemyPositions");
    // Inactive until its lists and back line markers are filled, so the component first becomes
    // active with every position in place. HeroPositions below is built the same way.
    enemyRoot.SetActive(false);
    auto& enemyPositions = enemyRoot.AddComponent<EnemyPositions>();
    // Ground places run from x = 2.0 to 4.5 in steps of 0.5; the three flying ones share the first
    // three x values at y = 2.
    for (int i = 0; i < 6; ++i) enemyPositions.m_EnemyGroundPositions.push_back(Marker(2.0f + 0.5f * i, 0.0f));
    for (int i = 0; i < 3; ++i) enemyPositions.m_EnemyFlyPositions.push_back(Marker(2.0f + 0.5f * i, 2.0f));
    for (int i = 0; i < 2; ++i) enemyPositions.m_EnemyBossPositions.push_back(Marker(4.0f + i, 0.0f));
    enemyPositions.m_GroundBackLinePosition = Marker(6.0f, 0.0f);
    enemyPositions.m_FlyBackLinePosition = Marker(6.0f, 2.0f);
    enemyRoot.SetActive(true);
    host::GameObject& heroRoot = host::GameObject::Create("HeroPositions");
    heroRoot.SetActive(false);
    auto& heroPositions = heroRoot.AddComponent<HeroPositions>();
    for (int i = 0; i < kLineUp; ++i) {
        // Heroes stand on the negative side, each slot further back: i = 0 gives x = -2.0, i = 4
        // gives -4.4.
        heroPositions.m_HeroGroundPositions.push_back(Marker(-2.0f - 0.6f * i, 0.0f));
        heroPositions.m_HeroFlyPositions.push_back(Marker(-2.0f - 0.6f * i, 2.0f));
    }
    heroRoot.SetActive(true);

    host::GameObject& field = host::GameObject::Create("Battle");
    // The three managers are wired to each other and to the positions before the object is
    // activated.
    field.SetActive(false);
    auto& heroes = field.AddComponent<HeroManager>();
    heroes.m_HeroPoisitons = &heroPositions;
    fight.boss = &field.AddComponent<BossFightManager>();
    fight.boss->m_EnemyPoisitons = &enemyPositions;
    auto& director = field.AddComponent<IngameManager>();
    director.m_HeroManager = &heroes;
    director.m_BossFightManager = fight.boss;
    field.SetActive(true);

    const Class classes[] = {Class::WARRIOR, Class::RANGER, Class::MAGE, Class::PRIEST, Class::WARRIOR};
    for (int slot = 1; slot <= kLineUp; ++slot) {
        auto& record = *fight.records.emplace_back(std::make_unique<HeroProfileData>());
        // Slots count from 1, the class array from 0. The fifth slot is a second warrior, so it
        // takes id 2 where the first warrior has id 1.
        record.Init(slot == kLineUp ? 2 : 1, classes[slot - 1]);
        record.Unlock();
        record.rk = 3;
        record.lv = 60;
        record.Load();
        fight.lineUp[slot] = &record;
    }
    // InitHeroes() takes no arguments, so the line-up has to be handed over before it.
    heroes.SetLineUpSource(&fight.lineUp);
    heroes.InitHeroes();

    // Must come before Init() below, which dereferences profile.bf.
    profile.AcceptBossFight(*data.GetHeroDataConfig(1, Class::WARRIOR));
    enemyPositions.RefreshEnemyPosition();
    director.m_CurrentGameMode = GameMode::BOSS_FIGHT;
    director.m_CurrentPlayState = PlayState::COMBAT;
    fight.boss->Init(*profile.bf);
    fight.boss->EnemyFight();
    for (const Handle<Hero>& hero : heroes.m_Heros) hero->Fight();
    fight.boss->IsInMatch = true;
    for (int summon = 0; summon < kTimedSummons; ++summon) {
        // Leaves the timer a millisecond from zero, so the direct UpdateMode() call does not wait
        // for the interval to pass in frames.
        fight.boss->m_SummonTime = 0.001f;  // as 20 s of fight would: a summon and the bonus
        fight.boss->UpdateMode();
        for (int frame = 0; frame < 30; ++frame) {
            // Leaves only the frame loop; the outer loop still goes on to the next summon.
            if (fight.boss->m_CurrentBoss.Get() == nullptr) break;
            engine.RunFrame();
            // Nobody falls while the field fills.
            for (const Handle<Character>& unit : fight.boss->m_Enemies)
                if (Character* c = unit.Get()) c->SetHp(BigNumber(1e15f));
            // Hit points are reset after every frame, not once, so damage cannot add up over the
            // up to 300 frames of filling.
            for (const Handle<Hero>& hero : heroes.m_Heros) hero->SetHp(BigNumber(1e15f));
        }
    }
    // Short of the limit, and no further summon: the scene stays as it is while measured.
    fight.boss->m_CurrentFightingTime = 1e9;
    fight.boss->m_SummonTime = 1e9f;
    // Sums the battle object, the pools and the units on both sides. The manager objects and
    // position markers are left out, and the figure is not updated after this point.
    fight.components = ComponentsUnder(field) + ComponentsUnder(SimplePool::Root());
    for (const Handle<Character>& unit : fight.boss->m_Enemies)
        if (Character* c = unit.Get()) fight.components += ComponentsUnder(c->gameObject());
    for (const Handle<Hero>& hero : heroes.m_Heros) fight.components += ComponentsUnder(hero->gameObject());
}

// The handle is tested first because a unit's object may be gone; one still present but dead is
// not counted either. The boss is in m_Enemies, so a full field of 55 creeps gives 56.
int LivingUnits(const BossFightManager& boss) {
    int living = 0;
    for (const Handle<Character>& unit : boss.m_Enemies) living += unit.Get() != nullptr && !unit->IsDead() ? 1 : 0;
    return living;
}

// Carries the fight's size to the idle benchmark; 0 means no fight has been built yet in this
// process.
int g_Components = 0;

// The library may call this several times while it settles on an iteration count, and each call
// builds a new engine and fight outside the timed loop.
void BM_BossFightNearItsTimeLimit(benchmark::State& state) {
    host::Engine engine;
    Fight fight;
    Build(engine, fight);
    g_Components = fight.components;
    engine.RunFrames(600);  // pools and lists grown to the fight's size
    MeasureSteadyFrames(state, engine, 0);
    state.counters["units_living"] = LivingUnits(*fight.boss);
    // One entry is the boss: 56 enemies are reported as 55 creeps. Unlike units_living, this
    // counts list entries whether alive or not.
    state.counters["creeps"] = static_cast<double>(fight.boss->m_Enemies.size() - 1);
    state.counters["components"] = fight.components;
}
BENCHMARK(BM_BossFightNearItsTimeLimit);

class Idle : public host::Component {
public:
    // Overridden with an empty body so that a frame has an Update() to call but no work inside it.
    void Update() override {}
};

// As many components as the boss fight's scene holds, doing nothing.
void BM_IdleFrameBossFightComponentCount(benchmark::State& state) {
    // Reached when this benchmark runs without the fight before it, for example under a filter.
    // The inner scope destroys that engine before the one to be measured is created.
    if (g_Components == 0) {
        host::Engine engine;
        Fight fight;
        Build(engine, fight);
        g_Components = fight.components;
    }
    host::Engine engine;
    // One object per component, so the scene has as many objects as components, whereas a unit in
    // the fight can carry several on one object.
    for (int i = 0; i < g_Components; ++i) host::GameObject::Create("Idle").AddComponent<Idle>();
    engine.RunFrames(10);
    MeasureSteadyFrames(state, engine, 0);
    state.counters["components"] = g_Components;
}
BENCHMARK(BM_IdleFrameBossFightComponentCount);

}  // namespace
