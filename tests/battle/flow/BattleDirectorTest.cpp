/*
 * Checks how the director moves between game modes and play states, and what it tells the HUD and
 * the message bus on the way. The tests call the director directly, run frames where something
 * needs time, then compare the recorded calls and the state left behind. The derived fixture has
 * the game started and in its roll before each body; the coin test at the end uses the plain base
 * fixture and starts the game itself.
 */
#include <functional>

#include "BattleFixture.h"

#include "battle/flow/BossFightManager.h"
#include "battle/flow/CameraManager.h"
#include "battle/flow/MineChallengeManager.h"
#include "battle/units/IngameItem.h"
#include "battle/units/ItemManager.h"
#include "battle/units/TapControl.h"
#include "host/media/Camera.h"
#include "host/input/Input.h"
#include "profile/boss/BossFightData.h"

namespace quintet::test {
namespace {

using Calls = std::vector<std::string>;

class BattleDirectorTest : public BattleTest {
protected:
    // The base constructor has already built the battlefield by now. A failed ASSERT here also
    // keeps the test body from running.
    void SetUp() override {
        director->StartGame();
        ASSERT_EQ(director->CurrentPlayState(), PlayState::START_ROLL);
    }
    // The calls the flow made, the waves' level lines and the damage refreshes left out.
    Calls Trace() const {
        Calls kept;
        // rfind with position 0 is a "starts with" test, so "SetupUILevel 1 1/1" is dropped
        // whatever its numbers. The two damage calls stay in the list, and the quit cases expect
        // them.
        for (const std::string& call : hud.calls)
            if (call.rfind("SetupUILevel", 0) != 0) kept.push_back(call);
        return kept;
    }
};

TEST_F(BattleDirectorTest, ModeSwitchesAndOperationsCallInOrder) {
    struct Case {
        const char* name;
        GameMode from;
        // A pointer to member lets one loop run every operation on the same director.
        void (IngameManager::*operation)();
        Calls calls;
        GameMode mode;
        PlayState state;
    };
    const Calls damages = {"ShowHeroDamage", "SetHeroDamages"};
    // The whole entry into the campaign, also expected when boss rewards end a boss fight. The
    // digit is the mode's enum value, as the recording HUD writes it.
    const Calls campaign = {"SetGameMode 0", "HideResultTitle", "StartRoll", "PrepareToNewWave"};
    // Order matters in these lists: entering a boss fight or mine challenge ends with LockAllMine,
    // and quitting one ends with ReleaseAllMine after the campaign is set up again. Quitting the
    // campaign itself keeps the mode, so no SetGameMode is expected there.
    const Case cases[] = {
        {"campaign", GameMode::CAMPAIGN, &IngameManager::StartCampaign, campaign, GameMode::CAMPAIGN, PlayState::START_ROLL},
        {"boss fight", GameMode::CAMPAIGN, &IngameManager::StartBossFight,
         {"SetGameMode 1", "HideResultTitle", "StartRoll", "msg LockAllMine"}, GameMode::BOSS_FIGHT, PlayState::START_ROLL},
        {"mine challenge", GameMode::CAMPAIGN, &IngameManager::StartMineChallenge,
         {"SetGameMode 3", "HideResultTitle", "StartRoll", "SetupMineChallenge", "msg LockAllMine"}, GameMode::MINE_CHALLENGE,
         PlayState::START_ROLL},
        {"prepare level", GameMode::CAMPAIGN, &IngameManager::PrepareLevel, {"StartRoll", "PrepareToNewWave"},
         GameMode::CAMPAIGN, PlayState::START_ROLL},
        {"quit the campaign: the same level again", GameMode::CAMPAIGN, &IngameManager::QuitMatch,
         {"ShowHeroDamage", "SetHeroDamages", "StartRoll", "PrepareToNewWave"}, GameMode::CAMPAIGN, PlayState::START_ROLL},
        {"quit a boss fight", GameMode::BOSS_FIGHT, &IngameManager::QuitMatch,
         {"ShowHeroDamage", "SetHeroDamages", "SetGameMode 0", "HideResultTitle", "StartRoll", "PrepareToNewWave",
          "msg ReleaseAllMine"},
         GameMode::CAMPAIGN, PlayState::START_ROLL},
        {"quit a mine challenge", GameMode::MINE_CHALLENGE, &IngameManager::QuitMatch,
         {"ShowHeroDamage", "SetHeroDamages", "SetGameMode 0", "HideResultTitle", "StartRoll", "PrepareToNewWave",
          "msg ReleaseAllMine"},
         GameMode::CAMPAIGN, PlayState::START_ROLL},
        {"boss rewards outside a boss fight keep the mode", GameMode::CAMPAIGN, &IngameManager::ClaimBossRewards, {},
         GameMode::CAMPAIGN, PlayState::START_ROLL},
        {"boss rewards end a boss fight", GameMode::BOSS_FIGHT, &IngameManager::ClaimBossRewards, campaign,
         GameMode::CAMPAIGN, PlayState::START_ROLL},
        {"stop fight asks first", GameMode::CAMPAIGN, &IngameManager::StopFight, {"ShowCampaignQuit"}, GameMode::CAMPAIGN,
         PlayState::START_ROLL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one director, so each first enters its own starting mode and doesn't
        // depend on the row before. The calls this makes are cleared, leaving the operation's own
        // in the trace.
        if (c.from == GameMode::BOSS_FIGHT) director->StartBossFight();
        if (c.from == GameMode::MINE_CHALLENGE) director->StartMineChallenge();
        if (c.from == GameMode::CAMPAIGN) director->StartCampaign();
        ClearCalls();
        // Through std::invoke: GCC 12's sanitizer build misreads a direct pointer-to-member call here.
        std::invoke(c.operation, *director);
        EXPECT_EQ(Trace(), c.calls);
        EXPECT_EQ(director->GameMode(), c.mode);
        EXPECT_EQ(director->CurrentPlayState(), c.state);
        EXPECT_FALSE(director->IsEndMatch);
    }
}

TEST_F(BattleDirectorTest, TheBossFightCountsATryAndItsFightStartsTheTimers) {
    ASSERT_NE(profile->GetBossFightData(), nullptr);
    // Read before the start, because StartBossFight itself raises the value, not the Fight that
    // follows.
    const int tries = profile->GetBossFightData()->tt;
    director->StartBossFight();
    EXPECT_EQ(profile->GetBossFightData()->tt, tries + 1);
    EXPECT_FALSE(director->m_BossFightManager->IsInMatch);
    director->Fight(1.3f);
    EXPECT_EQ(director->CurrentPlayState(), PlayState::COMBAT);
    EXPECT_TRUE(director->m_BossFightManager->IsInMatch);
}

TEST_F(BattleDirectorTest, TheFightStartsOnlyFromTheRoll) {
    Seconds(1.0);  // the first wave stands
    director->Fight(1.0f);
    ASSERT_EQ(director->CurrentPlayState(), PlayState::COMBAT);
    ClearCalls();
    // The different argument shows that a repeated call is ignored whatever value it brings.
    director->Fight(1.5f);  // a second stop changes nothing
    EXPECT_TRUE(hud.calls.empty());
    EXPECT_EQ(director->CurrentPlayState(), PlayState::COMBAT);

    director->Win();
    ASSERT_EQ(director->CurrentPlayState(), PlayState::WAIT);
    director->Fight(1.0f);  // a press during the next level's pause
    // A queued key needs a frame to be read, so the state is checked after one. Both ways of
    // starting the fight must leave WAIT alone.
    host::Input::QueueKeyDown(host::KeyCode::Space);
    Frames(1);
    EXPECT_EQ(director->CurrentPlayState(), PlayState::WAIT);
}

TEST_F(BattleDirectorTest, TeamDataAndTapControlFollowTheState) {
    EXPECT_NE(director->GetTeamData(IngameTeam::Team1), nullptr);
    const TeamData* enemies = director->GetTeamData(IngameTeam::Team2);
    ASSERT_NE(enemies, nullptr);
    // The enemy side has team data but no warrior skill tree, so code that handles both sides must
    // allow for null here.
    EXPECT_EQ(enemies->m_WarriorSkillTree, nullptr);
    EXPECT_EQ(director->GetTeamData(IngameTeam::None), nullptr);
    // IsActive is read after a frame in both halves: false during the roll, true in combat.
    Frames(1);
    EXPECT_FALSE(director->m_TapControl->IsActive);
    Seconds(1.0);
    director->Fight(1.0f);
    Frames(1);
    EXPECT_TRUE(director->m_TapControl->IsActive);
}

}  // namespace
}  // namespace quintet::test

namespace quintet::test {
namespace {

// A tap on a coin collects it in every play state; the roll's running here.
TEST_F(BattleTest, ATapOnACoinPicksItUpDuringTheRoll) {
    director->StartGame();
    director->DropGoldFromEnemy(BigNumber(30), {2.0f, 0.5f, 0.0f});
    ItemManager* items = ItemManager::Instance();
    ASSERT_NE(items, nullptr);
    Seconds(1.0);  // landed
    ASSERT_FALSE(items->IngameActiveItems().empty());
    ASSERT_EQ(director->CurrentPlayState(), PlayState::START_ROLL);
    // Count and position are taken after the coins have landed, with no frame run before the tap
    // is queued, so the tap aims at where the coin lies.
    const std::size_t lying = items->IngameActiveItems().size();
    const host::Vector3 at = items->IngameActiveItems().front()->transform().position();
    // Taps are in screen coordinates, so the coin's world position goes through the main camera
    // first.
    const host::Vector3 screen = director->m_MainCamera->WorldToScreenPoint(at);
    host::Input::QueueTap({screen.x, screen.y});
    Frames(1);
    // Fewer coins is enough; the check doesn't demand that exactly one is gone.
    EXPECT_LT(items->IngameActiveItems().size(), lying);
}

}  // namespace
}  // namespace quintet::test
