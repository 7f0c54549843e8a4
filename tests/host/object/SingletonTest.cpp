/*
 * Checks which component a Singleton type reports as its instance when copies are made and
 * destroyed. Under the default rule a living instance wins and a later copy destroys its own
 * object; under KeepLatest the later copy takes over. The instance is reached through static
 * calls, so the tests also check that it does not carry over from one Engine to the next.
 */
#include "host/object/Singleton.h"

#include <gtest/gtest.h>

#include "host/engine/Engine.h"
#include "host/object/GameObject.h"

namespace host {
namespace {

class Manager : public Singleton<Manager> {
public:
    int awakened = 0;

protected:
    // Counts the calls, to show that a refused copy never gets this far.
    void AwakeSingleton() override { ++awakened; }
};

class Registry : public Singleton<Registry, SingletonRule::KeepLatest> {};

TEST(SingletonTest, SecondCopyDestroysItsOwnObjectAtCreation) {
    Engine engine;
    auto& first = GameObject::Create("first").AddComponent<Manager>();
    auto& secondObject = GameObject::Create("second");
    auto& second = secondObject.AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_EQ(first.awakened, 1);
    EXPECT_EQ(second.awakened, 0);
    EXPECT_TRUE(secondObject.IsDestroyed());
    engine.RunFrame();
    EXPECT_EQ(Manager::Instance(), &first);
}

TEST(SingletonTest, ACopyMadeAfterTheInstanceWasDestroyedTakesOver) {
    Engine engine;
    auto& old = GameObject::Create("old").AddComponent<Manager>();
    Destroy(old.gameObject());
    auto& successor = GameObject::Create("successor").AddComponent<Manager>();
    EXPECT_FALSE(successor.gameObject().IsDestroyed());
    // The old object was only marked when the successor arrived. Its teardown runs in this frame
    // and must not clear the instance that has since passed to the successor.
    engine.RunFrame();
    EXPECT_EQ(Manager::Instance(), &successor);
    EXPECT_EQ(successor.awakened, 1);
}

TEST(SingletonTest, EachEngineStartsWithoutAnInstance) {
    {
        Engine engine;
        GameObject::Create("m").AddComponent<Manager>();
        EXPECT_TRUE(Manager::HasInstance());
    }
    EXPECT_FALSE(Manager::HasInstance());
    Engine engine;
    EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST(SingletonTest, KeepLatestRuleLetsALaterCopyTakeOver) {
    Engine engine;
    auto& first = GameObject::Create("first").AddComponent<Registry>();
    auto& second = GameObject::Create("second").AddComponent<Registry>();
    EXPECT_EQ(Registry::Instance(), &second);
    EXPECT_FALSE(first.gameObject().IsDestroyed());
    Destroy(second.gameObject());
    engine.RunFrame();
    // The instance does not fall back to the first copy, although that one is still alive.
    EXPECT_EQ(Registry::Instance(), nullptr);
}

}  // namespace
}  // namespace host
