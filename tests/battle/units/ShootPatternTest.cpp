/*
 * Checks which bullets a shoot pattern fires, when, and with what damage, by arming a scripted
 * unit, setting off an attack and stepping the engine one frame at a time. The callbacks of the
 * pattern write down bullets, starts and ends as they happen, and the test compares the record
 * with exact frame numbers. Attack fires before a frame has run, so frame 0 means during the call
 * and frame 1 means the first engine step. The table of cases drives one shared test body, and
 * separate tests cover damage rolls, random targets, aiming, overlapping shots and enemy fire
 * points. Callbacks have to be added before the attack, or the events of frame 0 are lost.
 */
#include <algorithm>
#include <map>
#include <set>
#include <type_traits>

#include "FiringFixture.h"
#include "battle/units/AreaSkillPattern.h"
#include "battle/units/SPEnemyHit.h"
#include "battle/units/SPEnemyShoot.h"
#include "battle/units/SPWeaponMage.h"
#include "battle/units/SPWeaponMageDeadlyPoison.h"
#include "battle/units/SPWeaponMageDeadlyPoison2.h"
#include "battle/units/SPWeaponMageIceSpike.h"
#include "battle/units/SPWeaponMageMeteor.h"
#include "battle/units/SPWeaponMageMeteor2.h"
#include "battle/units/SPWeaponMageStarFall.h"
#include "battle/units/SPWeaponMageThunderStrike.h"
#include "battle/units/SPWeaponMageThunderStrike2.h"
#include "battle/units/SPWeaponPierceShoot.h"
#include "battle/units/SPWeaponPriest.h"
#include "battle/units/SPWeaponRanger.h"
#include "battle/units/SPWeaponRangerBoomerang.h"
#include "battle/units/SPWeaponTripleShoot.h"
#include "battle/units/SPWeaponWarrior.h"
#include "battle/units/SPWeaponWarrior3Skill.h"
#include "battle/units/SPWeaponWarrior4Skill.h"
#include "battle/units/ShootPattern_SmallMelee.h"
#include "battle/units/WeaponEnemyER04.h"

namespace quintet::testing {
namespace {

// Tests that need a set-up the table cannot express; the table has a fixture of its own because
// its bullet list changes with the case.
class ShootPatternTest : public FiringFixture {};

// One row of the damage roll: the three values put on the weapon, and the kind and range of damage
// they must give. The crit rows show how the factor grows: 2.5 with a crit damage of 0, and 2.5 +
// 50/100 = 3.0 with 50.
struct RollCase {
    float chaos, critChance, critDamage;
    AttackType type;
    DamageType expected;
    float low, high;  // of the factor on the weapon's damage
};

// The expected bounds multiply the factor of the kind by the spread of 5 percent either way. A
// chaos value of 1.5 spans factors from 1.5 to 3.5, hence 1.425 to 3.675, and it wins over a crit
// chance of 100. A crit in turn wins over the skill type, as the third row shows.
TEST_F(ShootPatternTest, ConfigBulletRollsChaosCritSkillOrNormalWithinTheSpread) {
    const RollCase cases[] = {
        {1.5f, 100, 50, AttackType::NORMAL_ATTACK, DamageType::CHAOS, 1.5f * 0.95f, 3.5f * 1.05f},  // never crits
        {0, 100, 0, AttackType::NORMAL_ATTACK, DamageType::CRIT, 2.5f * 0.95f, 2.5f * 1.05f},
        {0, 100, 50, AttackType::SKILL_ATTACK, DamageType::CRIT, 3.0f * 0.95f, 3.0f * 1.05f},
        {0, 0, 500, AttackType::NORMAL_ATTACK, DamageType::NORMAL, 0.95f, 1.05f},
        {0, 0, 0, AttackType::SKILL_ATTACK, DamageType::SKILL, 0.95f, 1.05f},
    };
    ScriptedUnit& unit = Fighter(IngameTeam::Team1, {});
    for (const RollCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "chaos " << c.chaos << " crit " << c.critChance << "/" << c.critDamage);
        // Each row arms a fresh pattern on the same unit, so the values written to the bullet info
        // of one row do not reach the next.
        auto& pattern = Arm<SPWeaponMage>(unit, 100.0f, 1, c.type);
        BulletInfo& info = *pattern.m_BulletInfo;
        info.chaosValue = c.chaos;
        info.criticalChance = c.critChance;
        info.criticalDamage = c.critDamage;
        // A damage of 100 lets the division by 100 below give the rolled factor directly.
        pattern.SetDamage(BigNumber(100));
        Bullet& bullet = host::GameObject::Create("Bullet").AddComponent<Bullet>();
        // Both start outside the possible range, so the first roll replaces each of them.
        double low = 1e9, high = 0;
        // With 400 even rolls, missing the lowest or the highest tenth of the range has a chance
        // of about 0.9 to the power of 400, so the reach checks below do not fail by luck.
        for (int i = 0; i < 400; ++i) {
            pattern.ConfigBullet(bullet);
            EXPECT_EQ(bullet.m_DamageInfo->damageType, c.expected);
            low = std::min(low, bullet.m_Damage.ToFloat() / 100.0);
            high = std::max(high, bullet.m_Damage.ToFloat() / 100.0);
        }
        // The small slack absorbs float rounding at the ends of the range.
        EXPECT_GE(low, c.low - 1e-4);
        EXPECT_LE(high, c.high + 1e-4);
        // For the range 0.95 to 1.05 the lowest roll must fall below 0.96 and the highest must
        // pass 1.04. Without this pair a roll stuck at 1.0 would pass the bounds.
        EXPECT_LT(low, c.low + (c.high - c.low) * 0.1);  // the whole range is reached
        EXPECT_GT(high, c.high - (c.high - c.low) * 0.1);
        EXPECT_EQ(bullet.m_OwnerID, unit.GetID());
    }
}

// The damage info is shared between the bullets of a pattern, while the damage amount belongs to
// each bullet. A later roll therefore changes the damage type read through an earlier bullet, and
// this test pins that down.
TEST_F(ShootPatternTest, TwoBulletsOfOneWeaponInOneFrameReportTheLatestRollAndKeepTheirOwnDamage) {
    ScriptedUnit& unit = Fighter(IngameTeam::Team1, {});
    auto& pattern = Arm<SPWeaponMage>(unit);
    pattern.SetDamage(BigNumber(100));
    Bullet& first = host::GameObject::Create("A").AddComponent<Bullet>();
    Bullet& second = host::GameObject::Create("B").AddComponent<Bullet>();
    // The first bullet is a certain crit and the second cannot be one, so the two rolls differ in
    // both type and size.
    pattern.m_BulletInfo->criticalChance = 100;
    pattern.ConfigBullet(first);
    pattern.m_BulletInfo->criticalChance = 0;
    pattern.ConfigBullet(second);
    EXPECT_EQ(first.m_DamageInfo, second.m_DamageInfo);
    // Read through the first bullet, which rolled a crit, yet the type is that of the second roll.
    EXPECT_EQ(first.m_DamageInfo->damageType, DamageType::NORMAL);
    // A crit of 100 is at least 2.5 * 0.95 * 100 = 237.5 and a normal hit at most 105, so the two
    // limits cannot be confused.
    EXPECT_GT(first.m_Damage.ToFloat(), 230.0);
    EXPECT_LT(second.m_Damage.ToFloat(), 106.0);
}

// What one kind of pattern must do when fired once. The fields with defaults stand last so that a
// plain case can leave them out; a case that needs a later one has to spell out those before it,
// such as empty turns to reach the bullet name.
struct PatternCase {
    const char* kind;
    BulletPool pool;          // the only list holding the bullets: a kind of the other pool fires nothing
    int amount, enemies;      // the weapon's bullet count; enemies on the field, 3 apart
    std::vector<int> appear;  // frames of the bullets
    int done;                 // frame of the shot's end
    // How many parts the rolled hit is split into: with 8, each bullet carries between 11.875 and
    // 13.125 of the weapon's 100.
    int divisor = 1;
    std::vector<float> turns = {};  // of each bullet about the up axis, in degrees, when not all 0
    const char* bullet = "Bullet_1";  // the template every bullet comes from
    bool starts = true;               // raises the start of a shot
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of PatternCase. It
// makes a failing case print its kind instead of raw bytes.
void PrintTo(const PatternCase& c, std::ostream* out) { *out << c.kind; }

// Each case in an engine of its own, with its bullets only in its pattern's list.
class PatternTableTest : public FiringFixture, public ::testing::WithParamInterface<PatternCase> {
protected:
    // The parameter is set before the fixture is created and GetParam is static, so it can be read
    // here while the bases are still being built.
    PatternTableTest()
        : FiringFixture(GetParam().pool == BulletPool::General ? BulletLists::GeneralOnly : BulletLists::BulletOnly) {}

    // Gives every kind the same signature, whatever its class, so that the map below can hold them
    // all.
    template <class P>
    ShootPattern& ArmAs(ScriptedUnit& unit, int amount) {
        // The trait also holds for the class itself, so SPWeaponRanger gets the boomerang bullet
        // as well as the classes derived from it.
        const bool boomerang = std::is_base_of_v<SPWeaponRanger, P>;
        return Arm<P>(unit, 100, amount, AttackType::NORMAL_ATTACK, boomerang ? "Bullet_Boomerang" : "Bullet_1");
    }

    // Turns the name in a case into the template instance that arms that class. A new kind needs a
    // line here as well as a case in the table.
    ShootPattern& ArmKind(const std::string& kind, ScriptedUnit& unit, int amount) {
        using Maker = ShootPattern& (PatternTableTest::*)(ScriptedUnit&, int);
        // Built once for all cases. It can be shared because it holds member function pointers,
        // which are bound to the current fixture only when called.
        static const std::map<std::string, Maker> kMakers = {
            {"ShootPattern_SmallMelee", &PatternTableTest::ArmAs<ShootPattern_SmallMelee>},
            {"SPWeaponMage", &PatternTableTest::ArmAs<SPWeaponMage>},
            {"SPWeaponPriest", &PatternTableTest::ArmAs<SPWeaponPriest>},
            {"SPWeaponWarrior", &PatternTableTest::ArmAs<SPWeaponWarrior>},
            {"SPWeaponRanger", &PatternTableTest::ArmAs<SPWeaponRanger>},
            {"SPWeaponRangerBoomerang", &PatternTableTest::ArmAs<SPWeaponRangerBoomerang>},
            {"SPWeaponPierceShoot", &PatternTableTest::ArmAs<SPWeaponPierceShoot>},
            {"SPWeaponTripleShoot", &PatternTableTest::ArmAs<SPWeaponTripleShoot>},
            {"SPWeaponMageDeadlyPoison", &PatternTableTest::ArmAs<SPWeaponMageDeadlyPoison>},
            {"SPWeaponMageDeadlyPoison2", &PatternTableTest::ArmAs<SPWeaponMageDeadlyPoison2>},
            {"SPWeaponMageIceSpike", &PatternTableTest::ArmAs<SPWeaponMageIceSpike>},
            {"SPWeaponMageMeteor", &PatternTableTest::ArmAs<SPWeaponMageMeteor>},
            {"SPWeaponMageMeteor2", &PatternTableTest::ArmAs<SPWeaponMageMeteor2>},
            {"SPWeaponMageStarFall", &PatternTableTest::ArmAs<SPWeaponMageStarFall>},
            {"SPWeaponMageThunderStrike", &PatternTableTest::ArmAs<SPWeaponMageThunderStrike>},
            {"SPWeaponMageThunderStrike2", &PatternTableTest::ArmAs<SPWeaponMageThunderStrike2>},
            {"SPWeaponWarrior3Skill", &PatternTableTest::ArmAs<SPWeaponWarrior3Skill>},
            {"SPWeaponWarrior4Skill", &PatternTableTest::ArmAs<SPWeaponWarrior4Skill>},
            {"SPEnemyShoot", &PatternTableTest::ArmAs<SPEnemyShoot>},
            {"SPEnemyHit", &PatternTableTest::ArmAs<SPEnemyHit>},
        };
        // A name that is not in the map makes at() throw, which fails the test instead of running
        // the wrong pattern.
        return (this->*kMakers.at(kind))(unit, amount);
    }
};

// The single body behind the table. It records each bullet in the frame it appears and compares
// frames, turns, names and damage afterwards, so that a wrong case reports everything that
// differs.
TEST_P(PatternTableTest, FiresItsBulletsOnTheHostsFrameQuantisedWaits) {
    const PatternCase& c = GetParam();
    ScriptedUnit& unit = Fighter(IngameTeam::Team1, {-50, 0, 0});
    // Above the shooter's line, so that no straight bullet reaches them; the area skills reach the first 3.
    for (int i = 0; i < c.enemies; ++i) Fighter(IngameTeam::Team2, {-48.0f + 3.0f * static_cast<float>(i), 50, 0});
    // Arming comes after the enemies are placed, and the attack after the callbacks are set, so
    // the whole shot is seen.
    ShootPattern& pattern = ArmKind(c.kind, unit, c.amount);
    // Along the x axis the enemies stand 2, 5, 8 and 11 from the shooter, so a range of 8 takes
    // three of them, the third exactly on the edge.
    if (auto* area = dynamic_cast<AreaSkillPattern*>(&pattern)) area->m_Range = 8.0f;

    // A copy of what matters at the moment of firing, since the bullet itself moves on, is spent
    // and can be reused before the checks run.
    struct Fired {
        int frame;
        float turn;
        double damage;
        std::string name;
    };
    // The callbacks read this counter by reference, so it has to hold the number of a frame before
    // that frame is run.
    int frame = 0, started = 0, seenFrame = -1;
    std::vector<Fired> fired;
    std::vector<int> done;
    std::set<const Bullet*> seen;  // fired in the frame `seenFrame`
    pattern.onStartShootCallback.Add([&] { ++started; });
    pattern.onShotDoneCallback.Add([&] { done.push_back(frame); });
    pattern.onBulletAppearCallback.Add([&] {
        // Pooled bullets come back at the same address. Without clearing on a new frame, a bullet
        // fired again later would be taken for one already recorded.
        if (seenFrame != frame) seen.clear();
        seenFrame = frame;
        // The bullet just fired has not flown yet: its life is untouched.
        for (Bullet* bullet : Flying()) {
            // A new bullet and one taken back from the pool start with different life times, so
            // both values count as untouched.
            const bool fresh = bullet->m_LifeTime == Bullet::kFirstLifeTime || bullet->m_LifeTime == Bullet::kReusedLifeTime;
            // Earlier bullets of the same frame are still fresh when the next one appears; the set
            // keeps them from being recorded twice.
            if (!fresh || !seen.insert(bullet).second) continue;
            const host::Transform& t = bullet->transform();
            // Keeping just the z angle gives the facing along the flight. The angle between it and
            // the full rotation is then the turn about the up axis.
            const host::Quaternion facing = host::Quaternion::Euler(0, 0, t.localEulerAngles().z);
            fired.push_back({frame, host::Quaternion::Angle(facing, t.localRotation()), bullet->m_BaseDamage.ToFloat(),
                             bullet->gameObject().name()});
        }
    });
    // The bullets expected at frame 0 are fired inside this call.
    unit.m_Weapons.back()->Attack();
    // The longest case ends at frame 126, so the remaining frames would also expose a bullet or an
    // end that comes too late.
    for (frame = 1; frame < 200; ++frame) engine.RunFrame();

    std::vector<int> frames;
    for (const Fired& f : fired) frames.push_back(f.frame);
    EXPECT_EQ(frames, c.appear);
    // Comparing with a list of one element checks the frame and also that the end is raised
    // exactly once.
    EXPECT_EQ(done, std::vector<int>{c.done});
    EXPECT_EQ(started, c.starts ? 1 : 0);
    for (std::size_t i = 0; i < fired.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "bullet " << i);
        // A search limited to position 0 tests for a prefix, so the instance may carry a suffix
        // after the name of its template.
        EXPECT_EQ(fired[i].name.rfind(c.bullet, 0), 0u) << fired[i].name;
        EXPECT_NEAR(fired[i].turn, c.turns.empty() ? 0.0f : c.turns.at(i), 0.5f);
        // The weapon's 100 rolled within the spread, over the divisor.
        EXPECT_GE(fired[i].damage, 95.0 / c.divisor - 1e-3);
        // The base damage is compared, with the divisor already applied: for 10 parts it lies
        // between 9.5 and 10.5.
        EXPECT_LE(fired[i].damage, 105.0 / c.divisor + 1e-3);
    }
}

// Ten volleys of two bullets, 6 frames or 0.1 s apart at 60 frames a second. The shot ends one
// more wait after the last volley, at 54 + 6 = 60.
const std::vector<int> kTen = {0, 0, 6, 6, 12, 12, 18, 18, 24, 24, 30, 30, 36, 36, 42, 42, 48, 48, 54, 54};

// The enemy counts are chosen to show the limits: seven enemies still bring five bullets from
// SPWeaponMageDeadlyPoison and SPWeaponMageMeteor, and an amount of 2 limits SPWeaponMageStarFall
// to two of three. SPWeaponMageMeteor2 waits 30 frames, fires eight times 12 frames apart up to
// 114, and ends at 126. The kind becomes the test name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, PatternTableTest,
    ::testing::Values(
        PatternCase{"ShootPattern_SmallMelee", BulletPool::General, 3, 1, {0, 0, 0}, 1, 1, {0, 30, 60}},
        PatternCase{"SPWeaponMage", BulletPool::Bullet, 3, 2, {0, 0, 0}, 1},
        PatternCase{"SPWeaponPriest", BulletPool::Bullet, 2, 1, {0, 0}, 1},
        PatternCase{"SPWeaponWarrior", BulletPool::Bullet, 2, 1, {0, 0}, 1},
        PatternCase{"SPWeaponRanger", BulletPool::Bullet, 1, 1, {0}, 1, 1, {}, "Bullet_Boomerang"},
        PatternCase{"SPWeaponRangerBoomerang", BulletPool::Bullet, 2, 1, {0, 0}, 1, 1, {}, "Bullet_Boomerang"},
        PatternCase{"SPWeaponPierceShoot", BulletPool::General, 2, 1, {0, 0}, 1},
        PatternCase{"SPWeaponTripleShoot", BulletPool::Bullet, 3, 2, {0, 12, 24}, 36},
        PatternCase{"SPWeaponMageDeadlyPoison", BulletPool::Bullet, 1, 7, {0, 0, 0, 0, 0}, 1, 1, {}, "Bullet_Invi"},
        PatternCase{"SPWeaponMageDeadlyPoison2", BulletPool::Bullet, 2, 3, {0, 0}, 1},
        PatternCase{"SPWeaponMageIceSpike", BulletPool::Bullet, 1, 3, {48, 48, 48}, 49},
        PatternCase{"SPWeaponMageMeteor", BulletPool::Bullet, 1, 7, {0, 0, 0, 0, 0}, 1},
        PatternCase{"SPWeaponMageMeteor2", BulletPool::General, 1, 3, {30, 42, 54, 66, 78, 90, 102, 114}, 126, 8, {},
                    "Bullet_Invi"},
        PatternCase{"SPWeaponMageStarFall", BulletPool::General, 2, 3, {0, 0}, 1},
        PatternCase{"SPWeaponMageThunderStrike", BulletPool::Bullet, 1, 2, {0, 0}, 1, 1, {}, "Bullet_Slash"},
        PatternCase{"SPWeaponMageThunderStrike2", BulletPool::Bullet, 2, 3, kTen, 60, 10},
        PatternCase{"SPWeaponWarrior3Skill", BulletPool::Bullet, 1, 4, {0, 0, 0}, 1, 1, {}, "Bullet_1", false},
        PatternCase{"SPWeaponWarrior4Skill", BulletPool::Bullet, 1, 4, {0, 0, 0}, 1, 1, {}, "Bullet_1", false},
        PatternCase{"SPEnemyShoot", BulletPool::General, 2, 1, {0, 0}, 1},
        PatternCase{"SPEnemyHit", BulletPool::General, 1, 1, {0}, 1, 1, {}, "Bullet_Slash"}),
    [](const ::testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.kind); });

// Follows the loss of health of six enemies to learn whom each volley struck, and asks that the
// pairs vary from volley to volley.
TEST_F(ShootPatternTest, VolleysTakeAFreshRandomSetEachTime) {
    ScriptedUnit& unit = Fighter(IngameTeam::Team1, {-50, 0, 0});
    std::vector<ScriptedUnit*> enemies;
    for (int i = 0; i < 6; ++i) enemies.push_back(&Fighter(IngameTeam::Team2, {static_cast<float>(i * 3), 50, 0}));
    Arm<SPWeaponMageThunderStrike2>(unit, 100, 2);
    unit.m_Weapons.back()->Attack();
    std::vector<std::vector<int>> hitPerVolley;
    // Must not lie above the health the fighters start with, or the first frame would count a hit
    // on each of them.
    std::vector<double> last(6, 1000000.0);
    // Covers the ten volleys, the last at frame 54, and leaves time for the bullets to land.
    for (int frame = 0; frame < 70; ++frame) {
        engine.RunFrame();
        std::vector<int> hit;
        for (int i = 0; i < 6; ++i) {
            const double hp = enemies[i]->m_HP.ToFloat();
            if (hp < last[i]) {
                // A tenth of a roll between 95 and 105 is 9.5 to 10.5; the tolerance adds 0.1 for
                // rounding. A second hit on the same enemy in one frame would show as about 20 and
                // fail.
                EXPECT_NEAR(last[i] - hp, 10.0, 0.6);  // a tenth of the rolled hit
                hit.push_back(i);
            }
            last[i] = hp;
        }
        // Frames without a hit are left out, so each entry stands for one volley. This works
        // because the volleys are 6 frames apart and do not land together.
        if (!hit.empty()) hitPerVolley.push_back(hit);
    }
    ASSERT_EQ(hitPerVolley.size(), 10u);
    for (const auto& hit : hitPerVolley) EXPECT_EQ(hit.size(), 2u);
    // Unique drops equal neighbours only, so the list is sorted first. Six enemies give 15
    // possible pairs, and ten even draws yielding three or fewer different ones is far rarer than
    // one in a thousand.
    std::sort(hitPerVolley.begin(), hitPerVolley.end());
    EXPECT_GT(std::unique(hitPerVolley.begin(), hitPerVolley.end()) - hitPerVolley.begin(), 3);
}

// Three patterns are armed on one unit in turn. Between them the field is cleared, because Flying
// returns the bullets of earlier patterns too.
TEST_F(ShootPatternTest, FanRotationPierceDirectionAndTheAreaSkillsReach) {
    ScriptedUnit& unit = Fighter(IngameTeam::Team1, {0, 0, 0});
    ScriptedUnit& left = Fighter(IngameTeam::Team2, {-5, 0, 0});
    // The target stands to the left, so the flight has a facing of its own and the fan has to be
    // measured from that.
    unit.SetTarget(&left);
    auto& fan = Arm<ShootPattern_SmallMelee>(unit, 100, 3);
    unit.m_Weapons.back()->Attack();
    // Turned about the up axis from the facing of the flight: the angle from the unturned facing.
    std::vector<float> angles;
    for (Bullet* bullet : Flying()) {
        const host::Quaternion facing = host::Quaternion::Euler(0, 0, bullet->transform().localEulerAngles().z);
        angles.push_back(host::Quaternion::Angle(facing, bullet->transform().localRotation()));
    }
    // The order in which the bullets are listed does not matter here, just the set of angles.
    std::sort(angles.begin(), angles.end());
    ASSERT_EQ(angles.size(), 3u);
    EXPECT_NEAR(angles[0], 0.0f, 0.5f);
    EXPECT_NEAR(angles[1], 30.0f, 0.5f);
    EXPECT_NEAR(angles[2], 60.0f, 0.5f);
    (void)fan;
    engine.RunFrames(200);  // all spent or expired

    Arm<SPWeaponPierceShoot>(unit, 100, 1);
    unit.m_Weapons.back()->Attack();
    ASSERT_EQ(Flying().size(), 1u);
    EXPECT_EQ(Flying()[0]->m_Direction, host::Vector3::Right());  // to the right, the target stands left
    engine.RunFrames(200);

    auto& sweep = Arm<SPWeaponWarrior3Skill>(unit, 100, 1);
    sweep.m_Range = 4.0f;
    Fighter(IngameTeam::Team2, {4, 0, 0});
    Fighter(IngameTeam::Team2, {4.5f, 0, 0});
    int started = 0;
    unit.m_Weapons.back()->onStartShootEvent = [&] { ++started; };
    // Shot directly on the pattern. The enemy at 4 is exactly at the range and the one at 4.5 just
    // past it, which fixes the edge as inclusive.
    sweep.Shoot();
    EXPECT_EQ(Flying().size(), 1u);  // the one at 4, both ends included; not the one left or beyond
    EXPECT_EQ(started, 0);           // the area skill raises no start-shoot
}

// A shot of this pattern takes 126 frames, so an attack 20 frames after another runs beside it.
// The two must not share progress, and stopping must end a shot without reporting it as done.
TEST_F(ShootPatternTest, OverlappingShotsAllEndAndStopAttackEndsThemWithoutShotDone) {
    ScriptedUnit& unit = Fighter(IngameTeam::Team1, {-50, 0, 0});
    Fighter(IngameTeam::Team2, {0, 50, 0});
    auto& pattern = Arm<SPWeaponMageMeteor2>(unit, 100, 1);
    int done = 0, appeared = 0;
    pattern.onShotDoneCallback.Add([&] { ++done; });
    pattern.onBulletAppearCallback.Add([&] { ++appeared; });
    Weapon& weapon = *unit.m_Weapons.back();
    weapon.Attack();
    engine.RunFrames(20);
    weapon.Attack();
    // The second shot ends at frame 20 + 126 = 146, well within the 220 frames run in all.
    engine.RunFrames(200);
    EXPECT_EQ(done, 2);
    // Eight bullets from each of the two shots.
    EXPECT_EQ(appeared, 16);

    done = appeared = 0;
    weapon.Attack();
    engine.RunFrames(50);  // volleys at 30 and 42
    // The next bullet would come at frame 54, so stopping after 50 leaves two fired and six that
    // must not follow.
    weapon.StopAttack();
    engine.RunFrames(200);
    EXPECT_EQ(appeared, 2);
    EXPECT_EQ(done, 0);
}

// The targets are fixed when the attack starts, although the bullets appear 48 frames later.
TEST_F(ShootPatternTest, IceSpikeHitsTheTargetsChosenBeforeItsDelay) {
    ScriptedUnit& unit = Fighter(IngameTeam::Team1, {-50, 0, 0});
    ScriptedUnit& a = Fighter(IngameTeam::Team2, {0, 50, 0});
    auto& spike = Arm<SPWeaponMageIceSpike>(unit, 100, 1);
    unit.m_Weapons.back()->Attack();
    engine.RunFrames(10);
    // Joins during the wait. It is on the field when the bullets appear, but was not there when
    // the targets were chosen.
    ScriptedUnit& late = Fighter(IngameTeam::Team2, {10, 50, 0});
    engine.RunFrames(38);  // 0.8 s after the start
    std::vector<int> locked;
    // An id of -1 stands for a bullet without a target, so that shows as a wrong value instead of
    // a null access.
    for (Bullet* bullet : Flying()) locked.push_back(bullet->m_LockedTarget ? bullet->m_LockedTarget->GetID() : -1);
    EXPECT_EQ(locked, std::vector<int>{a.GetID()});
    (void)spike;
    (void)late;
}

// Wired by hand because the weapon needs two fire points. No frame is run here, so the bullets
// stay exactly where they appeared and their positions can be compared without a tolerance.
TEST_F(ShootPatternTest, EnemyWeaponsFireFromTheirPointsInTurnAndTheHitIsAlwaysASlash) {
    ScriptedUnit& enemy = Fighter(IngameTeam::Team2, {0, 0, 0});
    WeaponEnemyER04& weapon = AddWeapon<WeaponEnemyER04>(enemy, AttackType::NORMAL_ATTACK);
    auto& pattern = enemy.gameObject().AddComponent<SPEnemyHit>();
    weapon.m_ShootPattern = &pattern;
    host::GameObject& first = host::GameObject::Create("Fire1");
    first.transform().SetPosition({1, 0, 0});
    host::GameObject& second = host::GameObject::Create("Fire2");
    second.transform().SetPosition({2, 0, 0});
    weapon.m_FirePos = &first.transform();
    weapon.m_FirePos2 = &second.transform();
    // The row behind the const reference is not a const object, so the cast is well defined.
    WeaponDataConfig& row = const_cast<WeaponDataConfig&>(Row(10, 1, 1));
    row.bulletPrefabName = "Bullet_1";  // the row names another bullet
    weapon.Init(0, 1, 1, &enemy);
    weapon.InitWeapon(&row, IngameType::PLAYER);
    std::vector<float> xs;
    std::vector<std::string> names;
    pattern.onBulletAppearCallback.Add([&] {
        for (Bullet* bullet : Flying()) {
            // Picks bullets that were just fired. Time stands still in this test, so the life time
            // does not fall by itself and has to be lowered below to mark a bullet as recorded.
            if (bullet->m_LifeTime > 2.99f && bullet->transform().position().y == 0.0f) {
                xs.push_back(bullet->transform().position().x);
                // Bullet_Slash has 12 characters; cutting there removes any suffix of the
                // instance.
                names.push_back(bullet->gameObject().name().substr(0, 12));
                bullet->m_LifeTime = 2.5f;  // seen
            }
        }
    });
    // Two animations of three hits. The turn starts over with each: had it simply gone on
    // alternating, the fourth hit would come from 2 and not from 1.
    for (int animation = 0; animation < 2; ++animation) {
        weapon.StartAttack();
        for (int hit = 0; hit < 3; ++hit) weapon.Attack();
    }
    EXPECT_EQ(xs, (std::vector<float>{1, 2, 1, 1, 2, 1}));
    for (const std::string& name : names) EXPECT_EQ(name, "Bullet_Slash");
}

}  // namespace
}  // namespace quintet::testing
