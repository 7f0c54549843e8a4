#include <cmath>
#include <map>
#include <set>
#include <string>
#include <typeinfo>

#include <gtest/gtest.h>

#include "game/GameTemplates.h"
#include "battle/units/Character.h"
#include "battle/units/DamageOverTimeBuff.h"
#include "battle/units/Enemy.h"
#include "battle/units/ItemCoinTaker.h"
#include "battle/units/ItemCoinTap.h"
#include "battle/units/ItemGoldDrop.h"
#include "battle/units/ItemManager.h"
#include "battle/units/TapControl.h"
#include "battle/units/faces/UnitsDirector.h"
#include "battle/units/ShootPattern.h"
#include "battle/units/Weapon.h"
#include "battle/units/WeaponPriestSkill.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "core/PrefabManager.h"
#include "data/EnemyDataConfig.h"
#include "data/GameData.h"
#include "data/HeroDataConfig.h"
#include "host/engine/Engine.h"
#include "host/engine/Seam.h"
#include "host/input/Input.h"
#include "host/log/Log.h"
#include "host/media/Camera.h"
#include "host/physics/Rigidbody2D.h"
#include "host/resources/Templates.h"
#include "host/scene/Scene.h"
#include "host/scene/SceneManager.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"

using namespace quintet;

namespace quintet::content {
namespace {

// The battle director as the units see it: it tells the type of every killing blow, lays a dead
// enemy's gold out as two coins from the authored pool and answers the HUD's gold counter.
struct FightDirector : UnitsDirector {
    void PutTextDamage(BigNumber, host::Vector3, DamageType type) override { lastType = type; }
    void MarkKillCharacter(IngameTeam team) override {
        if (team == IngameTeam::Team2) killedBy.insert(lastType);
    }
    void DropGoldFromEnemy(BigNumber amount, host::Vector3 position) override {
        dropped = dropped + amount;
        for (int i = 0; i < 2; ++i) {
            host::GameObject* coin = PrefabManager::Instance()->SpawnPool("GoldDrop", position);
            coin->GetComponent<ItemGoldDrop>()->Setup(amount / BigNumber(2));
            ++coins;
        }
    }
    host::Transform* GoldIconAnchor() override { return anchor; }

    DamageType lastType = DamageType::NORMAL;
    std::multiset<DamageType> killedBy;
    BigNumber dropped;
    int coins = 0;
    host::Transform* anchor = nullptr;
};

// Every authored hero fires every one of its weapons through its authored pattern at authored
// enemies, with the bullets of the authored templates and pools; the player taps, burns tick and
// the coins of the fallen fly to the gold counter.
class FiringFightTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Log::SetConsoleEnabled(false);
        m_Prefabs = &host::GameObject::Create("PrefabManager").AddComponent<PrefabManager>();
        GameTemplates::Load(*m_Prefabs);
        m_Prefabs->InitPrefab();
        host::GameObject::Create("EventManager").AddComponent<EventManager>();
        m_Data = &host::GameObject::Create("GameData").AddComponent<GameData>();
        host::GameObject::Create("ProfileManager").AddComponent<ProfileManager>();
        host::GameObject::Create("Items").AddComponent<ItemManager>();
        host::GameObject& camera = host::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetPosition({0, 0, -10});
        m_Camera = &camera.AddComponent<host::Camera>();
        m_Director.anchor = &host::GameObject::Create("GoldIcon").transform();
        m_Director.anchor->SetPosition({-3, 6, 0});
        m_Registration = host::Seam<UnitsDirector>::Register(m_Director);
    }
    void TearDown() override { host::Log::SetConsoleEnabled(true); }

    // An authored enemy of that much life, on the field but held still.
    Enemy& Foe(const char* name, host::Vector3 at, BigNumber hp) {
        auto* enemy = m_Prefabs->SpawnEnemyPool(name, at)->GetComponent<Enemy>();
        enemy->SetTeam(IngameTeam::Team2);
        enemy->MaxHp = enemy->m_HP = hp;
        enemy->m_Gold = BigNumber(100);
        Still(*enemy);
        return *enemy;
    }

    static void Still(Character& unit) {
        if (auto* body = unit.GetComponent<host::Rigidbody2D>()) body->gravityScale = 0.0f;
    }

    host::Engine m_Engine;
    PrefabManager* m_Prefabs = nullptr;
    GameData* m_Data = nullptr;
    host::Camera* m_Camera = nullptr;
    FightDirector m_Director;
    host::Seam<UnitsDirector>::Registration m_Registration;
};

TEST_F(FiringFightTest, EveryAuthoredPatternFiresAndBulletsTapsAndTicksKillAndTheCoinsCreditTheProfile) {
    ASSERT_NE(m_Prefabs->SpawnPool("Platform", {0, 0, 0}), nullptr);
    PlayerProfile* profile = ProfileManager::MyProfile();
    ASSERT_NE(profile, nullptr);
    const BigNumber goldBefore = profile->GetGold();
    std::vector<Enemy*> foes;
    const char* names[] = {"Enemy_Slime", "Enemy_Bat", "Enemy_Yeti_Boss", "Enemy_EliteLich", "Enemy_Goblin_Boss"};
    for (int i = 0; i < 5; ++i) {
        Enemy* enemy = &Foe(names[i], {2.0f + 0.8f * i, 0.0f, 0}, BigNumber(1500));
        std::vector<const WeaponDataConfig*> attacks;
        for (int attack : m_Data->GetEnemyData(enemy->m_EnemyID)->attacks) attacks.push_back(m_Data->GetEnemyWeaponData(attack));
        enemy->InitWeapons(attacks);
        enemy->RegisterInScene();
        foes.push_back(enemy);
    }
    // One the player's tap finishes, far right of the others; one only a burn reaches: out of
    // every bullet's way and known to no registry.
    Enemy& tapped = Foe("Enemy_Slime", {12, 0, 0}, BigNumber(1));
    tapped.RegisterInScene();
    Enemy& burnt = Foe("Enemy_Bat", {0, 40, 0}, BigNumber(1));
    TapControl& taps = host::GameObject::Create("TapControl").AddComponent<TapControl>();
    taps.m_MainCamera = m_Camera;
    taps.IsActive = true;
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
    // The burn a hero's weapon hands over with each hit, as its bullets hand it.
    std::shared_ptr<Buff> burn;
    for (Weapon* weapon : weapons) {
        for (const std::shared_ptr<Buff>& buff : *weapon->Buffes()) {
            if (dynamic_cast<DamageOverTimeBuff*>(buff.get()) != nullptr && weapon->Owner()->GetTeam() == IngameTeam::Team1)
                burn = buff;
        }
    }
    ASSERT_NE(burn, nullptr);
    burnt.ApplyBuff(burn);

    int pings = 0, onAnchor = 0;
    EventManager::StartListening(std::string(Messages::PingGold), taps, [&] {
        ++pings;
        for (host::GameObject* root : host::SceneManager::GetActiveScene().GetRootGameObjects()) {
            for (ItemGoldDrop* coin : root->GetComponentsInChildren<ItemGoldDrop>())
                if (coin->transform().position() == m_Director.anchor->position()) ++onAnchor;
        }
    });
    for (int frame = 0; frame < 600; ++frame) {
        if (frame == 2) {  // the component was active the frame before: the press strikes
            const host::Vector3 screen = m_Camera->WorldToScreenPoint({12, 0.5f, 0});
            host::Input::QueueTap({screen.x, screen.y});
        }
        // Aim every hero at the nearest living enemy, and fire every weapon twice a second.
        for (Character* hero : heroes) {
            Enemy* target = nullptr;
            for (Enemy* foe : foes) {
                if (!foe->IsDead() && target == nullptr) target = foe;
            }
            hero->SetTarget(target);
        }
        if (frame % 30 == 10) {
            for (Weapon* weapon : weapons) weapon->Attack();
        }
        m_Engine.RunFrame();
    }
    for (const std::string& kind : kinds) EXPECT_GT(fired[kind], 0) << kind;
    int dead = 0;
    for (Enemy* foe : foes) dead += foe->IsDead() ? 1 : 0;
    EXPECT_GE(dead, 3);
    EXPECT_LT(heroes[0]->m_HP, BigNumber(1e9));  // the enemies' bullets landed too
    EXPECT_TRUE(tapped.IsDead() && burnt.IsDead());
    const auto& by = m_Director.killedBy;
    EXPECT_EQ(by.count(DamageType::TAP), 1u);
    EXPECT_GE(by.count(DamageType::FIRE) + by.count(DamageType::POISON), 1u);  // the burnt one at least
    EXPECT_GE(by.count(DamageType::NORMAL) + by.count(DamageType::CRIT) + by.count(DamageType::SKILL) +
                  by.count(DamageType::CHAOS),
              3u);

    // Whatever still lies is collected; every coin arrives on the gold counter and credits its share.
    EventManager::TriggerEvent(Messages::CollectGold);
    m_Engine.RunFrames(120);
    EXPECT_EQ(m_Director.coins, 2 * static_cast<int>(by.size()));
    EXPECT_EQ(pings, m_Director.coins);
    EXPECT_EQ(onAnchor, pings);
    const double credited = (profile->GetGold() - goldBefore).ToFloat();
    EXPECT_NEAR(credited, m_Director.dropped.ToFloat(), 1e-3 * m_Director.dropped.ToFloat());
}

// The pieces no pattern spawns: the free arrow passes the heroes and is gone on the first enemy;
// the coin toy's tap makes its taker, named in its template, under the pointer while it is down.
TEST_F(FiringFightTest, TheFreeArrowAndTheCoinToyOfTheTemplates) {
    const host::Template* arrowTemplate = host::Templates::Find("Bullet_Ranger");
    ASSERT_NE(arrowTemplate, nullptr);
    const HeroDataConfig* row = m_Data->GetHeroDataConfigList(Class::NONE)->front();
    auto* hero = host::Instantiate(*m_Prefabs->GetHeroPrefabByID(row->GetPrefabName()), nullptr, {1.5f, 0, 0})
                     .GetComponent<Character>();
    Still(*hero);
    Foe("Enemy_Slime", {4, 0, 0}, BigNumber(100));
    host::GameObject& arrow = host::Instantiate(*arrowTemplate, nullptr, {0, 0.6f, 0});
    arrow.GetComponent<host::Rigidbody2D>()->SetVelocity({8.0f, 1.0f});
    const host::Ref<host::GameObject> flying(arrow);
    m_Engine.RunFrames(2);
    const host::Vector2 v = arrow.GetComponent<host::Rigidbody2D>()->velocity();
    EXPECT_NEAR(arrow.transform().localEulerAngles().z, std::atan2(v.y, v.x) * 57.29578f, 0.5f);
    m_Engine.RunFrames(18);
    EXPECT_TRUE(flying.IsAlive());  // past the hero, its own side
    m_Engine.RunFrames(40);
    EXPECT_FALSE(flying.IsAlive());

    host::GameObject& toy = host::Instantiate(*host::Templates::Find("ItemCoinTap"), nullptr, {});
    auto* tap = toy.GetComponent<ItemCoinTap>();
    ASSERT_NE(tap->m_PrefabTrigger, nullptr);
    EXPECT_EQ(tap->m_PrefabTrigger->name(), "ItemCoinTaker");
    const host::Vector3 screen = m_Camera->WorldToScreenPoint({2, 3, 0});
    host::Input::QueueTap({screen.x, screen.y});
    m_Engine.RunFrame();
    ASSERT_NE(tap->m_TempObject, nullptr);
    EXPECT_EQ(tap->m_TempObject->GetComponent<ItemCoinTaker>()->ict, tap);
    EXPECT_NEAR((tap->m_TempObject->transform().position() - host::Vector3{2, 3, 0}).Magnitude(), 0.0f, 1e-3f);
    const host::Ref<host::GameObject> taker(*tap->m_TempObject);
    host::Input::QueueTap({screen.x, screen.y}, host::TouchPhase::Ended);
    m_Engine.RunFrame();
    EXPECT_FALSE(taker.IsAlive());
    EXPECT_NE(host::Templates::Find("ItemCoinIngame"), nullptr);
}

}  // namespace
}  // namespace quintet::content
