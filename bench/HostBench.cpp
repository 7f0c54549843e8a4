// Frame loop and handle checks: both sit on every hot path of the game.
#include <benchmark/benchmark.h>

#include <vector>

#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/object/Component.h"
#include "host/object/GameObject.h"
#include "host/object/Ref.h"

namespace {

class Idle : public host::Component {};

class Ticking : public host::Component {
public:
    void Update() override { benchmark::DoNotOptimize(++ticks); }
    int ticks = 0;
};

// An idle scene: 1,000 components that do nothing, on 1,000 objects.
void BM_EmptyFrameWith1000Components(benchmark::State& state) {
    host::Engine engine;
    for (int i = 0; i < 1000; ++i) host::GameObject::Create("idle").AddComponent<Idle>();
    engine.RunFrame();  // the Start pass
    for (auto _ : state) engine.RunFrame();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EmptyFrameWith1000Components);

// The idle frame of a scene: 1,000 components on 1,000 objects, of which 100 have an Update.
void BM_IdleFrame1000Components100Updating(benchmark::State& state) {
    host::Engine engine;
    for (int i = 0; i < 1000; ++i) {
        auto& object = host::GameObject::Create("o");
        if (i % 10 == 0) {
            object.AddComponent<Ticking>();
        } else {
            object.AddComponent<Idle>();
        }
    }
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_IdleFrame1000Components100Updating);

// Ten components on each of 100 objects in a tree, a tenth of them inactive.
void BM_FrameWithInactiveObjects(benchmark::State& state) {
    host::Engine engine;
    auto& root = host::GameObject::Create("root");
    for (int i = 0; i < 100; ++i) {
        auto& object = host::GameObject::Create("o", &root.transform());
        for (int c = 0; c < 10; ++c) object.AddComponent<Idle>();
        if (i % 10 == 0) object.SetActive(false);
    }
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
}
BENCHMARK(BM_FrameWithInactiveObjects);

void BM_RefIsAlive(benchmark::State& state) {
    host::Engine engine;
    std::vector<host::Ref<host::GameObject>> refs;
    for (int i = 0; i < 1000; ++i) refs.emplace_back(host::GameObject::Create("target"));
    for (auto _ : state) {
        int alive = 0;
        for (const auto& ref : refs) alive += ref.IsAlive() ? 1 : 0;
        benchmark::DoNotOptimize(alive);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_RefIsAlive);

// A pooled object's round trip: deactivate, new generation, reactivate.
void BM_PoolStyleRespawn(benchmark::State& state) {
    host::Engine engine;
    auto& bullet = host::GameObject::Create("Bullet_1");
    bullet.AddComponent<Idle>();
    for (auto _ : state) {
        bullet.SetActive(false);
        bullet.NewGeneration();
        bullet.SetActive(true);
    }
}
BENCHMARK(BM_PoolStyleRespawn);

template <int N>
class Part : public host::Component {};
class Base : public host::Component {};
class Derived : public Base {};

// Lookups on an object of 8 components: the last one by its own type, one by its base class,
// and one the object lacks.
void BM_GetComponentOf8(benchmark::State& state) {
    host::Engine engine;
    auto& object = host::GameObject::Create("eight");
    object.AddComponent<Part<0>>();
    object.AddComponent<Part<1>>();
    object.AddComponent<Part<2>>();
    object.AddComponent<Part<3>>();
    object.AddComponent<Part<4>>();
    object.AddComponent<Derived>();
    object.AddComponent<Part<6>>();
    object.AddComponent<Part<7>>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(object.GetComponent<Part<7>>());
        benchmark::DoNotOptimize(object.GetComponent<Base>());
        benchmark::DoNotOptimize(object.GetComponent<Part<9>>());
    }
    state.SetItemsProcessed(state.iterations() * 3);
}
BENCHMARK(BM_GetComponentOf8);

}  // namespace
