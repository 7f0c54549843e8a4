// A crowded battle made from the generated templates: per screen 5 heroes walking and
// attacking, 60 enemies, 300 bullets flying through them and 100 coins resting on the platform.
// The first argument is the number of screens side by side, the second how many times that
// crowd is packed into each screen. A steady frame must allocate nothing.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "battle/units/UnitTypes.h"
#include "host/anim/Animator.h"
#include "host/anim/NamedMethods.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/physics/internal/PhysicsWorld.h"
#include "host/resources/ComponentTypes.h"
#include "host/resources/TemplateLoader.h"
#include "host/resources/Templates.h"
#include "host/time/Time.h"

namespace {

constexpr float kScreenWidth = 10.24f;
constexpr int kHeroes = 5;
constexpr int kEnemies = 60;
constexpr int kBullets = 300;
constexpr int kCoins = 100;
constexpr int kGroundLayer = 8;

// Walks back and forth over its stretch of the field by its body's velocity and attacks
// every 1.5 s, as a fighting unit does; hears its attack's events.
class StressWalker : public host::Component {
public:
    void Update() override {
        static const int running = host::Animator::StringToId("IsRunning");
        static const int attack = host::Animator::StringToId("Attack");
        const float x = transform().position().x;
        if (x > m_Right) m_Direction = -1.0f;
        if (x < m_Left) m_Direction = 1.0f;
        m_Body->SetVelocity({m_Direction * m_Speed, m_Body->velocity().y});
        if (m_Animator != nullptr) {
            m_Animator->SetBool(running, true);
            m_Cooldown -= host::Time::deltaTime();
            if (m_Cooldown <= 0.0f) {
                m_Cooldown += 1.5f;
                m_Animator->SetTrigger(attack);
            }
        }
    }
    void Hit() { ++m_Hits; }
    void End() { ++m_Ends; }

    host::Rigidbody2D* m_Body = nullptr;
    host::Animator* m_Animator = nullptr;
    float m_Left = 0.0f;
    float m_Right = 0.0f;
    float m_Speed = 1.5f;
    float m_Direction = 1.0f;
    float m_Cooldown = 0.0f;
    int m_Hits = 0;
    int m_Ends = 0;
};

// Flies across its screen by its transform and wraps round, counting the units it meets.
class StressBullet : public host::Component {
public:
    void Update() override {
        host::Vector3 at = transform().position();
        at.x += m_Speed * host::Time::deltaTime();
        if (at.x > m_Right) at.x = m_Left;
        if (at.x < m_Left) at.x = m_Right;
        transform().SetPosition(at);
    }
    void OnTriggerEnter2D(host::Collider2D& other) override {
        if (other.CompareTag("Team1") || other.CompareTag("Team2")) ++m_Hits;
    }
    float m_Speed = 6.0f;
    float m_Left = 0.0f;
    float m_Right = 0.0f;
    int m_Hits = 0;
};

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
    host::NamedMethods::Current().Register("Hit", &StressWalker::Hit);
    host::NamedMethods::Current().Register("End", &StressWalker::End);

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
            auto& walker = unit.AddComponent<StressWalker>();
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
            auto& flight = bullet.AddComponent<StressBullet>();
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
    engine.RunFrames(180);  // landed, attacks under way, the lists grown
    const std::uint64_t before = AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        engine.RunFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames > 0 ? frames : 1);
    if (const auto* physics = engine.FindLocal<host::PhysicsWorld>()) {
        state.counters["colliders"] = static_cast<double>(physics->colliderCount());
        state.counters["contacts"] = static_cast<double>(physics->contactCount());
    }
    host::Log::SetConsoleEnabled(true);
}
// {screens, packing}: one screen; four times the objects over four screens; four times in one.
BENCHMARK(BM_BattleStress)->Args({1, 1})->Args({4, 1})->Args({1, 4})->Unit(benchmark::kMicrosecond);

}  // namespace
