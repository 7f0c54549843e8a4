/*
 * Loads the object templates through GameTemplates and the PrefabManager, then tests the result by
 * name lookups, by building copies and by running frames. The fixture repeats the load for each
 * test and shares the engine, the prefab lists and the content files with it. The first tests
 * compare what was loaded with the registry, tables and layouts; the later ones look at the
 * components of built copies and let physics and the animator run. ASSERT checks end the function
 * they stand in, while EXPECT checks let it go on and report further names.
 */
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/GameTemplates.h"
#include "battle/units/Enemy.h"
#include "content/CodeTemplateNames.h"
#include "content/ContentFiles.h"
#include "content/TableIndex.h"
#include "core/PrefabManager.h"
#include "data/ConfigWorld.h"
#include "host/anim/Animator.h"
#include "host/anim/SkeletalAnimation.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/object/Transform.h"
#include "host/physics/Collider2D.h"
#include "host/physics/Physics2D.h"
#include "host/physics/Rigidbody2D.h"
#include "host/resources/TemplateLoader.h"
#include "host/time/Time.h"
#include "host/resources/Templates.h"

using namespace quintet;

namespace quintet::content {
namespace {

// The object templates loaded as the game's start-up loads them, then asked for every name
// the code, the tables, the layouts and the registry ask for.
class TemplateLoadTest : public ::testing::Test {
protected:
    // The order matters: the log capture has to exist before the load so that the load's
    // complaints land in it, and the PrefabManager component has to exist before GameTemplates can
    // fill it. InitPrefab runs last, on the filled lists.
    void SetUp() override {
        host::Log::SetConsoleEnabled(false);
        m_Capture = std::make_unique<host::LogCapture>();
        m_Files = std::make_unique<ContentFiles>(ContentFiles::AssetsRoot(), m_ReadProblems);
        m_Prefabs = &host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        GameTemplates::Load(*m_Prefabs);
        m_Prefabs->InitPrefab();
    }
    // The console switch is global to the process, so it is turned back on here; googletest calls
    // TearDown even after a failed ASSERT in the test body.
    void TearDown() override { host::Log::SetConsoleEnabled(true); }

    // Declared first, so the engine is built before the other members and destroyed after them.
    host::Engine m_Engine;
    std::unique_ptr<host::LogCapture> m_Capture;
    Findings m_ReadProblems;
    std::unique_ptr<ContentFiles> m_Files;
    // A plain pointer to the component made in SetUp; the fixture does not delete it.
    PrefabManager* m_Prefabs = nullptr;
};

TEST_F(TemplateLoadTest, EveryFileLoadsAndEveryRegistryNameHasItsTemplate) {
    std::string complaints;
    // Any level other than Info counts as a complaint. The texts are joined into one string so
    // that a single failure shows them together.
    for (const host::LogEntry& entry : m_Capture->Entries())
        if (entry.level != host::LogLevel::Info) complaints += "  " + entry.text + "\n";
    EXPECT_TRUE(complaints.empty()) << "loading the templates complained:\n" << complaints;
    EXPECT_TRUE(host::TemplateLoader::MissingReferences().empty());
    const auto& registry = m_Files->Templates();
    // Only the sizes are compared here: 40 names in the registry against 39 loaded prefabs fails
    // without saying which one is absent.
    EXPECT_EQ(m_Prefabs->m_IngameObjectPrefabs.size(), ContentFiles::Names(registry, "m_IngameObjectPrefabs").size());
    EXPECT_EQ(m_Prefabs->m_SubCharacterPrefabs.size(), ContentFiles::Names(registry, "m_SubCharacterPrefabs").size());
    EXPECT_EQ(m_Prefabs->m_EnemyPrefabs.size(), ContentFiles::Names(registry, "m_EnemyPrefabs").size());
    EXPECT_EQ(m_Prefabs->m_BulletPrefabs.size(), ContentFiles::Names(registry, "m_BulletPrefabs").size());
}

TEST_F(TemplateLoadTest, EveryNameTheCodeAndContentAskForResolves) {
    for (std::string_view name : kCodeIngameObjects) {
        EXPECT_NE(m_Prefabs->GetPrefabByName(name), nullptr) << "in-game object " << name;
    }
    for (std::string_view name : kCodeBullets) {
        EXPECT_NE(m_Prefabs->GetBulletPrefabByName(name), nullptr) << name;
    }
    for (const char* table : {"WarriorWP", "RangerWP", "MageWP", "PriestWP", "EnemyAttack"}) {
        for (const RowText& row : Rows(*m_Files, table)) {
            const std::string bullet = row.Text("BulletPrefabName").value_or("");
            // rfind with position 0 can match only at the start, so this is a prefix test. Names
            // starting with "Bullet_" are looked up among the bullets, other non-empty names among
            // the in-game objects, and an empty or missing name asks for nothing.
            if (bullet.rfind("Bullet_", 0) == 0) {
                EXPECT_NE(m_Prefabs->GetBulletPrefabByName(bullet), nullptr) << row.Where();
            } else if (!bullet.empty()) {
                EXPECT_NE(m_Prefabs->GetPrefabByName(bullet), nullptr) << row.Where();
            }
            const std::string effect = row.Text("EndEffectName").value_or("");
            if (!effect.empty()) {
                EXPECT_NE(m_Prefabs->GetPrefabByName(effect), nullptr) << row.Where();
            }
        }
    }
    for (const char* table : {"Warrior", "Ranger", "Mage", "Priest"}) {
        for (const RowText& row : Rows(*m_Files, table)) {
            // Hero templates are named by table and row id: a Warrior row whose ID reads as 3 asks
            // for "Warrior_3". A row without an ID asks for "Warrior_".
            EXPECT_NE(m_Prefabs->GetHeroPrefabByID(std::string(table) + "_" + row.Text("ID").value_or("")), nullptr)
                << row.Where();
        }
    }
    std::set<std::string> enemies;
    // Adds the enemy names of up to four wave lists to the set, so a name used in many waves is
    // looked up once. An absent list counts as empty; a wave without an "enemy" adds the empty
    // name, which is then looked up like the others.
    auto collect = [&](const nlohmann::json& level) {
        for (const char* key : {"waves", "waves_2", "waves_3", "waves_4"})
            for (const auto& wave : level.value(key, nlohmann::json::array())) enemies.insert(wave.value("enemy", ""));
    };
    for (const auto& [world, layout] : m_Files->Layouts()) {
        for (const auto& level : layout.value("waveConfigs", nlohmann::json::array())) collect(level);
        const host::Template* config = PrefabManager::GetWorldConfig(world);
        // Both asserts come before the size check because that line dereferences the config and
        // its data. A failure here ends the test, so later worlds and the enemy lookups below are
        // not reached.
        ASSERT_NE(config, nullptr) << "Levels/World_" << world;
        ASSERT_NE(config->Data<ConfigWorld>(), nullptr) << "Levels/World_" << world;
        EXPECT_EQ(config->Data<ConfigWorld>()->waveConfigs.size(), 25u);
    }
    // The boss creep entries use the same wave keys and go through the same collector; this has to
    // happen before the lookup loop reads the set.
    for (const auto& entry : m_Files->BossCreeps().value("creepWaveConfigs", nlohmann::json::array())) collect(entry);
    for (const std::string& enemy : enemies) {
        EXPECT_NE(m_Prefabs->GetEnemyPrefabByName(enemy), nullptr) << enemy;
    }
}

TEST_F(TemplateLoadTest, EveryTemplateBuildsAndEnemiesCarryTheirRowIds) {
    for (const auto* list : {&m_Prefabs->m_IngameObjectPrefabs, &m_Prefabs->m_SubCharacterPrefabs,
                             &m_Prefabs->m_EnemyPrefabs, &m_Prefabs->m_BulletPrefabs})
        for (const host::Template* prefab : *list) {
            // A throwing template is reported by name and the loop goes on to the next one.
            EXPECT_NO_THROW(host::Instantiate(*prefab)) << prefab->name();
        }
    for (const auto& entry : m_Files->EnemyTemplates()) {
        const host::Template* prefab = m_Prefabs->GetEnemyPrefabByName(entry.value("name", ""));
        ASSERT_NE(prefab, nullptr) << entry.value("name", "");
        const Enemy* enemy = host::Instantiate(*prefab).GetComponent<Enemy>();
        ASSERT_NE(enemy, nullptr) << prefab->name();
        // An entry without an "m_EnemyID" is compared as -1, so it passes only if the built enemy
        // also holds -1.
        EXPECT_EQ(enemy->m_EnemyID, entry.value("m_EnemyID", -1)) << prefab->name();
    }
}

// The animator of a unit copy (on the root or its "Model" child) holds the parameters the code sets.
void ExpectParameters(const host::GameObject& unit, std::initializer_list<const char*> names) {
    // The root is tried first and the "Model" child only when the root has no animator, so an
    // animator on the root wins if both have one.
    const host::Animator* animator = unit.GetComponent<host::Animator>();
    if (animator == nullptr) {
        const host::Transform* model = unit.transform().Find("Model");
        animator = model != nullptr ? model->gameObject().GetComponent<host::Animator>() : nullptr;
    }
    // A failed ASSERT returns from this helper only; the calling test carries on with its next
    // line or unit. The controller is checked before the parameters are asked for.
    ASSERT_NE(animator, nullptr) << unit.name();
    ASSERT_NE(animator->controller(), nullptr) << unit.name();
    for (const char* name : names) EXPECT_TRUE(animator->HasParameter(name)) << unit.name() << " " << name;
}

TEST_F(TemplateLoadTest, UnitsBulletsAndPickupsCarryTheirBodiesCollidersAndAnimators) {
    // Holds -1 until the first unit sets it; from then on each unit must share that layer. If the
    // first unit is on layer 8, a later one on layer 9 fails. The pickup and bullet checks below
    // compare against the same value, so the unit loop has to run first.
    int unitLayer = -1;
    for (const auto* list : {&m_Prefabs->m_SubCharacterPrefabs, &m_Prefabs->m_EnemyPrefabs}) {
        for (const host::Template* prefab : *list) {
            host::GameObject& unit = host::Instantiate(*prefab);
            const auto* body = unit.GetComponent<host::Rigidbody2D>();
            const auto* collider = unit.GetComponent<host::Collider2D>();
            ASSERT_NE(body, nullptr) << prefab->name();
            ASSERT_NE(collider, nullptr) << prefab->name();
            EXPECT_EQ(body->bodyType, host::RigidbodyType2D::Dynamic) << prefab->name();
            EXPECT_GT(body->mass, 1.0f) << prefab->name() << ": a death push must land sensibly";
            EXPECT_FALSE(collider->isTrigger) << prefab->name();
            // The collider must belong to the very body found on the unit, not to some other body.
            EXPECT_EQ(collider->attachedRigidbody(), body) << prefab->name();
            if (unitLayer < 0) unitLayer = collider->layer();
            EXPECT_EQ(collider->layer(), unitLayer) << prefab->name();
        }
    }
    EXPECT_TRUE(host::Physics2D::GetIgnoreLayerCollision(unitLayer, unitLayer)) << "units do not push each other";
    for (const host::Template* prefab : m_Prefabs->m_SubCharacterPrefabs) {
        host::GameObject& hero = host::Instantiate(*prefab);
        EXPECT_EQ(hero.tag(), "Team1") << prefab->name();
        ExpectParameters(hero, {"Idle", "Die", "Stun", "IsRunning", "UI", "Attack", "AttackSpeed"});
        host::SkeletalAnimation* skeleton =
            hero.transform().Find("Model")->gameObject().GetComponent<host::SkeletalAnimation>();
        ASSERT_NE(skeleton, nullptr) << prefab->name();
        // Skins "1" and "5" are the ones tried; SetSkin returning false is taken as the skin not
        // being there.
        EXPECT_TRUE(skeleton->SetSkin("1")) << prefab->name();
        EXPECT_TRUE(skeleton->SetSkin("5")) << prefab->name() << ": a skin per rank";
    }
    for (const host::Template* prefab : m_Prefabs->m_EnemyPrefabs) {
        host::GameObject& enemy = host::Instantiate(*prefab);
        EXPECT_EQ(enemy.tag(), "Team2") << prefab->name();
        // Enemies need "GetHit" where heroes need "UI"; the other six parameters are the same for
        // both.
        ExpectParameters(enemy, {"Idle", "Die", "Stun", "GetHit", "IsRunning", "Attack", "AttackSpeed"});
    }
    for (const host::Template* prefab : m_Prefabs->m_BulletPrefabs) {
        host::GameObject& bullet = host::Instantiate(*prefab);
        const auto* collider = bullet.GetComponent<host::Collider2D>();
        ASSERT_NE(collider, nullptr) << prefab->name();
        EXPECT_TRUE(collider->isTrigger) << prefab->name() << ": bullets push nothing";
        // The body is reached through the collider rather than by GetComponent, so this does not
        // demand that both sit on the same object.
        ASSERT_NE(collider->attachedRigidbody(), nullptr) << prefab->name();
        EXPECT_EQ(collider->attachedRigidbody()->bodyType, host::RigidbodyType2D::Kinematic) << prefab->name();
        // The unit layer ignores itself, as checked above, so a bullet placed on it would fall
        // under the same rule towards units.
        EXPECT_NE(collider->layer(), unitLayer) << prefab->name();
        ExpectParameters(bullet, {"Explode"});
    }
    for (const char* name : {"GoldDrop", "EquipItemDrop"}) {
        host::GameObject& pickup = host::Instantiate(*m_Prefabs->GetPrefabByName(name));
        const auto* body = pickup.GetComponent<host::Rigidbody2D>();
        ASSERT_NE(body, nullptr) << name;
        EXPECT_EQ(body->bodyType, host::RigidbodyType2D::Dynamic) << name;
        EXPECT_GT(body->mass, 0.0f) << name;
        ASSERT_NE(pickup.GetComponent<host::Collider2D>(), nullptr) << name;
        // Pickups have a dynamic body like units, so their layers must ignore each other or the
        // two would push one another about.
        EXPECT_TRUE(host::Physics2D::GetIgnoreLayerCollision(pickup.layer, unitLayer)) << name;
    }
}

// A dead unit gets the death push (500, 500) and lies for 3.5 s: friction between its collider
// and the platform (the collider default) brings it to rest well inside that time.
TEST_F(TemplateLoadTest, ACorpseGivenTheDeathPushComesToRestOnThePlatform) {
    host::GameObject& platform = host::GameObject::Create("Platform");
    platform.SetTag("Ground");
    // With its centre at y -1 and a height of 2, the platform's top lies at y 0, the height at
    // which the units are placed. Its width of 200 spans x -100 to 100.
    platform.transform().SetPosition({0.0f, -1.0f, 0.0f});
    platform.AddComponent<host::BoxCollider2D>().size = {200.0f, 2.0f};
    std::vector<host::Rigidbody2D*> bodies;
    // Units stand 2.5 apart from x -80 on: ten of them end at x -57.5. The units must fit before x
    // 100, with room left for the push to the right.
    float x = -80.0f;
    for (const auto* list : {&m_Prefabs->m_SubCharacterPrefabs, &m_Prefabs->m_EnemyPrefabs}) {
        for (const host::Template* prefab : *list) {
            host::GameObject& unit = host::Instantiate(*prefab, nullptr, {x, 0.0f, 0.0f});
            x += 2.5f;
            bodies.push_back(unit.GetComponent<host::Rigidbody2D>());
        }
    }
    m_Engine.RunFrames(30);  // standing on the platform
    for (host::Rigidbody2D* body : bodies) body->AddForce({500.0f, 500.0f});
    // 3.5 * 60 gives 210 frames, the 3.5 s at 60 frames a second.
    m_Engine.RunFrames(static_cast<int>(3.5 * 60));
    for (host::Rigidbody2D* body : bodies) {
        // The sideways speed gets a small tolerance, while isResting asks the physics itself
        // whether the body has settled.
        EXPECT_LT(std::abs(body->velocity().x), 0.01f) << body->gameObject().name();
        EXPECT_TRUE(body->isResting()) << body->gameObject().name();
    }
}

// The generated unit controller keeps the attack-clip rules: a hit reaction never cuts an attack,
// death does, and "AttackSpeed" scales the attack.
TEST_F(TemplateLoadTest, TheEnemyControllerKeepsTheAttackClipRules) {
    host::GameObject& enemy = host::Instantiate(*m_Prefabs->m_EnemyPrefabs.front());
    host::Animator& animator = *enemy.GetComponent<host::Animator>();
    // Setting a trigger does not by itself show a new state; a frame has to run before the state
    // is read, here and after each trigger below.
    animator.SetTrigger("Attack");
    m_Engine.RunFrame();
    ASSERT_EQ(animator.currentState(), "Attack");
    animator.SetTrigger("GetHit");
    m_Engine.RunFrame();
    EXPECT_EQ(animator.currentState(), "Attack");
    // Taken while the attack is confirmed to be playing, so the difference after one frame is that
    // frame's progress alone. At speed 2 and a frame of 1/60 s the state time should grow by about
    // 0.0333 s instead of 0.0167 s.
    const float before = animator.stateTime();
    animator.SetFloat("AttackSpeed", 2.0f);
    m_Engine.RunFrame();
    EXPECT_NEAR(animator.stateTime() - before, 2.0f * host::Time::deltaTime(), 1e-4f);
    animator.SetTrigger("Die");
    m_Engine.RunFrame();
    EXPECT_EQ(animator.currentState(), "Die");
    // A hit reaction arriving after death must not pull the unit out of "Die".
    animator.SetTrigger("GetHit");
    m_Engine.RunFrame();
    EXPECT_EQ(animator.currentState(), "Die");
}

}  // namespace
}  // namespace quintet::content
