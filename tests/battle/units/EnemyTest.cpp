/*
 * Exercises an enemy unit from set-up to death on a scene whose frames are stepped by hand, 60 to
 * the second. The fixture fills two enemy rows and two attack rows, and MakeEnemy builds an object
 * that can play either. Tests that need stats set the level first and then the row, which brings
 * hit points, gold, experience and weapons. Calls going out to the director and the missions land
 * in one log, so their order can be compared.
 */
#include "battle/units/Enemy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitFixture.h"
#include "battle/units/BuffFactory.h"
#include "battle/units/EnemyAttackPlayerState.h"
#include "battle/units/EnemyChasePlayerState.h"
#include "battle/units/EnemyDeadState.h"
#include "battle/units/EnemyWaitState.h"
#include "battle/units/Enemy_Priest.h"
#include "data/GameData.h"
#include "host/object/Ref.h"
#include "host/log/LogCapture.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/missions/MissionTargetID.h"

namespace quintet::testing {
namespace {

// The director's and the missions' side of a death, in the order the calls came.
struct DeathLog : RecordingDirector, MissionNotifier {
    // One list serves both interfaces, so the order between a director call and a mission call is
    // kept too.
    std::vector<std::string> calls;
    BigNumber goldAsked, goldDropped;
    void MarkKillCharacter(IngameTeam) override { calls.push_back("kill"); }
    // Answers with twice the amount asked, so a test can tell pickups made from the returned gold
    // from pickups made from the enemy's own.
    BigNumber AddGold(BigNumber gold) override {
        calls.push_back("gold");
        goldAsked = gold;
        return gold * BigNumber(2.0f);  // the fight's multipliers
    }
    void DropRandomItem(int, EnemyType, host::Vector3) override { calls.push_back("item"); }
    void DropGoldFromEnemy(BigNumber amount, host::Vector3) override {
        calls.push_back("pickups");
        goldDropped = amount;
    }
    void AddDamageDeal(IngameTeam, int characterID, Class, BigNumber damage) override {
        calls.push_back("credit " + std::to_string(characterID) + " " + damage.ToString());
    }
    // Every id other than KILL_BOSS is written as "enemy", so a boss kill shows as two entries,
    // "boss 1" and then "enemy 1".
    void NotifyMission(int mID, const std::string& info) override {
        calls.push_back(std::string(mID == static_cast<int>(MissionTargetID::KILL_BOSS) ? "boss " : "enemy ") + info);
    }
};

class EnemyTest : public UnitFixture {
protected:
    EnemyTest() {
        {
            // The capture ends with this block, so it covers the creation of GameData and not what
            // a test logs later.
            host::LogCapture quiet;
            data = &host::GameObject::Create("GameData").AddComponent<GameData>();
        }
        // Row 9001 has two attacks and row 9002 has one, with different hit points, so a test can
        // see which row was applied and whether anything of the other stayed behind.
        EnemyDataConfig& row = data->m_EnemyDataConfigs[9001];
        row.id = 9001;
        row.world = 1;
        row.InitHP(BigNumber(100), BigNumber(20));
        row.Init(9001, Class::WARRIOR, 0, 50, 10);
        row.InitEXP(3, 2);
        row.InitMovement(1.5f, 2.0f, 1.0f, 0.0f);
        row.InitWeapons({9101, 9102});
        EnemyDataConfig& other = data->m_EnemyDataConfigs[9002];
        other.id = 9002;
        other.world = 3;
        other.InitHP(BigNumber(500), BigNumber(50));
        other.Init(9002, Class::WARRIOR, 0, 80, 10);
        other.InitWeapons({9101});
        for (int id : {9101, 9102}) {
            WeaponDataConfig& attack = data->m_EnemyAttackDataConfigs[id];
            attack.id = id;
            attack.damage = 10;
            attack.attackSpeed = 1;
            attack.attackRange = 1;
            attack.spreadAmount = 1;
        }
    }

    // Returns an enemy that is registered but has no level or row yet; the caller applies those.
    // The number of weapon children is independent of the row's attack count, so a test can build
    // a shortage on purpose.
    template <class E = Enemy>
    E& MakeEnemy(int weaponChildren, EnemyType type = EnemyType::CREEP, host::Vector3 at = {}) {
        host::GameObject& root = host::GameObject::Create("Enemy_Test");
        root.transform().SetPosition(at);
        root.AddComponent<host::Rigidbody2D>().gravityScale = 0.0f;
        root.AddComponent<host::BoxCollider2D>();
        host::GameObject& attacks = host::GameObject::Create("AttackBehavior", &root.transform());
        for (int i = 0; i < weaponChildren; ++i) {
            host::GameObject& child = host::GameObject::Create("Attack" + std::to_string(i), &attacks.transform());
            child.AddComponent<Weapon>().attackType = AttackType::NORMAL_ATTACK;
        }
        E& enemy = root.AddComponent<E>();
        enemy.m_AttackBehavior = &attacks.transform();
        // Worlds 1 and 2 play row 9001, and world 3 onwards plays row 9002.
        enemy.m_EnemyIDConfigs = {{1, 9001}, {3, 9002}};
        enemy.m_EnemyType = type;
        enemy.SetTeam(IngameTeam::Team2);
        enemy.RegisterInScene();
        return enemy;
    }
    static std::string StateOf(Enemy& enemy) { return enemy.GetStateMachine().CurrentState()->ToString(); }

    GameData* data = nullptr;
};

TEST_F(EnemyTest, IdByWorld) {
    Enemy& enemy = MakeEnemy(2);
    enemy.m_EnemyIDConfigs = {{1, 101}, {3, 102}, {6, 103}};
    // A world takes the entry with the highest key not above it: 2 falls back to key 1 and gets
    // 101, 9 falls back to key 6 and gets 103. A world below every key, such as -1, gets the first
    // entry.
    const std::pair<int, int> cases[] = {{2, 101}, {3, 102}, {9, 103}, {-1, 101}, {6, 103}};
    for (auto [world, id] : cases) EXPECT_EQ(enemy.GetIDByWorld(world), id) << "world " << world;
}

TEST_F(EnemyTest, SetUpFromTheRowOfTheWorldWhateverThePooledObjectHeld) {
    Enemy& enemy = MakeEnemy(2);
    // This first set-up leaves level 7, row 9002 and its single weapon on the object. The second
    // must replace them all; weapons added to the old list would make three instead of two.
    enemy.InitLevel(7, 1);
    ASSERT_TRUE(enemy.InitDataConfig(4));  // world 4 plays row 9002
    EXPECT_EQ(enemy.m_EnemyID, 9002);
    enemy.InitLevel(0, 1);  // a level below 1 is 1
    EXPECT_EQ(enemy.m_Level, 1);
    ASSERT_TRUE(enemy.InitDataConfig(2));
    const EnemyDataConfig& row = data->m_EnemyDataConfigs[9001];
    EXPECT_EQ(enemy.m_EnemyID, 9001);
    EXPECT_TRUE(SameAmount(enemy.GetMaxHp(), row.GetHP(1)));
    EXPECT_TRUE(SameAmount(enemy.GetHp(), row.GetHP(1)));
    EXPECT_TRUE(SameAmount(enemy.m_Gold, row.GetGold(1) * BigNumber(0.6f)));
    // Base 3 plus 2 for each level gives 5 at level 1.
    EXPECT_EQ(enemy.m_EXP, 3 + 1 * 2);
    EXPECT_FLOAT_EQ(enemy.m_Movement.moveSpeed, 1.5f);
    ASSERT_EQ(enemy.m_Weapons.size(), 2u);
    const host::Transform& attacks = *enemy.m_AttackBehavior;
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(enemy.m_Weapons[i], attacks.GetChild(i)->gameObject().GetComponent<Weapon>()) << "child order";
        EXPECT_EQ(enemy.m_Weapons[i]->GetWeaponDataConfig()->id, 9101 + static_cast<int>(i));
    }
}

TEST_F(EnemyTest, MissingRowOrTooFewWeaponsIsRefused) {
    // Opened before either refused call, so both messages can be looked up at the end.
    host::LogCapture log;
    // One child cannot carry the two attacks of row 9001, so the whole set-up is refused and the
    // attack list stays empty rather than half filled.
    Enemy& few = MakeEnemy(1);
    EXPECT_FALSE(few.InitDataConfig(1));
    EXPECT_TRUE(few.NormalAttacks().empty());
    Enemy& missing = MakeEnemy(2);
    missing.m_EnemyIDConfigs = {{1, 777}};
    EXPECT_FALSE(missing.InitDataConfig(1));
    EXPECT_TRUE(log.Contains("(row 9001) has 1 weapon children for 2 attacks"));
    EXPECT_TRUE(log.Contains("has no row 777"));
}

TEST_F(EnemyTest, DeathRunsItsWholeOrderAndTheBodyGoesBackToItsPool) {
    struct Case {
        EnemyType type;
        // The number of item drops varies from run to run, so each case gives inclusive bounds
        // instead of a count.
        int minItems, maxItems;
        bool boss;
    };
    const Case cases[] = {{EnemyType::CREEP, 0, 0, false}, {EnemyType::BIG_BOSS, 1, 2, true}, {EnemyType::BOSS, 0, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // Declared before the registrations, so it outlives them at the end of each pass, and each
        // enemy type starts with an empty log.
        DeathLog log;
        auto faces = host::Seam<UnitsDirector>::Register(log);
        auto missions = host::Seam<MissionNotifier>::Register(log);
        Enemy& enemy = MakeEnemy(2, c.type);
        enemy.InitLevel(1, 1);
        ASSERT_TRUE(enemy.InitDataConfig(1));
        enemy.m_HP = BigNumber();
        // Called directly, without damage, so no "credit" entry can appear in the order compared
        // below.
        enemy.Dead();
        std::vector<std::string> order;
        int items = 0;
        // Item calls are counted apart because their number varies; what remains must match
        // exactly.
        for (const std::string& call : log.calls) {
            if (call == "item") ++items;
            else order.push_back(call);
        }
        std::vector<std::string> expected = {"kill", "gold"};
        if (c.boss) expected.push_back("boss 1");
        expected.push_back("enemy 1");
        expected.push_back("pickups");
        EXPECT_EQ(order, expected);
        EXPECT_GE(items, c.minItems);
        EXPECT_LE(items, c.maxItems);
        EXPECT_TRUE(SameAmount(log.goldAsked, enemy.m_Gold));
        // The factor 2 is the one AddGold applies above. Pickups may differ from that by 5 percent
        // either way, so 100 asked allows 95 to 105, and the 1e-6 absorbs rounding.
        const double dropped = log.goldDropped.ToFloat(), asked = enemy.m_Gold.ToFloat() * 2.0;
        EXPECT_GE(dropped, asked * 0.95 - 1e-6);
        EXPECT_LE(dropped, asked * 1.05 + 1e-6);

        engine.RunFrame();
        EXPECT_EQ(StateOf(enemy), "EnemyDeadState");
        // The first frame leaves the timer at its full 3.5 s, which is 210 frames. After 209 more
        // the body is still there, and the next two carry it past the end.
        EXPECT_FLOAT_EQ(enemy.DeadTimer(), 3.5f);
        engine.RunFrames(209);  // 3.48 s more
        EXPECT_TRUE(enemy.gameObject().activeSelf());
        // Taken while the object lives, because the plain reference must not be used once it is
        // destroyed; the Ref can still be asked.
        const host::Ref<host::GameObject> enemyObject(enemy.gameObject());
        engine.RunFrames(2);
        // Made outside any pool, nothing could hand it out again: it is destroyed, not parked. A pooled body's
        // reset and parking are the authored fight's (tests/content/FieldFightTest.cpp).
        EXPECT_FALSE(enemyObject.IsAlive()) << "off the field 3.5 s after death";
    }
}

TEST_F(EnemyTest, DamageIsCreditedAsItArrives) {
    DeathLog log;
    auto faces = host::Seam<UnitsDirector>::Register(log);
    Enemy& enemy = MakeEnemy(2);
    enemy.InitLevel(1, 1);
    ASSERT_TRUE(enemy.InitDataConfig(1));
    // The shield is larger than the hit, so no hit points are lost and the credit of 30 cannot
    // have been worked out from them.
    enemy.AddShield(BigNumber(1000));
    DamageInfo info;
    info.characterID = 4;
    enemy.OnDamaged(BigNumber(30), info);
    ASSERT_FALSE(log.calls.empty());
    EXPECT_EQ(log.calls.front(), "credit 4 " + BigNumber(30).ToString());
    EXPECT_TRUE(SameAmount(enemy.GetHp(), enemy.GetMaxHp())) << "the shield took it";
}

TEST_F(EnemyTest, OnlyABossHalvesControl) {
    // A stun of 4 s lasts 2 s on a BOSS, while BIG_BOSS takes it in full just as a CREEP does.
    const std::pair<EnemyType, float> cases[] = {{EnemyType::BOSS, 2.0f}, {EnemyType::BIG_BOSS, 4.0f}, {EnemyType::CREEP, 4.0f}};
    for (auto [type, time] : cases) {
        Enemy& enemy = MakeEnemy(2, type);
        std::shared_ptr<Buff> stun = BuffFactory::MakeTemplate(BuffType::STUN);
        stun->m_AffectedTime = 4.0f;
        enemy.ApplyBuff(stun);
        ASSERT_EQ(enemy.AddedBuffes().size(), 1u);
        EXPECT_FLOAT_EQ(enemy.AddedBuffes().front()->GetTime(), time) << static_cast<int>(type);
        // The second application must start from the template's 4 s again; halving the time
        // already running would leave a boss with 1 s.
        enemy.ApplyBuff(stun);  // refreshed
        EXPECT_FLOAT_EQ(enemy.AddedBuffes().front()->GetTime(), time) << static_cast<int>(type);
    }
}

TEST_F(EnemyTest, ChaseAttackAndTheRangeOffset) {
    // Six units away against an attack range of 1, so the enemy has to walk first.
    ScriptedUnit& hero = MakeUnit(IngameTeam::Team1, BigNumber(1000), {6, 0, 0});
    hero.RegisterInScene();
    Enemy& enemy = MakeEnemy(2);
    enemy.InitLevel(1, 1);
    ASSERT_TRUE(enemy.InitDataConfig(1));
    enemy.BattleCry();
    EXPECT_EQ(StateOf(enemy), "EnemyWaitState");
    enemy.Fight();
    EXPECT_EQ(StateOf(enemy), "EnemyChasePlayerState");
    EXPECT_GE(enemy.AttackRangeOffset(), -0.4f);
    EXPECT_LE(enemy.AttackRangeOffset(), 0.5f);
    const float before = enemy.transform().position().x;
    engine.RunFrame();
    // Speed 1.5 over one frame of 1/60 s is a step of 0.025.
    EXPECT_NEAR(enemy.transform().position().x - before, 1.5f / 60.0f, 1e-4f) << "walks by position";
    // The target dies: the chase re-targets (nobody) with the offset at 0.
    hero.m_HP = BigNumber();
    engine.RunFrame();
    EXPECT_FLOAT_EQ(enemy.AttackRangeOffset(), 0.0f);
    hero.m_HP = BigNumber(1000);
    // Half a unit is inside the attack range of 1, so a single frame is enough to go from chasing
    // to attacking.
    hero.transform().SetPosition({enemy.transform().position().x + 0.5f, 0, 0});
    engine.RunFrame();
    EXPECT_EQ(StateOf(enemy), "EnemyAttackPlayerState");
    enemy.UpdateFacingToTarget();
    EXPECT_FLOAT_EQ(enemy.transform().localEulerAngles().y, 180.0f) << "faces right toward a hero on its right";
}

TEST_F(EnemyTest, APriestFloatsAfterEveryReset) {
    Enemy_Priest& priest = MakeEnemy<Enemy_Priest>(2);
    // MakeEnemy already sets gravity to 0, so it is raised first; otherwise the check would pass
    // even if Reset did nothing.
    priest.m_Rigidbody->gravityScale = 1.0f;
    priest.Reset();
    EXPECT_FLOAT_EQ(priest.m_Rigidbody->gravityScale, 0.0f);
}

}  // namespace
}  // namespace quintet::testing
