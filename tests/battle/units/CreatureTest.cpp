/*
 * Checks the arithmetic behind a creature's hit points: what a hit costs, what it throws back,
 * which numbers appear and how bonuses, slows and equipment add up. Two tables drive the damage
 * tests, one through OnHit with its reflection, block and evasion, the other through OnDamaged
 * with its percentages and shields. Each case builds new units, but the director's list of shown
 * numbers is shared and has to be cleared before a hit whose numbers are examined.
 */
#include "battle/units/Creature.h"

#include "UnitFixture.h"

namespace quintet::testing {
namespace {

class CreatureTest : public UnitFixture {};

struct HitCase {
    DamageType type;
    float reflect, block, evade;
    int taken;           // hit points lost
    bool numberShown;
    int shown;           // the number shown on the target
    int reflected;       // hit points the attacker lost
};

TEST_F(CreatureTest, HitRulesByDamageTypeReflectBlockAndEvade) {
    // Reflection, block and evasion act on NORMAL hits only; the other four types go through in
    // full even at 100 percent chances. The reflected part is taken from the full hit, so 20
    // percent of 1000 gives 200 even when the target itself loses nothing.
    const HitCase cases[] = {
        {DamageType::NORMAL, 20, 0, 0, 1000, true, 1000, 200},
        {DamageType::NORMAL, 20, 100, 0, 0, false, 0, 200},  // a blocked hit still reflects
        {DamageType::NORMAL, 0, 0, 100, 0, true, 0, 0},      // evaded: a 0 of its own type
        {DamageType::NORMAL, 20, 0, 100, 0, true, 0, 200},
        {DamageType::CRIT, 20, 100, 100, 1000, true, 1000, 0},
        {DamageType::SKILL, 20, 100, 100, 1000, true, 1000, 0},
        {DamageType::TAP, 20, 100, 100, 1000, true, 1000, 0},
        {DamageType::FIRE, 20, 100, 100, 1000, true, 1000, 0},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << " reflect " << c.reflect << " block "
                                        << c.block << " evade " << c.evade);
        ScriptedUnit& target = MakeUnit(IngameTeam::Team2, BigNumber(5000));
        ScriptedUnit& attacker = MakeUnit(IngameTeam::Team1, BigNumber(5000));
        target.m_ReflectPoint = c.reflect;
        target.m_BonusBlockChance = c.block;
        // Chances are only 0 or 100 in the table, so no result depends on a roll.
        target.m_BonusEvadeChance = c.evade;
        director.texts.clear();
        target.OnHit(BigNumber(1000), {}, HitBy(&attacker, c.type));
        EXPECT_TRUE(SameAmount(BigNumber(5000) - target.GetHp(), BigNumber(c.taken)));
        EXPECT_TRUE(SameAmount(BigNumber(5000) - attacker.GetHp(), BigNumber(c.reflected)));
        int targetNumbers = 0;
        for (const auto& text : director.texts) {
            // The number for the reflected damage lands in the same list under its own type and
            // must not be counted as one of the target's.
            if (text.type == DamageType::REFLECT) {
                EXPECT_TRUE(SameAmount(text.amount, BigNumber(c.reflected)));
            } else {
                ++targetNumbers;
                EXPECT_TRUE(SameAmount(text.amount, BigNumber(c.shown)));
                EXPECT_EQ(text.type, c.type);
            }
        }
        // This is where a block and an evasion differ: a block shows no number, an evasion shows a
        // 0.
        EXPECT_EQ(targetNumbers, c.numberShown ? 1 : 0);
    }
}

TEST_F(CreatureTest, ADeadOrMissingAttackerGetsNoReflectionAndADeadTargetIgnoresHits) {
    ScriptedUnit& target = MakeUnit(IngameTeam::Team2);
    ScriptedUnit& attacker = MakeUnit(IngameTeam::Team1);
    target.m_ReflectPoint = 50;
    attacker.SetHp(BigNumber());
    target.OnHit(BigNumber(100), {}, HitBy(&attacker, DamageType::NORMAL));
    target.OnHit(BigNumber(100), {}, HitBy(nullptr, DamageType::NORMAL));
    // Both hits cost the target its full 100 each, 1000 - 200 = 800; only the reflection is
    // dropped when the attacker is dead or null.
    EXPECT_TRUE(SameAmount(target.GetHp(), BigNumber(800)));
    target.SetHp(BigNumber());
    director.texts.clear();
    target.OnHit(BigNumber(100), {}, HitBy(nullptr, DamageType::CRIT));
    EXPECT_TRUE(director.texts.empty());
}

struct IntakeCase {
    float bonusIn, reduceIn;
    std::vector<int> shields;
    int damage;
    int hpLost;
    int shieldLeft;
    // Number of shields still in the list; a used-up shield is removed, not kept at 0.
    std::size_t shieldsLeft;
};

TEST_F(CreatureTest, DamageIntakeWithBonusReductionAndShields) {
    // The two percentages are netted first, and a net below 0 counts as 0: 30 - 10 turns 100 into
    // 120, while 10 - 30 leaves it at 100. Shields are then spent in order: of two with 60 points,
    // 100 damage empties the first and leaves 20 in the second.
    const IntakeCase cases[] = {
        {30, 10, {}, 100, 120, 0, 0},
        {10, 30, {}, 100, 100, 0, 0},  // a net reduction never reduces damage
        {0, 0, {30, 50}, 100, 20, 0, 0},
        {50, 0, {100}, 100, 50, 0, 0},  // the bonus applies before the shields
        {0, 0, {200}, 100, 0, 100, 1},
        {20, 20, {60, 60}, 100, 0, 20, 1},
    };
    for (const IntakeCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bonus " << c.bonusIn << " reduce " << c.reduceIn << " damage " << c.damage);
        ScriptedUnit& unit = MakeUnit(IngameTeam::Team1, BigNumber(1000));
        unit.m_BonusInDamage = c.bonusIn;
        unit.m_ReduceInDamage = c.reduceIn;
        for (int shield : c.shields) unit.AddShield(BigNumber(shield));
        unit.OnDamaged(BigNumber(c.damage), HitBy(nullptr, DamageType::NORMAL));
        EXPECT_TRUE(SameAmount(BigNumber(1000) - unit.GetHp(), BigNumber(c.hpLost)));
        EXPECT_TRUE(SameAmount(unit.GetShield(), BigNumber(c.shieldLeft)));
        EXPECT_EQ(unit.ShieldPoints().size(), c.shieldsLeft);
    }
}

TEST_F(CreatureTest, HitPointsAndDeath) {
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team1, BigNumber(1000));
    unit.SetHp(BigNumber(900));
    unit.AddHp(BigNumber(500));
    // 900 + 500 is capped at the maximum of 1000.
    EXPECT_TRUE(SameAmount(unit.GetHp(), BigNumber(1000)));
    EXPECT_FLOAT_EQ(unit.GetCurrentHpPercentage(), 100.0f);
    unit.SetPerHp(25.0f);
    EXPECT_FLOAT_EQ(unit.GetCurrentHpPercentage(), 25.0f);
    EXPECT_EQ(unit.GetCurrentHpPerString(), "250/1K");
    unit.OnDamaged(BigNumber(400), HitBy(nullptr, DamageType::SKILL));
    // Uses plain equality instead of SameAmount, because a remainder close to 0 would not do here:
    // 250 - 400 has to end at zero itself.
    EXPECT_EQ(unit.GetHp(), BigNumber());  // exactly 0, never below
    EXPECT_TRUE(unit.IsDead());
    unit.SetMaxHp(BigNumber());
    // With a maximum of 0 there is nothing to divide by, and the percentage is given as 100.
    EXPECT_FLOAT_EQ(unit.GetCurrentHpPercentage(), 100.0f);
    unit.gameObject().SetActive(false);
    unit.SetHp(BigNumber(10));
    EXPECT_TRUE(unit.IsDead());  // a deactivated unit counts as dead
}

TEST_F(CreatureTest, MovementSlowsAndRecovers) {
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team1);
    unit.m_Movement.moveSpeed = 4.0f;
    unit.AddSlowRate(30.0f);
    // The slow is kept apart from moveSpeed and applied when the speed is worked out: 4 * (1 -
    // 0.3) = 2.8. Taking the rate off again therefore restores the full speed.
    EXPECT_FLOAT_EQ(unit.Movement().moveSpeed * (1.0f - unit.Movement().slowRate / 100.0f), 2.8f);
    unit.SubtractSlowRate(30.0f);
    EXPECT_FLOAT_EQ(unit.Movement().slowRate, 0.0f);
}

TEST_F(CreatureTest, EquipmentLinesAddAndRemoveExactly) {
    ScriptedUnit& unit = MakeUnit(IngameTeam::Team1);
    const StatConfig lines[] = {{StatType::REFLECT, 15}, {StatType::HP_PERCENT, 10}, {StatType::ATK_PERCENT, 7},
                                {StatType::HP_POINT, 300}, {StatType::ATK_POINT, 40}, {StatType::CRIT, 99}};
    for (const auto& line : lines) unit.AddStatConfig(line);
    EXPECT_FLOAT_EQ(unit.GetBonusReflectPoint(), 15);
    EXPECT_FLOAT_EQ(unit.GetBonusHPPercent(), 10);
    // The ATK_PERCENT line ends up in the outgoing damage bonus.
    EXPECT_FLOAT_EQ(unit.GetBonusOutDamage(), 7);
    EXPECT_TRUE(SameAmount(unit.GetBonusHPPoint(), BigNumber(300)));
    EXPECT_TRUE(SameAmount(unit.GetBonusAttackPoint(), BigNumber(40)));
    EXPECT_FLOAT_EQ(unit.GetBonusCritChance(), 0);  // other stats are not equipment lines here
    // Removal takes the same lines as adding did, so each bonus must return to its starting value
    // of 0.
    for (const auto& line : lines) unit.RemoveStatConfig(line);
    EXPECT_FLOAT_EQ(unit.GetBonusReflectPoint(), 0);
    EXPECT_FLOAT_EQ(unit.GetBonusHPPercent(), 0);
    EXPECT_FLOAT_EQ(unit.GetBonusOutDamage(), 0);
    EXPECT_EQ(unit.GetBonusAttackPoint().ToInt(), 0);
}

}  // namespace
}  // namespace quintet::testing
