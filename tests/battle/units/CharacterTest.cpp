/*
 * Checks how a unit chooses, starts, times and loses its attacks, and how its shields, hit flash,
 * reset and team behave. Arm gives a unit one normal and one skill weapon whose patterns count
 * their shots, and Drive plays the part of the fighting state, called before each engine frame.
 * From there the animation carries the attack: its hit fires the pattern and starts the reload,
 * and its End clears IsAttacking. Until that flag is cleared no further attack can start, which is
 * why several tests cut a clip short and look at the flag afterwards.
 */
#include "battle/units/Character.h"

#include "RecordingPattern.h"
#include "UnitFixture.h"
#include "battle/units/WeaponSkill.h"
#include "host/anim/Animator.h"
#include "host/log/Log.h"
#include "host/log/LogCapture.h"

namespace quintet::testing {
namespace {

class CharacterTest : public UnitFixture {
protected:
    // Borrowed pointers to what Arm put on the unit; the struct frees nothing.
    struct Armed {
        ScriptedUnit* unit;
        Weapon* normal;
        WeaponSkill* skill;
        RecordingPattern* normalPattern;
        RecordingPattern* skillPattern;
    };
    Armed Arm(ScriptedUnit& unit, float normalRate = 1.0f, float skillRate = 0.2f) {
        Weapon& normal = AddWeapon(unit, AttackType::NORMAL_ATTACK);
        auto& skill = AddWeapon<WeaponSkill>(unit, AttackType::SKILL_ATTACK);
        auto& normalPattern = unit.gameObject().AddComponent<RecordingPattern>();
        auto& skillPattern = unit.gameObject().AddComponent<RecordingPattern>();
        normal.m_ShootPattern = &normalPattern;
        skill.m_ShootPattern = &skillPattern;
        skill.m_AttackTriggerName = "Skill";
        // The rows are given in the order in which the weapons were added, normal first. A normal
        // rate of 1 makes a reload of one second.
        unit.InitWeapons({&Row(100, normalRate), &Row(150, skillRate)});
        return {&unit, &normal, &skill, &normalPattern, &skillPattern};
    }
    // What a fighting state does every frame: start the chosen attack when one is ready.
    void Drive(Character& unit) {
        // The flag stays up for the whole clip, so calling this every frame starts an attack once
        // and does not restart it.
        if (unit.IsAttacking || !unit.IsGoodToAttack()) return;
        const AttackInfo info = unit.GetNextAttackInfo();
        Weapon* weapon = unit.GetWeaponAttack(info);
        if (weapon == nullptr) return;
        unit.StartAttack(info);
        weapon->StartAttack();
        // The trigger name comes from the chosen weapon, so a skill plays its own clip.
        unit.SetTriggerAnimator(weapon->GetTriggerName());
    }
};

struct ChoiceCase {
    bool skillReady, normalReady, silenced, disarmed;
    float energy;
    AttackType chosen;
};

TEST_F(CharacterTest, AttackChoice) {
    // A ready skill goes before a ready normal attack. Silence blocks only the skill and disarm
    // only the normal attack, so it takes both to stop a unit that has both ready. Zero energy is
    // enough for a skill.
    const ChoiceCase cases[] = {
        {true, true, false, false, 0, AttackType::SKILL_ATTACK},
        {true, true, true, false, 0, AttackType::NORMAL_ATTACK},
        {true, true, true, true, 0, AttackType::NONE},
        {true, true, false, true, 0, AttackType::SKILL_ATTACK},
        {true, true, false, false, -1, AttackType::NORMAL_ATTACK},  // negative energy: no skill
        {false, true, false, false, 0, AttackType::NORMAL_ATTACK},
        {false, true, false, true, 0, AttackType::NONE},
        {false, false, false, false, 0, AttackType::NONE},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "skill " << c.skillReady << " normal " << c.normalReady << " silenced "
                                          << c.silenced << " disarmed " << c.disarmed << " energy " << c.energy);
        // A new unit for each case keeps reload times and flags from carrying over.
        Armed armed = Arm(MakeUnit(IngameTeam::Team1));
        armed.skill->SetCurrentReloadTime(c.skillReady ? 0.0f : 5.0f);
        armed.normal->SetCurrentReloadTime(c.normalReady ? 0.0f : 5.0f);
        armed.unit->IsSilence = c.silenced;
        armed.unit->IsDisarm = c.disarmed;
        armed.unit->m_Energy = c.energy;
        const AttackInfo info = armed.unit->GetNextAttackInfo();
        EXPECT_EQ(info.attackType, c.chosen);
        EXPECT_EQ(info.attackIndex, c.chosen == AttackType::NONE ? -1 : 0);
        // The quick check must agree with the full choice, since Drive asks it first and would
        // otherwise skip a possible attack.
        EXPECT_EQ(armed.unit->IsGoodToAttack(), c.chosen != AttackType::NONE);
    }
}

TEST_F(CharacterTest, OfTwoReadySkillsTheLastWins) {
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team1);
    AddWeapon(unit, AttackType::NORMAL_ATTACK);
    AddWeapon<WeaponSkill>(unit, AttackType::SKILL_ATTACK);
    AddWeapon<WeaponSkill>(unit, AttackType::SKILL_ATTACK);
    unit.InitWeapons({&Row(100, 1), &Row(100, 1), &Row(100, 1)});
    for (Weapon* skill : unit.SkillAttacks()) skill->SetCurrentReloadTime(0.0f);
    // The index counts within the skills, not among all three weapons, so the second skill is 1.
    EXPECT_EQ(unit.GetNextAttackInfo().attackIndex, 1);
}

TEST_F(CharacterTest, TheAttackCycleRunsOnTheAuthoredController) {
    ScriptedUnit& hero = MakeUnit(IngameTeam::Team1, BigNumber(1000), {0, 0, 0}, true);
    ScriptedUnit& enemy = MakeUnit(IngameTeam::Team2, BigNumber(1000), {2, 0, 0});
    // Nobody calls SetTarget in this test: the fight has to find the enemy among the registered
    // units.
    hero.RegisterInScene();
    enemy.RegisterInScene();
    Armed armed = Arm(hero, 1.0f, 0.01f);
    // Outlasts the four seconds driven below, so only the normal attack can be chosen.
    armed.skill->SetCurrentReloadTime(100.0f);
    hero.Fight();
    int maxAttacking = 0;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        Drive(hero);
        // Frame 10 is about 0.17 s in, before the first hit at 0.4 s, so a clip cut here would
        // cost a shot.
        if (frame == 10) hero.SetTriggerAnimator("GetHit");  // a hit reaction never cuts the attack
        engine.RunFrame();
        maxAttacking += hero.IsAttacking ? 1 : 0;
    }
    EXPECT_EQ(hero.Target(), &enemy);
    // One round is 1.0 s of reload plus 0.4 s from the start of the clip to its hit, so shots come
    // 1.4 s apart. A fourth would fall at 4.6 s, after the loop.
    EXPECT_EQ(armed.normalPattern->shots, 3);  // at 0.4, 1.8 and 3.2 s: each reload starts at the hit
    EXPECT_EQ(armed.skillPattern->shots, 0);
    EXPECT_GT(maxAttacking, 0);
    EXPECT_FALSE(hero.IsAttacking);  // each attack's End ended it

    // A stun cuts the attack before its hit; the unit stays attacking until its status is reset.
    armed.normal->SetCurrentReloadTime(0.0f);
    Drive(hero);
    engine.RunFrame();
    // Only one frame into the clip, so neither its hit nor its End is reached: the shot count
    // stays at 3 and nothing but ResetStatus lowers the flag.
    hero.SetTriggerAnimator("Stun");
    engine.RunFrames(60);
    EXPECT_EQ(armed.normalPattern->shots, 3);
    EXPECT_TRUE(hero.IsAttacking);
    hero.ResetStatus();
    EXPECT_FALSE(hero.IsAttacking);
}

// A fight that starts while an attack plays (the next wave) cuts the clip with the Idle its states
// set, before the attack's End: the fight itself ends the attack, and the next one comes.
TEST_F(CharacterTest, ANewFightEndsTheAttackItsIdleCutsShort) {
    ScriptedUnit& hero = MakeUnit(IngameTeam::Team1, BigNumber(1000), {0, 0, 0}, true);
    ScriptedUnit& enemy = MakeUnit(IngameTeam::Team2, BigNumber(1000), {2, 0, 0});
    hero.RegisterInScene();
    enemy.RegisterInScene();
    Armed armed = Arm(hero, 1.0f, 0.01f);
    armed.skill->SetCurrentReloadTime(100.0f);
    hero.Fight();
    for (int frame = 0; frame < 30; ++frame) {  // half a second: past the hit, before the End
        Drive(hero);
        engine.RunFrame();
    }
    ASSERT_TRUE(hero.IsAttacking);
    ASSERT_EQ(armed.normalPattern->shots, 1);
    hero.SetTriggerAnimator("Idle");
    // The cut clip never sends its End. If Fight left the flag up, Drive would return at its first
    // check from then on and the hero would not attack again.
    hero.Fight();
    EXPECT_FALSE(hero.IsAttacking);
    for (int frame = 0; frame < 60 * 3; ++frame) {
        Drive(hero);
        engine.RunFrame();
    }
    // The first shot's reload and the next clip's lead to its hit take about 1.4 s, so three
    // seconds leave ample room for a second shot.
    EXPECT_GE(armed.normalPattern->shots, 2);
}

TEST_F(CharacterTest, NoTargetNoShotAndNoCooldown) {
    ScriptedUnit& hero = MakeUnit(IngameTeam::Team1);
    Armed armed = Arm(hero);
    armed.normal->SetCurrentReloadTime(0.0f);
    hero.GetNextAttackInfo();
    hero.Attack();
    EXPECT_EQ(armed.normalPattern->shots, 0);
    // A missed chance costs nothing: the weapon stays ready for the moment a target appears.
    EXPECT_FLOAT_EQ(armed.normal->GetCurrentReloadTime(), 0.0f);
}

TEST_F(CharacterTest, WeaponsReloadOnlyInCombatAndNotWhileHolding) {
    ScriptedUnit& hero = MakeUnit(IngameTeam::Team1);
    Armed armed = Arm(hero);
    armed.normal->SetCurrentReloadTime(1.0f);
    engine.RunFrames(30);
    EXPECT_FLOAT_EQ(armed.normal->GetCurrentReloadTime(), 1.0f);
    hero.Fight();
    engine.RunFrames(30);
    EXPECT_NEAR(armed.normal->GetCurrentReloadTime(), 0.5f, 1e-4f);
    hero.SetHoldingAttack(true);
    engine.RunFrames(30);
    // Holding freezes the reload where it stands; it neither runs on nor starts over.
    EXPECT_NEAR(armed.normal->GetCurrentReloadTime(), 0.5f, 1e-4f);
}

TEST_F(CharacterTest, ShieldsExpireAfterFourSeconds) {
    ScriptedUnit& hero = MakeUnit(IngameTeam::Team1);
    hero.AddShield(BigNumber(30));
    hero.AddShield(BigNumber(50));
    EXPECT_TRUE(SameAmount(hero.GetShield(), BigNumber(80)));
    EXPECT_FLOAT_EQ(hero.GetShieldProgress(), 1.0f);
    hero.OnDamaged(BigNumber(40), HitBy(nullptr, DamageType::NORMAL));
    // A spent shield leaves the maximum as well as the sum. The 40 points take all 30 of the first
    // and 10 of the second, giving 40 / 50 = 0.8 rather than 40 / 80.
    EXPECT_NEAR(hero.GetShieldProgress(), 0.8f, 1e-6f);  // the first spent, 40 of 50 left of the second
    // 242 frames are about 4.03 s, two frames past the expiry to allow for rounding in the summed
    // times.
    engine.RunFrames(60 * 4 + 2);
    EXPECT_TRUE(hero.ShieldPoints().empty());
    EXPECT_FLOAT_EQ(hero.GetShieldProgress(), 0.0f);
}

TEST_F(CharacterTest, TheHitFlashRestartsWithEachHit) {
    ScriptedUnit& hero = MakeUnit(IngameTeam::Team1, BigNumber(1000), {}, true);
    host::MeshRenderer* renderer = hero.GetMeshRenderer();
    ASSERT_NE(renderer, nullptr);
    hero.OnDamaged(BigNumber(1), HitBy(nullptr, DamageType::SKILL));
    // The flash shows at once, before any frame has run.
    EXPECT_FLOAT_EQ(renderer->EffectiveFloat("_FillPhase"), 1.0f);
    engine.RunFrame();
    EXPECT_FLOAT_EQ(renderer->EffectiveColor("_FillColor").r, 0.8f);
    hero.OnDamaged(BigNumber(1), HitBy(nullptr, DamageType::SKILL));  // the next frame: restarted
    // One frame had faded the colour to 0.8; the second hit must put it back to full instead of
    // letting the old flash run on.
    EXPECT_FLOAT_EQ(renderer->EffectiveColor("_FillColor").r, 1.0f);
    int frames = 0;
    // The bound of 100 turns a flash that never ends into a failed check instead of a hang.
    while (hero.IsHitFlashRunning() && frames < 100) {
        engine.RunFrame();
        ++frames;
    }
    EXPECT_EQ(frames, 12);  // four flashes of three frames
    EXPECT_FLOAT_EQ(renderer->EffectiveFloat("_FillPhase"), 0.0f);
}

TEST_F(CharacterTest, ResetMakesAPooledUnitClean) {
    ScriptedUnit& hero = MakeUnit(IngameTeam::Team1, BigNumber(1000), {}, true);
    Armed armed = Arm(hero);
    hero.Fight();
    hero.AddShield(BigNumber(20));
    hero.m_Energy = 50;
    hero.SetOnDamagedCallback([] {});
    // Lowers the hit points and starts the flash, so that the reset has both to undo.
    hero.OnDamaged(BigNumber(300), HitBy(nullptr, DamageType::SKILL));
    hero.Reset();
    EXPECT_TRUE(SameAmount(hero.GetHp(), BigNumber(1000)));
    EXPECT_TRUE(hero.ShieldPoints().empty());
    EXPECT_FALSE(hero.IsIncombat);
    EXPECT_FLOAT_EQ(hero.GetEnergy(), 0.0f);
    EXPECT_FLOAT_EQ(armed.normal->GetCurrentReloadTime(), 0.1f);
    const float skillReload = armed.skill->GetCurrentReloadTime();
    // The skill's first reload is checked as a range, 4 to 6 s, while the normal weapon gets a
    // fixed 0.1 s.
    EXPECT_GE(skillReload, 4.0f);
    EXPECT_LE(skillReload, 6.0f);
    EXPECT_EQ(hero.GetMeshRenderer()->material().shader.name(), "Skeleton Fill");
    EXPECT_FALSE(hero.IsHitFlashRunning());
}

TEST_F(CharacterTest, TeamTagsAndDirections) {
    ScriptedUnit& hero = MakeUnit(IngameTeam::Team1);
    EXPECT_EQ(hero.gameObject().tag(), "Team1");
    EXPECT_EQ(hero.GetTargetTeam(), IngameTeam::Team2);
    hero.SetTeam(IngameTeam::Team2);
    EXPECT_EQ(hero.gameObject().tag(), "Team2");
    EXPECT_EQ(hero.GetTargetTeam(), IngameTeam::Team1);
    hero.SetTeam(IngameTeam::None);
    EXPECT_EQ(hero.GetTargetTeam(), IngameTeam::None);
    ScriptedUnit& other = MakeUnit(IngameTeam::Team1, BigNumber(10), {0, 3, 0});
    hero.SetTarget(&other);
    // The other unit is 3 units straight up, and a result of 1 shows that the direction is
    // normalised.
    EXPECT_NEAR(hero.GetFireDirection().y, 1.0f, 1e-6f);
    // Range is measured along x only: a height difference of 50 does not matter. The limit itself
    // still counts as in range, 2.01 does not.
    EXPECT_TRUE(hero.IsInRange({0, 0, 0}, {2, 50, 0}, 2.0f));
    EXPECT_FALSE(hero.IsInRange({0, 0, 0}, {2.01f, 0, 0}, 2.0f));
}

TEST_F(CharacterTest, ATemplateWithTooFewWeaponsFightsWithoutCrashing) {
    ScriptedUnit& hero = MakeUnit(IngameTeam::Team1);
    // Two rows for a unit without any weapon: the surplus rows must be passed over, and the
    // getters below fall back to zero.
    hero.InitWeapons({&Row(100, 1), &Row(100, 1)});
    EXPECT_FLOAT_EQ(hero.GetNormalAttackRange(), 0.0f);
    EXPECT_TRUE(SameAmount(hero.GetNormalAttackDamage(), BigNumber()));
    EXPECT_EQ(hero.GetNextAttackInfo().attackType, AttackType::NONE);
}

}  // namespace
}  // namespace quintet::testing
