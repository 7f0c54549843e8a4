/*
 * Runs heroes and enemies built from loaded templates and data tables through a simulated fight.
 * The fixture loads the templates into a prefab manager and creates the game data, and its two
 * helpers turn a table row or an enemy name into a unit with a team, health, weapons and a health
 * bar. One test then steps the engine frame by frame while its loop deals the enemy's blows; the
 * other only builds units and checks their weapons.
 */
#include <memory>

#include <gtest/gtest.h>

#include "game/GameTemplates.h"
#include "battle/units/Character.h"
#include "battle/units/Enemy.h"
#include "battle/units/IngameEntityManager.h"
#include "battle/units/InGameHealthBar.h"
#include "battle/units/BuffFactory.h"
#include "battle/units/Weapon.h"
#include "core/PrefabManager.h"
#include "data/EnemyDataConfig.h"
#include "data/GameData.h"
#include "data/HeroDataConfig.h"
#include "host/anim/Animator.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/resources/Templates.h"
#include "host/ui/Graphic.h"

using namespace quintet;

namespace quintet::content {
namespace {

// Units made from the authored templates and tables, against an opponent whose blows are scripted.
class UnitTemplateFightTest : public ::testing::Test {
protected:
    // Templates go into the manager before InitPrefab runs, and both managers must exist before
    // Hero or Foe is called, since those read through m_Prefabs and m_Data.
    void SetUp() override {
        host::Log::SetConsoleEnabled(false);
        m_Prefabs = &host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        GameTemplates::Load(*m_Prefabs);
        m_Prefabs->InitPrefab();
        m_Data = &host::GameObject::Create("GameData").AddComponent<GameData>();
    }
    void TearDown() override { host::Log::SetConsoleEnabled(true); }

    // Needs a row for this id and class and a template under its prefab name, since both results
    // are dereferenced at once. Health is a fixed 1000 rather than a table value, so the length of
    // the fight below doesn't shift with the row's health.
    Character& Hero(int id, Class classType, host::Vector3 at) {
        const HeroDataConfig* row = m_Data->GetHeroDataConfig(id, classType);
        const host::Template* model = m_Prefabs->GetHeroPrefabByID(row->GetPrefabName());
        auto* hero = host::Instantiate(*model, nullptr, at).GetComponent<Character>();
        hero->SetTeam(IngameTeam::Team1);
        hero->MaxHp = hero->m_HP = BigNumber(1000);
        hero->InitWeapons(row->GetWeaponDataConfigs());
        hero->RegisterInScene();
        hero->InitHealthBar();
        hero->MixStartCooldown();
        return *hero;
    }
    Enemy& Foe(const char* name, host::Vector3 at) {
        auto* enemy = m_Prefabs->SpawnEnemyPool(name, at)->GetComponent<Enemy>();
        std::vector<const WeaponDataConfig*> attacks;
        // The spawned enemy carries its own id, which leads to a row of attack numbers, and each
        // number leads to a weapon row for InitWeapons.
        for (int attack : m_Data->GetEnemyData(enemy->m_EnemyID)->attacks) attacks.push_back(m_Data->GetEnemyWeaponData(attack));
        enemy->SetTeam(IngameTeam::Team2);
        enemy->MaxHp = enemy->m_HP = BigNumber(500);
        enemy->InitWeapons(attacks);
        enemy->RegisterInScene();
        enemy->InitHealthBar();
        return *enemy;
    }

    host::Engine m_Engine;
    PrefabManager* m_Prefabs = nullptr;
    GameData* m_Data = nullptr;
};

TEST_F(UnitTemplateFightTest, AnAuthoredHeroFightsIsHitBuffedAndDies) {
    Character& hero = Hero(1, Class::WARRIOR, {0, 0, 0});
    Enemy& foe = Foe("Enemy_Goblin_Boss", {1, 0, 0});
    ASSERT_EQ(hero.NormalAttacks().size(), 1u);
    ASSERT_EQ(hero.SkillAttacks().size(), 1u);
    ASSERT_EQ(foe.NormalAttacks().size(), 1u);
    ASSERT_EQ(foe.SkillAttacks().size(), 1u);
    EXPECT_FLOAT_EQ(hero.GetNormalAttackRange(), m_Data->GetHeroDataConfig(1, Class::WARRIOR)->GetWeaponDataConfigs()[0]->attackRange);
    EXPECT_GT(hero.GetNormalAttackDamage().ToFloat(), 0.0f);
    ASSERT_NE(hero.HealthBar(), nullptr);
    EXPECT_EQ(hero.HealthBar()->m_HealthBar->sprite, "bar-hp-hero");
    EXPECT_EQ(foe.HealthBar()->m_HealthBar->sprite, "bar-hp-enemy");

    hero.Fight();
    int attacks = 0;
    int stunnedFrames = 0;
    bool wasAttacking = false;
    // With 150 a blow on frames 30, 90, 150 and so on, 1000 health is used up by the seventh blow,
    // on frame 390, if each lands in full. The limit of 600 frames leaves room for ten blows and
    // ends the loop if the hero never dies.
    for (int frame = 0; frame < 600 && !hero.IsDead(); ++frame) {
        // The hero's own states chase and start its attacks on the authored controller.
        if (hero.IsAttacking && !wasAttacking) ++attacks;
        // Remembering the last frame's state counts an attack once, when it begins, not on each
        // frame it lasts.
        wasAttacking = hero.IsAttacking;
        // The scripted opponent: a blow a second, a stun at two seconds.
        if (frame % 60 == 30) {
            DamageInfo blow;
            blow.owner = Handle<Creature>(&foe);
            hero.OnHit(BigNumber(150), hero.transform().position(), blow);
        }
        if (frame == 120) {
            for (const auto& buff : *foe.SkillAttacks()[0]->Buffes()) hero.ApplyBuff(buff);
        }
        stunnedFrames += hero.IsStun ? 1 : 0;
        m_Engine.RunFrame();
    }
    EXPECT_TRUE(hero.IsDead());
    EXPECT_GT(attacks, 2);
    EXPECT_GT(stunnedFrames, 30);  // the boss's slam stuns for a second and a half
    EXPECT_FALSE(hero.IsStun);     // death lifted it
    EXPECT_TRUE(hero.AddedBuffes().empty());
    EXPECT_EQ(hero.HealthBar(), nullptr);  // the bar went back to its pool
    EXPECT_EQ(hero.Target(), &foe);
    EXPECT_FALSE(hero.IsAttacking && hero.m_Animator->IsInState("Die"));
}

TEST_F(UnitTemplateFightTest, EveryAuthoredUnitIsArmedFromItsRows) {
    for (const HeroDataConfig* row : *m_Data->GetHeroDataConfigList(Class::NONE)) {
        Character& hero = Hero(row->id, row->classType, {});
        // Normal and skill attacks together must match the row's weapon count, so a weapon that
        // ends up in neither list fails here under its prefab name.
        EXPECT_EQ(hero.NormalAttacks().size() + hero.SkillAttacks().size(), row->weapons.size()) << row->GetPrefabName();
        EXPECT_GT(hero.GetNormalAttackRange(), 0.0f) << row->GetPrefabName();
        EXPECT_NE(hero.GetCharacterAnimator(), nullptr) << row->GetPrefabName();
    }
    for (const char* name : {"Enemy_Slime", "Enemy_Bat", "Enemy_Yeti_Boss", "Enemy_EliteLich"}) {
        Enemy& foe = Foe(name, {});
        EXPECT_EQ(foe.NormalAttacks().size(), 1u) << name;
        EXPECT_GT(foe.GetNormalAttackRange(), 0.0f) << name;
    }
}

}  // namespace
}  // namespace quintet::content
