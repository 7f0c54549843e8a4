/*
 * Plays campaign levels through the director and checks how waves are laid out, spawned and
 * called. The level in the profile picks a world and a tier, its layout gives the waves, and a
 * spawner brings a wave's units over several frames until IsGenerateDone is set. A kill calls the
 * next wave, either the last kill of a wave or one after the countdown has run out, and clearing
 * the last wave wins the level.
 */
#include "BattleFixture.h"

#include "battle/units/Enemy.h"
#include "data/ConfigWorld.h"
#include "data/WorldLayouts.h"

namespace quintet::test {
namespace {

class CampaignWavesTest : public BattleTest {
protected:
    // The director's first level at `level`, its first wave spawned.
    void StartAt(int level) {
        // Written before StartGame, which takes the level to play from the profile.
        profile->wv = level;
        director->StartGame();
        // On failure this returns from StartAt alone, and the calling test goes on.
        ASSERT_TRUE(Until([this] { return Campaign().IsGenerateDone; }, 10.0));
    }
    // An entry stands for several units, so the amounts are added up: entries of 3 and 2 make 5.
    static int Count(const std::vector<WaveConfig>& wave) {
        int count = 0;
        for (const WaveConfig& entry : wave) count += entry.amount;
        return count;
    }
    const EnemyWaveConfig& Layout(int level) const {
        return *GameData::m_Instance->GetWorldLayouts().GetLevelConfig(level);
    }
};

// With p as the place in a world of 25 levels, the tiers fit (p - 1) / 4 + 1: level 4 gives 1,
// level 5 gives 2, level 25 gives 7, and level 26 is place 1 of world 2.
TEST_F(CampaignWavesTest, ALevelBecomesItsWorldsWaves) {
    struct Case {
        int level, world, tier;
    };
    const Case cases[] = {{1, 1, 1}, {4, 1, 1}, {5, 1, 2}, {24, 1, 6}, {25, 1, 7}, {26, 2, 1}, {201, 9, 1}};
    director->StartGame();
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(CampaignManager::Tier(c.level), c.tier);
        profile->wv = c.level;
        director->StartCampaign();
        ASSERT_TRUE(Until([this] { return Campaign().IsGenerateDone; }, 10.0));
        EXPECT_EQ(Campaign().world, c.world);
        ASSERT_NE(Campaign().m_ConfigWorld, nullptr);
        EXPECT_EQ(Campaign().m_ConfigWorld->world, c.world);
        EXPECT_EQ(Campaign().totalWave, Layout(c.level).GetTotalWave());
        EXPECT_EQ(Campaign().currentWave, 1);
        // Only the first wave is out, so the list must hold its units and none left from the row
        // before.
        EXPECT_EQ(static_cast<int>(Campaign().m_Characters.size()), Count(Layout(c.level).waves));
        EXPECT_TRUE(hud.Has("SetupUILevel " + std::to_string(c.level) + " 1/" + std::to_string(Campaign().totalWave)));
        for (const Handle<Character>& unit : Campaign().m_Characters) {
            ASSERT_NE(unit.Get(), nullptr);
            EXPECT_EQ(unit->GetTeam(), IngameTeam::Team2);
            EXPECT_GE(static_cast<Enemy*>(unit.Get())->GetLevel(), 1);
        }
        // Forgets this row's HUD calls, so that the next row cannot pass on an old one.
        ClearCalls();
    }
}

TEST_F(CampaignWavesTest, TheCountdownRunsOnlyInCombatAndTheNextWaveComesOnAKill) {
    StartAt(3);
    ASSERT_GE(Campaign().totalWave, 2);
    Seconds(1.0);
    EXPECT_FLOAT_EQ(Campaign().timeUntilNextWave, CampaignManager::kNextWaveRate);  // the roll holds it
    director->Fight(1.0f);
    Seconds(1.0);
    EXPECT_NEAR(Campaign().timeUntilNextWave, CampaignManager::kNextWaveRate - 1.0f, 0.05f);
    // With enemies alive the countdown's end starts nothing by itself; the next kill does.
    Campaign().timeUntilNextWave = 0.01f;
    Frames(2);
    EXPECT_EQ(Campaign().currentWave, 1);
    // No frame runs between the kill and the check, so the kill itself must call the wave.
    Kill(*Campaign().m_Characters.front().Get());
    EXPECT_EQ(Campaign().currentWave, 2);
}

TEST_F(CampaignWavesTest, AWaveKilledBeforeItsCountdownCallsTheNextAtTheLastKill) {
    StartAt(3);
    director->Fight(1.0f);
    const auto first = Campaign().m_Characters.size();
    // No time has passed since the fight began, so the countdown is still full and the next wave
    // can come only from the last kill.
    KillEnemies();
    EXPECT_EQ(Campaign().currentWave, 2);
    EXPECT_FALSE(hud.Has("Win"));
    ASSERT_TRUE(Until([this] { return Campaign().IsGenerateDone; }, 5.0));
    EXPECT_GT(Campaign().m_Characters.size(), first);  // the dead stay listed
    // Spawned during the fight, the new wave joins it.
    const Character* last = Campaign().m_Characters.back().Get();
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->IsIncombat);
}

TEST_F(CampaignWavesTest, TheLastWaveKilledWhileItSpawnsIsWonByTheSpawner) {
    profile->wv = 1;
    director->StartGame();
    // Each enemy dies as it lands, before the wave has finished.
    bool decided = false;
    for (int frame = 0; frame < 120 && !decided; ++frame) {
        // Read before the killing. While units are still to come, an empty field must not count as
        // a win, so no kill in this state may bring one.
        const bool spawning = !Campaign().IsGenerateDone;
        KillEnemies();
        if (spawning) {
            EXPECT_FALSE(hud.Has("Win"));
        }
        engine.RunFrame();
        decided = hud.Has("Win");
    }
    EXPECT_TRUE(decided);
    // The win may come from a kill or from the spawner's end, but must not be reported by both.
    EXPECT_EQ(hud.Count("Win"), 1);
    EXPECT_EQ(profile->wv, 2);
}

TEST_F(CampaignWavesTest, AWorldBorderIsCrossedBothWays) {
    // Level 25 is the last of world 1, so a win leads into world 2 and a loss on 26 leads back.
    StartAt(25);
    director->Fight(1.0f);
    director->Win();
    Seconds(1.1);
    EXPECT_EQ(Campaign().currentLevel, 26);
    ASSERT_NE(Campaign().m_ConfigWorld, nullptr);
    EXPECT_EQ(Campaign().m_ConfigWorld->world, 2);
    // The new level must have reached its roll before Fight is called again.
    ASSERT_TRUE(Until([this] { return director->CurrentPlayState() == PlayState::START_ROLL; }, 10.0));
    director->Fight(1.0f);
    director->Lose();
    Seconds(2.1);
    EXPECT_EQ(Campaign().currentLevel, 25);
    EXPECT_EQ(Campaign().m_ConfigWorld->world, 1);
}

TEST_F(CampaignWavesTest, ClearingStopsTheSpawnerAndTouchesNoUnitTwice) {
    StartAt(3);
    director->Fight(1.0f);
    KillEnemies();  // the second wave starts spawning
    ASSERT_FALSE(Campaign().IsGenerateDone);
    const std::size_t spawned = Campaign().m_Characters.size();
    Campaign().ClearCharacter();
    // The second call meets units that have already been sent away and must leave them as they
    // are.
    Campaign().ClearCharacter();
    Seconds(2.0);
    EXPECT_EQ(Campaign().m_Characters.size(), spawned);  // no spawner feeds the list any more
    for (const Handle<Character>& unit : Campaign().m_Characters)
        if (const Character* left = unit.Get()) {
            EXPECT_FALSE(left->gameObject().activeSelf());
        }
}

}  // namespace
}  // namespace quintet::test
