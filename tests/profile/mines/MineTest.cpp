/*
 * Checks mine digs against a clock that the tests control: time left, saving and loading, rewards,
 * and the heroes on a floor. AddHeroToMine starts a dig or joins a running one; time then comes
 * off through Update while the game runs, through LoadMine after a pause or restart, or through
 * BoostTime, and any of the three can complete the dig. A clock set back adds no time. ClaimBag
 * finally frees the floor for a new dig.
 */
#include "profile/mines/MineManager.h"

#include "profile/faces/ProfileFixture.h"
#include "host/time/Clock.h"
#include "host/log/LogCapture.h"
#include "host/random/Random.h"
#include "host/time/Time.h"
#include "profile/heroes/HeroRecordList.h"

#include <nlohmann/json.hpp>

namespace quintet::test {
namespace {

// Holds three heroes whose levels 10, 20 and 30 the reward test adds up, and a fixed start time
// that appears literally in the expected save text.
class MineTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        host::Clock::Set(host::MakeDateTime(2026, 3, 7, 14, 5, 9));
        for (const auto& [id, level] : {std::pair{1, 10}, {2, 20}}) heroes.AddHero(id, Class::WARRIOR).lv = level;
        heroes.AddHero(3, Class::MAGE).lv = 30;
        mines.SetHeroRecords(&heroes);
    }

    // The save written, the app closed for `seconds`, the save read again.
    MineManager Restart(double seconds) {
        const nlohmann::json saved = nlohmann::ordered_json(mines);
        host::Clock::Advance(seconds);
        MineManager reloaded;
        from_json(saved, reloaded);
        // The hero list is not part of the save, so the new manager has to be given it again
        // before a floor can look up a hero.
        reloaded.SetHeroRecords(&heroes);
        reloaded.LoadMine();
        return reloaded;
    }

    HeroRecordList heroes;
    // Declared after heroes, and so destroyed before the list it was given a pointer to.
    MineManager mines;
};

TEST_F(MineTest, ADigRunsOnWhileTheGameIsClosed) {
    mines.AddHeroToMine(1, Class::WARRIOR, 1);  // a 4-hour floor
    ASSERT_NE(mines.GetMineData(1), nullptr);
    EXPECT_EQ(mines.GetMineData(1)->ms, MineStatus::DIGGING);
    // Progress is the share of time left, so it falls from 1 at the start to 0 when the dig is
    // done.
    EXPECT_FLOAT_EQ(mines.GetMineData(1)->GetDigProgress(), 1.0f);

    MineManager early = Restart(3600);
    EXPECT_NEAR(early.GetMineData(1)->GetDigTime(), 3 * 3600, 1.0);
    EXPECT_EQ(early.GetMineData(1)->GetRemainingTime(), "03:00:00");

    // Restart saves the fixture's own manager, still as it was at the start, while the clock keeps
    // the first hour: 1 h + 4 h against a 4 h floor.
    MineManager later = Restart(4 * 3600);  // five hours in all
    const MineData& mine = *later.GetMineData(1);
    EXPECT_EQ(mine.ms, MineStatus::COMPLETE);
    EXPECT_TRUE(later.HasAnyMineToClaim());
    ASSERT_TRUE(mine.dt.has_value());
    EXPECT_LE(std::stod(*mine.dt), 0.0);
    EXPECT_FLOAT_EQ(mine.GetDigProgress(), 0.0f);
}

TEST_F(MineTest, SpeedUpThenBackgroundKeepsTheWallClockPair) {
    mines.AddHeroToMine(1, Class::WARRIOR, 2);  // a 1-hour floor
    MineData& mine = *mines.GetMineData(2);
    // 3600 - 1800 leaves 1800. The ten seconds that follow come off both figures, giving 1790 and
    // 3590.
    mine.BoostTime(1800, true);
    EXPECT_EQ(mine.wt, 3600);
    EXPECT_EQ(*mine.dt, "1800.00");
    host::Clock::Advance(10);
    // LoadMine has to update the dig in place, because the reference taken before it is read again
    // afterwards.
    mines.LoadMine();  // back from the background
    EXPECT_NEAR(mine.GetDigTime(), 1790.0, 1.0);
    EXPECT_NEAR(mine.wt, 3590, 1);

    mine.BoostTime(5000, false);
    EXPECT_EQ(mine.GetDigTime(), 0.0f) << "a speed-up past the end stops at 0";
    EXPECT_EQ(mine.ms, MineStatus::COMPLETE);
    EXPECT_EQ(*mine.dt, "0.00");
}

TEST_F(MineTest, FrameTimeCountsDownAtTheGameSpeed) {
    mines.AddHeroToMine(1, Class::WARRIOR, 2);
    host::Time::SetTimeScale(60.0f);
    engine.RunFrames(60);  // one second of wall clock, a minute of game time
    mines.Update();
    EXPECT_NEAR(mines.GetMineData(2)->GetDigTime(), 3600.0f - host::Time::deltaTime(), 1e-3);
    // At scale 60 a frame of 1/60 s counts as one second, so these 3600 calls and the one above
    // cover the 3600 s dig.
    for (int n = 0; n < 3600; ++n) mines.Update();
    EXPECT_EQ(mines.GetMineData(2)->ms, MineStatus::COMPLETE);
}

TEST_F(MineTest, TheFrameCountdownNeverLagsBehindTheWallClock) {
    mines.AddHeroToMine(1, Class::WARRIOR, 2);  // a 1-hour floor
    // 3600 - 600 leaves 3000, and the jump of 1000 s brings that to 2000 although a single Update
    // runs.
    mines.GetMineData(2)->BoostTime(600, false);
    host::Clock::Advance(1000);  // no frames: the clock moved on by itself
    mines.Update();
    EXPECT_NEAR(mines.GetMineData(2)->GetDigTime(), 2000.0f, 1.0f);
    host::Clock::Advance(-5000);  // set back: nothing is given back
    mines.Update();
    EXPECT_NEAR(mines.GetMineData(2)->GetDigTime(), 2000.0f, 1.0f);
    // Counted from the start the clock is now 1000 - 5000 + 7000 = 3000 s ahead, just what the dig
    // needed after its 600 s boost.
    host::Clock::Advance(7000);
    mines.Update();
    EXPECT_EQ(mines.GetMineData(2)->ms, MineStatus::COMPLETE);
}

TEST_F(MineTest, AClockSetBackNeitherGrantsTimeNorExceedsAFullDig) {
    mines.AddHeroToMine(1, Class::WARRIOR, 2);
    mines.GetMineData(2)->BoostTime(600, false);
    MineManager back = Restart(-7200);
    EXPECT_NEAR(back.GetMineData(2)->GetDigTime(), 3000.0f, 1.0f);
    EXPECT_EQ(back.GetMineData(2)->ms, MineStatus::DIGGING);

    host::LogCapture log;
    MineManager broken;
    // The clock still stands two hours back, so the first entry's time lies in the future, and its
    // 99999 exceeds the 3600 s of floor 2. The checks go by position: mds[0] is floor 2 and mds[1]
    // is floor 1.
    from_json(nlohmann::json::parse(R"({"mds":[{"id":2,"ms":1,"dt":"99999","at":"03/07/2026 14:05:09"},)"
                                    R"({"id":1,"ms":1,"dt":null,"at":"garbage"}]})"),
              broken);
    broken.LoadMine();
    EXPECT_FLOAT_EQ(broken.mds[0].GetDigProgress(), 1.0f) << "never above a full dig";
    EXPECT_EQ(broken.mds[1].ms, MineStatus::DIGGING) << "an unreadable time restarts the dig, it never ends it";
    EXPECT_NEAR(broken.mds[1].GetDigTime(), 4 * 3600.0f, 1.0f);
    EXPECT_TRUE(log.Contains("unreadable"));
}

TEST_F(MineTest, RewardsAddTheHeroBonusAndADrawFromTwoToFivePercent) {
    mines.AddHeroToMine(1, Class::WARRIOR, 1);
    mines.AddHeroToMine(2, Class::WARRIOR, 1);
    mines.AddHeroToMine(3, Class::MAGE, 1);
    mines.AddHeroToMine(3, Class::MAGE, 1);
    const MineData& mine = *mines.GetMineData(1);
    ASSERT_EQ(mine.ha.size(), 3u) << "a hero is on a floor once";
    EXPECT_EQ(mines.GetMineIDByHero(3, Class::MAGE), 1);
    // 0 means the hero is on no floor. The class is part of the identity, so mage 3 being there
    // says nothing about a warrior 3.
    EXPECT_EQ(mines.GetMineIDByHero(3, Class::WARRIOR), 0);

    // Floor 1 runs for 14400 s, so the base is 7200 essence and 28800 gold. Hero bonus and draw
    // are added, not multiplied: the factor goes from 1 + 0.06 + 0.02 to 1 + 0.06 + 0.05, which is
    // 7776 to 7992 essence.
    const double baseEssence = 0.5 * 4 * 3600;
    const double baseGold = 2.0 * 4 * 3600;
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        host::Random::InitState(seed);
        const std::vector<ItemPackage> rewards = mine.GetRewards();
        ASSERT_EQ(rewards.size(), 2u);
        EXPECT_EQ(rewards[0].item, Item::ESSENCE);
        const double essence = Value(rewards[0].GetAmount());
        EXPECT_GE(essence, baseEssence * 1.08 - 1e-3);  // 6 % for levels 10, 20 and 30, plus 2..5 %
        EXPECT_LE(essence, baseEssence * 1.11 + 1e-3);
        const double gold = Value(rewards[1].GetAmount());
        EXPECT_GE(gold, baseGold * 1.08 - 1e-3);
        EXPECT_LE(gold, baseGold * 1.11 + 1e-3);
    }

    host::LogCapture log;
    mines.AddHeroToMine(9, Class::RANGER, 2);
    EXPECT_EQ(mines.GetMineData(2), nullptr) << "a hero the profile does not hold starts no dig";
}

TEST_F(MineTest, ClaimFreesTheFloorAndANewDigStartsFull) {
    mines.AddHeroToMine(1, Class::WARRIOR, 2);
    mines.GetMineData(2)->BoostTime(3600, false);
    // Taking the heroes off leaves the floor's entry in place, so it can still be asked about
    // until ClaimBag removes it.
    mines.ClearHero(2);
    EXPECT_FALSE(mines.GetMineData(2)->IsGoodToDig());
    mines.ClaimBag(2);
    EXPECT_EQ(mines.GetMineData(2), nullptr);
    mines.AddHeroToMine(2, Class::WARRIOR, 2);
    EXPECT_NEAR(mines.GetMineData(2)->GetDigTime(), 3600.0f, 1.0f);
    EXPECT_EQ(mines.GetMineData(2)->GetMineHeroes().front().lv, 20);
}

TEST_F(MineTest, AFloorTakesTheHerosCurrentLevelFromTheRecords) {
    mines.AddHeroToMine(1, Class::WARRIOR, 1);
    // Changed after the list was handed over, so the 25 expected below shows that the level is
    // read when the hero joins.
    heroes.GetHeroProfile(2, Class::WARRIOR)->lv = 25;
    MineData& mine = *mines.GetMineData(1);
    mine.AddHero(2, Class::WARRIOR);
    mine.AddHero(2, Class::WARRIOR);  // already on the floor
    {
        host::LogCapture log;
        mine.AddHero(9, Class::RANGER);
        EXPECT_TRUE(log.Contains("No hero record 9"));
    }
    ASSERT_EQ(mine.GetMineHeroes().size(), 2u);
    EXPECT_EQ(mine.GetMineHeroes().back().id, 2);
    EXPECT_EQ(mine.GetMineHeroes().back().lv, 25);

    MineManager reloaded = Restart(10);
    reloaded.GetMineData(1)->AddHero(3, Class::MAGE);
    EXPECT_EQ(reloaded.GetMineData(1)->GetMineHeroes().back().lv, 30);
}

TEST_F(MineTest, SaveFormRoundTripsWithNullAndMissingKeys) {
    mines.AddHeroToMine(1, Class::WARRIOR, 2);
    const nlohmann::json saved = nlohmann::ordered_json(mines);
    // The keys come out sorted because saved is plain json; the ordered dump at the end keeps the
    // order of writing.
    EXPECT_EQ(saved.dump(), R"({"mds":[{"at":"03/07/2026 14:05:09","dt":"3600","ha":[{"cl":1,"id":1,"lv":10}],)"
                            R"("id":2,"ms":1,"wt":0}]})");
    MineData fresh;
    // A null clears the optional, an absent key leaves the member as constructed, and an unknown
    // key is ignored.
    from_json(nlohmann::json::parse(R"({"id":3,"at":null,"extra":1})"), fresh);
    EXPECT_FALSE(fresh.at.has_value());
    EXPECT_EQ(fresh.dt, "0") << "a missing key keeps the construction value";
    EXPECT_EQ(fresh.ms, MineStatus::EMPTY);
    EXPECT_EQ(nlohmann::ordered_json(fresh).dump(), R"({"id":3,"ms":0,"at":null,"dt":"0","wt":0,"ha":[]})");
}

}  // namespace
}  // namespace quintet::test
