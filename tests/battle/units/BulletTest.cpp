/*
 * Shoots real bullets through simulated engine frames and checks what the units in their way lose.
 * A test places units, arms a shooter and edits the pattern's m_BulletInfo, then fires and runs a
 * counted number of frames before it reads hit points, flags or positions. The bullet info belongs
 * to the pattern, so an edit holds for later shots of the same test until it is changed back.
 * Frames last 1/60 s, and the frame counts are worked out from speeds and lifetimes, so changing
 * one means recomputing the other.
 */
#include "FiringFixture.h"
#include "battle/units/BuffFactory.h"
#include "battle/units/BulletRanger.h"
#include "battle/units/SPWeaponMage.h"
#include "battle/units/SPWeaponRangerBoomerang.h"

namespace quintet::testing {
namespace {

// A unit that counts the buffs landing on it by kind.
class CountingUnit : public ScriptedUnit {
public:
    // Only counts the buff and does not pass it on to the base class, so a stun or a fire never
    // acts on the unit and cannot disturb the count. A kind seen for the first time starts from 0
    // through the map's operator[].
    int ApplyBuff(const std::shared_ptr<Buff>& buff) override {
        ++landed[static_cast<int>(buff->BuffType())];
        return 0;
    }
    std::map<int, int> landed;
};

class BulletTest : public FiringFixture {
protected:
    // A bullet of the shooter's mage pattern fired along d from `from`, already configured.
    Bullet& Fire(ScriptedUnit& shooter, SPWeaponMage& pattern, host::Vector3 from, host::Vector3 d) {
        // Each call makes its own fire point, so moving the muzzle for one shot leaves the earlier
        // points where they were.
        host::GameObject& at = host::GameObject::Create("FirePoint");
        at.transform().SetPosition(from);
        shooter.m_Weapons.back()->m_FirePos = &at.transform();
        shooter.m_Weapons.back()->SetCurrentReloadTime(0.0f);
        pattern.m_GetFireDirection = [d] { return d; };
        pattern.SetFirePos(&at.transform());
        pattern.SetDamage(BigNumber(100));
        pattern.SetWeapon(shooter.m_Weapons.back());
        pattern.Shoot();
        Bullet* newest = nullptr;
        // The new bullet is recognised by standing exactly at `from`, which holds only until a
        // frame moves it; the search therefore comes straight after Shoot. If several stand there,
        // the last one listed is taken. At least one must match, because the result is
        // dereferenced unchecked.
        for (Bullet* bullet : Flying()) {
            if (bullet->transform().position() == from) newest = bullet;
        }
        return *newest;
    }
    // Counts from a full million hit points and adds up over all shots of a test. Setting m_HP
    // back to 1000000 restarts it at 0.
    static double Lost(const ScriptedUnit& unit) { return 1000000.0 - unit.m_HP.ToFloat(); }
};

TEST_F(BulletTest, HitsOnlyTheTargetTeamAndALockedBulletOnlyItsTarget) {
    ScriptedUnit& shooter = Fighter(IngameTeam::Team1, {-20, 0, 0});
    ScriptedUnit& friendUnit = Fighter(IngameTeam::Team1, {2, 0, 0});
    ScriptedUnit& first = Fighter(IngameTeam::Team2, {4, 0, 0});
    ScriptedUnit& second = Fighter(IngameTeam::Team2, {6, 0, 0});
    auto& pattern = Arm<SPWeaponMage>(shooter);
    // Equal minimum and maximum leave the speed no range to vary in. At 30 units a second a bullet
    // covers 15 units in 30 frames, well past the second enemy at x = 6.
    pattern.m_BulletInfo->speed = pattern.m_BulletInfo->minSpeed = pattern.m_BulletInfo->maxSpeed = 30.0f;

    Fire(shooter, pattern, {0, 0, 0}, host::Vector3::Right());
    engine.RunFrames(30);
    EXPECT_EQ(Lost(friendUnit), 0.0);  // its own team is passed through
    EXPECT_GT(Lost(first), 94.0);      // the first of the other team is hit and spends it
    EXPECT_EQ(Lost(second), 0.0);

    Bullet& locked = Fire(shooter, pattern, {0, 0, 0}, host::Vector3::Right());
    locked.SetLockedTarget(&second);
    engine.RunFrames(30);
    // The loss still includes the first shot, so one hit of about 100 stays below 106 while a
    // second hit would bring it near 200.
    EXPECT_LT(Lost(first), 106.0);  // passed through
    EXPECT_GT(Lost(second), 94.0);

    // A dead unit and a locked target that went back to its pool are passed too.
    first.m_HP = BigNumber();
    Bullet& orphan = Fire(shooter, pattern, {0, 0, 0}, host::Vector3::Right());
    // Stands far off the line of flight and is destroyed before a frame runs, so the bullet starts
    // its flight with a lock on something already gone. The lock must still keep it from hitting
    // the second enemy, which lies on its path.
    ScriptedUnit& gone = Fighter(IngameTeam::Team2, {50, 50, 0});
    orphan.SetLockedTarget(&gone);
    host::Destroy(gone.gameObject());
    const double before = Lost(second);
    engine.RunFrames(30);
    EXPECT_EQ(Lost(second), before);
    EXPECT_TRUE(orphan.IsDealDamage || !orphan.gameObject().activeSelf() || orphan.m_LifeTime > 0.0f);
}

TEST_F(BulletTest, PiercingLosesItsShareUpToTheFloorAndGrowUpNeverSpends) {
    ScriptedUnit& shooter = Fighter(IngameTeam::Team1, {-20, 0, 0});
    std::vector<ScriptedUnit*> row;
    // The six enemies stand at x = 3, 5, 7, 9, 11 and 13, so they are met in the order of the row.
    for (int i = 0; i < 6; ++i) row.push_back(&Fighter(IngameTeam::Team2, {static_cast<float>(3 + 2 * i), 0, 0}));
    auto& pattern = Arm<SPWeaponMage>(shooter);
    pattern.m_BulletInfo->piercing = 25;
    pattern.m_BulletInfo->maxPiercingTarget = 5;
    Bullet& bullet = Fire(shooter, pattern, {0, 0, 0}, host::Vector3::Right());
    const double base = bullet.m_BaseDamage.ToFloat();
    engine.RunFrames(120);
    // Each hit takes 25 points off the original share, not off what is left: 100, 75, 50, 25. The
    // fifth would come to 0 but is held at the floor of 10 percent, and the sixth unit lies beyond
    // maxPiercingTarget.
    const double shares[] = {1.0, 0.75, 0.5, 0.25, 0.1, 0.0};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(Lost(*row[i]), base * shares[i], 0.2) << "unit " << i;

    for (ScriptedUnit* unit : row) unit->m_HP = BigNumber(1000000);
    pattern.m_BulletInfo->piercing = 0;
    // maxPiercingTarget is still 5 here, yet the sixth unit is expected to be hit: a growing
    // bullet does not stop at that limit.
    pattern.m_BulletInfo->grow = 150;
    Bullet& grower = Fire(shooter, pattern, {0, 0, 0}, host::Vector3::Right());
    const double g = grower.m_BaseDamage.ToFloat();
    engine.RunFrames(120);
    // Raised by the counter as it stood before each rise: 0, 0, 150, then 300 for good (450 falls to 300).
    const double factors[] = {1.0, 1.0, 2.5, 4.0, 4.0, 4.0};
    // A factor is 1 plus the counter in percent: 150 gives 2.5 and the cap of 300 gives 4.
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(Lost(*row[i]), g * factors[i], 0.2) << "unit " << i;
    EXPECT_FALSE(grower.IsDealDamage);
}

TEST_F(BulletTest, ABoomerangTurnsAfterHalfASecondAndIsCaughtByItsThrower) {
    ScriptedUnit& thrower = Fighter(IngameTeam::Team1, {0, 0, 0});
    Weapon& weapon = AddWeapon(thrower, AttackType::SKILL_ATTACK);
    auto& pattern = thrower.gameObject().AddComponent<SPWeaponRangerBoomerang>();
    weapon.m_ShootPattern = &pattern;
    // The cast lets the test write to the row the fixture handed out; the changes must be in place
    // before InitWeapon receives it.
    WeaponDataConfig& row = const_cast<WeaponDataConfig&>(Row(10, 1, 6));
    row.bulletPrefabName = "Bullet_Boomerang";
    row.bulletSpeed = row.bulletMinSpeed = row.bulletMaxSpeed = 12;
    row.isComeBack = true;
    weapon.Init(0, 1, 1, &thrower);
    weapon.InitWeapon(&row, IngameType::ENEMY);
    thrower.SetTarget(nullptr);
    // Without a fire point the shot starts at the thrower, so the distance checked below, 29 * 0.2
    // = 5.8, counts from x = 0.
    weapon.m_FirePos = nullptr;
    pattern.m_GetFireDirection = [] { return host::Vector3::Right(); };
    pattern.SetWeapon(&weapon);
    pattern.Shoot();
    ASSERT_EQ(Flying().size(), 1u);
    Bullet& boomerang = *Flying()[0];
    engine.RunFrames(29);
    EXPECT_FALSE(boomerang.IsCommingBack);
    EXPECT_NEAR(boomerang.transform().position().x, 29 * 0.2f, 1e-3f);
    engine.RunFrames(1);
    EXPECT_TRUE(boomerang.IsCommingBack);
    // The turn came 6 units out. At an unchanged 0.2 a frame the way back takes about 30 of these
    // 60 frames.
    engine.RunFrames(60);
    EXPECT_FALSE(boomerang.gameObject().activeSelf());  // caught on the way back, before its life ran out
    EXPECT_GT(boomerang.m_LifeTime, 1.9f);              // reset for its next use
}

TEST_F(BulletTest, AMeteorExplodesOnThePlatformAndWaitsOutItsLife) {
    ScriptedUnit& shooter = Fighter(IngameTeam::Team1, {-20, 0, 0});
    host::GameObject& platform = host::GameObject::Create("Platform");
    platform.SetTag("Platform");
    platform.transform().SetPosition({0, -2, 0});
    // Centred at y = -2 and 1 high, its top lies at -1.5. The meteor's centre must come to rest
    // between that and -1.
    platform.AddComponent<host::BoxCollider2D>().size = {40, 1};
    auto& pattern = Arm<SPWeaponMage>(shooter, 100, 1, AttackType::NORMAL_ATTACK, "Bullet_Meteor");
    Bullet& meteor = Fire(shooter, pattern, {0, 2, 0}, {0, -1, 0});
    engine.RunFrames(30);
    EXPECT_TRUE(meteor.IsDealDamage);
    EXPECT_TRUE(meteor.gameObject().activeSelf());
    EXPECT_LT(meteor.transform().position().y, -1.0f);
    EXPECT_GT(meteor.transform().position().y, -1.5f);  // stopped where it exploded
    // Together with the 30 frames before, this makes 190, or about 3.17 s, just past a first life
    // of three seconds.
    engine.RunFrames(160);
    EXPECT_FALSE(meteor.gameObject().activeSelf());
}

TEST_F(BulletTest, ABulletLivesThreeSecondsFirstAndTwoWhenReused) {
    ScriptedUnit& shooter = Fighter(IngameTeam::Team1, {-20, 0, 0});
    auto& pattern = Arm<SPWeaponMage>(shooter);
    Bullet& first = Fire(shooter, pattern, {0, 100, 0}, {});  // zero direction: stays, ends by its life
    // Summed frame times of 1/60 s reach the life a frame late at most.
    engine.RunFrames(179);
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_EQ(first.transform().position(), (host::Vector3{0, 100, 0}));
    engine.RunFrames(2);
    EXPECT_FALSE(first.gameObject().activeSelf());
    Bullet& again = Fire(shooter, pattern, {0, 100, 0}, {});
    // The same address shows that the pool handed the spent bullet back, so the frames below
    // measure a reused life: 119 frames fall short of two seconds and 121 pass it.
    EXPECT_EQ(&again, &first);
    engine.RunFrames(119);
    EXPECT_TRUE(again.gameObject().activeSelf());
    engine.RunFrames(2);
    EXPECT_FALSE(again.gameObject().activeSelf());
}

TEST_F(BulletTest, ControlBuffsLandAtTheirChancesOverTenThousandHits) {
    ScriptedUnit& shooter = Fighter(IngameTeam::Team1, {-20, 0, 0});
    host::GameObject& root = host::GameObject::Create("Target");
    root.SetTag("Team2");
    root.AddComponent<host::Rigidbody2D>().gravityScale = 0.0f;
    root.AddComponent<host::BoxCollider2D>();
    CountingUnit& target = root.AddComponent<CountingUnit>();
    // Large enough that the unit outlives ten thousand hits; a dead one would be passed through
    // and the count would stop.
    target.MaxHp = target.m_HP = BigNumber(1e12);
    target.SetTeam(IngameTeam::Team2);
    target.RegisterInScene();
    auto& pattern = Arm<SPWeaponMage>(shooter, 1, 50);
    for (BuffType kind : {BuffType::STUN, BuffType::DISARM, BuffType::SILENCE, BuffType::FIRE}) {
        pattern.m_BulletInfo->buffes->push_back(BuffFactory::MakeTemplate(kind));
    }
    host::GameObject& at = host::GameObject::Create("FirePoint");
    at.transform().SetPosition({0, 0, 0});
    pattern.m_GetFireDirection = [] { return host::Vector3{}; };
    pattern.SetFirePos(&at.transform());
    pattern.SetWeapon(shooter.m_Weapons.back());
    pattern.SetBulletAmount(50);
    for (int frame = 0; frame < 200; ++frame) {
        pattern.Shoot();  // 50 bullets placed on the unit: each touches it once and is spent
        engine.RunFrame();
    }
    // FIRE is expected to land on every hit, so its count serves as the number of hits, 200 frames
    // times 50 bullets. With a chance of one half, the standard deviation over 10000 hits is 0.5
    // percentage points, so the tolerance of 1.5 below is three of them.
    const int hits = target.landed[static_cast<int>(BuffType::FIRE)];
    ASSERT_EQ(hits, 10000);
    EXPECT_NEAR(100.0 * target.landed[static_cast<int>(BuffType::STUN)] / hits, 35.0, 1.5);
    EXPECT_NEAR(100.0 * target.landed[static_cast<int>(BuffType::DISARM)] / hits, 50.0, 1.5);
    EXPECT_NEAR(100.0 * target.landed[static_cast<int>(BuffType::SILENCE)] / hits, 50.0, 1.5);
}

TEST_F(BulletTest, AFreeArrowFacesItsFlightAndIsGoneOnAnEnemy) {
    Fighter(IngameTeam::Team1, {0, 0, 0});
    ScriptedUnit& enemy = Fighter(IngameTeam::Team2, {3, 3, 0});
    host::GameObject& arrow = host::GameObject::Create("Arrow");
    auto& body = arrow.AddComponent<host::Rigidbody2D>();
    body.gravityScale = 0.0f;
    body.SetVelocity({6.0f, 6.0f});
    arrow.AddComponent<host::CircleCollider2D>().isTrigger = true;
    arrow.AddComponent<BulletRanger>();
    // Can still be asked once the arrow is destroyed, when the plain reference may no longer be
    // used.
    const host::Ref<host::GameObject> alive(arrow);
    engine.RunFrames(2);
    EXPECT_NEAR(arrow.transform().localEulerAngles().z, 45.0f, 0.5f);  // passed the hero, its own side
    // The arrow moves 0.1 a frame on each axis and reaches the enemy at (3, 3) after about 30
    // frames.
    engine.RunFrames(60);
    EXPECT_FALSE(alive.IsAlive());
    (void)enemy;
}

}  // namespace
}  // namespace quintet::testing
