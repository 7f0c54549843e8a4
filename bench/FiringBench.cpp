// The firing of a battle: 10 heroes and 10 enemies shooting at each other through their weapons
// and patterns, about 100 pooled bullets in flight that hit through the host's contacts and go back
// to their pools, beside the idle frame of as many objects. Also one tap strike and one coin's
// flight from its pick-up to its arrival.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "SteadyFrames.h"

#include <cstdint>
#include <vector>

#include "battle/units/Bullet.h"
#include "battle/units/Character.h"
#include "battle/units/ItemGoldDrop.h"
#include "battle/units/ItemManager.h"
#include "battle/units/SPWeaponMage.h"
#include "battle/units/SPWeaponMageThunderStrike2.h"
#include "battle/units/TapControl.h"
#include "battle/units/Weapon.h"
#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "data/WeaponDataConfig.h"
#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/resources/Templates.h"

namespace {

using namespace quintet;

constexpr int kSide = 10;
constexpr int kShotEvery = 6;  // frames between one unit's shots: about 100 bullets in flight
constexpr int kUnitLayer = 9;
constexpr int kBulletLayer = 10;

class Idle : public host::Component {
public:
    void Update() override {}
};

struct Battle {
    std::vector<Weapon*> weapons;
    WeaponDataConfig row;
};

Character& Unit(IngameTeam team, host::Vector3 at) {
    host::GameObject& root = host::GameObject::Create("Unit");
    root.layer = kUnitLayer;
    root.transform().SetPosition(at);
    root.AddComponent<host::Rigidbody2D>().gravityScale = 0.0f;
    root.AddComponent<host::BoxCollider2D>().size = {0.6f, 1.2f};
    Character& unit = root.AddComponent<Character>();
    unit.MaxHp = unit.m_HP = BigNumber(1e30);
    unit.SetTeam(team);
    unit.RegisterInScene();
    return unit;
}

void BuildFiring(Battle& battle) {
    // As the content's layer matrix has it: units pass through units, bullets through bullets.
    host::Physics2D::IgnoreLayerCollision(kUnitLayer, kUnitLayer);
    host::Physics2D::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
    host::Templates::Register("Bullet_1", [](host::GameObject& root) {
        root.layer = kBulletLayer;
        auto& body = root.AddComponent<host::Rigidbody2D>();
        body.bodyType = host::RigidbodyType2D::Kinematic;
        body.gravityScale = 0.0f;
        root.AddComponent<host::CircleCollider2D>().isTrigger = true;
        root.AddComponent<Bullet>();
    });
    auto& prefabs = host::GameObject::Create("Prefabs").AddComponent<PrefabManager>();
    prefabs.m_BulletPrefabs.push_back(host::Templates::Find("Bullet_1"));
    prefabs.InitPrefab();  // 20 copies preloaded
    battle.row.damage = 10;
    battle.row.attackSpeed = 1;
    battle.row.attackRange = 12;
    battle.row.spreadAmount = 1;
    battle.row.bulletSpeed = battle.row.bulletMaxSpeed = battle.row.bulletMinSpeed = 12;
    battle.row.bulletPrefabName = "Bullet_1";
    battle.row.bulletEndEffectName = "None";
    std::vector<Character*> heroes, enemies;
    for (int i = 0; i < kSide; ++i) heroes.push_back(&Unit(IngameTeam::Team1, {-6.0f + 0.4f * i, 0.2f * i, 0}));
    for (int i = 0; i < kSide; ++i) enemies.push_back(&Unit(IngameTeam::Team2, {6.0f - 0.4f * i, 0.2f * i, 0}));
    for (int i = 0; i < kSide; ++i) {
        heroes[i]->SetTarget(enemies[kSide - 1 - i]);
        enemies[i]->SetTarget(heroes[kSide - 1 - i]);
    }
    for (Character* unit : heroes) enemies.push_back(unit);
    for (Character* unit : enemies) {
        Weapon& weapon = unit->gameObject().AddComponent<Weapon>();
        auto& pattern = unit->gameObject().AddComponent<SPWeaponMage>();
        weapon.m_ShootPattern = &pattern;
        weapon.Init(0, 1, 1, unit);
        weapon.InitWeapon(&battle.row, IngameType::ENEMY);
        battle.weapons.push_back(&weapon);
    }
}

void FireFrame(Battle& battle, long long frame) {
    for (std::size_t i = 0; i < battle.weapons.size(); ++i) {
        if ((frame + static_cast<long long>(i)) % kShotEvery == 0) battle.weapons[i]->Attack();
    }
}

int Flying() {
    int count = 0;
    for (Bullet* bullet : SimplePool::Root().GetComponentsInChildren<Bullet>()) count += bullet != nullptr ? 1 : 0;
    return count;
}

void BM_FiringFrame20Units100Bullets(benchmark::State& state) {
    host::Engine engine;
    Battle battle;
    BuildFiring(battle);
    long long frame = 0;
    for (; frame < 240; ++frame) {  // pools warm, registry and lists grown
        FireFrame(battle, frame);
        engine.RunFrame();
    }
    // What one shot allocates (spawn, registration, roll, the shot's coroutine), and one frame
    // with no new shot (flights, contacts, hits, despawns).
    const std::uint64_t shotBefore = AllocationCount();
    battle.weapons[0]->Attack();
    state.counters["allocs_per_shot"] = static_cast<double>(AllocationCount() - shotBefore);
    const std::uint64_t quietBefore = AllocationCount();
    engine.RunFrame();
    state.counters["allocs_quiet_frame"] = static_cast<double>(AllocationCount() - quietBefore);
    const std::uint64_t before = AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        FireFrame(battle, frame++);
        engine.RunFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames > 0 ? frames : 1);
    state.counters["bullets_in_flight"] = Flying();
}
BENCHMARK(BM_FiringFrame20Units100Bullets);

// A volley pattern dropping a locked bullet on each of 2 random enemies every 0.1 s for a second,
// started again every 30 frames, so that two shots always overlap: what a steady frame of
// targeted shots allocates (target picks, spawns, hits and despawns included).
void BM_TargetedShotFrame(benchmark::State& state) {
    host::Engine engine;
    Battle battle;
    BuildFiring(battle);
    Character& mage = Unit(IngameTeam::Team1, {-8, 3, 0});
    Weapon& weapon = mage.gameObject().AddComponent<Weapon>();
    weapon.m_ShootPattern = &mage.gameObject().AddComponent<SPWeaponMageThunderStrike2>();
    battle.row.spreadAmount = 2;
    weapon.Init(0, 1, 1, &mage);
    weapon.InitWeapon(&battle.row, IngameType::ENEMY);
    long long frame = 0;
    auto step = [&] {
        if (frame++ % 30 == 0) weapon.Attack();
        engine.RunFrame();
    };
    for (int i = 0; i < 240; ++i) step();
    MeasureSteadySteps(state, step);
}
BENCHMARK(BM_TargetedShotFrame);

// As many objects as the firing frame: 20 units and 100 bullets, each with one idle step.
void BM_IdleFrameFiringObjectCount(benchmark::State& state) {
    host::Engine engine;
    for (int i = 0; i < 2 * kSide + 100; ++i) host::GameObject::Create("idle").AddComponent<Idle>();
    engine.RunFrames(10);
    for (auto _ : state) engine.RunFrame();
}
BENCHMARK(BM_IdleFrameFiringObjectCount);

void BM_TapStrike(benchmark::State& state) {
    host::Engine engine;
    for (int i = 0; i < kSide; ++i) Unit(IngameTeam::Team2, {static_cast<float>(i), 0, 0});
    TapControl& tap = host::GameObject::Create("Tap").AddComponent<TapControl>();
    engine.RunFrame();
    tap.AttackEnemy2({3.3f, 0.5f, 0});  // the line's hiding step once, so that its memory is kept
    tap.StopAllCoroutines();
    const std::uint64_t before = AllocationCount();
    long long strikes = 0;
    for (auto _ : state) {
        tap.AttackEnemy2({3.3f, 0.5f, 0});
        tap.IsReady = true;
        // The ended hiding steps leave the scheduler's list at its next frame, run untimed.
        tap.StopAllCoroutines();
        if (++strikes % 64 == 0) {
            state.PauseTiming();
            engine.RunFrame();
            state.ResumeTiming();
        }
    }
    state.counters["allocs_per_strike"] = static_cast<double>(AllocationCount() - before) /
                                          static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
}
BENCHMARK(BM_TapStrike);

// One coin from its pick-up to its arrival at the gold counter's stand-in: each frame takes a growing
// share of the way left, so it arrives within about half its flight time.
void BM_CoinFlight(benchmark::State& state) {
    host::Engine engine;
    host::GameObject::Create("Items").AddComponent<ItemManager>();
    host::Templates::Register("GoldDrop", [](host::GameObject& root) {
        root.AddComponent<host::Rigidbody2D>().gravityScale = 0.0f;
        root.AddComponent<host::CircleCollider2D>().radius = 0.15f;
        root.AddComponent<ItemGoldDrop>();
    });
    SimplePool::Preload(host::Templates::Find("GoldDrop"), 2, "GoldDrop");
    long long frames = 0, flights = 0;
    std::uint64_t before = 0;
    for (auto _ : state) {
        if (flights++ == 1) before = AllocationCount();  // from the second flight on
        host::GameObject* coin = SimplePool::Spawn("GoldDrop", {0, 0, 0}, {});
        ItemGoldDrop* drop = coin->GetComponent<ItemGoldDrop>();
        drop->Setup(BigNumber(10));
        drop->PickUp();
        while (coin->activeSelf()) {
            engine.RunFrame();
            ++frames;
        }
    }
    state.counters["allocs_per_flight"] = static_cast<double>(AllocationCount() - before) /
                                          static_cast<double>(state.iterations() > 1 ? state.iterations() - 1 : 1);
    state.counters["frames_per_flight"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
}
BENCHMARK(BM_CoinFlight);

}  // namespace
