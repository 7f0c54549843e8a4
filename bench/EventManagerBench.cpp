#include <benchmark/benchmark.h>

#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/engine/Engine.h"
#include "host/object/GameObject.h"

using namespace quintet;

namespace {

struct Listener : host::Component {
    int heard = 0;
};

// A raise of a busy message ("UpdateGold" has a handful of listeners).
void BM_TriggerEventTenListeners(benchmark::State& state) {
    host::Engine engine;
    host::GameObject::Create("EventManager").AddComponent<EventManager>();
    Listener& owner = host::GameObject::Create("listener").AddComponent<Listener>();
    for (int i = 0; i < 10; ++i) EventManager::StartListening(Messages::UpdateGold, owner, [&owner] { ++owner.heard; });
    for (auto _ : state) EventManager::TriggerEvent(Messages::UpdateGold);
    benchmark::DoNotOptimize(owner.heard);
}
BENCHMARK(BM_TriggerEventTenListeners);

// Queue and drain of one next-frame callback, as an ad callback takes.
void BM_NextFrameQueueRoundTrip(benchmark::State& state) {
    host::Engine engine;
    EventManager& bus = host::GameObject::Create("EventManager").AddComponent<EventManager>();
    int ran = 0;
    for (auto _ : state) {
        EventManager::AddEventNextFrame([&ran] { ++ran; });
        bus.DrainNextFrameQueue();
    }
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_NextFrameQueueRoundTrip);

}  // namespace

namespace {

// An idle frame with the bus alive and nothing posted: its drain and the dispatcher's.
void BM_IdleFrameWithBus(benchmark::State& state) {
    host::Engine engine;
    host::GameObject::Create("EventManager").AddComponent<EventManager>();
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
}
BENCHMARK(BM_IdleFrameWithBus);

}  // namespace
