/*
 * Follows a mine challenge from its start to its win, its clearing or its refusal. Prepare clears
 * the old group and starts the new one; the first guard comes at once and the others over the
 * following frames, so tests advance the engine until enough have come. A win needs both the end
 * of the spawning and the death of every guard, and most tests probe one of these without the
 * other. The mode fixture supplies the tables, the director and the recorders for HUD, missions
 * and messages.
 */
#include "battle/flow/MineChallengeManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModeFixture.h"
#include "battle/units/EnemyChasePlayerState.h"
#include "battle/units/EnemyWaitState.h"
#include "data/EnemyDataConfig.h"
#include "data/MineBossConfig.h"

namespace quintet::test {
namespace {

class MineChallengeTest : public ModeTest {
protected:
    // The director's mine preparation.
    void Prepare(int floor) {
        // The order matters: the old guards go first, then the slots are made free again, so a new
        // group starts from the first one. The mode is set before Init because the per-frame step
        // runs the mine's update only in that mode.
        mine->ClearEnemy();
        enemyPositions->RefreshEnemyPosition();
        director->m_CurrentGameMode = GameMode::MINE_CHALLENGE;
        mine->Init(floor);
    }
    static void Kill(Enemy& enemy) {
        DamageInfo blow;
        blow.damageType = DamageType::NORMAL;
        // A blow of twice the remaining HP goes through OnHit, so the guard dies by the ordinary
        // path of a hit, with its reports, and not by a changed field.
        enemy.OnHit(enemy.GetHp() * BigNumber(2.0f), enemy.transform().position(), blow);
    }
    // Gives only guards whose handle still leads to an object, dead ones included. The list itself
    // may be longer, so tests on the group's size use m_Enemies.
    std::vector<Enemy*> Guards() const {
        std::vector<Enemy*> guards;
        for (const Handle<Enemy>& guard : mine->m_Enemies)
            if (guard.Get() != nullptr) guards.push_back(guard.Get());
        return guards;
    }
};

TEST_F(MineChallengeTest, TheListedIdPicksTheTemplateAndTheTemplatesFirstRowGivesTheFigures) {
    // Row 9001 bears a creep's name, so it names that creep's template, but has figures of its own.
    const EnemyDataConfig& slime = *data->GetEnemyData(101);
    EnemyDataConfig& alias = data->m_EnemyDataConfigs[9001];
    alias = slime;
    alias.id = 9001;
    // Different HP figures from the slime's let the max HP check below tell which row was used.
    alias.InitHP(BigNumber(1), BigNumber(0));
    // Floor 1, guards of level 7: first the alias, then the flying creep 103.
    data->m_MineBossConfigs[1] = MineBossConfig{1, 7, {9001, 103}};

    director->m_CurrentPlayState = PlayState::COMBAT;  // a fight already running takes the guards in
    Prepare(1);
    ASSERT_EQ(Guards().size(), 1u) << "the first comes at once";
    Enemy& first = *Guards()[0];
    EXPECT_EQ(first.m_EnemyID, 101) << "the template's own row, not the listed one";
    EXPECT_EQ(first.m_Level, 7);
    EXPECT_TRUE(SameAmount(first.GetMaxHp(), slime.GetHP(7)));
    EXPECT_EQ(first.GetTeam(), IngameTeam::Team2);
    EXPECT_EQ(first.transform().position(), (host::Vector3{2.0f, 0.0f, 0.0f})) << "the first ground slot";
    EXPECT_EQ(first.m_FightingPos, first.transform().position());
    EXPECT_EQ(first.GetStateMachine().CurrentState(), EnemyWaitState::Instance()) << "it joins after its pause";
    EXPECT_FALSE(mine->IsGenerateDone);
    // Stops at the frame where the second guard appears, within a limit of 30, so a stalled
    // spawner fails the next line instead of looping forever.
    for (int frame = 0; frame < 30 && Guards().size() < 2; ++frame) engine.RunFrame();
    ASSERT_EQ(Guards().size(), 2u);
    EXPECT_NE(first.GetStateMachine().CurrentState(), EnemyWaitState::Instance());
    Enemy& bat = *Guards()[1];
    EXPECT_EQ(bat.m_EnemyID, 103);
    EXPECT_EQ(bat.m_Platform, Platform::FLY);
    EXPECT_EQ(bat.transform().position(), (host::Vector3{2.0f, 2.0f, 0.0f})) << "the first flying slot";
    // The spawner needs some more frames after its last guard before it reports that it is done.
    engine.RunFrames(30);
    EXPECT_TRUE(mine->IsGenerateDone);
    // The group is complete but both guards live, so there is no win yet.
    EXPECT_FALSE(mine->IsGoodToWin());
}

TEST_F(MineChallengeTest, GuardsWaitForTheFightAndJoinItWhenItStarts) {
    director->m_CurrentPlayState = PlayState::START_ROLL;
    Prepare(3);
    // Long enough for guards to arrive; before combat, time alone must not make them join.
    engine.RunFrames(60);
    ASSERT_FALSE(Guards().empty());
    for (Enemy* guard : Guards()) EXPECT_EQ(guard->GetStateMachine().CurrentState(), EnemyWaitState::Instance());
    director->m_CurrentPlayState = PlayState::COMBAT;
    mine->Fight();
    for (Enemy* guard : Guards()) EXPECT_EQ(guard->GetStateMachine().CurrentState(), EnemyChasePlayerState::Instance());
}

TEST_F(MineChallengeTest, GuardsKilledAsTheyComeWinOnlyOnceTheGroupHasCome) {
    const std::size_t group = data->GetMineBossConfig(5)->enemies.size();
    // With fewer guards there would hardly be a moment when all present are dead while others are
    // still to come.
    ASSERT_GE(group, 3u);
    Prepare(5);
    for (int frame = 0; frame < 60 && !mine->IsGenerateDone; ++frame) {
        // Each new guard is killed before the next frame, so the whole group is never alive
        // together.
        for (Enemy* guard : Guards())
            if (!guard->IsDead()) Kill(*guard);
        if (!mine->IsGenerateDone) {
            EXPECT_FALSE(mine->IsGoodToWin()) << "all dead, but more are coming";
        }
        engine.RunFrame();
    }
    EXPECT_TRUE(mine->IsGenerateDone);
    EXPECT_EQ(mine->m_Enemies.size(), group);
    EXPECT_TRUE(mine->IsGoodToWin());
    EXPECT_TRUE(director->IsEndMatch) << "the spawn's end decided the match";
    const int before = Profile().mu;
    engine.RunFrames(60 * 3 + 2);  // the director's mine-win pause
    EXPECT_EQ(Profile().mu, before + 1);
    EXPECT_EQ(hud.mineEnds, (std::vector<int>{5}));
    EXPECT_EQ(missions.Of(MissionTargetID::UNLOCK_NEW_MINE), 1);
}

TEST_F(MineChallengeTest, TheWinOpensTheNextFloorOnce) {
    heard->Listen(Messages::UpdateMine);
    const int before = Profile().mu;
    Prepare(before + 1);
    engine.RunFrames(60);
    // Win is called directly, with no guard killed, so the test covers only what a win records and
    // that it records it once.
    mine->Win();
    EXPECT_EQ(Profile().mu, before + 1);
    EXPECT_EQ(heard->counts[std::string(Messages::UpdateMine)], 1);
    EXPECT_EQ(hud.mineEnds, (std::vector<int>{before + 1}));
    EXPECT_EQ(missions.Of(MissionTargetID::UNLOCK_NEW_MINE), 1);
}

TEST_F(MineChallengeTest, ASecondChallengeCountsOnlyItsOwnGuards) {
    Prepare(1);
    engine.RunFrames(60);
    for (Enemy* guard : Guards()) Kill(*guard);
    ASSERT_TRUE(mine->IsGoodToWin());
    Prepare(2);
    // The dead guards of floor 1 must not count for floor 2, whose group has only begun to arrive.
    EXPECT_FALSE(mine->IsGoodToWin()) << "the new group is still coming";
    engine.RunFrames(60);
    EXPECT_EQ(mine->m_Enemies.size(), data->GetMineBossConfig(2)->enemies.size());
    EXPECT_FALSE(mine->IsGoodToWin());
    for (Enemy* guard : Guards()) Kill(*guard);
    EXPECT_TRUE(mine->IsGoodToWin());
}

TEST_F(MineChallengeTest, AClearStopsTheSpawnerAndSendsTheGuardsBack) {
    Prepare(10);
    const std::size_t spawned = mine->m_Enemies.size();
    // Makes sure the clear below interrupts a spawner with guards still to send.
    ASSERT_LT(spawned, data->GetMineBossConfig(10)->enemies.size());
    mine->ClearEnemy();
    engine.RunFrames(60);
    EXPECT_EQ(mine->m_Enemies.size(), spawned);
    EXPECT_FALSE(mine->IsGenerateDone);
    for (const Handle<Enemy>& guard : mine->m_Enemies) {
        // A cleared guard may leave an empty handle or an object that is switched off; either is
        // accepted.
        if (guard.Get() != nullptr) {
            EXPECT_FALSE(guard->gameObject().activeInHierarchy());
        }
    }
}

TEST_F(MineChallengeTest, BadFloorsAreRefusedAtStartUpAndNotStarted) {
    // One known id does not save the floor: a single unknown one refuses it.
    data->m_MineBossConfigs[4] = MineBossConfig{4, 3, {101, 424242}};
    EnemyDataConfig& ghost = data->m_EnemyDataConfigs[9002];
    ghost = *data->GetEnemyData(101);
    ghost.id = 9002;
    // The template name is built from the row's name, so this copy of a good row points to a
    // template that does not exist.
    ghost.name = "Ghost";
    data->m_MineBossConfigs[6] = MineBossConfig{6, 3, {9002}};
    mine->CheckContent();
    EXPECT_TRUE(log.Contains("Mine challenge of floor 4 names enemy 424242, which the \"Enemy\" table lacks; the floor is refused",
                             host::LogLevel::Error));
    EXPECT_TRUE(log.Contains("Mine challenge of floor 6 names enemy 9002, whose template \"Enemy_Ghost\" is missing",
                             host::LogLevel::Error));
    EXPECT_TRUE(mine->IsGoodToChallenge(5));
    for (int floor : {4, 6, 1000}) {
        SCOPED_TRACE(floor);
        // Emptying the log ties the next message to this floor and not to an earlier round.
        log.Clear();
        EXPECT_FALSE(mine->IsGoodToChallenge(floor));
        EXPECT_TRUE(log.Contains("; the mine challenge is not started", host::LogLevel::Error));
        Profile().SetSelectedMineID(floor);
        const GameMode before = director->GameMode();
        director->StartMineChallenge();
        EXPECT_EQ(director->GameMode(), before) << "the mode stays";
        // Goes past the director's refusal to show that Init itself also starts nothing on such a
        // floor.
        Prepare(floor);
        engine.RunFrames(30);
        EXPECT_TRUE(mine->m_Enemies.empty());
        EXPECT_FALSE(mine->IsGoodToWin()) << "a challenge not started is never won";
    }
}

}  // namespace
}  // namespace quintet::test
