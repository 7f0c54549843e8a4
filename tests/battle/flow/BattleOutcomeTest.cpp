/*
 * Checks what follows once a match is decided: the changes to the profile, the HUD calls and
 * popups, and the timed sequence that leads to the next roll. The derived fixture brings each test
 * into combat, and the tests then force the outcome by killing units or calling Win and Lose. Some
 * run no frames and look at what happens at once; others step just short of a beat and then just
 * past it. The last two tests use the base fixture and start the game themselves.
 */
#include <functional>

#include "BattleFixture.h"

#include "battle/flow/BackgroundManager.h"
#include "battle/flow/BossFightManager.h"
#include "battle/flow/CameraManager.h"
#include "battle/units/ItemManager.h"
#include "battle/units/Hero.h"
#include "host/object/Transform.h"

namespace quintet::test {
namespace {

class BattleOutcomeTest : public BattleTest {
protected:
    // Waits up to 5 s for the wave to be generated, so KillEnemies finds the level's units. If
    // that fails, neither Fight nor the test body runs.
    void SetUp() override {
        director->StartGame();
        ASSERT_TRUE(Until([this] { return Campaign().IsGenerateDone; }, 5.0));
        director->Fight(1.0f);
    }
    CameraManager& Camera() const { return *director->m_CameraManager; }
    float CameraX() const { return Camera().Transform().position().x; }
};

TEST_F(BattleOutcomeTest, TheLastKillWinsTheCampaignLevelOnce) {
    // With a single wave, killing the units that stand now finishes the level; with more, the win
    // below wouldn't follow.
    ASSERT_EQ(Campaign().totalWave, 1);
    // No frame is run before the checks: the win comes from within the last death.
    KillEnemies();
    EXPECT_EQ(hud.Count("Win"), 1);
    EXPECT_EQ(director->CurrentPlayState(), PlayState::WAIT);
    EXPECT_EQ(profile->wv, 2);
    EXPECT_EQ(profile->pw, 1);
    // The debug key, a late kill and a loss change nothing once the level is decided.
    director->Win();
    director->Lose();
    director->MarkKillCharacter(IngameTeam::Team2);
    EXPECT_EQ(hud.Count("Win"), 1);
    EXPECT_FALSE(hud.Has("Lose"));
    EXPECT_EQ(profile->wv, 2);
    // One gold call in all, so neither the repeated Win nor the Lose sent another.
    EXPECT_EQ(hud.Count("msg CollectGold"), 1);
}

// Each row wins once from given values. From wv 15 and pw 14 the win leaves 16 and 15; from 10 and
// 15 it leaves 11 and 15, so pw isn't lowered by a replay.
TEST_F(BattleOutcomeTest, ANewBestLevelOpensItsRewardsAReplayDoesNot) {
    struct Case {
        const char* name;
        int wv, pw;
        bool newBest;
        const char* popup;  // nullptr: none
    };
    const Case cases[] = {
        {"best 15 opens the daily gift", 15, 14, true, "OnOpenDailyGift"},
        {"best 20 asks for a rating", 20, 19, true, "ShowRateGame"},
        {"best 21 opens nothing", 21, 20, true, nullptr},
        {"a replay below the best", 10, 15, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Win leaves the director in a decided state, where another Win is ignored. Starting the
        // campaign again clears that, and the row's values are written after it, right before the
        // outcome.
        director->StartCampaign();
        profile->wv = c.wv;
        profile->pw = c.pw;
        ClearCalls();
        director->Win();
        EXPECT_EQ(profile->wv, c.wv + 1);
        EXPECT_EQ(profile->pw, c.newBest ? c.wv : c.pw);
        EXPECT_TRUE(hud.Has("ShowWinBonusBox"));  // offered from the third level on
        // The null test must come first, as a std::string can't be built from a null pointer. Each
        // row checks both popups, so the wrong one appearing fails as well.
        EXPECT_EQ(hud.Has("OnOpenDailyGift"), c.popup != nullptr && std::string(c.popup) == "OnOpenDailyGift");
        EXPECT_EQ(hud.Has("ShowRateGame"), c.popup != nullptr && std::string(c.popup) == "ShowRateGame");
    }
}

// Expected results are one step down but not below 1: 7 becomes 6, while 1 stays 1. The try is
// counted when wv is above pw, as with 7 and 6, and not with 3 and 5.
TEST_F(BattleOutcomeTest, ALossStepsBackAndCountsATryOnlyOnANewLevel) {
    struct Case {
        const char* name;
        int wv, pw;
        int wvAfter, tries;
    };
    const Case cases[] = {
        {"level 1 stays level 1", 1, 0, 1, 1},
        {"a level not passed yet", 7, 6, 6, 1},
        {"a level passed before", 3, 5, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director->StartCampaign();
        profile->wv = c.wv;
        profile->pw = c.pw;
        // Tries are compared as a difference, so counts left by earlier losses don't matter. Both
        // reads use the row's starting wv, because Lose may lower the profile's own.
        const int before = profile->GetTryTimeBeforeWin(c.wv);
        ClearCalls();
        director->Lose();
        EXPECT_TRUE(hud.Has("Lose"));
        EXPECT_TRUE(hud.Has("msg CollectGold"));
        EXPECT_EQ(profile->wv, c.wvAfter);
        EXPECT_EQ(profile->GetTryTimeBeforeWin(c.wv) - before, c.tries);
    }
}

TEST_F(BattleOutcomeTest, TheLineUpFallingLosesTheLevel) {
    // Handles to heroes that are gone give null and are skipped. No frame runs afterwards, so the
    // loss must be settled by the deaths themselves.
    for (const Handle<Hero>& hero : director->m_HeroManager->m_Heros)
        if (Hero* alive = hero.Get()) Kill(*alive);
    EXPECT_TRUE(hud.Has("Lose"));
    EXPECT_FALSE(hud.Has("Win"));
    EXPECT_EQ(director->CurrentPlayState(), PlayState::WAIT);
    EXPECT_TRUE(director->IsEndMatch);
}

TEST_F(BattleOutcomeTest, BattleGoldCountsItsBonuses) {
    EXPECT_DOUBLE_EQ(director->AddGold(BigNumber(100)).ToFloat(), 100.0);
    profile->dd = 1;
    profile->ws = 9;
    profile->AcceptGoldBooster(600.0);
    // AddGold returns what this call was worth after bonuses, not the running total: the second
    // 100 gives 335. The stage total is then 100 + 335 = 435.
    EXPECT_NEAR(director->AddGold(BigNumber(100)).ToFloat(), 335.0, 1e-3);
    EXPECT_NEAR(director->GetInstageGold().ToFloat(), 435.0, 1e-3);
    // Equipment drops only in a boss fight.
    const std::size_t items = profile->GetUnUsingEquipItem().size();
    // Even a boss-type drop must leave the equipment count unchanged here, since the match is a
    // campaign level.
    director->DropRandomItem(1, EnemyType::BOSS, {});
    EXPECT_EQ(profile->GetUnUsingEquipItem().size(), items);
}

TEST_F(BattleOutcomeTest, BossAndMineMatchesEndInTheirPopupsAfterThreeSeconds) {
    struct Case {
        const char* name;
        void (IngameManager::*start)();
        void (IngameManager::*outcome)();
        // atOnce must equal the whole call list right after the outcome; after is compared with
        // the end of the list once the delay has passed.
        std::vector<std::string> atOnce;
        std::vector<std::string> after;
    };
    const std::vector<std::string> damages = {"ShowHeroDamage", "SetHeroDamages"};
    // A boss loss collects the gold at once and a mine loss doesn't. The mine rows expect no popup
    // call from the director, just the release of the mines.
    const Case cases[] = {
        {"boss win", &IngameManager::StartBossFight, &IngameManager::Win, damages, {"ShowWinBossFight", "msg ReleaseAllMine"}},
        {"boss loss", &IngameManager::StartBossFight, &IngameManager::Lose,
         {"ShowHeroDamage", "SetHeroDamages", "msg CollectGold"}, {"ShowLoseBossFight", "msg ReleaseAllMine"}},
        {"mine win", &IngameManager::StartMineChallenge, &IngameManager::Win, damages, {"msg ReleaseAllMine"}},
        {"mine loss", &IngameManager::StartMineChallenge, &IngameManager::Lose, damages, {"msg ReleaseAllMine"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Through std::invoke: GCC 12's sanitizer build misreads a direct pointer-to-member call here.
        std::invoke(c.start, *director);
        // Brings the boss fight's IsInMatch to true, so finding it false after the outcome means
        // something.
        director->Fight(1.0f);
        ClearCalls();
        std::invoke(c.outcome, *director);
        EXPECT_EQ(hud.calls, c.atOnce);
        EXPECT_EQ(director->CurrentPlayState(), PlayState::WAIT);
        EXPECT_TRUE(director->IsEndMatch);
        EXPECT_FALSE(director->m_BossFightManager->IsInMatch);
        ClearCalls();
        // 174 frames of silence, then 12 more: the two waits stand on either side of the 3 s mark
        // at frame 180.
        Seconds(2.9);
        EXPECT_TRUE(hud.calls.empty());
        Seconds(0.2);
        // The mine manager's own ending may come first; the director's part closes the list.
        ASSERT_GE(hud.calls.size(), c.after.size());
        // Takes as many entries from the end as the row expects. The ASSERT above keeps this from
        // reaching back past the beginning of the list.
        EXPECT_EQ(std::vector<std::string>(hud.calls.end() - static_cast<std::ptrdiff_t>(c.after.size()), hud.calls.end()),
                  c.after);
    }
}

TEST_F(BattleOutcomeTest, TheNextLevelComesOnItsBeatsAfterAWin) {
    KillEnemies();
    ASSERT_TRUE(hud.Has("WinIcon on"));
    ClearCalls();
    // 57 frames, just short of the 1 s beat; the next wait ends at 63, just past it. The later
    // beats are bracketed in the same way.
    Seconds(0.95);
    EXPECT_FALSE(hud.Has("PrepareToNewWave"));
    Seconds(0.1);  // 1 s: the next level spawns at the shifted formation
    EXPECT_TRUE(hud.Has("PrepareToNewWave"));
    EXPECT_EQ(Campaign().currentLevel, 2);
    // The match no longer counts as ended once the next level is prepared, yet the state stays
    // WAIT until the roll.
    EXPECT_FALSE(director->IsEndMatch);
    EXPECT_FALSE(Camera().IsMoving);
    Seconds(1.0);  // 2 s: the camera slides a screen right
    EXPECT_TRUE(Camera().IsMoving);
    // This ends 4.95 s after the win: the slide began at about 2 s and the roll comes 3 s after
    // that.
    Seconds(2.9);  // the roll waits out its 3 s
    EXPECT_FALSE(hud.Has("StartRoll"));
    EXPECT_EQ(director->CurrentPlayState(), PlayState::WAIT);
    // The exact frame of the roll isn't fixed here; it has 60 frames to come.
    ASSERT_TRUE(Until([this] { return hud.Has("StartRoll"); }, 1.0));
    EXPECT_EQ(director->CurrentPlayState(), PlayState::START_ROLL);
    EXPECT_TRUE(hud.Has("WinIcon off"));
    // One screen is 10.24 units, and the platform has to arrive with the camera.
    EXPECT_NEAR(CameraX(), 10.24f, 1e-3);
    EXPECT_NEAR(director->m_BackgroundManager->m_Platform->position().x, CameraX(), 1e-4);
}

TEST_F(BattleOutcomeTest, ALossStepsBackOnItsBeats) {
    director->Lose();
    ASSERT_TRUE(hud.Has("LoseIcon on"));
    ClearCalls();
    // A loss has no 1 s pause first: the camera stands still at 27 frames and moves by 33.
    Seconds(0.45);
    EXPECT_FALSE(Camera().IsMoving);
    Seconds(0.1);
    EXPECT_TRUE(Camera().IsMoving);
    EXPECT_FALSE(hud.Has("StartRoll"));
    Seconds(1.5);  // 2 s: the roll of the lowered level
    EXPECT_TRUE(hud.Has("StartRoll"));
    EXPECT_TRUE(hud.Has("LoseIcon off"));
    EXPECT_EQ(director->CurrentPlayState(), PlayState::START_ROLL);
    // The same distance as after a win, but to the left.
    EXPECT_NEAR(CameraX(), -10.24f, 1e-3);
}

TEST_F(BattleOutcomeTest, AModeStartedDuringASequenceCancelsIt) {
    KillEnemies();
    // Half a second falls inside the pause before the next level is prepared, so every later step
    // is still pending.
    Seconds(0.5);
    director->StartBossFight();
    // Cleared after the start, since the boss fight makes a StartRoll call of its own. The 6 s
    // that follow are longer than the whole sequence of about 5 s, so a step that survived would
    // show up.
    ClearCalls();
    Seconds(6.0);
    EXPECT_FALSE(hud.Has("PrepareToNewWave"));
    EXPECT_FALSE(hud.Has("StartRoll"));
    EXPECT_EQ(director->GameMode(), GameMode::BOSS_FIGHT);
    EXPECT_EQ(director->CurrentPlayState(), PlayState::START_ROLL);
    // The camera hasn't slid, so the pending move was dropped too.
    EXPECT_FLOAT_EQ(CameraX(), 0.0f);
}

TEST_F(BattleOutcomeTest, AQuitDuringTheNextLevelsPauseReplaysOneLevel) {
    KillEnemies();
    Seconds(0.5);
    director->QuitMatch();
    ClearCalls();
    Seconds(6.0);
    // QuitMatch has already started its roll, so another one here would come from the win's old
    // sequence.
    EXPECT_FALSE(hud.Has("StartRoll"));
    EXPECT_EQ(director->CurrentPlayState(), PlayState::START_ROLL);
    // The win had moved the campaign on to level 2; the quit neither takes that back nor advances
    // it again.
    EXPECT_EQ(Campaign().currentLevel, 2);
}

}  // namespace
}  // namespace quintet::test

namespace quintet::test {
namespace {

// The line-up's heroes take their side after their weapons are set up; their shots still find
// the enemy's side, so a level is won by fighting it.
TEST_F(BattleTest, TheFirstHeroFightsTheFirstLevelToAWin) {
    director->StartGame();
    ASSERT_TRUE(Until([this] { return Campaign().IsGenerateDone; }, 5.0));
    director->Fight(1.0f);
    // Nothing is killed by hand: the hero has up to 60 s of game time, 3600 frames, to win, and
    // the loop stops as soon as the win reaches the profile.
    EXPECT_TRUE(Until([this] { return profile->wv == 2; }, 60.0));
    ASSERT_FALSE(director->m_HeroManager->m_InstageTeamDamage.empty());
}

}  // namespace
}  // namespace quintet::test

namespace quintet::test {
namespace {

// A dead enemy's coins fly to the gold counter and credit it when the level ends; none is left
// lying on the field.
TEST_F(BattleTest, AnEnemysCoinsAreCollectedWhenTheLevelEnds) {
    director->StartGame();
    // Gold is compared as a difference, so what a new player starts with doesn't matter.
    const BigNumber before = profile->GetGold();
    director->DropGoldFromEnemy(BigNumber(30), {1.0f, 0.5f, 0.0f});
    ItemManager* items = ItemManager::Instance();
    ASSERT_NE(items, nullptr);
    EXPECT_FALSE(items->IngameActiveItems().empty());
    Frames(1);  // a coin hears the call from its first frame on
    EventManager::TriggerEvent(Messages::CollectGold);
    // The active list empties during the call itself, while the gold is checked after 2 s to give
    // the coins time to reach the counter.
    EXPECT_TRUE(items->IngameActiveItems().empty());
    Seconds(2.0);
    EXPECT_NEAR(profile->GetGold().ToFloat() - before.ToFloat(), 30.0, 1e-3);
}

}  // namespace
}  // namespace quintet::test
