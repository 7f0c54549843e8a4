/*
 * Drives heroes through their state machine and checks the state, velocity and position after each
 * event: the start of a fight, a target in or out of range, a stun, a reset, death, revival and
 * the walk to the next round. MakeHero builds a hero of the wanted class with one normal attack,
 * and a fixed slot stands in for the line-up. Some tests step whole frames, while others call a
 * single method so that nothing else can touch the result.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "UnitFixture.h"
#include "battle/units/Buff.h"
#include "battle/units/Hero.h"
#include "battle/units/HeroAttackState.h"
#include "battle/units/HeroChaseEnemyState.h"
#include "battle/units/HeroDeadState.h"
#include "battle/units/HeroMoveToNextCampaignRoundState.h"
#include "battle/units/HeroWaitState.h"
#include "battle/units/Mage.h"
#include "battle/units/Priest.h"
#include "battle/units/Ranger.h"
#include "battle/units/Warrior.h"
#include "battle/units/faces/CameraShake.h"
#include "battle/units/faces/LineUpPositions.h"

namespace quintet::testing {
namespace {

// Gives the same slot to every hero on every platform, so revival and the walk to the next round
// both have x 5 as their goal.
struct FixedSlots : LineUpPositions {
    host::Vector3 at{5.0f, 0.0f, 0.0f};
    host::Vector3 GetFreePosition(int, Platform) override { return at; }
};

struct CountingShake : CameraShake {
    int shakes = 0;
    void ShakeCamera() override { ++shakes; }
};

class HeroStatesTest : public UnitFixture {
public:
    // The team is set before registering, because the registry files units by team. The weapon is
    // added before InitWeapons, which receives one row for it. Hit points and speed are written
    // directly, as InitHero is not called here.
    template <class H>
    H& MakeHero(IngameTeam team, host::Vector3 at = {}, float range = 1.0f) {
        host::GameObject& root = host::GameObject::Create("Hero");
        root.transform().SetPosition(at);
        root.AddComponent<host::Rigidbody2D>().gravityScale = 0.0f;
        root.AddComponent<host::BoxCollider2D>();
        host::GameObject& model = host::GameObject::Create("Model", &root.transform());
        model.AddComponent<host::Animator>(host::AnimationAssets::Controller("Hero"));
        model.AddComponent<CharacterAnimator>();
        H& hero = root.AddComponent<H>();
        hero.MaxHp = BigNumber(1000);
        hero.m_HP = BigNumber(1000);
        hero.m_Movement.moveSpeed = 4.0f;  // what InitHero gives every hero
        hero.SetTeam(team);
        hero.RegisterInScene();
        AddWeapon(hero, AttackType::NORMAL_ATTACK);
        hero.InitWeapons({&Row(10, 1.0f, range)});
        return hero;
    }
    static std::string StateOf(Hero& hero) { return hero.GetStateMachine().CurrentState()->ToString(); }

protected:
    // Declared ahead of its registration, so it exists before it is registered and is destroyed
    // after the registration has ended.
    FixedSlots slots;
    host::Seam<LineUpPositions>::Registration slotsSeam = host::Seam<LineUpPositions>::Register(slots);
};

TEST_F(HeroStatesTest, FightOpensByClassKind) {
    struct Case {
        const char* kind;
        // Runs only when the loop reaches its case, so a failure while building the hero is
        // reported under that case's name.
        std::function<Hero&(HeroStatesTest&)> make;
        const char* state;
    };
    const Case cases[] = {
        {"warrior", [](HeroStatesTest& t) -> Hero& { return t.MakeHero<Warrior>(IngameTeam::Team1); }, "HeroChaseEnemyState"},
        {"ranger", [](HeroStatesTest& t) -> Hero& { return t.MakeHero<Ranger>(IngameTeam::Team1); }, "HeroAttackState"},
        {"mage", [](HeroStatesTest& t) -> Hero& { return t.MakeHero<Mage>(IngameTeam::Team1); }, "HeroAttackState"},
        {"priest", [](HeroStatesTest& t) -> Hero& { return t.MakeHero<Priest>(IngameTeam::Team1); }, "HeroAttackState"},
        {"plain hero", [](HeroStatesTest& t) -> Hero& { return t.MakeHero<Hero>(IngameTeam::Team1); }, "HeroWaitState"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Hero& hero = c.make(*this);
        // Heroes of earlier cases are still on the field, but all are on Team1, so none has an
        // enemy and the class alone decides the opening state.
        hero.Fight();
        EXPECT_TRUE(hero.IsIncombat);
        EXPECT_EQ(StateOf(hero), c.state);
    }
}

TEST_F(HeroStatesTest, ChaseReachesRangeAttacksAndChasesAgainWhenTheTargetDies) {
    Warrior& hero = MakeHero<Warrior>(IngameTeam::Team1, {0, 0, 0}, 1.0f);
    // Three units away with a range of 1, so the fight opens with a chase.
    ScriptedUnit& first = MakeUnit(IngameTeam::Team2, BigNumber(100), {3, 0, 0});
    first.RegisterInScene();
    hero.Fight();
    engine.RunFrame();
    EXPECT_EQ(StateOf(hero), "HeroChaseEnemyState");
    EXPECT_GT(hero.m_Rigidbody->velocity().x, 3.9f);  // speed 4 to the right
    EXPECT_EQ(hero.m_CurrentState, "HeroChaseEnemyState");
    // The hero has moved about 0.07 by now, a single frame at speed 4, so the target is well
    // inside its range.
    first.transform().SetPosition({0.5f, 0, 0});
    engine.RunFrame();
    EXPECT_EQ(StateOf(hero), "HeroAttackState");
    EXPECT_FLOAT_EQ(hero.m_Rigidbody->velocity().x, 0.0f);
    // Cleared by hand, so that the loss of the target is what decides the next state.
    hero.IsAttacking = false;
    first.m_HP = BigNumber();  // the target is gone
    engine.RunFrame();
    EXPECT_EQ(StateOf(hero), "HeroChaseEnemyState");
}

TEST_F(HeroStatesTest, ChaserWithoutTargetKeepsItsVelocity) {
    Warrior& hero = MakeHero<Warrior>(IngameTeam::Team1);
    hero.GetStateMachine().ChangeState(HeroChaseEnemyState::Instance());
    // 2.5 is neither the walking speed of 4 nor a standstill, so a write of either would show. No
    // frame is run, which keeps physics out of the result.
    hero.m_Rigidbody->SetVelocity({2.5f, 0.0f});
    hero.OnChaseEnemyExecute();
    EXPECT_FLOAT_EQ(hero.m_Rigidbody->velocity().x, 2.5f);
}

TEST_F(HeroStatesTest, StunPausesAndItsEndSendsEveryClassChasing) {
    // A mage opens in the attack state, so ending up in the chase shows that the end of a stun
    // does not return a hero to its opening state.
    Mage& hero = MakeHero<Mage>(IngameTeam::Team1);
    hero.Fight();
    hero.Stun(true);
    EXPECT_TRUE(hero.GetStateMachine().IsPauseCurrentState);
    EXPECT_EQ(StateOf(hero), "HeroAttackState");
    hero.Stun(false);
    EXPECT_FALSE(hero.GetStateMachine().IsPauseCurrentState);
    EXPECT_EQ(StateOf(hero), "HeroChaseEnemyState");
}

TEST_F(HeroStatesTest, ResetLeavesALivingHeroWaiting) {
    Warrior& hero = MakeHero<Warrior>(IngameTeam::Team1);
    hero.Fight();
    hero.Stun(true);
    hero.Reset();
    hero.Stun(false);  // what the stun's end does when the reset ends it
    // The end of a stun sends a hero chasing, so the first reset may not have the last word. The
    // second must bring the hero back to waiting and out of combat.
    hero.Reset();
    EXPECT_EQ(StateOf(hero), "HeroWaitState");
    EXPECT_FALSE(hero.IsIncombat);
}

TEST_F(HeroStatesTest, DeadTimerPerSide) {
    Warrior& ours = MakeHero<Warrior>(IngameTeam::Team1);
    Warrior& boss = MakeHero<Warrior>(IngameTeam::Team2, {4, 0, 0});
    for (Hero* hero : {static_cast<Hero*>(&ours), static_cast<Hero*>(&boss)}) {
        hero->m_HP = BigNumber();
        hero->Dead();
        EXPECT_EQ(StateOf(*hero), "HeroDeadState");
        EXPECT_FLOAT_EQ(hero->DeadTimer(), 3.5f);
        EXPECT_FALSE(hero->IsIncombat);
    }
    // 200 frames stay below the 3.5 s of the timer, and the 12 after them make 3.53 s, just past
    // it.
    engine.RunFrames(200);  // 3.33 s
    EXPECT_TRUE(boss.gameObject().activeSelf());
    const host::Ref<host::GameObject> bossObject(boss.gameObject());
    engine.RunFrames(12);
    // Made outside any pool, nothing could hand it out again: it is destroyed, not parked.
    EXPECT_FALSE(bossObject.IsAlive()) << "a boss hero leaves the field";
    // A hero of Team1 is kept after the same delay: it stays in the dead state, moved out to x
    // 1000 with gravity off, until Reborn brings it back.
    EXPECT_EQ(StateOf(ours), "HeroDeadState");
    EXPECT_FLOAT_EQ(ours.transform().position().x, 1000.0f);
    EXPECT_FLOAT_EQ(ours.m_Rigidbody->gravityScale, 0.0f);
    ours.Reborn(false);
    EXPECT_FLOAT_EQ(ours.transform().position().x, 5.0f) << "revived on its slot";
    EXPECT_EQ(StateOf(ours), "HeroWaitState");
}

TEST_F(HeroStatesTest, NextRoundWalkStopsOnTheSlot) {
    Warrior& hero = MakeHero<Warrior>(IngameTeam::Team1, {4, 0, 0});
    hero.m_Rigidbody->gravityScale = 0.0f;
    hero.GetStateMachine().ChangeState(HeroMoveToNextCampaignRoundState::Instance());
    EXPECT_FLOAT_EQ(hero.TargetPosition().x, 5.0f);
    // One unit at speed 4 would take 15 frames, so 30 leave room for the stop as well.
    engine.RunFrames(30);
    EXPECT_EQ(StateOf(hero), "HeroWaitState");
    // A frame at speed 4 covers 0.067, so the tolerance allows for stopping up to one step off the
    // slot.
    EXPECT_NEAR(hero.transform().position().x, 5.0f, 0.1f);
    EXPECT_FLOAT_EQ(hero.m_Rigidbody->velocity().x, 0.0f);
}

TEST_F(HeroStatesTest, OnlyAWarriorsSkillShakesTheCamera) {
    CountingShake shake;
    auto registration = host::Seam<CameraShake>::Register(shake);
    for (const bool warrior : {true, false}) {
        SCOPED_TRACE(warrior ? "warrior" : "ranger");
        shake.shakes = 0;
        Hero& hero = warrior ? static_cast<Hero&>(MakeHero<Warrior>(IngameTeam::Team1)) : MakeHero<Ranger>(IngameTeam::Team1);
        // MakeHero picks the C++ type but leaves this field alone, so the two are matched by hand.
        hero.m_Class = warrior ? Class::WARRIOR : Class::RANGER;
        Weapon& skill = AddWeapon(hero, AttackType::SKILL_ATTACK);
        // Two rows for two weapons: the normal attack MakeHero added and the skill added just
        // above.
        hero.InitWeapons({&Row(10, 1.0f), &Row(10, 1.0f)});
        EXPECT_FALSE(skill.IsActive()) << "skill 1 not learned: the skill weapon stays off";
        skill.SetActive(true);
        skill.SetCurrentReloadTime(0.0f);
        // Stops the test if the skill is not next; a normal attack would also give the ranger its
        // 0 shakes and prove nothing.
        ASSERT_EQ(hero.GetNextAttackInfo().attackType, AttackType::SKILL_ATTACK);
        hero.Attack();
        EXPECT_EQ(shake.shakes, warrior ? 1 : 0);
    }
}

}  // namespace
}  // namespace quintet::testing
