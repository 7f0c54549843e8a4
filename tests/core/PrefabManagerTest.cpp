/*
 * Pins the registry that finds templates by name and spawns pooled copies of them. InitPrefab
 * turns the lists of templates into separate lookups for bullets, enemies, in-game objects and
 * heroes, and preloads some pools; the spawn calls then go through SimplePool, making a missing
 * pool on first use. The fixture fills the lists but leaves InitPrefab to each test that needs it.
 */
#include "core/PrefabManager.h"

#include <gtest/gtest.h>

#include <deque>

#include "core/SimplePool.h"
#include "host/engine/Engine.h"

using namespace quintet;

namespace {

struct Marker : host::Component {
    // Tells apart copies of two templates that share a name: 1 for the registered one, 2 for its
    // twin.
    int variant = 0;
};

class PrefabManagerTest : public ::testing::Test {
protected:
    PrefabManagerTest() {
        for (const char* name : {"Bullet_1", "Bullet_StarFall", "Bullet_Slash", "Effect_Impact", "Effect_Summon",
                                 "Effect_Fire", "Enemy_Orc", "Hero_Mage_1"}) {
            host::Templates::Register(name, Build(1));
        }
        // The twins are not registered, so Find still gives the first version. Their addresses go
        // into the lists below, and a deque keeps them valid when another element is added at its
        // end.
        const host::Template& fireTwin = twins.emplace_back("Effect_Fire", Build(2));
        const host::Template& heroTwin = twins.emplace_back("Hero_Mage_1", Build(2));
        prefabs = &host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        // The null entry stands for an empty slot, which InitPrefab has to pass over.
        prefabs->m_BulletPrefabs = {Find("Bullet_1"), Find("Bullet_StarFall"), Find("Bullet_Slash"), nullptr};
        prefabs->m_IngameObjectPrefabs = {Find("Effect_Impact"), Find("Effect_Summon"), Find("Effect_Fire"), &fireTwin};
        prefabs->m_EnemyPrefabs = {Find("Enemy_Orc")};
        prefabs->m_SubCharacterPrefabs = {Find("Hero_Mage_1"), &heroTwin};
    }

    static host::Template::Builder Build(int variant) {
        return [variant](host::GameObject& root) { root.AddComponent<Marker>().variant = variant; };
    }
    static const host::Template* Find(const char* name) { return host::Templates::Find(name); }
    // Gives -1 for a missing object, so a failed spawn shows up as a failed comparison and not as
    // a crash.
    static int VariantOf(host::GameObject* object) { return object ? object->GetComponent<Marker>()->variant : -1; }

    host::Engine engine;
    std::deque<host::Template> twins;  // named like registered templates, built apart
    PrefabManager* prefabs = nullptr;
};

TEST_F(PrefabManagerTest, InitPrefabBuildsTheMapsAndPreloadsTheBusyPools) {
    prefabs->InitPrefab();
    EXPECT_EQ(prefabs->GetBulletPrefabByName("Bullet_1"), Find("Bullet_1"));
    EXPECT_EQ(prefabs->GetEnemyPrefabByName("Enemy_Orc"), Find("Enemy_Orc"));
    EXPECT_EQ(prefabs->GetPrefabByName("Effect_Fire"), Find("Effect_Fire"));  // first of two kept
    EXPECT_EQ(prefabs->GetHeroPrefabByID("Hero_Mage_1"), &twins.at(1));         // hero models: the later one
    // The lookups are separate: an enemy is not found among the in-game objects.
    EXPECT_EQ(prefabs->GetPrefabByName("Enemy_Orc"), nullptr);

    std::vector<host::GameObject*> sparks;
    // Twenty copies are preloaded and the last one made goes out first, so the names start at
    // (20). The pool is called EffectSpark, but its copies carry the name of the template
    // Effect_Impact.
    for (int i = 0; i < 21; ++i) sparks.push_back(SimplePool::Spawn("EffectSpark", {}, {}));
    EXPECT_EQ(sparks[0]->name(), "Effect_Impact (20)");
    EXPECT_EQ(sparks[20]->name(), "Effect_Impact (21)");  // the 21st is new
    for (const char* pool : {"Bullet_1", "Bullet_StarFall", "Bullet_Slash", "Effect_Summon"}) {
        EXPECT_TRUE(SimplePool::IsHasPool(pool)) << pool;
    }
}

TEST_F(PrefabManagerTest, SpawnPoolMakesAOneCopyPoolOnFirstUse) {
    prefabs->InitPrefab();
    // InitPrefab makes no pool for this one. The first call makes a pool with one copy, and the
    // second finds it empty and adds number 2.
    host::GameObject* fire = prefabs->SpawnPool("Effect_Fire", {2, 3, 0});
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->name(), "Effect_Fire (1)");
    EXPECT_EQ(fire->transform().position(), (host::Vector3{2, 3, 0}));
    EXPECT_EQ(prefabs->SpawnPool("Effect_Fire")->name(), "Effect_Fire (2)");

    EXPECT_EQ(prefabs->SpawnPool("EffectSpark")->name(), "Effect_Impact (20)");  // an existing pool needs no template
    EXPECT_EQ(VariantOf(prefabs->SpawnEnemyPool("Enemy_Orc", {})), 1);
    EXPECT_NE(prefabs->SpawnBulletPool("Bullet_Slash"), nullptr);
    // Passing the template itself works without a lookup by name.
    EXPECT_NE(prefabs->SpawnPool(Find("Hero_Mage_1"), {}), nullptr);

    prefabs->DespawnPool(*fire);
    EXPECT_FALSE(fire->activeSelf());
}

TEST_F(PrefabManagerTest, MissingTemplatesGiveNone) {
    prefabs->InitPrefab();
    EXPECT_EQ(prefabs->SpawnPool("Effect_Nope"), nullptr);
    // A null template is accepted and gives null, so the result of a failed lookup can be passed
    // straight in.
    EXPECT_EQ(prefabs->SpawnPool(nullptr, {}), nullptr);
    EXPECT_EQ(prefabs->SpawnEnemyPool("Enemy_Nope", {}), nullptr);
    EXPECT_EQ(prefabs->SpawnBulletPool("Effect_Fire"), nullptr);  // not a bullet
    // A failed spawn must not leave an empty pool behind, or later calls would take the name for a
    // known one.
    EXPECT_FALSE(SimplePool::IsHasPool("Effect_Nope"));
}

TEST_F(PrefabManagerTest, WorldConfigIsTheLayoutTemplateOfThatWorld) {
    host::Templates::Register("Levels/World_3", [](host::GameObject&) {});
    // The name is built as "Levels/World_" plus the number, and a world without a template gives
    // null.
    EXPECT_EQ(PrefabManager::GetWorldConfig(3), Find("Levels/World_3"));
    EXPECT_EQ(PrefabManager::GetWorldConfig(4), nullptr);
}

TEST_F(PrefabManagerTest, LaterRegistryReplacesTheEarlier) {
    host::GameObject& second = host::GameObject::Create("PrefabManager 2");
    PrefabManager& later = second.AddComponent<PrefabManager>();
    // Unlike a second EventManager, a second registry is not destroyed: both objects live on, and
    // Instance moves to the later one.
    EXPECT_FALSE(second.IsDestroyed());
    EXPECT_FALSE(prefabs->gameObject().IsDestroyed());
    EXPECT_EQ(PrefabManager::Instance(), &later);
}

}  // namespace
