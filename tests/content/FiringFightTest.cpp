#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "game/GameTemplates.h"
#include "battle/units/Character.h"
#include "battle/units/Enemy.h"
#include "battle/units/ShootPattern.h"
#include "battle/units/Weapon.h"
#include "battle/units/WeaponPriestSkill.h"
#include "core/PrefabManager.h"
#include "data/EnemyDataConfig.h"
#include "data/GameData.h"
#include "data/HeroDataConfig.h"
#include "host/engine/Engine.h"
#include "host/log/Log.h"
#include "host/physics/Rigidbody2D.h"
#include "host/resources/Templates.h"

using namespace quintet;

namespace quintet::content {
namespace {

// Every authored hero fires every one of its weapons through its authored pattern at authored
// enemies, with the bullets of the authored templates and pools.
class FiringFightTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Log::SetConsoleEnabled(false);
        m_Prefabs = &host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        GameTemplates::Load(*m_Prefabs);
        m_Prefabs->InitPrefab();
        m_Data = &host::GameObject::Create("GameData").AddComponent<GameData>();
    }
    void TearDown() override { host::Log::SetConsoleEnabled(true); }

    static void Still(Character& unit) {
        if (auto* body = unit.GetComponent<host::Rigidbody2D>()) body->gravityScale = 0.0f;
    }

    host::Engine m_Engine;
    PrefabManager* m_Prefabs = nullptr;
    GameData* m_Data = nullptr;
};

TEST_F(FiringFightTest, EveryAuthoredPatternFiresAndBulletsKill) {
    ASSERT_NE(m_Prefabs->SpawnPool("Platform", {0, 0, 0}), nullptr);
    std::vector<Enemy*> foes;
    const char* names[] = {"Enemy_Slime", "Enemy_Bat", "Enemy_Yeti_Boss", "Enemy_EliteLich", "Enemy_Goblin_Boss"};
    for (int i = 0; i < 5; ++i) {
        auto* enemy = m_Prefabs->SpawnEnemyPool(names[i], {2.0f + 0.8f * i, 0.0f, 0})->GetComponent<Enemy>();
        std::vector<const WeaponDataConfig*> attacks;
        for (int attack : m_Data->GetEnemyData(enemy->m_EnemyID)->attacks) attacks.push_back(m_Data->GetEnemyWeaponData(attack));
        enemy->SetTeam(IngameTeam::Team2);
        enemy->MaxHp = enemy->m_HP = BigNumber(1500);
        enemy->InitWeapons(attacks);
        enemy->RegisterInScene();
        Still(*enemy);
        foes.push_back(enemy);
    }
    std::vector<Character*> heroes;
    for (const HeroDataConfig* row : *m_Data->GetHeroDataConfigList(Class::NONE)) {
        const host::Template* model = m_Prefabs->GetHeroPrefabByID(row->GetPrefabName());
        auto* hero = host::Instantiate(*model, nullptr, {-0.4f - 0.05f * static_cast<float>(heroes.size()), 0.0f, 0})
                         .GetComponent<Character>();
        hero->SetTeam(IngameTeam::Team1);
        hero->MaxHp = hero->m_HP = BigNumber(1e9);
        hero->InitWeapons(row->GetWeaponDataConfigs());
        hero->RegisterInScene();
        Still(*hero);
        heroes.push_back(hero);
    }
    for (Enemy* foe : foes) foe->SetTarget(heroes[0]);

    std::set<std::string> kinds;
    std::map<std::string, int> fired;
    std::vector<Weapon*> weapons;
    for (Character* unit : heroes) {
        for (Weapon* weapon : unit->m_Weapons) {
            if (weapon == nullptr || dynamic_cast<WeaponPriestSkill*>(weapon) != nullptr) continue;  // heals
            ASSERT_NE(weapon->m_ShootPattern, nullptr) << unit->name();
            const std::string kind = typeid(*weapon->m_ShootPattern).name();
            kinds.insert(kind);
            weapon->m_ShootPattern->onBulletAppearCallback.Add([&fired, kind] { ++fired[kind]; });
            weapons.push_back(weapon);
        }
    }
    for (Enemy* foe : foes) {
        for (Weapon* weapon : foe->m_Weapons) {
            ASSERT_NE(weapon->m_ShootPattern, nullptr) << foe->name();
            const std::string kind = typeid(*weapon->m_ShootPattern).name();
            kinds.insert(kind);
            weapon->m_ShootPattern->onBulletAppearCallback.Add([&fired, kind] { ++fired[kind]; });
            weapons.push_back(weapon);
        }
    }
    EXPECT_EQ(kinds.size(), 16u);  // 14 hero kinds (the heals fire none) and both enemy kinds

    for (int frame = 0; frame < 600; ++frame) {
        // Aim every hero at the nearest living enemy, and fire every weapon twice a second.
        for (Character* hero : heroes) {
            Enemy* target = nullptr;
            for (Enemy* foe : foes) {
                if (!foe->IsDead() && target == nullptr) target = foe;
            }
            hero->SetTarget(target);
        }
        if (frame % 30 == 0) {
            for (Weapon* weapon : weapons) weapon->Attack();
        }
        m_Engine.RunFrame();
    }
    for (const std::string& kind : kinds) EXPECT_GT(fired[kind], 0) << kind;
    int dead = 0;
    for (Enemy* foe : foes) dead += foe->IsDead() ? 1 : 0;
    EXPECT_GE(dead, 3);
    EXPECT_LT(heroes[0]->m_HP, BigNumber(1e9));  // the enemies' bullets landed too
}

}  // namespace
}  // namespace quintet::content
