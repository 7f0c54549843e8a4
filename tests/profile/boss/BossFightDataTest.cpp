/*
 * Follows a timed boss challenge from offer through fight to claimed rewards or loss, and checks
 * its save form. The fixture links one BossFightData to a single-ticket refill unit and a counting
 * reward source, and pins the wall clock so that time away can be simulated by advancing it.
 * Challenge time runs down in two ways: by frame time in Update, and by the clock difference
 * between SaveData and a later UpdatePause or Load. A reloaded record needs its links and callback
 * set again before Load.
 */
#include "profile/boss/BossFightData.h"

#include "profile/missions/MissionFakes.h"
#include "profile/faces/ProfileFixture.h"
#include "core/TimeRefillUnit.h"
#include "host/time/Clock.h"
#include "host/time/Time.h"
#include "profile/faces/BossFightRewardSource.h"

#include <nlohmann/json.hpp>

namespace quintet::test {
namespace {

// Each draw pays one gold more than the last (501, then 502), so an amount tells which draw it
// came from.
class FakeRewards final : public BossFightRewardSource {
public:
    int draws = 0;
    std::vector<ItemPackage> GetBossFightNewRewards() override {
        ++draws;
        return {ItemPackage(Item::GOLD, 500 + draws)};
    }
};

class BossFightDataTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // The fixed start makes the saved date text predictable, as the save test compares it
        // literally.
        host::Clock::Set(host::MakeDateTime(2026, 3, 7, 14, 5, 9));
        // The record receives pointers to fixture members. They are declared before boss, so they
        // are destroyed after it.
        boss.SetLinks(&tickets, &rewards);
        boss.m_OnChallengeLost = [this](const std::string& title) { titles.push_back(title); };
    }

    // Relies on a ticket being held, since Update offers no boss without one. A failed ASSERT in
    // here returns from this helper but does not stop the calling test.
    void Offer() {
        boss.Update();
        ASSERT_EQ(boss.s, BossState::ACTIVE);
    }
    // Starts a challenge of 3600 seconds against warrior 1. Reset comes first and keeps the
    // rewards drawn at the offer, which the won challenge later pays out.
    void Accept(BigNumber hp = BigNumber(5000)) {
        boss.Reset();
        boss.StartChallenge(1, Class::WARRIOR, 30, 3, hp, 3600.0f);
    }
    // The save written before the app closes, read back `seconds` later.
    BossFightData Restart(double seconds) {
        boss.SaveData();
        const nlohmann::json saved = nlohmann::ordered_json(boss);
        // The clock moves after the record has been saved, so Load sees a saved date that lies the
        // given number of seconds in the past.
        host::Clock::Advance(seconds);
        BossFightData back;
        from_json(saved, back);
        // Links and callback are not part of the JSON, so the copy has to receive them again.
        back.SetLinks(&tickets, &rewards);
        back.m_OnChallengeLost = boss.m_OnChallengeLost;
        back.Load();
        return back;
    }

    TimeRefillUnit tickets{3600, 1, 1, "BossTicketTest", "UpdateBossTicketTest", "FullBossTicketTest"};
    FakeRewards rewards;
    std::vector<std::string> titles;
    BossFightData boss;
};

TEST_F(BossFightDataTest, AWonChallengeGoesThroughEveryStateAndSpendsOneTicket) {
    Offer();
    EXPECT_EQ(rewards.draws, 1);
    boss.Update();
    EXPECT_EQ(rewards.draws, 1) << "an offered boss waits for the player";

    Accept();
    EXPECT_EQ(boss.s, BossState::CHALLENGING);
    EXPECT_EQ(boss.f, 1);
    EXPECT_EQ(boss.h, "5K");
    EXPECT_EQ(boss.GetBossDataConfig(), data->GetHeroDataConfig(1, Class::WARRIOR));
    EXPECT_EQ(boss.GetRemainingTimeString(), "00:00");  // a full hour: minutes within the hour
    boss.StartBattle();
    boss.ConsumeFreeFightTime();
    // The second call finds f already at 0 and must leave it there instead of going to -1.
    boss.ConsumeFreeFightTime();
    EXPECT_EQ(boss.f, 0);
    EXPECT_EQ(boss.tt, 1);

    boss.SetBossHp(BigNumber(1250));
    EXPECT_FLOAT_EQ(boss.GetCurrentHPProgress(), 0.25f);
    EXPECT_EQ(boss.GetCurrentHPProgressString(), "1.25K/5K");
    boss.SetBossHp(BigNumber(0));
    boss.End();
    EXPECT_EQ(boss.s, BossState::END);
    EXPECT_EQ(boss.GetChallengeTime(), 0.0f);
    ASSERT_EQ(boss.rw.size(), 1u);
    EXPECT_EQ(Value(boss.rw[0].GetAmount()), 501.0) << "the rewards drawn when the boss was offered";
    // Ending the fight does not spend the ticket; ClaimRewards does, as the check after it shows.
    EXPECT_EQ(tickets.cv, 1);

    boss.ClaimRewards();
    EXPECT_EQ(boss.s, BossState::NOT_ACTIVE);
    EXPECT_EQ(tickets.cv, 0);
    boss.Update();
    EXPECT_EQ(boss.s, BossState::NOT_ACTIVE) << "the next boss waits for the ticket's refill";
    EXPECT_TRUE(titles.empty());
}

TEST_F(BossFightDataTest, BackgroundTimeCountsOnTheWallClock) {
    Offer();
    Accept();
    host::Time::SetTimeScale(60.0f);
    engine.RunFrames(60);
    // Update runs once after the 60 frames, so one scaled frame delta is taken off, not the sum
    // over the frames.
    boss.Update();
    EXPECT_NEAR(boss.GetChallengeTime(), 3600.0f - host::Time::deltaTime(), 1e-3) << "frames count scaled time";

    boss.SaveData();  // the app goes to the background after 1000 s of challenge
    const float atPause = boss.GetChallengeTime();
    host::Clock::Advance(10);
    boss.UpdatePause();
    // The saved date holds whole seconds, so the comparison allows one second either way.
    EXPECT_NEAR(boss.GetChallengeTime(), atPause - 10.0f, 1.0f);

    boss.SaveData();
    host::Clock::Advance(-86400);  // the device clock set back a day
    // The elapsed time is now negative and must count as zero; subtracting it as it stands would
    // add a day to the challenge.
    boss.UpdatePause();
    EXPECT_NEAR(boss.GetChallengeTime(), atPause - 10.0f, 1.0f) << "no time is given back or taken";
    EXPECT_GT(boss.GetChallengeTime(), 0.0f);
}

TEST_F(BossFightDataTest, AnHourPassedWhileClosedLosesOnTheFirstFrame) {
    Offer();
    Accept();
    BossFightData resumed = Restart(1000);
    EXPECT_NEAR(resumed.GetChallengeTime(), 2600.0f, 1.0f);
    // BigNumber(5, 1) is 5 x 1000, the 5000 hit points the challenge began with.
    EXPECT_EQ(resumed.GetHP(), BigNumber(5, 1));

    // Restart saves boss again, not the resumed copy, so the sum starts from the full hour: 3600 -
    // 3700 = -100. Load leaves the negative time standing, and the loss happens in the next
    // Update.
    BossFightData late = Restart(3700);
    EXPECT_LT(late.GetChallengeTime(), 0.0f);
    late.Update();
    EXPECT_EQ(late.s, BossState::NOT_ACTIVE) << "lost with hit points left";
    EXPECT_EQ(tickets.cv, 0);
    EXPECT_EQ(titles, std::vector<std::string>{"Boss escaped"});
}

TEST_F(BossFightDataTest, WithoutItsOwnCallbackTheLostTitleReachesTheScreens) {
    RecordingScreens screens;
    // Restart copies this empty callback to the reloaded record, which then has to send the title
    // to the screens instead.
    boss.m_OnChallengeLost = nullptr;
    Offer();
    Accept();
    BossFightData late = Restart(3700);
    late.Update();
    EXPECT_EQ(late.s, BossState::NOT_ACTIVE);
    EXPECT_EQ(screens.calls, std::vector<std::string>{"bossTitle Boss escaped"});
}

TEST_F(BossFightDataTest, NullEmptyOrOutOfRangeTimeReadsAsZeroAndAnUnknownBossBecomesARandomHero) {
    // Each entry is raw JSON put in as the value of "t". The two large numbers fit a double but
    // not a float, so a plain conversion would not give a usable time.
    for (const char* time : {R"(null)", R"("")", R"("1e300")", R"("-1e300")"}) {
        BossFightData loaded;
        from_json(nlohmann::json::parse(std::string(R"({"s":2,"i":1,"c":1,"h":"10","m":"10","dt":"","t":)") + time +
                                        "}"),
                  loaded);
        loaded.SetLinks(&tickets, &rewards);
        loaded.Load();
        EXPECT_EQ(loaded.GetChallengeTime(), 0.0f) << time;
        EXPECT_FALSE(loaded.dt->empty()) << "an empty date becomes now";
        loaded.UpdatePause();
        EXPECT_EQ(loaded.GetChallengeTime(), 0.0f);
    }

    BossFightData unknown;
    // No hero 42 exists in the fixture's tables, which hold warriors 1 and 2, so the replacement
    // has to be one of those two.
    from_json(nlohmann::json::parse(R"({"s":3,"i":42,"c":0,"h":"0","m":"9"})"), unknown);
    unknown.Load();
    ASSERT_NE(unknown.GetBossDataConfig(), nullptr);
    EXPECT_EQ(unknown.c, Class::WARRIOR);
    EXPECT_TRUE(unknown.i == 1 || unknown.i == 2);
}

TEST_F(BossFightDataTest, ResetAndSaveForm) {
    BossFightData fresh;
    EXPECT_EQ(nlohmann::ordered_json(fresh).dump(),
              R"({"i":0,"c":1,"r":1,"l":0,"f":0,"tt":0,"h":"0","m":"0","t":null,"dt":"","s":0,"rw":[]})");
    Offer();
    // BigNumber(2, 2) is 2 x 1000 x 1000, which is saved as "2M".
    Accept(BigNumber(2, 2));
    boss.SaveData();
    const nlohmann::json saved = nlohmann::ordered_json(boss);
    EXPECT_EQ(saved["t"], "3600");
    EXPECT_EQ(saved["dt"], "03/07/2026 14:05:09");
    EXPECT_EQ(saved["m"], "2M");
    BossFightData back;
    from_json(saved, back);
    // Going through plain json sorts the keys, so this compares content. The literal text of the
    // fresh record above is what fixes the key order.
    EXPECT_EQ(nlohmann::json(nlohmann::ordered_json(back)), saved);

    boss.Reset();
    EXPECT_EQ(boss.c, Class::NONE);
    EXPECT_EQ(boss.l, 1);
    EXPECT_EQ(boss.t, "");
    EXPECT_EQ(boss.m, "2M") << "the maximum is kept";
    EXPECT_EQ(boss.rw.size(), 1u);
    EXPECT_EQ(boss.GetMaxHP(), BigNumber(100));

    BossFightData partial;
    // The unknown key "zz" is ignored, and a null state leaves the value from construction.
    from_json(nlohmann::json::parse(R"({"h":null,"s":null,"zz":[1]})"), partial);
    EXPECT_FALSE(partial.h.has_value()) << "null makes a text absent";
    EXPECT_EQ(partial.s, BossState::NOT_ACTIVE);
}

}  // namespace
}  // namespace quintet::test
