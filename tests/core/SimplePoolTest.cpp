/*
 * Pins the object pool: named stacks of inactive copies, filled by Preload, handed out by Spawn
 * and taken back by Despawn. The stack is last in, first out, and an empty pool makes a new copy
 * instead of failing. Parked copies sit under one shared root object. Several tests rely on the
 * number in a copy's name, which shows whether it was reused or newly made. Pools belong to the
 * running engine and end with it.
 */
#include "core/SimplePool.h"

#include <gtest/gtest.h>

#include "core/ParticleSystems.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/media/ParticleSystem.h"
#include "host/object/Ref.h"

using namespace quintet;

namespace {

// Counts its enables, so a test sees the copy was activated through the pool.
struct Bullet : host::Component {
    // Kept across uses, since a respawn is the same object and not a new one.
    int enables = 0;
    void OnEnable() override { ++enables; }
};

class SimplePoolTest : public ::testing::Test {
protected:
    SimplePoolTest() {
        host::Templates::Register("Bullet_1", [](host::GameObject& root) { root.AddComponent<Bullet>(); });
        bullet = host::Templates::Find("Bullet_1");
    }

    host::Engine engine;
    const host::Template* bullet = nullptr;
};

TEST_F(SimplePoolTest, NewCopiesAreNumberedPerPoolAndCarryTheTemplateName) {
    SimplePool::Preload(bullet, 2, "Bullet_1");
    SimplePool::Preload(bullet, 1, "EffectSpark");  // a pool named apart from its template
    host::GameObject* a = SimplePool::Spawn("Bullet_1", {}, {});
    host::GameObject* b = SimplePool::Spawn("Bullet_1", {}, {});
    // Only two copies were preloaded, so this one is made on demand and takes the next number.
    host::GameObject* c = SimplePool::Spawn("Bullet_1", {}, {});
    host::GameObject* spark = SimplePool::Spawn("EffectSpark", {}, {});
    ASSERT_TRUE(a && b && c && spark);
    EXPECT_EQ(c->name(), "Bullet_1 (3)");
    EXPECT_NE(a->name(), b->name());
    // Numbering starts at 1 in each pool, even when two pools share a template; the name comes
    // from the template and not from the pool.
    EXPECT_EQ(spark->name(), "Bullet_1 (1)");
}

TEST_F(SimplePoolTest, PreloadLeavesInactiveCopiesUnderTheRootAndReusesThem) {
    std::vector<host::GameObject*> first = SimplePool::Preload(bullet, 7, "Bullet_1");
    ASSERT_EQ(first.size(), 7u);
    for (host::GameObject* copy : first) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform().parent(), &SimplePool::Root().transform());
    }
    // The count is the number of copies the pool should have, not an amount to add. Seven exist
    // already, so asking for five changes nothing.
    SimplePool::Preload(bullet, 5, "Bullet_1");
    // Empties the stack, so that the next Spawn has to make a copy and its number tells how many
    // came before.
    for (int i = 0; i < 7; ++i) SimplePool::Spawn("Bullet_1", {}, {});
    EXPECT_EQ(SimplePool::Spawn("Bullet_1", {}, {})->name(), "Bullet_1 (8)");  // 5 more made none
}

TEST_F(SimplePoolTest, PreloadWithoutTemplateOrPoolDoesNothing) {
    // With neither a template nor an existing pool there is nothing to copy; the call gives an
    // empty list and registers no pool under that name.
    EXPECT_TRUE(SimplePool::Preload(nullptr, 3, "Missing").empty());
    EXPECT_FALSE(SimplePool::IsHasPool("Missing"));
}

TEST_F(SimplePoolTest, SpawnPlacesAndActivatesTheLastReturnedCopy) {
    SimplePool::Preload(bullet, 3, "Bullet_1");
    host::GameObject* a = SimplePool::Spawn("Bullet_1", {}, {});
    host::GameObject* b = SimplePool::Spawn("Bullet_1", {}, {});
    SimplePool::Despawn(*a);
    // b went back last and lies on top of a, so it is the next to go out.
    SimplePool::Despawn(*b);

    host::GameObject* next = SimplePool::Spawn("Bullet_1", {1, 2, 0}, {0, 0, 90});
    EXPECT_EQ(next, b);
    EXPECT_TRUE(next->activeInHierarchy());
    EXPECT_EQ(next->transform().position(), (host::Vector3{1, 2, 0}));
    EXPECT_FLOAT_EQ(next->transform().eulerAngles().z, 90.0f);
    EXPECT_EQ(next->GetComponent<Bullet>()->enables, 3);  // preload, first spawn, this spawn
}

TEST_F(SimplePoolTest, DespawnTwicePutsTheCopyOnTheStackOnce) {
    SimplePool::Preload(bullet, 1, "Bullet_1");
    host::GameObject* a = SimplePool::Spawn("Bullet_1", {}, {});
    SimplePool::Despawn(*a);
    // A second push would let two later Spawn calls hand the same object to two users. The last
    // line checks this: with a in use, the pool has to make another copy.
    SimplePool::Despawn(*a);
    EXPECT_EQ(SimplePool::Spawn("Bullet_1", {}, {}), a);
    EXPECT_NE(SimplePool::Spawn("Bullet_1", {}, {}), a);
}

TEST_F(SimplePoolTest, DespawnOfAnObjectNoPoolMadeDestroysIt) {
    host::GameObject& stranger = host::GameObject::Create("stranger");
    // There is no pool to return it to, so it is destroyed instead of being parked. The mark is
    // set at once, without a frame.
    SimplePool::Despawn(stranger);
    EXPECT_TRUE(stranger.IsDestroyed());
}

TEST_F(SimplePoolTest, CopyDestroyedWhileParkedIsSkipped) {
    SimplePool::Preload(bullet, 2, "Bullet_1");
    host::GameObject* a = SimplePool::Spawn("Bullet_1", {}, {});
    host::GameObject* b = SimplePool::Spawn("Bullet_1", {}, {});
    SimplePool::Despawn(*a);
    SimplePool::Despawn(*b);
    // b is on top of the stack when it is destroyed, so Spawn has to discard it and go on to a.
    host::Destroy(*b);

    EXPECT_EQ(SimplePool::Spawn("Bullet_1", {}, {}), a);  // same frame: b is marked destroyed
    engine.RunFrame();
    // The stack is empty now. The count goes on to 3 and does not give the destroyed copy's number
    // again.
    EXPECT_EQ(SimplePool::Spawn("Bullet_1", {}, {})->name(), "Bullet_1 (3)");
}

TEST_F(SimplePoolTest, HandleFromAnEarlierUseReadsGoneAfterRespawn) {
    SimplePool::Preload(bullet, 1, "Bullet_1");
    host::GameObject* a = SimplePool::Spawn("Bullet_1", {}, {});
    // A Ref is tied to one use of a copy and not just to its address. Otherwise something still
    // holding an old target would follow the object into its next use.
    host::Ref<host::GameObject> target(a);
    host::Ref<Bullet> component(a->GetComponent<Bullet>());
    SimplePool::Despawn(*a);
    EXPECT_TRUE(target.IsAlive());  // parked, not yet reused

    // The respawn, not the despawn, ends the old handles, those to components included; a Ref
    // taken from the same pointer afterwards is alive.
    ASSERT_EQ(SimplePool::Spawn("Bullet_1", {}, {}), a);
    EXPECT_FALSE(target.IsAlive());
    EXPECT_FALSE(component.IsAlive());
    EXPECT_TRUE(host::Ref<host::GameObject>(a).IsAlive());
}

// A pooled effect whose root and child each carry a system, wired by its template: the copy's
// own links survive every re-spawn, while a handle held from outside reads each as a new life.
TEST_F(SimplePoolTest, ACopysOwnWiringSurvivesItsRespawn) {
    host::Templates::Register("Effect", [](host::GameObject& root) {
        auto& rootSystem = root.AddComponent<host::ParticleSystem>();
        auto& child = host::GameObject::Create("spark", &root.transform());
        auto& childSystem = child.AddComponent<host::ParticleSystem>();
        auto& group = root.AddComponent<ParticleSystems>();
        // Links to the root's own system and to one on its child, so that both kinds are carried
        // through the respawns.
        group.m_ParticleSystems = {rootSystem, childSystem};
    });
    SimplePool::Preload(host::Templates::Find("Effect"), 1, "Effect");
    host::GameObject* effect = SimplePool::Spawn("Effect", {}, {});
    ASSERT_NE(effect, nullptr);
    // Taken during the first use, as a contrast: this handle must die at a respawn while the
    // copy's inner links stay alive.
    const host::Ref<host::GameObject> fromOutside(effect);
    // Round 0 plays the copy as first spawned; rounds 1 and 2 play it after one and two respawns.
    for (int use = 0; use < 3; ++use) {
        auto* rootSystem = effect->GetComponent<host::ParticleSystem>();
        auto* childSystem = effect->transform().GetChild(0)->gameObject().GetComponent<host::ParticleSystem>();
        effect->GetComponent<ParticleSystems>()->play();
        EXPECT_TRUE(rootSystem->isPlaying()) << use;
        EXPECT_TRUE(childSystem->isPlaying()) << use;
        // Both are stopped so that isPlaying in the next round can only come from that round's
        // play().
        rootSystem->Stop();
        childSystem->Stop();
        SimplePool::Despawn(*effect);
        ASSERT_EQ(SimplePool::Spawn("Effect", {}, {}), effect);
    }
    EXPECT_FALSE(fromOutside.IsAlive());

    host::Destroy(*effect);  // the wiring ends with the object
    // The object is marked but not freed until a frame runs, so its component can still be read
    // here.
    EXPECT_FALSE(effect->GetComponent<ParticleSystems>()->m_ParticleSystems[0].IsAlive());
}

TEST_F(SimplePoolTest, SpawnFromUnknownPoolLogsAndGivesNone) {
    // Starts capturing before the call; an unknown name must be reported as an error and not just
    // answered with null.
    host::LogCapture log;
    EXPECT_EQ(SimplePool::Spawn("Bullet_Nope", {}, {}), nullptr);
    EXPECT_TRUE(log.Contains("Bullet_Nope", host::LogLevel::Error));
}

TEST_F(SimplePoolTest, SpawnByTemplateMakesItsPoolWithTwoCopies) {
    // No pool exists yet: the call makes one named after the template, with two copies, and places
    // one of them.
    host::GameObject* hero = SimplePool::Spawn(*bullet, {3, 0, 0}, {});
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(SimplePool::IsHasPool("Bullet_1"));
    EXPECT_EQ(hero->name(), "Bullet_1 (2)");  // the last of the two preloaded goes out first
    EXPECT_EQ(SimplePool::Spawn("Bullet_1", {}, {})->name(), "Bullet_1 (1)");
    // Both preloaded copies are out, so this is the first one made on demand.
    EXPECT_EQ(SimplePool::Spawn("Bullet_1", {}, {})->name(), "Bullet_1 (3)");
}

TEST_F(SimplePoolTest, RootIsMadeAgainWhenItsSceneIsGone) {
    host::GameObject& root = SimplePool::Root();
    host::Ref<host::GameObject> old(root);
    host::Destroy(root);
    // Lets the destroyed root be freed, so the next Root() call cannot return it.
    engine.RunFrame();
    EXPECT_FALSE(old.IsAlive());
    // Root() makes a new object on demand, so callers should ask for it each time instead of
    // keeping the reference.
    EXPECT_EQ(SimplePool::Root().name(), "PoolingRoot");
}

TEST(SimplePoolLifeTest, PoolsGoWithTheirEngine) {
    {
        host::Engine engine;
        host::Templates::Register("Bullet_1", [](host::GameObject&) {});
        SimplePool::Preload(host::Templates::Find("Bullet_1"), 2, "Bullet_1");
        EXPECT_TRUE(SimplePool::IsHasPool("Bullet_1"));
    }
    // The pool table must be empty under a new engine, since the copies it pointed to went with
    // the old one. Spawn by name then gives null until the pool is made again.
    host::Engine next;
    EXPECT_FALSE(SimplePool::IsHasPool("Bullet_1"));
    EXPECT_EQ(SimplePool::Spawn("Bullet_1", {}, {}), nullptr);
}

}  // namespace
