// One battle frame of 30 units made from the authored templates and tables (15 heroes, 15
// enemies): weapons reloading and attacking on the authored controllers, buffs ticking and
// refreshed, copies ending and made again, shields coming and going, hits and the bars and status
// bars following, beside the idle frame of as many bare components. Both must allocate nothing in
// steady state.
#include <benchmark/benchmark.h>

#include "SteadyFrames.h"

#include <memory>
#include <vector>

#include "game/GameTemplates.h"
#include "battle/units/BuffFactory.h"
#include "battle/units/Character.h"
#include "battle/units/DamageOverTimeBuff.h"
#include "battle/units/Enemy.h"
#include "battle/units/IngameEntityManager.h"
#include "battle/units/Weapon.h"
#include "battle/units/faces/UnitsDirector.h"
#include "core/PrefabManager.h"
#include "core/SimplePool.h"
#include "data/EnemyDataConfig.h"
#include "data/GameData.h"
#include "data/HeroDataConfig.h"
#include "host/engine/Engine.h"
#include "host/engine/Seam.h"
#include "host/log/Log.h"
#include "host/object/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/resources/Templates.h"

namespace {

using namespace quintet;

constexpr int kHeroes = 15;
constexpr int kEnemies = 15;

// The effects the buffs ask for, from their pools; numbers are the flow's and are not shown here.
struct BenchDirector : UnitsDirector {
    host::GameObject* PutEffect(std::string_view name, host::Vector3 position) override {
        return PrefabManager::Instance()->SpawnPool(name, position);
    }
};

// Each frame: every unit's global step and its fighting state's attack start, then the scripted
// rest of a battle: a hit on one unit, buffs and shields handed round, the fallen healed back.
class Battle : public host::Component {
public:
    void Update() override {
        if (!runUnits) return;
        ++m_Frame;
        for (std::size_t i = 0; i < units.size(); ++i) {
            Character& unit = *units[i];  // its global state runs its step in its own Update
            if (!unit.IsAttacking && unit.IsGoodToAttack()) {
                const AttackInfo& info = unit.GetNextAttackInfo();
                if (Weapon* weapon = unit.GetWeaponAttack(info)) {
                    unit.StartAttack(info);
                    weapon->StartAttack();
                    unit.SetTriggerAnimator(weapon->GetTriggerName());
                }
            }
            if (unit.GetHp() < unit.GetMaxHp() * BigNumber(0.5f)) unit.SetHp(unit.GetMaxHp());
        }
        Character& hit = *units[static_cast<std::size_t>(m_Frame) % units.size()];
        DamageInfo blow;
        blow.damageType = DamageType::NORMAL;
        hit.OnHit(BigNumber(7), hit.transform().position(), blow);
        Character& buffed = *units[static_cast<std::size_t>(m_Frame / 3) % units.size()];
        if (m_Frame % 3 == 0) {
            buffed.ApplyBuff(poison);
            buffed.ApplyBuff(ice);
            buffed.ApplyBuff(attackUp);
        }
        if (m_Frame % 5 == 0) units[static_cast<std::size_t>(m_Frame / 5) % units.size()]->AddShield(BigNumber(20));
    }

    std::vector<Character*> units;
    std::shared_ptr<Buff> poison, ice, attackUp;
    bool runUnits = true;  // false: the same scene with the units' own steps left out

private:
    long long m_Frame = 0;
};

std::shared_ptr<Buff> Template(BuffType type, float value, float time) {
    auto made = BuffFactory::MakeTemplate(type);
    made->value = value;
    made->m_AffectedTime = time;
    return made;
}

int ComponentsUnder(const host::GameObject& root) {
    int n = static_cast<int>(root.components().size());
    for (const host::Transform* child : root.transform().children()) n += ComponentsUnder(child->gameObject());
    return n;
}

struct Scene {
    BenchDirector director;
    host::Seam<UnitsDirector>::Registration registration = host::Seam<UnitsDirector>::Register(director);
    int components = 0;
};

Battle* BuildUnits(Scene& scene) {
    host::Log::SetConsoleEnabled(false);
    auto& prefabs = host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
    GameTemplates::Load(prefabs);
    prefabs.InitPrefab();
    auto& data = host::GameObject::Create("GameData").AddComponent<GameData>();
    host::Log::SetConsoleEnabled(true);
    host::GameObject& ground = host::GameObject::Create("Platform");
    ground.SetTag("Ground");
    ground.layer = 8;
    ground.transform().SetPosition({0.0f, -1.0f, 0.0f});
    ground.AddComponent<host::BoxCollider2D>().size = {40.0f, 2.0f};

    auto& battle = host::GameObject::Create("Battle").AddComponent<Battle>();
    auto poison = Template(BuffType::POISON, 10, 2.0f);
    static_cast<DamageOverTimeBuff&>(*poison).damageOverTime = BigNumber(3);
    battle.poison = poison;
    battle.ice = Template(BuffType::ICE, 20, 1.5f);
    battle.attackUp = Template(BuffType::ATTACK, 15, 1.0f);
    const HeroTables::HeroList* heroes = data.GetHeroDataConfigList(Class::NONE);
    for (int i = 0; i < kHeroes; ++i) {
        const HeroDataConfig* row = (*heroes)[static_cast<std::size_t>(i) % heroes->size()];
        auto& object = host::Instantiate(*prefabs.GetHeroPrefabByID(row->GetPrefabName()), nullptr,
                                         {-6.0f + 0.4f * static_cast<float>(i), 0.0f, 0.0f});
        auto* hero = object.GetComponent<Character>();
        hero->SetTeam(IngameTeam::Team1);
        hero->MaxHp = hero->m_HP = BigNumber(1000000);
        hero->InitWeapons(row->GetWeaponDataConfigs());
        battle.units.push_back(hero);
    }
    const char* kinds[] = {"Enemy_Slime", "Enemy_Goblin", "Enemy_Bat", "Enemy_Boar", "Enemy_Goblin_Boss"};
    for (int i = 0; i < kEnemies; ++i) {
        auto* enemy = prefabs.SpawnEnemyPool(kinds[i % 5], {0.5f + 0.4f * static_cast<float>(i), 0.0f, 0.0f})
                          ->GetComponent<Enemy>();
        std::vector<const WeaponDataConfig*> attacks;
        for (int attack : data.GetEnemyData(enemy->m_EnemyID)->attacks) attacks.push_back(data.GetEnemyWeaponData(attack));
        enemy->SetTeam(IngameTeam::Team2);
        enemy->MaxHp = enemy->m_HP = BigNumber(1000000);
        enemy->InitWeapons(attacks);
        battle.units.push_back(enemy);
    }
    for (Character* unit : battle.units) {
        unit->RegisterInScene();
        unit->InitHealthBar();
        unit->MixStartCooldown();
        unit->Fight();
    }
    // The units, their bars and the battle; the pools' parked copies are counted too.
    scene.components = 1 + ComponentsUnder(ground) + ComponentsUnder(SimplePool::Root());
    for (Character* unit : battle.units) {
        scene.components += ComponentsUnder(unit->gameObject());
    }
    return &battle;
}

class Idle : public host::Component {};

void Measure(benchmark::State& state, host::Engine& engine) {
    // ten seconds: pools, buff copies and lists grown to their battle size
    MeasureSteadyFrames(state, engine, 600);
}

int g_Components = 0;

void BM_UnitsFrame30AuthoredUnits(benchmark::State& state) {
    host::Engine engine;
    Scene scene;
    BuildUnits(scene);
    g_Components = scene.components;
    state.counters["components"] = scene.components;
    Measure(state, engine);
}
BENCHMARK(BM_UnitsFrame30AuthoredUnits);

// The same scene (bodies, colliders, animators, bars) without the units' steps: what the host
// costs, so that the difference is the units' share.
void BM_UnitsSceneWithoutUnitSteps(benchmark::State& state) {
    host::Engine engine;
    Scene scene;
    Battle* battle = BuildUnits(scene);
    for (Character* unit : battle->units) unit->SetEnabled(false);
    battle->runUnits = false;
    Measure(state, engine);
}
BENCHMARK(BM_UnitsSceneWithoutUnitSteps);

// As many bare components as the units' scene holds.
void BM_IdleFrameUnitsComponentCount(benchmark::State& state) {
    host::Engine engine;
    const int count = g_Components > 0 ? g_Components : 600;
    for (int i = 0; i < count; ++i) host::GameObject::Create("idle").AddComponent<Idle>();
    state.counters["components"] = count;
    Measure(state, engine);
}
BENCHMARK(BM_IdleFrameUnitsComponentCount);

}  // namespace
