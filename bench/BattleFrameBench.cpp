// One battle frame of the host: 30 animated units with bodies and colliders on a platform and
// 100 moving trigger bullets, beside the idle frame of as many bare components. The animator
// here is a plain component doing an animator's per-frame work (clip time, crossed events,
// parameters), as the real one lives in its own module. Both frames must allocate nothing in
// steady state: a counting allocator checks it.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "host/engine/Engine.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/physics/internal/PhysicsWorld.h"
#include "host/time/Time.h"

namespace {

constexpr int kUnits = 30;
constexpr int kBullets = 100;
constexpr int kUnitLayer = 8;
constexpr int kBulletLayer = 9;

// An animator's frame: advance the clip, fire the events crossed, loop, read a parameter.
class AnimatorStandIn : public host::Component {
public:
    void Update() override {
        const float before = m_Time;
        m_Time += host::Time::deltaTime() * m_Speed;
        for (float at : m_EventTimes) {
            if (before < at && m_Time >= at) ++m_Events;
        }
        if (m_Time >= m_Length) m_Time -= m_Length;
        m_Running = m_Body != nullptr && std::abs(m_Body->velocity().x) > 0.01f;
    }
    host::Rigidbody2D* m_Body = nullptr;
    float m_Time = 0.0f;
    float m_Length = 0.8f;
    float m_Speed = 1.0f;
    float m_EventTimes[3] = {0.2f, 0.4f, 0.6f};
    int m_Events = 0;
    bool m_Running = false;
};

// Walks back and forth by its body's velocity, as a chasing unit does.
class Walker : public host::Component {
public:
    void Update() override {
        const float x = transform().position().x;
        if (x > 4.0f) m_Direction = -1.0f;
        if (x < -4.0f) m_Direction = 1.0f;
        m_Body->SetVelocity({m_Direction * 1.5f, m_Body->velocity().y});
    }
    host::Rigidbody2D* m_Body = nullptr;
    float m_Direction = 1.0f;
};

// Flies by its transform and counts the units it touches, as a bullet does.
class BulletStandIn : public host::Component {
public:
    void Update() override {
        host::Vector3 at = transform().position();
        at.x += m_Speed * host::Time::deltaTime();
        if (at.x > 5.0f) at.x = -5.0f;
        transform().SetPosition(at);
    }
    void OnTriggerEnter2D(host::Collider2D& other) override {
        if (other.tag() == "Team2") ++m_Hits;
    }
    float m_Speed = 6.0f;
    int m_Hits = 0;
};

class Idle : public host::Component {};

void BuildBattle() {
    host::GameObject& ground = host::GameObject::Create("Platform");
    ground.SetTag("Ground");
    ground.transform().SetPosition({0.0f, -1.0f, 0.0f});
    ground.AddComponent<host::BoxCollider2D>().size = {30.0f, 2.0f};
    host::Physics2D::IgnoreLayerCollision(kUnitLayer, kUnitLayer);
    host::Physics2D::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
    for (int i = 0; i < kUnits; ++i) {
        host::GameObject& unit = host::GameObject::Create("Enemy");
        unit.SetTag("Team2");
        unit.layer = kUnitLayer;
        unit.transform().SetPosition({-4.0f + 8.0f * static_cast<float>(i) / kUnits, 0.6f, 0.0f});
        auto& body = unit.AddComponent<host::Rigidbody2D>();
        body.mass = 5.0f;
        unit.AddComponent<host::BoxCollider2D>().size = {0.6f, 1.2f};
        unit.AddComponent<AnimatorStandIn>().m_Body = &body;
        unit.AddComponent<Walker>().m_Body = &body;
    }
    for (int i = 0; i < kBullets; ++i) {
        host::GameObject& bullet = host::GameObject::Create("Bullet");
        bullet.layer = kBulletLayer;
        bullet.transform().SetPosition({-5.0f + 10.0f * static_cast<float>(i) / kBullets, 0.2f + 0.01f * (i % 50), 0.0f});
        auto& body = bullet.AddComponent<host::Rigidbody2D>();
        body.bodyType = host::RigidbodyType2D::Kinematic;
        auto& collider = bullet.AddComponent<host::BoxCollider2D>();
        collider.isTrigger = true;
        collider.size = {0.2f, 0.1f};
        bullet.AddComponent<BulletStandIn>();
    }
}

void Measure(benchmark::State& state, host::Engine& engine) {
    engine.RunFrames(120);  // starts, landing, pools of the vectors grown
    const std::uint64_t before = AllocationCount();
    long long frames = 0;
    for (auto _ : state) {
        engine.RunFrame();
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames > 0 ? frames : 1);
    if (const auto* physics = engine.FindLocal<host::PhysicsWorld>()) {
        state.counters["contacts"] = static_cast<double>(physics->contactCount());
    }
}

void BM_BattleFrame30Units100Bullets(benchmark::State& state) {
    host::Engine engine;
    BuildBattle();
    Measure(state, engine);
}
BENCHMARK(BM_BattleFrame30Units100Bullets);

// As many bare components as the battle scene has (1 + 30 × 4 + 100 × 3).
void BM_IdleFrameSameComponentCount(benchmark::State& state) {
    host::Engine engine;
    constexpr int kComponents = 1 + kUnits * 4 + kBullets * 3;
    for (int i = 0; i < kComponents; ++i) host::GameObject::Create("idle").AddComponent<Idle>();
    Measure(state, engine);
}
BENCHMARK(BM_IdleFrameSameComponentCount);

}  // namespace
