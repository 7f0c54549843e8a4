/*
 * Pins the message bus: listeners registered by message name together with an owning component,
 * and a queue of callbacks that is drained once a frame. Registration, raising and queueing go
 * through static calls that reach the current bus, so a bus object must exist first. The fixture
 * tests run with one bus in place; the EventManagerLifeTest cases make, double, replace and
 * destroy the bus themselves.
 */
#include "core/EventManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "core/Messages.h"
#include "core/SimplePool.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/resources/Templates.h"
#include "host/time/Time.h"

using namespace quintet;

namespace {

// Has no behaviour; it only serves as the owner whose life decides whether a callback still runs.
struct Listener : host::Component {};

class EventManagerTest : public ::testing::Test {
protected:
    // The bus has to exist before a test registers anything, since a registration made without one
    // is lost.
    EventManagerTest() { host::GameObject::Create("EventManager").AddComponent<EventManager>(); }

    Listener& MakeListener(const std::string& name) {
        return host::GameObject::Create(name).AddComponent<Listener>();
    }

    // As a member it is built before the constructor body runs, which needs an engine to create
    // the bus object in.
    host::Engine engine;
    std::vector<std::string> calls;
};

TEST_F(EventManagerTest, RaisesInRegistrationOrderAndTwiceWhenRegisteredTwice) {
    Listener& a = MakeListener("a");
    Listener& b = MakeListener("b");
    auto callA = [this] { calls.push_back("a"); };
    EventManager::StartListening(Messages::UpdateGold, a, callA);
    EventManager::StartListening(Messages::UpdateGold, b, [this] { calls.push_back("b"); });
    // The same owner and callback again, after b: the bus keeps a second entry instead of merging
    // them, which gives a, b, a.
    EventManager::StartListening(Messages::UpdateGold, a, callA);
    EventManager::StartListening(Messages::UpdateGem, b, [this] { calls.push_back("gem"); });

    EventManager::TriggerEvent(Messages::UpdateGold);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
    EventManager::TriggerEvent("updategold");  // names are case-sensitive (message-name: allowed)
    EventManager::TriggerEvent("NobodyListens");  // message-name: allowed (a name the table does not hold)
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EventManagerTest, DestroyedOwnerIsSkippedOthersStillRun) {
    Listener& gone = MakeListener("gone");
    Listener& kept = MakeListener("kept");
    EventManager::StartListening(Messages::UpdateHero, gone, [this] { calls.push_back("gone"); });
    EventManager::StartListening(Messages::UpdateHero, kept, [this] { calls.push_back("kept"); });

    // Destroy only marks the object; it is freed during the next frame. The two raises cover both
    // states, and kept must run in each.
    host::Destroy(gone.gameObject());
    EventManager::TriggerEvent(Messages::UpdateHero);  // same frame: already skipped
    engine.RunFrame();                          // now freed
    EventManager::TriggerEvent(Messages::UpdateHero);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "kept"}));
}

TEST_F(EventManagerTest, ListenerAddedDuringRaiseRunsFromTheNextRaise) {
    Listener& owner = MakeListener("owner");
    EventManager::StartListening(Messages::LevelUp, owner, [this, &owner] {
        calls.push_back("first");
        // Each run of the outer callback adds one more "late". The second raise therefore runs the
        // one added by the first raise, while the one it adds itself has to wait.
        EventManager::StartListening(Messages::LevelUp, owner, [this] { calls.push_back("late"); });
    });

    EventManager::TriggerEvent(Messages::LevelUp);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    EventManager::TriggerEvent(Messages::LevelUp);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(EventManagerTest, PooledOwnerKeepsListeningAcrossRespawns) {
    host::Templates::Register("Pickup", [](host::GameObject& root) { root.AddComponent<Listener>(); });
    // With a single copy in the pool, the later Spawn has to hand out this same object again.
    SimplePool::Preload(host::Templates::Find("Pickup"), 1, "Pickup");
    host::GameObject* pickup = SimplePool::Spawn("Pickup", {}, {});
    ASSERT_NE(pickup, nullptr);
    EventManager::StartListening(Messages::CollectGold, *pickup->GetComponent<Listener>(), [this] { calls.push_back("collect"); });

    SimplePool::Despawn(*pickup);
    ASSERT_EQ(SimplePool::Spawn("Pickup", {}, {}), pickup);
    // The registration belongs to the object and not to one use of it, so it fires after the
    // respawn without a new StartListening.
    EventManager::TriggerEvent(Messages::CollectGold);
    EXPECT_EQ(calls, (std::vector<std::string>{"collect"}));
}

TEST_F(EventManagerTest, QueuedCallbackRunsNextFrameAndMayQueueAnotherForTheSameDrain) {
    EventManager::AddEventNextFrame([this] {
        calls.push_back("first");
        // Queued while the drain is running, and still run by that drain: one frame gives both
        // entries, and the next frame adds none.
        EventManager::AddEventNextFrame([this] { calls.push_back("second"); });
    });
    EXPECT_TRUE(calls.empty());
    engine.RunFrame();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    engine.RunFrame();
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(EventManagerTest, QueuedFromUpdateRunsOneFrameLater) {
    struct Sender : host::Component {
        std::vector<long long>* ranAt = nullptr;
        bool sent = false;
        void Update() override {
            if (sent) return;
            sent = true;
            // The lambda takes a copy of the pointer instead of this, so it does not depend on the
            // sender when it runs a frame later.
            auto* out = ranAt;
            EventManager::AddEventNextFrame([out] { out->push_back(host::Time::frameCount()); });
        }
    };
    std::vector<long long> ranAt;
    host::GameObject::Create("sender").AddComponent<Sender>().ranAt = &ranAt;
    engine.RunFrame();
    // Read after the frame has ended, the counter still names the frame whose Update did the
    // queueing.
    const long long sentIn = host::Time::frameCount();
    engine.RunFrame();
    ASSERT_EQ(ranAt.size(), 1u);
    EXPECT_EQ(ranAt[0], sentIn + 1);
}

TEST_F(EventManagerTest, QueueTakesCallbacksFromAnotherThreadWhileDraining) {
    constexpr int kCount = 2000;
    // The producer only captures a reference to this vector; the push_back calls happen inside
    // RunFrame on the main thread, so it needs no lock.
    std::vector<int> order;  // touched on the game thread only
    std::atomic<bool> done{false};
    std::thread producer([&] {
        for (int i = 0; i < kCount; ++i) EventManager::AddEventNextFrame([&order, i] { order.push_back(i); });
        // Set after the last add, so once the loop below sees true, nothing more will be queued.
        done = true;
    });
    while (!done) engine.RunFrame();
    producer.join();
    // Runs whatever was queued between the loop's last drain and the end of the producer.
    engine.RunFrame();

    ASSERT_EQ(order.size(), static_cast<size_t>(kCount));
    // Callbacks from one thread run in the order in which they were queued, across many drains.
    for (int i = 0; i < kCount; ++i) ASSERT_EQ(order[i], i);
}

TEST(EventManagerLifeTest, NoBusMeansNothingHappensAndEachEngineStartsWithout) {
    int heard = 0;
    {
        host::Engine engine;
        EXPECT_EQ(EventManager::Instance(), nullptr);
        Listener& early = host::GameObject::Create("early").AddComponent<Listener>();
        EventManager::StartListening(Messages::UpdateText, early, [&] { ++heard; });  // lost: no bus yet
        EventManager::AddEventNextFrame([&] { ++heard; });                     // dropped: no bus
        EventManager::TriggerEvent(Messages::UpdateText);

        host::GameObject::Create("bus").AddComponent<EventManager>();
        ASSERT_NE(EventManager::Instance(), nullptr);
        // A bus made later inherits neither the early registration nor the early callback, so
        // heard stays 0 through a raise and a frame.
        EventManager::TriggerEvent(Messages::UpdateText);
        engine.RunFrame();
        EXPECT_EQ(heard, 0);
    }
    // The first engine ended with its bus still alive; the static instance must not carry over
    // into this one.
    host::Engine next;
    EXPECT_EQ(EventManager::Instance(), nullptr);
}

TEST(EventManagerLifeTest, SecondBusDestroysItsOwnObject) {
    host::Engine engine;
    EventManager& first = host::GameObject::Create("bus").AddComponent<EventManager>();
    host::GameObject& second = host::GameObject::Create("bus 2");
    second.AddComponent<EventManager>();
    // The newcomer is marked destroyed within AddComponent, with no frame needed, and the first
    // bus stays the instance.
    EXPECT_TRUE(second.IsDestroyed());
    EXPECT_EQ(EventManager::Instance(), &first);

    int ran = 0;
    EventManager::AddEventNextFrame([&] { ++ran; });
    engine.RunFrame();
    EXPECT_EQ(ran, 1);  // the drain still belongs to the first bus
}

TEST(EventManagerLifeTest, SuccessorMadeInTheSameFrameTakesOverQueueAndDrain) {
    host::Engine engine;
    host::LogCapture log;
    host::GameObject& old = host::GameObject::Create("bus");
    old.AddComponent<EventManager>();
    std::vector<std::string> ran;
    EventManager::AddEventNextFrame([&] { ran.push_back("queued to the old bus"); });
    // The old bus is marked but not yet freed when its successor is added, so the two overlap
    // until the frame ends. The successor must take over the callback already queued, ahead of its
    // own, and must keep draining once the old bus is gone.
    host::Destroy(old);
    host::GameObject::Create("bus 2").AddComponent<EventManager>();
    EventManager::AddEventNextFrame([&] { ran.push_back("queued to the new bus"); });
    engine.RunFrame();  // the old bus is freed at this frame's end
    EventManager::AddEventNextFrame([&] { ran.push_back("after the old bus is gone"); });
    engine.RunFrame();
    EXPECT_EQ(ran, (std::vector<std::string>{"queued to the old bus", "queued to the new bus", "after the old bus is gone"}));
    EXPECT_FALSE(log.Contains("failed"));
}

TEST(EventManagerLifeTest, DestroyedBusStopsDrainingAndDropsItsQueue) {
    host::Engine engine;
    host::GameObject& bus = host::GameObject::Create("bus");
    bus.AddComponent<EventManager>();
    host::Destroy(bus);
    // Frees the bus; from here on there is no instance, so the callback below is dropped instead
    // of waiting for a later bus.
    engine.RunFrame();
    EXPECT_EQ(EventManager::Instance(), nullptr);
    int ran = 0;
    EventManager::AddEventNextFrame([&] { ++ran; });
    engine.RunFrames(2);
    EXPECT_EQ(ran, 0);
}

}  // namespace
