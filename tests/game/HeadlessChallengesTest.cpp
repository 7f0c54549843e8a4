// The headless player's boss fights and mine challenges in the whole game: taken when the profile
// offers them, fought, and back to the campaign through the result popups' buttons.
#include "GameFixture.h"

#include <vector>

#include "battle/flow/HeroManager.h"
#include "battle/flow/IngameManager.h"
#include "battle/units/Hero.h"
#include "battle/units/Weapon.h"
#include "core/UIID.h"
#include "game/HeadlessPlayer.h"
#include "profile/boss/BossFightData.h"
#include "profile/record/PlayerProfile.h"
#include "profile/record/ProfileManager.h"
#include "ui/framework/GUIManager.h"

namespace quintet::testing {
namespace {

// Starts the whole game with the headless player at the controls and keeps each level result, so a
// test runs frames until a wanted result or state turns up. An ASSERT that fails in SetUp keeps
// the test body from running, so the tests can use profile and director without checking them for
// null.
class HeadlessChallengesTest : public GameFixture {
protected:
    void SetUp() override {
        Remote(nlohmann::json::object());
        Game::StartPlaying([this](const LevelResult& result) {
            results.push_back(result);
        });
        // Both singletons appear some frames after the start, and the next two lines read them.
        ASSERT_TRUE(Until([] { return IngameManager::Instance() != nullptr && ProfileManager::MyProfile() != nullptr; }));
        profile = ProfileManager::MyProfile();
        director = IngameManager::Instance();
    }

    int Count(GameMode mode) const {
        int n = 0;
        // The comparison adds 1 for a result of the wanted mode and 0 otherwise.
        for (const LevelResult& result : results) n += result.mode == mode;
        return n;
    }

    // Back in the campaign with no result popup left open.
    bool BackInTheCampaign() const {
        const GUIManager* gui = GUIManager::Instance();
        // With no GUI manager the answer is false, so a wait goes on instead of passing too early.
        return director->GameMode() == GameMode::CAMPAIGN && gui != nullptr &&
               !gui->HasCurrentPopup(UIID::POPUP_WIN_BOSS_FIGHT) && !gui->HasCurrentPopup(UIID::POPUP_LOSE_BOSS_FIGHT) &&
               !gui->HasCurrentPopup(UIID::POPUP_END_CHALLENGE_MINE);
    }

    // In order of arrival, so back() is the level that ended last.
    std::vector<LevelResult> results;
    PlayerProfile* profile = nullptr;
    IngameManager* director = nullptr;
};

TEST_F(HeadlessChallengesTest, TheMineWaitsForTheFirstLevelThenEachChallengeTakesATicket) {
    const int tickets = profile->GetTotalMineTicket();
    ASSERT_GT(tickets, 0);
    // Stops at whichever comes first. A challenge taken too early thus ends the wait at once and
    // fails the next check, instead of being missed.
    ASSERT_TRUE(Until([&] { return director->GameMode() != GameMode::CAMPAIGN || profile->GetPassedLevel() > 0; }, 600.0));
    EXPECT_EQ(director->GameMode(), GameMode::CAMPAIGN) << "a mine challenge before the mine tab opens";
    ASSERT_TRUE(Until([&] { return Count(GameMode::MINE_CHALLENGE) > 0; }, 120.0));
    EXPECT_EQ(Count(GameMode::BOSS_FIGHT), 0) << "a boss fight below the boss level";
    const LevelResult& mine = results.back();
    EXPECT_EQ(mine.level, 1);
    ASSERT_TRUE(Until([&] { return BackInTheCampaign(); }, 10.0));
    // The expected value follows the result, so the test does not depend on who wins the fight.
    EXPECT_EQ(profile->mu, mine.won ? 1 : 0);
    // An upper bound: from 3 tickets, 2 or fewer pass, so a further challenge taken during the
    // wait does no harm.
    EXPECT_LE(profile->GetTotalMineTicket(), tickets - 1);
}

TEST_F(HeadlessChallengesTest, AnOfferedBossIsFoughtWithTheFreeTryAndTheCampaignComesBack) {
    profile->mtk.Consume(profile->GetTotalMineTicket());  // the boss alone
    profile->pw = 30;
    ASSERT_TRUE(Until([&] { return Count(GameMode::BOSS_FIGHT) > 0; }, 300.0));
    const BossFightData& boss = *profile->GetBossFightData();
    const LevelResult first = results.back();
    // A level-1 hero against a level-30 boss: a loss, by the time limit or the line-up's fall.
    EXPECT_FALSE(first.won);
    // The added 1.0 lets a fight that ends just past 210 seconds still pass.
    EXPECT_LE(first.seconds, 210.0 + 1.0);
    EXPECT_EQ(first.bossHP, boss.GetCurrentHPProgressString());
    EXPECT_EQ(boss.s, BossState::CHALLENGING);
    EXPECT_EQ(boss.f, 0) << "the free try was taken";
    ASSERT_TRUE(Until([&] { return BackInTheCampaign(); }, 10.0));
}

// Gold spent between levels reaches the fight: the heroes' weapons hit at their new levels.
class HeadlessSpendingTest : public GameFixture {
protected:
    void SetUp() override {
        Remote(nlohmann::json::object());
        // The result itself is not needed; each finished level is just the moment to spend.
        Game::StartPlaying([this](const LevelResult&) { player.SpendBetweenLevels(); });
        ASSERT_TRUE(Until([] { return IngameManager::Instance() != nullptr && ProfileManager::MyProfile() != nullptr; }));
    }
    // A member and not a local of SetUp, because the callback uses it after SetUp has returned.
    HeadlessPlayer player;
};

TEST_F(HeadlessSpendingTest, TheLevelsBoughtBetweenLevelsArmTheFightingHeroes) {
    IngameManager* director = IngameManager::Instance();
    ASSERT_NE(director->m_HeroManager, nullptr);
    Hero* hero = nullptr;
    ASSERT_TRUE(Until([&] {
        // Fetched anew at each check, so after the wait the pointer is the hero that met all three
        // conditions together.
        hero = director->m_HeroManager->GetHero(1);
        return hero != nullptr && hero->GetLevel() >= 5 && director->CurrentPlayState() == PlayState::COMBAT;
    }, 900.0)) << "no levels bought";
    // front() on an empty list is undefined, so this has to stop the test first.
    ASSERT_FALSE(hero->NormalAttacks().empty());
    EXPECT_EQ(hero->NormalAttacks().front()->Level(), hero->GetLevel());
}

}  // namespace
}  // namespace quintet::testing
