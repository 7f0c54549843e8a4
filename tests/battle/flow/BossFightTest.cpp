/*
 * Plays boss fights frame by frame and checks what they write to the saved record, the HUD, the
 * mission counters and the kill and gold reports. A test gets a record from AcceptBoss, then
 * starts the fight with StartFight or through the director's StartBossFight and Fight, and moves
 * time on with engine.RunFrames. The enemy positions are refreshed before Init, the creeps need
 * some frames to arrive, and the clocks stand still until IsInMatch is set. Later tests cover what
 * a fight leaves on pooled units and how bad content is refused.
 */
#include "battle/flow/BossFightManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModeFixture.h"
#include "data/EnemyDataConfig.h"
#include "data/HeroDataConfig.h"
#include "profile/boss/BossFightData.h"
#include "profile/boss/BossState.h"
#include "profile/heroes/HeroProfileData.h"

namespace quintet::test {
namespace {

class BossFightTest : public ModeTest {
protected:
    // The director's boss preparation, then the fight's start as the power roll's stop makes it.
    Hero& StartFight(BossFightData& record) {
        // The table tests call StartFight several times on one fixture, so the last fight's units
        // are cleared before the next Init.
        boss->ClearEnemy();
        enemyPositions->RefreshEnemyPosition();
        // Mode and play state are set by hand because this path does not go through the director's
        // StartBossFight.
        director->m_CurrentGameMode = GameMode::BOSS_FIGHT;
        director->m_CurrentPlayState = PlayState::START_ROLL;
        boss->Init(record);
        Hero* unit = boss->m_CurrentBoss.Get();
        EXPECT_NE(unit, nullptr);
        // Half a second at 60 frames a second. The spawners bring the creeps over several frames,
        // so a count taken right after Init would fall short of five.
        engine.RunFrames(30);  // the first creeps come
        director->m_CurrentPlayState = PlayState::COMBAT;
        boss->EnemyFight();
        // The summon and fight clocks run while this is set. No frame follows here, so a test gets
        // the fight with its full time still on the clock.
        boss->IsInMatch = true;
        return *unit;
    }
    static DamageInfo Blow() {
        DamageInfo info;
        info.damageType = DamageType::NORMAL;
        return info;
    }
    // The boss sits in m_Enemies beside its creeps, hence the minus one: six entries are five
    // creeps. With no boss the list is empty and this would give -1. It counts entries and not
    // living units, since cleared units stay listed.
    int CreepCount() const { return static_cast<int>(boss->m_Enemies.size()) - 1; }
    // Nobody falls: the clock is what is tried.
    void Immortal() {
        // A handle can come back empty, so it is checked before use. The hp is set outright, which
        // undoes whatever damage the last frame did.
        for (const Handle<Character>& unit : boss->m_Enemies)
            if (Character* c = unit.Get()) c->SetHp(BigNumber(1e9f));
        for (Hero* hero : LineUp()) hero->SetHp(BigNumber(1e9f));
    }
    // The line-up as the campaign's preparation brings it: warrior 1 in slots 1 and 2, the first
    // on the pooled boss object, the second on a fresh copy to compare with.
    Hero* LineUpWarrior() {
        // Both records are set up alike, so a difference between the two heroes can come only from
        // the object they stand on.
        for (HeroProfileData* record : {&own, &twin}) {
            record->Init(1, Class::WARRIOR);
            record->Unlock();
            record->Load();
        }
        lineUp = {{1, &own}, {2, &twin}};
        // The source is passed by address and points at the two records in turn, which is why all
        // three are members of the fixture and not locals here.
        heroes->SetLineUpSource(&lineUp);
        heroes->InitHeroes();
        return heroes->GetHero(1);
    }
    Hero* Twin() const { return heroes->GetHero(2); }

    HeroProfileData own, twin;
    HeroManager::LineUp lineUp;
};

// Runs four records one after another through the same fixture. The boss's maximum is the hero's
// hp at level 30 times 100 when previousBosses is 0 and times 150 otherwise, so the counts 1, 2
// and 4 share one factor.
TEST_F(BossFightTest, TheBossIsBuiltFromItsRecord) {
    struct Case {
        int hero;
        Class classType;
        int previousBosses;
        float hpLeft;  // of the maximum; 1 for a new challenge
    };
    const Case cases[] = {{1, Class::WARRIOR, 0, 1.0f}, {2, Class::RANGER, 1, 1.0f}, {3, Class::MAGE, 4, 0.4f},
                          {4, Class::PRIEST, 2, 0.05f}};
    Profile().pw = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE("hero " + std::to_string(c.hero) + " of class " + std::to_string(static_cast<int>(c.classType)));
        Profile().pbf = c.previousBosses;
        BossFightData& record = AcceptBoss(c.hero, c.classType);
        const HeroDataConfig& config = *data->GetHeroDataConfig(c.hero, c.classType);
        EXPECT_TRUE(SameAmount(record.GetMaxHP(), config.GetMaxHP(30) * BigNumber(c.previousBosses == 0 ? 100 : 150)));
        // Set before the fight starts, so that a resumed challenge is tried as well: hero 3 has to
        // enter with 0.4 of its maximum instead of full hp.
        record.SetBossHp(record.GetMaxHP() * BigNumber(c.hpLeft));

        Hero& unit = StartFight(record);
        EXPECT_EQ(unit.GetTeam(), IngameTeam::Team2);
        EXPECT_EQ(unit.m_CharacterID, c.hero);
        ASSERT_NE(unit.Record(), nullptr);
        EXPECT_TRUE(unit.Record()->IsUnlocked()) << "a locked record would read rank 0";
        EXPECT_EQ(unit.Record()->GetRank(), record.r);
        // The rank is bounded here and not fixed; the check above ties the unit's rank to whatever
        // the record holds.
        EXPECT_GE(record.r, 2);
        EXPECT_LE(record.r, 5);
        for (int skill = 1; skill <= 5; ++skill) EXPECT_EQ(unit.Record()->GetSkillPoint(skill), 5);
        EXPECT_EQ(unit.GetLevel(), 1) << "the record's level is not the unit's";
        // The boss stands half as large again as a line-up hero, whose scale a later test expects
        // to be back at 1.
        EXPECT_FLOAT_EQ(unit.transform().localScale().x, 1.5f);
        EXPECT_TRUE(unit.GetMaxHp() == record.GetMaxHP());
        EXPECT_TRUE(unit.GetHp() == record.GetHP());
        EXPECT_EQ(hud.bossName, config.name);
        EXPECT_FLOAT_EQ(hud.bossHP, record.GetCurrentHPProgress());
        EXPECT_FLOAT_EQ(hud.summonBar, 1.0f);
        EXPECT_DOUBLE_EQ(hud.fightTime, 210.0);
        EXPECT_EQ(CreepCount(), 5) << "three and two at the start";
        // Its callbacks: a hit reaches the record, the death ends the creeps.
        const BigNumber before = record.GetHP();
        unit.OnHit(BigNumber(10), unit.transform().position(), Blow());
        EXPECT_TRUE(record.GetHP() < before);
    }
    // One count for each of the four cases. None of them went through StartBossFight, so the count
    // comes from the steps StartFight makes.
    EXPECT_EQ(missions.Of(MissionTargetID::CHALLENGE_BOSS_TIME), 4);
}

// The record copies the unit's hp at a hit and at no other point tried here. A quarter blow leaves
// 0.75 in both. The heal lifts the unit to 0.95 while the record stays at 0.75, and the next blow
// of 1 hp brings the record to 0.95, the single point being lost in the tolerance.
TEST_F(BossFightTest, AHitWritesTheRecordAndTheBarAndAHealIsSeenAtTheNextHit) {
    Profile().pw = 30;
    BossFightData& record = AcceptBoss(1, Class::WARRIOR);
    Hero& unit = StartFight(record);
    const BigNumber full = record.GetMaxHP();
    unit.OnHit(full * BigNumber(0.25f), unit.transform().position(), Blow());
    EXPECT_NEAR(record.GetCurrentHPProgress(), 0.75f, 1e-3f);
    EXPECT_NEAR(hud.bossHP, 0.75f, 1e-3f);
    EXPECT_EQ(hud.bossHPText, record.GetCurrentHPProgressString());
    EXPECT_EQ(*record.h, record.GetHP().ToString()) << "the saved text follows at once";

    unit.AddHp(full * BigNumber(0.2f));
    EXPECT_NEAR(record.GetCurrentHPProgress(), 0.75f, 1e-3f) << "a heal is no hit";
    unit.OnHit(BigNumber(1), unit.transform().position(), Blow());
    EXPECT_NEAR(record.GetCurrentHPProgress(), 0.95f, 1e-3f);
    EXPECT_NEAR(hud.bossHP, 0.95f, 1e-3f);
}

TEST_F(BossFightTest, SummonsComeEveryTwentySecondsOfFightAndTimeRunsOutAt210) {
    Profile().pw = 30;
    BossFightData& record = AcceptBoss(2, Class::WARRIOR);
    Hero& unit = StartFight(record);
    const float ownBonus = unit.GetBonusOutDamage();
    // Steps one frame at a time because Immortal has to refill the hp before each of them; one
    // long RunFrames would let units fall on the way.
    const auto runFor = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Immortal();
            engine.RunFrame();
        }
    };
    // Ten seconds pass outside the match. Had the summon clock run, half of its 20 seconds would
    // be gone and the creeps would come early, which the check two frames before the summon would
    // catch.
    boss->IsInMatch = false;
    runFor(600);
    EXPECT_EQ(CreepCount(), 5) << "the summon clock waits while no fight runs";
    EXPECT_DOUBLE_EQ(hud.fightTime, 210.0);
    boss->IsInMatch = true;

    int frame = 0;
    // Takes a frame number counted from the start of the fight and runs the difference, so
    // rounding does not add up between steps. The numbers must rise: a smaller one would run
    // nothing and still set the counter back.
    const auto runTo = [&](int until) {
        runFor(until - frame);
        frame = until;
    };
    // Frame 1198 of 1200: no summon yet, and the bar shows the two frames that are left, 2 / 1200.
    runTo(60 * 20 - 2);
    EXPECT_EQ(CreepCount(), 5);
    EXPECT_FLOAT_EQ(unit.GetBonusOutDamage(), ownBonus);
    EXPECT_NEAR(hud.summonBar, 2.0f / 1200.0f, 1e-3f);
    // The extra 30 frames give the spawners time to bring the new creeps. The boss's bonus grows
    // by 15 with each timed summon, so it stands at 30 after the second.
    runTo(60 * 20 + 30);
    EXPECT_EQ(CreepCount(), 10) << "three and two more";
    EXPECT_FLOAT_EQ(unit.GetBonusOutDamage(), ownBonus + 15.0f);
    ASSERT_EQ(hud.titles.size(), 1u);
    EXPECT_EQ(hud.titles[0], data->GetGameTextByID(164));
    runTo(60 * 40 + 30);
    EXPECT_EQ(CreepCount(), 15);
    EXPECT_FLOAT_EQ(unit.GetBonusOutDamage(), ownBonus + 30.0f);

    // One frame before the end, so 1/60 s is left. Summons came at 20, 40 and so on up to 200
    // seconds, which is ten of them: 5 + 10 x 5 = 55 creeps.
    runTo(60 * 210 - 1);
    EXPECT_EQ(hud.loseBoss, 0);
    EXPECT_NEAR(hud.fightTime, 1.0 / 60.0, 1e-4);
    EXPECT_EQ(CreepCount(), 55) << "ten timed summons after the first";
    // Listening starts one frame before the end, so the count below belongs to the time running
    // out and not to the fight's start.
    heard->Listen(Messages::ReleaseAllMine);
    runTo(60 * 210);
    EXPECT_EQ(hud.loseBoss, 1) << "the loss popup at once, with no pause";
    EXPECT_DOUBLE_EQ(hud.fightTime, 0.0);
    EXPECT_FALSE(boss->IsInMatch);
    EXPECT_EQ(heard->counts[std::string(Messages::ReleaseAllMine)], 1);
    EXPECT_EQ(director->GameMode(), GameMode::CAMPAIGN) << "the campaign is prepared behind the popup";
    EXPECT_FALSE(unit.gameObject().activeInHierarchy()) << "the boss cleared for it";
    EXPECT_EQ(record.s, BossState::CHALLENGING) << "the record stays open";
    EXPECT_TRUE(record.GetHP() > BigNumber());
    // Five more seconds show that the loss is not reported a second time.
    runTo(60 * 215);
    EXPECT_EQ(hud.loseBoss, 1);
}

// Goes through the director from start to win, since the try count, the end of the match and the
// win popup are checked too.
TEST_F(BossFightTest, TheBossesDeathWithLivingCreepsIsOneWinAndEachCreepDiesOnceAndPaysOnce) {
    Profile().pw = 30;
    BossFightData& record = AcceptBoss(1, Class::WARRIOR);
    heard->Listen(Messages::ReleaseAllMine);
    director->StartBossFight();
    EXPECT_EQ(record.tt, 1) << "one more try counted";
    // The creeps need these frames to arrive; the blow has to fall while all five are alive.
    engine.RunFrames(30);
    director->Fight(1.0f);
    ASSERT_TRUE(boss->IsInMatch);
    Hero& unit = *boss->m_CurrentBoss.Get();
    // Taken before the blow, because the checks after it need the same five units once they are
    // dead.
    const std::vector<Enemy*> creeps = LivingCreeps();
    ASSERT_EQ(creeps.size(), 5u);
    BigNumber creepGold;
    // Summed while the creeps live, to be compared with the total asked for at their deaths.
    for (Enemy* creep : creeps) creepGold = creepGold + creep->m_Gold;

    // Twice the current hp makes the blow deadly. No frame runs until the second round of blows,
    // so the record's closing, the creeps' deaths and their gold must all happen inside this one
    // call.
    unit.OnHit(unit.GetHp() * BigNumber(2.0f), unit.transform().position(), Blow());
    EXPECT_TRUE(unit.IsDead());
    EXPECT_TRUE(record.GetHP() == BigNumber());
    EXPECT_TRUE(director->IsEndMatch);
    EXPECT_FALSE(boss->IsInMatch);
    EXPECT_EQ(record.s, BossState::END) << "closed as won";
    for (Enemy* creep : creeps) EXPECT_TRUE(creep->IsDead());
    // Six kills are the boss and five creeps. The mission count and the gold requests stop at
    // five, so the boss adds to neither.
    EXPECT_EQ(reports.kills[IngameTeam::Team2], 6) << "the boss and each creep, each reported once";
    EXPECT_EQ(missions.Of(MissionTargetID::KILL_ENEMY), 5);
    EXPECT_EQ(reports.goldAsks, 5);
    EXPECT_TRUE(SameAmount(reports.goldAsked, creepGold));

    // A dying creep is no target: a blow or a bullet landing on it now is no second death.
    for (Enemy* creep : creeps) creep->OnHit(BigNumber(100), creep->transform().position(), Blow());
    // Four seconds let the deaths play out and the win popup come. The counters must read as
    // before, for a second death of a creep would raise them.
    engine.RunFrames(240);
    EXPECT_EQ(reports.kills[IngameTeam::Team2], 6);
    EXPECT_EQ(missions.Of(MissionTargetID::KILL_ENEMY), 5);
    EXPECT_EQ(reports.goldAsks, 5);
    EXPECT_EQ(hud.winBoss, 1);
    EXPECT_EQ(hud.loseBoss, 0);
    EXPECT_EQ(heard->counts[std::string(Messages::ReleaseAllMine)], 1);
}

// The rows fit ((best mod 25) - 1) / 5 + 1 for the tier: 24 gives 23 / 5 + 1 = 5, 6 gives 5 / 5 +
// 1 = 2, and 25 gives -1 / 5 + 1 = 1. The campaign's own tier is cut differently; there level 24
// is tier 6.
TEST_F(BossFightTest, CreepsTakeTheirTierFromTheBestLevelAndClimbWithTheWorld) {
    struct Case {
        int best;
        int world;
        int level;  // of a creep from a fresh pool copy
    };
    // 25 is a world's last level, whose tier is the first: the division truncates toward zero.
    // World 10 replays the second list (Dunes, rows of world 2): (10 - 2) x 5 + tier 1.
    const Case cases[] = {{25, 1, 1}, {24, 1, 5}, {1, 1, 1}, {6, 1, 2}, {21, 1, 5}, {230, 10, 41}};
    for (const Case& c : cases) {
        SCOPED_TRACE("best level " + std::to_string(c.best));
        Profile().pw = c.best;
        BossFightData& record = AcceptBoss(1, Class::WARRIOR);
        StartFight(record);
        ASSERT_EQ(LivingCreeps().size(), 5u);
        for (Enemy* creep : LivingCreeps()) {
            EXPECT_EQ(creep->m_World, c.world);
            EXPECT_EQ(creep->m_Level, c.level);
        }
    }
}

// The list for a world is entry (world - 1) mod count. World count + 1 starts again at entry 0,
// and 2 x count + 3 lands on entry 2, which is why at least three lists are required.
TEST_F(BossFightTest, WorldsPastTheAuthoredListsTakeThemInTurn) {
    boss->CheckContent();
    const int count = static_cast<int>(boss->m_CreepSummonWaveConfig.size());
    ASSERT_GE(count, 3);
    EXPECT_EQ(boss->GetCreepList(1), &boss->m_CreepSummonWaveConfig[0]);
    EXPECT_EQ(boss->GetCreepList(count), &boss->m_CreepSummonWaveConfig[count - 1]);
    EXPECT_EQ(boss->GetCreepList(count + 1), &boss->m_CreepSummonWaveConfig[0]);
    EXPECT_EQ(boss->GetCreepList(2 * count + 3), &boss->m_CreepSummonWaveConfig[2]);
}

// The faults the issue names, each with the fixture that shows it.

TEST_F(BossFightTest, ALineUpHeroOnTheBossesObjectCarriesNeitherItsBonusNorItsRecord) {
    Profile().pw = 30;
    BossFightData& record = AcceptBoss(1, Class::WARRIOR);
    Hero& unit = StartFight(record);
    const float ownBonus = unit.GetBonusOutDamage();
    // Less than one frame of 1/60 s, so the timed summon and its bonus of 15 come at once without
    // playing 20 seconds.
    boss->m_SummonTime = 0.01f;
    engine.RunFrames(2);
    ASSERT_FLOAT_EQ(unit.GetBonusOutDamage(), ownBonus + 15.0f);

    // The time runs out: the fight is cleared with the boss still standing.
    boss->ClearEnemy();
    EXPECT_FLOAT_EQ(unit.GetBonusOutDamage(), ownBonus) << "taken back when the fight is cleared";
    EXPECT_EQ(unit.Record(), nullptr) << "the cleared unit forgets the boss's record";

    // Must come after the clear: the pool can hand out the boss's object only once it has been
    // given back.
    Hero* hero = LineUpWarrior();
    ASSERT_EQ(hero, &unit) << "the pool hands out the boss's object";
    ASSERT_NE(Twin(), nullptr);
    // Compared with the twin and not with a number, as the hero may have a bonus of its own.
    EXPECT_FLOAT_EQ(hero->GetBonusOutDamage(), Twin()->GetBonusOutDamage());
    EXPECT_EQ(hero->Record(), &own);
    EXPECT_EQ(hero->GetTeam(), IngameTeam::Team1);
    EXPECT_FLOAT_EQ(hero->transform().localScale().x, 1.0f);
}

TEST_F(BossFightTest, TheClearAfterADeadBossLeavesTheLineUpHeroThatTookItsObject) {
    Profile().pw = 30;
    BossFightData& record = AcceptBoss(1, Class::WARRIOR);
    Hero& unit = StartFight(record);
    boss->m_SummonTime = 0.01f;
    engine.RunFrames(2);
    unit.OnHit(unit.GetHp() * BigNumber(2.0f), unit.transform().position(), Blow());
    engine.RunFrames(60 * 4);  // back in its pool by itself, 3.5 s after its death
    ASSERT_FALSE(unit.gameObject().activeInHierarchy());

    Hero* hero = LineUpWarrior();
    ASSERT_EQ(hero, &unit);
    ASSERT_NE(Twin(), nullptr);
    const float ownBonus = Twin()->GetBonusOutDamage();
    EXPECT_FLOAT_EQ(hero->GetBonusOutDamage(), ownBonus) << "the bonus left with the boss's death";
    // An odd amount used as a mark: any reset of the unit by the clear below would change it.
    hero->SetHp(BigNumber(7));
    // The fight's old boss object now belongs to the line-up. The clear must tell the two apart,
    // or it would pull a living hero off the field.
    boss->ClearEnemy();
    EXPECT_TRUE(hero->gameObject().activeInHierarchy()) << "not sent back to its pool";
    EXPECT_TRUE(hero->GetHp() == BigNumber(7)) << "not reset";
    EXPECT_EQ(hero->Record(), &own);
    EXPECT_FLOAT_EQ(hero->GetBonusOutDamage(), ownBonus);
}

TEST_F(BossFightTest, AClearStopsTheCreepSpawnersSoNoneComesIntoTheNextMode) {
    Profile().pw = 30;
    BossFightData& record = AcceptBoss(1, Class::WARRIOR);
    // StartFight is not used here, since its 30 frames would let the spawners finish before the
    // clear.
    enemyPositions->RefreshEnemyPosition();
    boss->Init(record);
    const std::size_t spawned = boss->m_Enemies.size();
    ASSERT_LT(spawned, 6u) << "the spawners are still bringing creeps";
    boss->ClearEnemy();
    engine.RunFrames(60);
    // Sixty frames are twice what a start needs for its five creeps. The unchanged size shows that
    // no more came, and also that a clear leaves its units in the list.
    EXPECT_EQ(boss->m_Enemies.size(), spawned);
    for (const Handle<Character>& unit : boss->m_Enemies) {
        if (unit.Get() != nullptr) {
            EXPECT_FALSE(unit->gameObject().activeInHierarchy());
        }
    }
}

TEST_F(BossFightTest, BadCreepListsAreRefusedAtStartUpAndSummonNothingInPlay) {
    // List 1 has a single entry, list 2 names an unknown enemy, and list 3 is good. The message
    // for list 1 counts entries and not the amount of 3 in it.
    boss->SetCreepSummonWaveConfig({
        EnemyWaveConfig{{{"Enemy_Slime", 3}}, {}, {}, {}},
        EnemyWaveConfig{{{"Enemy_Slime", 3}, {"Enemy_Nobody", 2}}, {}, {}, {}},
        EnemyWaveConfig{{{"Enemy_Slime", 3}, {"Enemy_Bat", 2}}, {}, {}, {}},
    });
    boss->CheckContent();
    EXPECT_TRUE(log.Contains("Boss creep list 1 holds 1 creeps", host::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Boss creep list 2 names \"Enemy_Nobody\", which has no enemy template", host::LogLevel::Error));
    // A refused list yields null but keeps its place, so world 3 still gets list 3 and the others
    // do not move up.
    EXPECT_EQ(boss->GetCreepList(1), nullptr);
    EXPECT_EQ(boss->GetCreepList(2), nullptr);
    EXPECT_NE(boss->GetCreepList(3), nullptr);

    Profile().pw = 30;  // world 2, whose list was refused
    BossFightData& record = AcceptBoss(1, Class::WARRIOR);
    // Drops the messages of the check at start-up, so that the loop at the end sees only what play
    // itself logs.
    log.Clear();
    StartFight(record);
    EXPECT_EQ(CreepCount(), 0);
    // The record is not accepted anew. The creeps' world follows the profile at the start of the
    // fight, so the same record now draws list 3: (60 - 1) / 25 + 1 = 3.
    Profile().pw = 60;  // world 3
    StartFight(record);
    EXPECT_EQ(CreepCount(), 5);
    for (const host::LogEntry& entry : log.Entries()) EXPECT_NE(entry.level, host::LogLevel::Error) << entry.text;
}

TEST_F(BossFightTest, ABossWithoutAHeroTemplateIsReportedAtStartUpAndNotStarted) {
    // Warrior 9 has a row but no template.
    HeroDataConfig& stray = data->m_WarriorCharacterDataConfigDic[9];
    stray = *data->GetHeroDataConfig(1, Class::WARRIOR);
    // The copy brought id 1 along. Without the change it would pass for warrior 1, who has a
    // template.
    stray.id = 9;
    data->m_WarriorCharacterDataConfigList.push_back(&stray);
    data->m_AllCharacterDataConfigs.push_back(&stray);
    boss->CheckContent();
    EXPECT_TRUE(log.Contains("Hero 9 has no template \"Warrior_9\"; it cannot be a boss", host::LogLevel::Error));

    Profile().pw = 30;
    BossFightData& record = AcceptBoss(9, Class::WARRIOR);
    log.Clear();
    EXPECT_FALSE(boss->IsGoodToStart(record));
    EXPECT_TRUE(log.Contains("Boss hero 9 has no template \"Warrior_9\"; the boss fight is not started",
                             host::LogLevel::Error));
    director->StartBossFight();
    EXPECT_EQ(director->GameMode(), GameMode::CAMPAIGN) << "the campaign stays";
    enemyPositions->RefreshEnemyPosition();
    // Called directly, past the director's refusal above, to show that Init itself also puts no
    // unit on the field.
    boss->Init(record);
    engine.RunFrames(30);
    EXPECT_TRUE(boss->m_Enemies.empty()) << "no boss, no creeps";
    EXPECT_FALSE(boss->IsGoodToWin()) << "nothing to win";
    EXPECT_EQ(missions.Of(MissionTargetID::CHALLENGE_BOSS_TIME), 0);

    // A record as constructed, never accepted, gives the other reason for refusal: there is no
    // hero to look up.
    BossFightData empty;
    EXPECT_FALSE(boss->IsGoodToStart(empty));
    EXPECT_TRUE(log.Contains("names no boss hero; the boss fight is not started", host::LogLevel::Error));
}

}  // namespace
}  // namespace quintet::test
