/*
 * Exercises weapons carried by scripted units: reload and damage arithmetic, cooldowns, skills,
 * rank abilities, shots and heals. Each test makes a unit, adds its weapons and then calls
 * InitWeapons, which takes one row per weapon in the order they were added, so the weapons must be
 * there first. Bonuses are set on the unit and results are read back from the weapon. What leaves
 * the weapon is seen through a RecordingPattern for shots and through the director's list for
 * heals.
 */
#include "battle/units/Weapon.h"

#include "RecordingPattern.h"
#include "UnitFixture.h"
#include "battle/units/DamageOverTimeBuff.h"
#include "battle/units/WeaponPriestSkill.h"
#include "battle/units/WeaponSkill.h"

namespace quintet::testing {
namespace {

class WeaponTest : public UnitFixture {};

// One line of the formula table. The fields up to attackPoint are inputs, and reload and damage
// are the results expected for a row of 100 damage at the given rate.
struct FormulaCase {
    float rate, bonusSpeed, reduceSpeed, power, booster, bonusOut, reduceOut;
    int attackPoint;
    float reload;
    float damage;
};

// Reload is 1 / (rate x factor) with factor = 1 + (bonus - reduce) / 100. Rate 1 with a bonus of
// 50 gives 1 / 1.5 s. Rate 4 with 20 against 120 gives a factor of 0, held at 0.1, so 1 / 0.4 =
// 2.5 s. In that last case the power of 1.5 turns 100 damage into 150.
TEST_F(WeaponTest, ReloadAndDamageFormulas) {
    const FormulaCase cases[] = {
        {1, 50, 0, 1, 0, 0, 0, 0, 1.0f / 1.5f, 100},
        {2, 0, 50, 1, 0, 0, 0, 0, 1.0f, 100},
        {1, 0, 0, 2, 0, 0, 0, 0, 1.0f, 200},           // a roll of 2 adds 100 %
        {1, 0, 0, 2, 30, 10, 20, 5, 1.0f, 225},        // 100 + 100 x (10 + 130 - 20) / 100 + 5
        {1, 0, 150, 1, 0, 0, 0, 0, 10.0f, 100},        // the rate factor never drops below 0.1
        {4, 20, 120, 1.5f, 0, 0, 0, 0, 2.5f, 150},
    };
    for (const FormulaCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rate " << c.rate << " A " << c.bonusSpeed << " D " << c.reduceSpeed);
        // A new unit for every case, so that bonuses set for one line do not leak into the next.
        ScriptedUnit& unit = MakeUnit(IngameTeam::Team1);
        Weapon& weapon = AddWeapon(unit, AttackType::NORMAL_ATTACK);
        unit.InitWeapons({&Row(100, c.rate)});
        unit.m_BonusAttackSpeed = c.bonusSpeed;
        unit.m_ReduceAttackSpeed = c.reduceSpeed;
        unit.m_BonusOutDamage = c.bonusOut;
        unit.m_ReduceOutDamage = c.reduceOut;
        unit.m_BonusAttackPoint = BigNumber(c.attackPoint);
        weapon.SetBonusMultipler(c.power);
        weapon.SetBonusAttackBooster(c.booster);
        EXPECT_NEAR(weapon.GetReloadTime(), c.reload, 1e-5f);
        EXPECT_NEAR(weapon.GetDamage().ToFloat(), c.damage, 1e-3f);
    }
}

// A rate of 0 has no finite reload time, so the weapon must refuse to fire instead of dividing its
// way to readiness.
TEST_F(WeaponTest, AWeaponWithoutRateIsNeverReadyAndTheAnimatorSpeedIsClamped) {
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team1, BigNumber(100), {}, true);
    Weapon& weapon = AddWeapon(unit, AttackType::NORMAL_ATTACK);
    unit.InitWeapons({&Row(100, 0)});
    // A negative remaining time would normally mean ready, which leaves the missing rate as the
    // only reason to refuse.
    weapon.SetCurrentReloadTime(-1.0f);
    EXPECT_FALSE(weapon.IsReadyToAttack());
    weapon.StartCooldown();
    // An infinite or NaN cooldown would stay in the counter for good, since subtracting frame time
    // never brings it back to a number.
    EXPECT_TRUE(std::isfinite(weapon.GetCurrentReloadTime()));
    // A reduction of 250 gives 1 - 2.5 = -1.5, which would play the attack animation backwards;
    // the animator gets the floor of 0.1.
    unit.m_ReduceAttackSpeed = 250;
    unit.ApplyAttackSpeedToAnim();
    EXPECT_FLOAT_EQ(unit.m_Animator->GetFloat("AttackSpeed"), 0.1f);
}

// The time by which a frame overran the cooldown is credited to the next one, so the firing rate
// does not depend on frame length: -0.02 + 1 = 0.98. Time still left over is not stacked: 3 + 1
// would be 4, but the result is capped at one reload of 1 s.
TEST_F(WeaponTest, CooldownCarriesTheOvershootButNeverExceedsOneReload) {
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team1);
    Weapon& weapon = AddWeapon(unit, AttackType::NORMAL_ATTACK);
    unit.InitWeapons({&Row(100, 1)});
    weapon.SetCurrentReloadTime(-0.02f);
    weapon.StartCooldown();
    EXPECT_NEAR(weapon.GetCurrentReloadTime(), 0.98f, 1e-6f);
    weapon.SetCurrentReloadTime(3.0f);
    weapon.StartCooldown();
    EXPECT_FLOAT_EQ(weapon.GetCurrentReloadTime(), 1.0f);
}

// A skill's row holds a percentage of the normal attack: 150 % of 200 is 300. The normal weapon
// therefore has to be on the unit too, although the test never fires it.
TEST_F(WeaponTest, SkillsScaleFromTheNormalAttackAndNeedALevel) {
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team1);
    AddWeapon(unit, AttackType::NORMAL_ATTACK);
    auto& skill = AddWeapon<WeaponSkill>(unit, AttackType::SKILL_ATTACK);
    unit.InitWeapons({&Row(200, 1), &Row(150, 0.5f)});
    EXPECT_NEAR(skill.GetDamage().ToFloat(), 300.0f, 1e-3f);
    EXPECT_FLOAT_EQ(skill.GetReloadTime(), 2.0f);
    // A cooldown bonus of 100 makes time count double for the skill: 0.25 s takes 0.5 s off the
    // remaining 1 s.
    unit.m_BonusCooldownTime = 100;
    skill.SetCurrentReloadTime(1.0f);
    skill.OnReloadTimeRunning(0.25f);
    EXPECT_FLOAT_EQ(skill.GetCurrentReloadTime(), 0.5f);
    skill.SetCurrentReloadTime(0.0f);
    EXPECT_TRUE(skill.IsReadyToAttack());
    // The reload time is still 0 here, so only the level can hold the skill back.
    skill.SetLevel(0);
    EXPECT_FALSE(skill.IsReadyToAttack());
}

// An ability as the row gives it (stat and v) and the buff template expected from it. For stun and
// silence v becomes the duration and value stays 0; for fire v shows up in the tick instead.
struct AbilityCase {
    StatType stat;
    float v;
    BuffType kind;
    float value, time;
    float tick;      // damage per tick, for fire and poison
    float lastWord;  // with the owner's last-word bonus of 50 and a weapon damage of 100
};

// The last-word damage is 50 % of the weapon's 100 for ice, lighting and fire, but 50 % of the
// tick for poison: half of 10 is 5. The other kinds get none.
TEST_F(WeaponTest, RankAbilitiesBecomeBuffTemplates) {
    const AbilityCase cases[] = {
        {StatType::ATK_PERCENT, 20, BuffType::ATTACK, 20, 6, 0, 0},
        {StatType::ATK_SPEED, 15, BuffType::ATTACK_SPEED, 15, 6, 0, 0},
        {StatType::TIME_UP, 10, BuffType::TIME_UP, 10, 6, 0, 0},
        {StatType::ARMOR_UP, 25, BuffType::ARMOR_UP, 25, 6, 0, 0},
        {StatType::STUN, 2, BuffType::STUN, 0, 2, 0, 0},
        {StatType::SILENCE, 3, BuffType::SILENCE, 0, 3, 0, 0},
        {StatType::KNOCK_BACK, 3, BuffType::KNOCK_BACK, 3, 0, 0, 0},
        {StatType::ICE, 30, BuffType::ICE, 30, 5, 0, 50},
        {StatType::LIGHTING, 12, BuffType::LIGHTING, 12, 5, 0, 50},
        {StatType::POISON, 10, BuffType::POISON, 10, 5, 10, 5},
        {StatType::FIRE, 20, BuffType::FIRE, 0, 5, 20, 50},
        {StatType::SHIELD, 50, BuffType::SHIELD, 50, 4, 0, 0},
    };
    for (const AbilityCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stat " << static_cast<int>(c.stat));
        ScriptedUnit& unit = MakeUnit(IngameTeam::Team1);
        unit.m_Rank = 2;
        unit.m_BonusLastWordDamage = 50;
        Weapon& weapon = AddWeapon(unit, AttackType::NORMAL_ATTACK);
        // Rank 2 applies the second entry only.
        unit.InitWeapons({&Row(100, 1, 5, {{{StatType::DISARM, 9}}, {{c.stat, c.v}}})});
        // One template and not two: the DISARM of the first entry must leave nothing behind. The
        // ASSERT also guards the front() call below, which needs a list that is not empty.
        ASSERT_EQ(weapon.Buffes()->size(), 1u);
        const Buff& made = *weapon.Buffes()->front();
        EXPECT_EQ(made.buffType, c.kind);
        EXPECT_FLOAT_EQ(made.value, c.value);
        EXPECT_FLOAT_EQ(made.m_AffectedTime, c.time);
        EXPECT_NEAR(made.lastWordDamage.ToFloat(), c.lastWord, 1e-3f);
        EXPECT_EQ(made.id, 0);
        EXPECT_EQ(made.GetCreator(), &unit);
        // The tick exists only on this subclass, so for the other kinds the 0 in the table is not
        // compared.
        if (const auto* dot = dynamic_cast<const DamageOverTimeBuff*>(&made)) {
            EXPECT_NEAR(dot->damageOverTime.ToFloat(), c.tick, 1e-3f);
        }
        weapon.UpdateWeaponLevel();
        EXPECT_EQ(weapon.Buffes()->size(), 1u);  // applied again, the same template is updated
    }
}

// Of the four abilities in the row only FIRE becomes a buff. Pierce, chaos and grow are plain
// numbers on the bullet info.
TEST_F(WeaponTest, PatternStatsAndSharedTemplates) {
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team1);
    Weapon& weapon = AddWeapon(unit, AttackType::NORMAL_ATTACK);
    auto& pattern = unit.gameObject().AddComponent<RecordingPattern>();
    weapon.m_ShootPattern = &pattern;
    unit.InitWeapons({&Row(100, 1, 5, {{{StatType::PIERCE, 30}, {StatType::CHAOS, 1.5f}, {StatType::GROW_UP, 10}, {StatType::FIRE, 20}}})});
    const auto info = weapon.GetBulletInfo();
    ASSERT_NE(info, nullptr);
    EXPECT_FLOAT_EQ(info->piercing, 30);
    EXPECT_FLOAT_EQ(info->chaosValue, 1.5f);
    EXPECT_FLOAT_EQ(info->grow, 10);
    // The same list and not an equal copy: bullet info and weapon share the templates.
    EXPECT_EQ(info->buffes, weapon.Buffes());
    EXPECT_EQ(info->targetTeam, IngameTeam::Team2);
    EXPECT_EQ(info->damageInfo->characterID, unit.m_CharacterID);
    // Taken before the second InitWeapons, which has to give the weapon a new list. If it emptied
    // the old one in place, bullets already fired would lose their buffs.
    const auto firedWith = info->buffes;
    unit.InitWeapons({&Row(100, 1)});
    EXPECT_EQ(firedWith->size(), 1u);  // a bullet in flight keeps what it was fired with
    EXPECT_TRUE(weapon.Buffes()->empty());
    EXPECT_NE(weapon.GetBulletInfo(), info);
}

TEST_F(WeaponTest, AttackHandsThePatternItsShot) {
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team1);
    // Standing at y = -0.5 puts the aim point at y = 0, level with the shooter. Aiming at the feet
    // would give x = 3 / sqrt(9.25), about 0.986, and fail the check on the direction.
    ScriptedUnit& target = MakeUnit(IngameTeam::Team2, BigNumber(100), {3, -0.5f, 0});
    Weapon& weapon = AddWeapon(unit, AttackType::NORMAL_ATTACK);
    auto& pattern = unit.gameObject().AddComponent<RecordingPattern>();
    weapon.m_ShootPattern = &pattern;
    unit.InitWeapons({&Row(100, 1)});
    int started = 0, done = 0;
    weapon.onStartShootEvent = [&] { ++started; };
    weapon.onShootDoneEvent = [&] { ++done; };
    unit.SetTarget(&target);
    weapon.Attack();
    EXPECT_EQ(pattern.shots, 1);
    EXPECT_EQ(pattern.lastDamage, weapon.GetDamage());
    EXPECT_NEAR(pattern.lastDirection.x, 1.0f, 1e-6f);  // aimed half a unit above the target's feet
    EXPECT_EQ(started, 1);
    EXPECT_EQ(done, 2);  // raised by the attack and by the pattern's shot-done
    Weapon& bare = AddWeapon(unit, AttackType::NORMAL_ATTACK);
    bare.Attack();  // no pattern: fires nothing
    EXPECT_EQ(bare.GetBulletInfo(), nullptr);
}

// Twelve units could be healed, eleven living allies and the priest, for ten heals. Which of them
// are chosen is left open, so the test counts them instead of naming them.
TEST_F(WeaponTest, ThePriestHealsUpToTenLivingAlliesAndGivesThemItsBuffs) {
    ScriptedUnit& priest = MakeUnit(IngameTeam::Team1);
    priest.RegisterInScene();
    AddWeapon(priest, AttackType::NORMAL_ATTACK);
    auto& heal = AddWeapon<WeaponPriestSkill>(priest, AttackType::SKILL_ATTACK);
    heal.m_FixedRate = 50;
    priest.InitWeapons({&Row(100, 1), &Row(0, 0.2f, 5, {{{StatType::ARMOR_UP, 20}}})});
    std::vector<ScriptedUnit*> allies;
    for (int i = 0; i < 12; ++i) {
        ScriptedUnit& ally = MakeUnit(IngameTeam::Team1, BigNumber(1000));
        // Half of the full 1000, so a heal of 50 fits whole and shows as exactly 550.
        ally.SetHp(BigNumber(500));
        ally.RegisterInScene();
        allies.push_back(&ally);
    }
    // The dead ally must stay at 0; a heal spent on it would also leave the count below one short.
    allies[0]->SetHp(BigNumber());
    // An enemy in the scene: if one of the ten heals went to it, the count below would come to 9.
    MakeUnit(IngameTeam::Team2).RegisterInScene();
    heal.Attack();
    EXPECT_EQ(director.heals.size(), 10u);
    int healed = 0;
    for (ScriptedUnit* ally : allies) {
        if (ally->GetHp() == BigNumber(550)) {
            ++healed;
            EXPECT_FLOAT_EQ(ally->GetReduceInDamage(), 20.0f);
        }
    }
    // The priest is recognised by its armour buff, as its own health is not set to a known value
    // here.
    EXPECT_EQ(healed + (priest.GetReduceInDamage() > 0 ? 1 : 0), 10);  // the priest may heal itself
    EXPECT_TRUE(SameAmount(allies[0]->GetHp(), BigNumber()));
    EXPECT_TRUE(SameAmount(director.heals[0].amount, BigNumber(50)));
}

}  // namespace
}  // namespace quintet::testing
