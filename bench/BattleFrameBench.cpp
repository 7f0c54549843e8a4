// One battle frame of the host: 30 animated units (the real Animator, its controller read from
// data as templates name it) with bodies and colliders on a platform and 100 moving trigger
// bullets, beside the idle frame of as many bare components. A counting allocator reports the
// heap allocations each frame makes, as the counter "allocs_per_frame" (0 in steady state); it
// only reports them and fails nothing.
#include <benchmark/benchmark.h>

#include "BattleBullet.h"
#include "BattleWalker.h"
#include "SteadyFrames.h"

#include <string>

#include "host/anim/AnimationAssets.h"
#include "host/anim/Animator.h"
#include "host/anim/NamedMethods.h"
#include "host/engine/Engine.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/physics/Rigidbody2D.h"

namespace {

constexpr int kUnits = 30;
constexpr int kBullets = 100;
constexpr int kUnitLayer = 9;
constexpr int kBulletLayer = 10;

// A unit's controller in the form the generated ones take: idle, run on "IsRunning", an attack
// scaled by "AttackSpeed" with its hit and end events, a hit reaction that never cuts it.
constexpr const char* kController = R"({"controller": {
  "name": "Enemy", "defaultState": "Idle",
  "parameters": [{"name": "Idle", "type": "Trigger"}, {"name": "Attack", "type": "Trigger"},
                 {"name": "GetHit", "type": "Trigger"}, {"name": "IsRunning", "type": "Bool"},
                 {"name": "AttackSpeed", "type": "Float", "default": 1.0}],
  "clips": [{"name": "idle", "length": 1.0, "loop": true}, {"name": "run", "length": 0.6, "loop": true},
            {"name": "attack", "length": 0.8, "events": [{"time": 0.4, "method": "Hit"}, {"time": 0.8, "method": "End"}]},
            {"name": "gethit", "length": 0.3}],
  "states": [{"name": "Idle", "clip": "idle"}, {"name": "Run", "clip": "run"},
             {"name": "Attack", "clip": "attack", "speedParameter": "AttackSpeed", "next": "Idle"},
             {"name": "GetHit", "clip": "gethit", "next": "Idle"}],
  "transitions": [{"to": "Idle", "trigger": "Idle"},
                  {"to": "Attack", "trigger": "Attack", "notFrom": ["Attack"]},
                  {"to": "GetHit", "trigger": "GetHit", "notFrom": ["Attack"]},
                  {"from": ["Idle"], "to": "Run", "conditions": [{"parameter": "IsRunning", "mode": "IsTrue"}]},
                  {"from": ["Run"], "to": "Idle", "conditions": [{"parameter": "IsRunning", "mode": "IsFalse"}]}]}})";

class Idle : public host::Component {};

void BuildBattle() {
    host::GameObject& ground = host::GameObject::Create("Platform");
    ground.SetTag("Ground");
    ground.transform().SetPosition({0.0f, -1.0f, 0.0f});
    ground.AddComponent<host::BoxCollider2D>().size = {30.0f, 2.0f};
    host::Physics2D::IgnoreLayerCollision(kUnitLayer, kUnitLayer);
    host::Physics2D::IgnoreLayerCollision(kBulletLayer, kBulletLayer);
    host::NamedMethods::Current().Register("Hit", &BattleWalker::Hit);
    host::NamedMethods::Current().Register("End", &BattleWalker::End);
    const auto controller = host::AnimationAssets::ParseController("bench/Enemy", kController);
    for (int i = 0; i < kUnits; ++i) {
        host::GameObject& unit = host::GameObject::Create("Enemy");
        unit.SetTag("Team2");
        unit.layer = kUnitLayer;
        unit.transform().SetPosition({-4.0f + 8.0f * static_cast<float>(i) / kUnits, 0.6f, 0.0f});
        auto& body = unit.AddComponent<host::Rigidbody2D>();
        body.mass = 5.0f;
        unit.AddComponent<host::BoxCollider2D>().size = {0.6f, 1.2f};
        auto& walker = unit.AddComponent<BattleWalker>();
        walker.m_Body = &body;
        walker.m_Animator = &unit.AddComponent<host::Animator>(controller);
        walker.m_Cooldown = 0.05f * static_cast<float>(i);  // the attacks spread over the frames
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
        bullet.AddComponent<BattleBullet>();
    }
}

void BM_BattleFrame30Units100Bullets(benchmark::State& state) {
    host::Engine engine;
    BuildBattle();
    MeasureSteadyFrames(state, engine, 120);  // starts, landing, the lists grown
}
BENCHMARK(BM_BattleFrame30Units100Bullets);

// As many bare components as the battle scene has (1 + 30 × 4 + 100 × 3).
void BM_IdleFrameBattleComponentCount(benchmark::State& state) {
    host::Engine engine;
    constexpr int kComponents = 1 + kUnits * 4 + kBullets * 3;
    for (int i = 0; i < kComponents; ++i) host::GameObject::Create("idle").AddComponent<Idle>();
    MeasureSteadyFrames(state, engine, 120);  // starts, landing, the lists grown
}
BENCHMARK(BM_IdleFrameBattleComponentCount);

}  // namespace
