// A crowded battle made from the generated templates: per screen 5 heroes walking and
// attacking, 60 enemies, 300 bullets flying through them and 100 coins resting on the platform.
// The first argument is the number of screens side by side, the second how many times that
// crowd is packed into each screen. A steady frame must allocate nothing. The bullets' own
// logic is switched off: unaimed, a bullet would spend itself on the first unit it meets, and
// the crowd is there to keep the contacts as full as a battle's fiercest moment.
#include <benchmark/benchmark.h>

#include "BattleBullet.h"
#include "BattleWalker.h"
#include "SteadyFrames.h"

#include <string>

#include "battle/units/Bullet.h"
#include "battle/units/UnitTypes.h"
#include "host/anim/NamedMethods.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/physics/Rigidbody2D.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"

namespace {

constexpr float kScreenWidth = 10.24f;
constexpr int kHeroes = 5;
constexpr int kEnemies = 60;
constexpr int kBullets = 300;
constexpr int kCoins = 100;
constexpr int kGroundLayer = 8;

float Spread(int i, int count) { return (static_cast<float>(i) + 0.5f) / static_cast<float>(count); }

host::GameObject& Spawn(const char* name, host::Vector3 at) {
    const host::Template* original = host::Templates::Find(name);
    if (original == nullptr) throw std::runtime_error(std::string("no template ") + name);
    return host::Instantiate(*original, at, host::Quaternion::Identity());
}

void BuildStress(int screens, int packing) {
    host::Log::SetConsoleEnabled(false);
    quintet::DeclareUnitTypes(host::ComponentTypes::Of());
    host::TemplateLoader::LoadIndex();
    host::NamedMethods::Current().Register("Hit", &BattleWalker::Hit);
    host::NamedMethods::Current().Register("End", &BattleWalker::End);

    host::GameObject& platform = host::GameObject::Create("Platform");
    platform.SetTag("Ground");
    platform.layer = kGroundLayer;
    const float width = kScreenWidth * static_cast<float>(screens);
    platform.transform().SetPosition({width * 0.5f, -1.0f, 0.0f});
    platform.AddComponent<host::BoxCollider2D>().size = {width + 2.0f * kScreenWidth, 2.0f};

    const char* heroes[] = {"Warrior_1", "Ranger_1", "Mage_1", "Priest_1", "Warrior_2"};
    const char* enemies[] = {"Enemy_Slime", "Enemy_Goblin", "Enemy_Bat"};
    const char* bullets[] = {"Bullet_Arrow", "Bullet_1", "Bullet_Spear"};
    for (int screen = 0; screen < screens; ++screen) {
        const float left = kScreenWidth * static_cast<float>(screen);
        const float right = left + kScreenWidth;
        const int heroCount = kHeroes * packing, enemyCount = kEnemies * packing;
        const int bulletCount = kBullets * packing, coinCount = kCoins * packing;
        for (int i = 0; i < heroCount + enemyCount; ++i) {
            const bool hero = i < heroCount;
            const int n = hero ? i : i - heroCount;
            // Heroes on the left third, enemies on the right two thirds.
            const float from = hero ? left + 0.5f : left + kScreenWidth / 3.0f;
            const float to = hero ? left + kScreenWidth / 3.0f : right - 0.5f;
            const float x = from + (to - from) * Spread(n, hero ? heroCount : enemyCount);
            host::GameObject& unit = Spawn(hero ? heroes[n % 5] : enemies[n % 3], {x, 0.0f, 0.0f});
            auto& walker = unit.AddComponent<BattleWalker>();
            walker.m_Body = unit.GetComponent<host::Rigidbody2D>();
            walker.m_Animator = unit.GetComponentInChildren<host::Animator>();
            walker.m_Left = from;
            walker.m_Right = to;
            walker.m_Speed = hero ? 1.5f : 0.5f;
            walker.m_Direction = n % 2 == 0 ? 1.0f : -1.0f;
            walker.m_Cooldown = 0.023f * static_cast<float>(n % 65);
        }
        for (int i = 0; i < bulletCount; ++i) {
            const float y = 0.3f + 0.7f * Spread(i % 37, 37);
            host::GameObject& bullet = Spawn(bullets[i % 3], {left + kScreenWidth * Spread(i, bulletCount), y, 0.0f});
            if (auto* logic = bullet.GetComponent<quintet::Bullet>()) logic->SetEnabled(false);
            auto& flight = bullet.AddComponent<BattleBullet>();
            flight.m_Left = left;
            flight.m_Right = right;
            flight.m_Speed = i % 2 == 0 ? 6.0f : -6.0f;
        }
        for (int i = 0; i < coinCount; ++i) {
            Spawn("GoldDrop", {left + kScreenWidth * Spread(i, coinCount), 0.15f, 0.0f});
        }
    }
}

void BM_BattleStress(benchmark::State& state) {
    host::Engine engine;
    BuildStress(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    MeasureSteadyFrames(state, engine, 180);  // landed, attacks under way, the lists grown
    host::Log::SetConsoleEnabled(true);
}
// {screens, packing}: one screen; four times the objects over four screens; four times in one.
BENCHMARK(BM_BattleStress)->Args({1, 1})->Args({4, 1})->Args({1, 4})->Unit(benchmark::kMicrosecond);

}  // namespace
