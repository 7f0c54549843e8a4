/*
 * Fills a PrefabManager's lists from the names in the "registry/templates" text and checks the
 * count, the lookups and the errors. The engine comes first, and the templates and the registry
 * text are registered before Fill resolves the names. InitPrefab then runs on the filled lists
 * before anything is looked up by name.
 */
#include "data/TemplateLists.h"

#include <gtest/gtest.h>

#include "core/PrefabManager.h"
#include "data/TableFixtures.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/resources/Resources.h"
#include "host/resources/Templates.h"

using namespace quintet;

namespace {

TEST(TemplateListsTest, ListsHoldTheRegisteredTemplatesAndNameTheMissingOnes) {
    host::Engine engine{FixtureOnly()};
    host::LogCapture log;
    // The builders do nothing because the test only needs the names to resolve.
    for (const char* name : {"GoldDrop", "EquipItemDrop", "Warrior_1", "Enemy_Slime", "Bullet_1"})
        host::Templates::Register(name, [](host::GameObject&) {});
    host::Resources::AddText("registry/templates", R"({"m_IngameObjectPrefabs": ["GoldDrop", "EquipItemDrop", "Gone"],
        "m_SubCharacterPrefabs": ["Warrior_1"], "m_EnemyPrefabs": ["Enemy_Slime"], "m_BulletPrefabs": ["Bullet_1"]})");
    auto& prefabs = host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();

    // The registry lists six names over four lists; "Gone" has no template, so five are counted.
    EXPECT_EQ(TemplateLists::Fill(prefabs), 5);
    prefabs.InitPrefab();
    EXPECT_EQ(prefabs.GetPrefabByName("EquipItemDrop"), host::Templates::Find("EquipItemDrop"));
    EXPECT_EQ(prefabs.GetHeroPrefabByID("Warrior_1"), host::Templates::Find("Warrior_1"));
    EXPECT_EQ(prefabs.GetEnemyPrefabByName("Enemy_Slime"), host::Templates::Find("Enemy_Slime"));
    // A missing name leaves no null slot behind: the list has two entries, not three.
    EXPECT_EQ(prefabs.m_IngameObjectPrefabs.size(), 2u);
    EXPECT_TRUE(log.Contains("m_IngameObjectPrefabs names \"Gone\", which no template has", host::LogLevel::Error));
}

// The fixture's assets folder is empty and no registry text is added, so Fill finds no names and
// returns 0.
TEST(TemplateListsTest, AMissingRegistryIsAnError) {
    host::Engine engine{FixtureOnly()};
    host::LogCapture log;
    auto& prefabs = host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
    EXPECT_EQ(TemplateLists::Fill(prefabs), 0);
    EXPECT_TRUE(log.Contains("\"registry/templates\" is missing", host::LogLevel::Error));
}

}  // namespace
