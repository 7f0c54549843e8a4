/*
 * Checks the rules of the player's record one area at a time: currencies, levels, heroes, gifts,
 * the day change, offline income, boosters, ad offers, sales and rewards. A test changes the
 * record through its methods or sets a field directly, moves the simulated clock where time
 * matters, and reads the result from fields, counted messages, logged mission events or the saved
 * text. Many expected values build on the lines before them in the same test, so the order of the
 * calls is part of the test. A restart is played by saving, destroying the manager and calling
 * StartGame again.
 */
#include <nlohmann/json.hpp>

#include "PlayerProfileFixture.h"
#include "core/Messages.h"
#include "data/GameData.h"
#include "host/engine/Seam.h"
#include "profile/faces/MissionNotifier.h"
#include "profile/missions/MissionTargetID.h"
#include "profile/tables/ProfileTables.h"

namespace quintet::test {
namespace {

// Records the mission events the profile reports, in order.
struct EventLog final : MissionNotifier {
    std::vector<std::pair<int, std::string>> events;
    void NotifyMission(int mID, const std::string& info) override { events.emplace_back(mID, info); }
};

// Starts the game before it listens, so messages raised during the start are not in the counts.
// Only the names passed to Listen are recorded; Count gives 0 for another name even if that
// message was raised.
class ProfileRulesTest : public PlayerProfileTest {
protected:
    ProfileRulesTest() {
        StartGame();
        m_Messages->Listen({Messages::UpdateGold, Messages::UpdateEXP, Messages::UpdateDust, Messages::UpdateLuckyStone, Messages::LevelUp, Messages::CheckTutorial,
                            Messages::UpdateWinStreak, Messages::UpdateHeroSort, Messages::UpdateHero, Messages::ResetDaily, Messages::UpdateAdsPackage});
    }
    // The profile's events go to the log instead of the missions.
    PlayerProfile& Watched() {
        // The registration is kept in a member because it must last for the whole test. Tests that
        // call Profile instead leave m_Events empty.
        m_EventsSeam = host::Seam<MissionNotifier>::Register(m_Events);
        return Profile();
    }
    EventLog m_Events;
    // Declared after m_Events and so destroyed before it: the log still exists when the
    // registration ends.
    host::Seam<MissionNotifier>::Registration m_EventsSeam;
};

int Id(MissionTargetID id) { return static_cast<int>(id); }

TEST_F(ProfileRulesTest, CurrencyOperationsRaiseTheirMessagesAndMissionEvents) {
    PlayerProfile& p = Watched();
    // The flag decides on the message only. The mission event is reported either way, which is why
    // the expected list holds "500" twice.
    p.AddGold(BigNumber(500), false);
    EXPECT_EQ(m_Messages->Count(Messages::UpdateGold), 0);
    p.AddGold(BigNumber(500), true);
    EXPECT_EQ(m_Messages->Count(Messages::UpdateGold), 1);
    EXPECT_EQ(p.igc, BigNumber(1000).Normalize().ToString());
    p.ConsumeGold(BigNumber(5000));  // too little: nothing taken, still the message
    EXPECT_EQ(p.GetGold().ToString(), BigNumber(1000).Normalize().ToString());
    EXPECT_EQ(m_Messages->Count(Messages::UpdateGold), 2);
    p.AddSkillPoint(BigNumber(30), true);
    // 30 held and 40 asked: nothing is taken, and the message still goes out. That makes two, one
    // from the add and one from the refused payment.
    p.ConsumeExp(BigNumber(40));
    EXPECT_EQ(p.ex, "30");
    EXPECT_EQ(m_Messages->Count(Messages::UpdateEXP), 2);
    // The mission event carries "12", without the fraction, while 12.7 less 2.7 leaves "10" in the
    // record. Only the add asks for a message, so the count is 1.
    p.AddEssence(BigNumber(12.7), true);
    p.ConsumeEssence(BigNumber(2.7), false);
    EXPECT_EQ(p.es, "10");
    EXPECT_EQ(m_Messages->Count(Messages::UpdateDust), 1);
    p.AddGem(10);
    // One more than is held, so all 10 stay.
    p.ConsumeGem(11);
    EXPECT_EQ(p.GetGem(), 10);
    p.AddLuckyStone(3, true);
    p.ConsumeLuckyStone(1, false);
    EXPECT_EQ(p.GetLuckyStone(), 2);
    EXPECT_EQ(m_Messages->Count(Messages::UpdateLuckyStone), 1);
    // The full list in order. Payments, gems and lucky stones must add no entry to it.
    const std::vector<std::pair<int, std::string>> expected = {{Id(MissionTargetID::COLLECT_GOLD), "500"},
                                                               {Id(MissionTargetID::COLLECT_GOLD), "500"},
                                                               {Id(MissionTargetID::COLLECT_EXP), "30"},
                                                               {Id(MissionTargetID::COLLECT_ESSENCE), "12"}};
    EXPECT_EQ(m_Events.events, expected);
}

TEST_F(ProfileRulesTest, LevelProgressOpensSlotsAndTheStarterWindowOnlyOnFirstWins) {
    PlayerProfile& p = Watched();
    // Four wins stop just short of level 5, where slot 3 opens. Both logs are then cleared so that
    // the counts below belong to the fifth win alone.
    for (int k = 0; k < 4; ++k) p.LevelUp();
    m_Events.events.clear();
    m_Messages->heard.clear();
    EXPECT_EQ(p.GetLineUp(3)->cid, -1);
    EXPECT_TRUE(p.LevelUp());  // level 5 for the first time
    EXPECT_EQ(p.pw, 5);
    EXPECT_EQ(p.wv, 6);
    // The slot goes from -1, locked, to 0, open but empty.
    EXPECT_EQ(p.GetLineUp(3)->cid, 0);
    EXPECT_EQ(m_Events.events.size(), 1u);
    EXPECT_EQ(m_Messages->Count(Messages::LevelUp), 1);
    EXPECT_EQ(m_Messages->Count(Messages::CheckTutorial), 1);
    for (int k = 0; k < 5; ++k) p.LevelUp();
    EXPECT_TRUE(p.IsInStarterPackTime());  // level 10 passed
    // Two steps down from wave 11 give 9, a level already won with pw at 10. LevelUp therefore
    // returns false and reports no mission event.
    p.WaveDown();
    p.WaveDown();
    m_Events.events.clear();
    EXPECT_FALSE(p.LevelUp());  // a replay moves the level only
    EXPECT_TRUE(m_Events.events.empty());
    // More steps down than there are levels: wv stops at 1.
    for (int k = 0; k < 20; ++k) p.WaveDown();
    EXPECT_EQ(p.wv, 1);
}

TEST_F(ProfileRulesTest, TheWinStreakCountsFromLevelFifteenAndEndsAtTheDayChange) {
    PlayerProfile& p = Watched();
    // With 14 levels won the streak does not count yet, so ws stays 0; the fifteenth win opens it.
    for (int k = 0; k < 14; ++k) p.LevelUp();
    p.UpWinStreak();
    EXPECT_EQ(p.ws, 0);
    p.LevelUp();
    p.UpWinStreak();
    EXPECT_EQ(p.ws, 1);
    // One win before and eight here make a streak of 9. The previous streak is one less, 8.
    for (int k = 0; k < 8; ++k) p.UpWinStreak();
    EXPECT_EQ(p.GetBonusWinstreakGold(), 35.0f);
    EXPECT_EQ(p.GetPreviousWinStreak(), 8);
    Advance(86400);
    EXPECT_EQ(p.ws, 0);
}

TEST_F(ProfileRulesTest, HeroPiecesUnlockLevelRankAndTheLineUp) {
    PlayerProfile& p = Watched();
    // Adding zero pieces must not create a record, so the lookup still gives null. The seven
    // pieces below create one that stays locked until UnlockHero.
    p.AddHeroPiece(2, Class::RANGER, 0);
    EXPECT_EQ(p.GetHeroProfile(2, Class::RANGER), nullptr);
    p.AddHeroPiece(2, Class::RANGER, 7);
    ASSERT_NE(p.GetHeroProfile(2, Class::RANGER), nullptr);
    EXPECT_FALSE(p.IsUnlockedHero(2, Class::RANGER));
    EXPECT_TRUE(p.HasAnyHeroToUnlock(Class::RANGER));
    EXPECT_EQ(m_Messages->Count(Messages::UpdateHeroSort), 1);
    // The test does not save after the unlock, so a changed text shows that this call wrote the
    // save itself.
    const std::string before = SavedText();
    p.UnlockHero(2, Class::RANGER, true, true);
    // The unlock costs five pieces: 7 - 5 = 2.
    EXPECT_EQ(p.GetHeroPiece(2, Class::RANGER), 2);
    EXPECT_NE(SavedText(), before);
    // This hero was given no pieces in the test; the unlock still succeeds and the new record
    // holds 1.
    EXPECT_EQ(p.UnlockHero(3, Class::MAGE, false, true)->p, 1);

    m_Events.events.clear();
    p.LevelupHero(2, Class::RANGER);
    EXPECT_EQ(p.GetHeroProfile(2, Class::RANGER)->lv, 2);
    EXPECT_EQ(p.alh, 1);
    EXPECT_EQ(m_Events.events.size(), 2u);
    EXPECT_EQ(m_Messages->Count(Messages::UpdateHero), 1);
    p.LevelupHero(9, Class::PRIEST);  // no record: nothing, logged
    p.RankUpHero(9, Class::PRIEST);
    EXPECT_EQ(p.alh, 1);
    EXPECT_TRUE(Logged("has no record"));

    // Slot 1 holds the warrior, slot 2 is open: the free slot is 2, then none.
    EXPECT_EQ(p.GetFreeSlot()->sid, 2);
    // The line-up and the hero both store the link: the slot gets the hero and the hero's slotID
    // becomes 2. FreeLineUpSlot below must undo both sides.
    p.SetLineup(2, 2, Class::RANGER);
    EXPECT_EQ(p.GetFreeSlot(), nullptr);
    EXPECT_EQ(p.GetHeroProfile(2, Class::RANGER)->slotID, 2);
    const BigNumber twoHeroes = p.CalculateTapDamage();
    p.FreeLineUpSlot(2);
    // A slotID of 0 means the hero is in no slot. The map of line-up heroes keeps its entry for
    // slot 2 with a null pointer; at() would throw if the entry were gone.
    EXPECT_EQ(p.GetHeroProfile(2, Class::RANGER)->slotID, 0);
    EXPECT_EQ(p.GetHeroLineUp().at(2), nullptr);
    EXPECT_LT(p.CalculateTapDamage(), twoHeroes);
    // With only the warrior left, a tap does a tenth of his attack damage.
    EXPECT_EQ(p.CalculateTapDamage().ToString(),
              (p.GetHeroProfile(1, Class::WARRIOR)->GetAttackDamage() * BigNumber(0.1)).ToString());
}

TEST_F(ProfileRulesTest, BoxesSpinsAndTheDailyGift) {
    PlayerProfile& p = Watched();
    EXPECT_FALSE(p.HasAnyBox());
    p.AddEquipmentBox(1);
    EXPECT_TRUE(p.HasAnyBox());
    p.AddTotalOpennedNormalBox(3);
    // The call passes 10, yet the mission event reports "1".
    p.AddTotalSpinnedTime(10);
    EXPECT_EQ(m_Events.events.back(), std::make_pair(Id(MissionTargetID::TOTAL_SPIN_TIME), std::string("1")));
    EXPECT_EQ(p.ton, 3);
    p.AddRemainingSpinTime(3);
    // Four spins asked with three left: refused as a whole, not cut down to three.
    p.ConsumeRemainingSpin(4);
    EXPECT_EQ(p.GetRemainingSpinTime(), 3);
    EXPECT_EQ(p.GetAllMisc().size(), 1u);  // the spin tickets only

    // Day 1 is ready at once and gives its own reward (10,000 gold), nothing else; the next
    // gift 24 hours after the claim.
    struct Wallet {
        BigNumber gold;
        int gems, boxes, spins;
    };
    // Takes a snapshot of the four balances, so a claim can be checked both for what it gave and
    // for what it must leave alone.
    const auto wallet = [&p] { return Wallet{p.GetGold(), p.GetGem(), p.GetNormalBox(), p.GetRemainingSpinTime()}; };
    EXPECT_TRUE(p.IsGoodToGetDailyGift());
    Wallet before = wallet();
    p.ClaimDailyGift();
    EXPECT_EQ(p.dg, 2);
    EXPECT_EQ(p.dgt, "05/10/2025 10:00:00");
    Wallet after = wallet();
    EXPECT_EQ(after.gold.ToString(), (before.gold + BigNumber(10000)).ToString());
    EXPECT_EQ(after.gems, before.gems);
    EXPECT_EQ(after.boxes, before.boxes);
    EXPECT_EQ(after.spins, before.spins);
    // 23 hours after the claim it is 09:00 on the next date. The gift is still not ready, so the
    // wait runs from the claim and not from midnight.
    Advance(23 * 3600);
    EXPECT_FALSE(p.IsGoodToGetDailyGift());
    Advance(3600);
    EXPECT_TRUE(p.IsGoodToGetDailyGift());
    // Past the table the days wrap around it and the counter keeps counting: day 9 of a
    // seven-day table gives day 2's 50 gems.
    const int days = static_cast<int>(ProfileTables().m_DailyGiftConfig.size());
    // The numbers below hold only for a table of seven: day 9 gives (9 - 1) % 7 = 1, the second
    // entry. The counter itself goes on to 10.
    ASSERT_EQ(days, 7);
    p.dg = days + 2;
    before = wallet();
    p.ClaimDailyGift();
    EXPECT_EQ(p.dg, days + 3);
    after = wallet();
    EXPECT_EQ(after.gems, before.gems + 50);
    EXPECT_EQ(after.gold.ToString(), before.gold.ToString());
    EXPECT_EQ(after.boxes, before.boxes);
    EXPECT_EQ(after.spins, before.spins);
}

TEST_F(ProfileRulesTest, DayChangeAtMidnightAtTheYearsEndAndWithTheClockSetBack) {
    PlayerProfile& p = Profile();
    const int day = p.td;
    // Set to a value the day change will replace, so the 4 expected below shows that it was
    // renewed.
    p.hip = 1;
    host::Clock::Set(host::MakeDateTime(2025, 5, 10, 23, 59, 59));
    m_Engine->RunFrame();
    EXPECT_EQ(p.td, day);
    host::Clock::Set(host::MakeDateTime(2025, 5, 11, 0, 0, 1));
    // Three frames on the new day, but one count and one message: the change must store the new
    // date in pd so that the later frames find nothing to do.
    m_Engine->RunFrames(3);
    EXPECT_EQ(p.td, day + 1);
    EXPECT_EQ(m_Messages->Count(Messages::ResetDaily), 1);
    EXPECT_EQ(p.hip, 4);
    EXPECT_EQ(p.pd, "05/11/2025 00:00:01");
    // Set back a day: nothing until the clock passes the saved day.
    host::Clock::Set(host::MakeDateTime(2025, 5, 10, 12, 0, 0));
    m_Engine->RunFrame();
    EXPECT_EQ(p.td, day + 1);
    // Exactly midnight already belongs to the new day.
    host::Clock::Set(host::MakeDateTime(2025, 5, 12, 0, 0, 0));
    m_Engine->RunFrame();
    EXPECT_EQ(p.td, day + 2);
    EXPECT_EQ(p.hip, 3);
    // Dec 31 to Jan 1.
    host::Clock::Set(host::MakeDateTime(2025, 12, 31, 23, 0, 0));
    m_Engine->RunFrame();
    // Read after the jump from May to December, so the test does not depend on how many days that
    // jump counts for.
    const int beforeNewYear = p.td;
    host::Clock::Set(host::MakeDateTime(2026, 1, 1, 0, 30, 0));
    m_Engine->RunFrame();
    EXPECT_EQ(p.td, beforeNewYear + 1);
    // The first argument is the time now, the second the saved one. February 1 follows January 31
    // although its day number is smaller, so comparing day numbers alone would fail; an earlier
    // date is no new day.
    EXPECT_TRUE(PlayerProfile::IsNewDay(host::MakeDateTime(2025, 2, 1), host::MakeDateTime(2025, 1, 31)));
    EXPECT_FALSE(PlayerProfile::IsNewDay(host::MakeDateTime(2025, 5, 9), host::MakeDateTime(2025, 5, 10)));
}

TEST_F(ProfileRulesTest, OfflineIncomeIsCappedAndNeverNegative) {
    PlayerProfile& p = Profile();
    p.pw = 30;
    p.OG = "0";
    p.LOT = "05/10/2025 00:00:00";  // ten hours away
    p.LoadOfflineIncome();
    // The time away is reported in full, 600 minutes, while the gold is reckoned for 28800
    // seconds, or 8 hours. The cap is on the income, not on the time shown.
    EXPECT_NEAR(p.GetTotalOfflineMinute(), 600.0, 0.01);
    EXPECT_EQ(p.GetOfflineIncome().ToString(), ProfileTables().GetOfflineIncome(30, 28800).ToString());
    EXPECT_TRUE(p.IsGoodToShowPopupIncome() || !(p.GetOfflineIncome() > BigNumber(100)));
    // Taking the gold resets OG and moves LOT to the present, so the same hours are not paid
    // twice.
    p.ApplyOfflineGold(p.GetOfflineIncome());
    EXPECT_EQ(p.OG, "0");
    EXPECT_EQ(p.LOT, "05/10/2025 10:00:00");
    // A clock set back: no time away, no gold, never less gold.
    const BigNumber gold = p.GetGold();
    // The saved time is now one day ahead of the clock.
    p.LOT = "05/11/2025 10:00:00";
    p.LoadOfflineIncome();
    EXPECT_EQ(p.GetOfflineIncome(), BigNumber());
    EXPECT_EQ(p.GetTotalOfflineMinute(), 0.0);
    p.ApplyOfflineGold(p.GetOfflineIncome());
    EXPECT_EQ(p.GetGold(), gold);
}

// A run on a clock set back saves no earlier last-online time, so the next run on the right
// clock pays for the hours since the latest time reached, not for the days in between.
TEST_F(ProfileRulesTest, AClockSetBackThenForwardPaysOnlyForTimeThatPassed) {
    // The save comes before the clock moves, so it belongs to the old time. The manager is
    // destroyed and a frame run before StartGame makes the next one, which then loads that save.
    const auto restartAt = [this](host::DateTime time) {
        Profile().SaveDataToLocal(false);
        host::Destroy(m_Manager->gameObject());
        m_Engine->RunFrame();
        host::Clock::Set(time);
        StartGame();
    };
    Profile().pw = 30;
    restartAt(host::MakeDateTime(2025, 5, 5, 10, 0, 0));  // five days back
    EXPECT_EQ(Profile().GetTotalOfflineMinute(), 0.0);
    EXPECT_EQ(Profile().GetOfflineIncome(), BigNumber());
    Profile().ApplyOfflineGold(Profile().GetOfflineIncome());
    Profile().SaveDataToLocal(false);
    EXPECT_EQ(Profile().LOT, "05/10/2025 10:00:00") << "the saved time never moves back";

    // Four hours after the latest time reached: 240 minutes or 14400 seconds, below the 8-hour cap
    // and so paid in full. Had the run on May 5 moved LOT back, the time away would be five days
    // and four hours.
    restartAt(host::MakeDateTime(2025, 5, 10, 14, 0, 0));
    EXPECT_NEAR(Profile().GetTotalOfflineMinute(), 240.0, 0.01);
    EXPECT_EQ(Profile().GetOfflineIncome().ToString(), ProfileTables().GetOfflineIncome(30, 14400).ToString());
}

// Every negative value of a save (a line-up slot's -1 marks it locked) or negative number text.
std::vector<std::string> NegativeValues(const nlohmann::json& value, const std::string& path) {
    std::vector<std::string> found;
    if (value.is_object() || value.is_array()) {
        // For an array, items() gives the index as the key, so a path reads like "$.lu[3].cid".
        for (const auto& [key, item] : value.items()) {
            const std::string at = path + (value.is_object() ? "." : "[") + key + (value.is_object() ? "" : "]");
            // Only the exact value -1 in a line-up slot is let through; -2 there, or -1 in another
            // field, is reported.
            if (at.find(".lu[") != std::string::npos && at.ends_with(".cid") && item == -1) continue;
            for (std::string& inner : NegativeValues(item, at)) found.push_back(std::move(inner));
        }
    } else if ((value.is_number() && value.get<double>() < 0.0) ||
               (value.is_string() && value.get<std::string>().starts_with("-"))) {
        // The path goes with the value, so a failing comparison names the field.
        found.push_back(path + " = " + value.dump());
    }
    return found;
}

// The dates of a save stop at the last one a date text holds; the clock runs on, and the times
// reckoned from those dates must not run below zero into the save.
TEST_F(ProfileRulesTest, PastTheLastWrittenDateNothingNegativeIsSaved) {
    PlayerProfile& p = Profile();
    // Eight hours from 20:00 cross the end of 9999 after four. Each later round saves and then
    // resumes the application with a clock that no date text can follow.
    host::Clock::Set(host::MakeDateTime(9999, 12, 31, 20, 0, 0));
    for (int hour = 0; hour < 8; ++hour) {
        Advance(3600);
        p.SaveDataToLocal(false);
        m_Manager->OnApplicationPause(false);
    }
    // Saved once more because the last resume in the loop came after its save.
    p.SaveDataToLocal(false);
    const auto saved = nlohmann::json::parse(SavedText());
    EXPECT_EQ(saved["LOT"], "12/31/9999 23:59:59");
    EXPECT_EQ(NegativeValues(saved, "$"), std::vector<std::string>{});
}

TEST_F(ProfileRulesTest, BoostersRunOnTheWallClockAcrossARestart) {
    PlayerProfile& p = Profile();
    p.AcceptAttackBooster(900);
    EXPECT_EQ(p.GetBonusAttackBooster(), 30.0f);
    // 900 - 600 leaves 300 seconds, and the 300 added below extend the run to 600 instead of
    // starting it again.
    Advance(600);
    p.ActiveBooster(BoosterType::ATTACK, 300);  // 300 left + 300
    EXPECT_NEAR(p.abt->GetRemainingSeconds(), 600.0, 1.0);
    // The time left is slightly under 600 seconds, and the text shows whole seconds only, hence
    // 09:59 and not 10:00.
    EXPECT_EQ(p.GetAttackBoosterRemainingTime(), "09:59");
    p.AcceptGoldBooster(900);
    p.SaveDataToLocal(false);
    host::Destroy(m_Manager->gameObject());
    m_Engine->RunFrame();
    // Moves the clock without a frame, as no game runs while it is closed. 1000 seconds are more
    // than the 600 left of the attack booster and the 900 of the gold one, so both are over at the
    // next start.
    host::Clock::Advance(1000);  // closed for 1000 s
    StartGame();
    PlayerProfile& again = Profile();
    EXPECT_FALSE(again.IsActiveGoldBoosterTime());
    EXPECT_EQ(again.GetGoldBoosterRemainingTime(), "");
    EXPECT_EQ(again.GetBonusAttackBooster(), 0.0f);
    again.AcceptGoldBooster(120);  // after the end: a new run of exactly the new length
    // Adding 120 to the old end would give 900 + 120 - 1000 = 20 seconds.
    EXPECT_NEAR(again.gbt->GetRemainingSeconds(), 120.0, 0.5);
    EXPECT_EQ(again.GetBoosterTimeMachine(BoosterType::ARMOR), nullptr);
}

TEST_F(ProfileRulesTest, AdOfferLaddersAndAdQuests) {
    PlayerProfile& p = Profile();
    AdsPackage& gold = *p.GetGoldAdsPackage();
    ASSERT_EQ(gold.sps.size(), 3u);
    EXPECT_EQ(gold.r.kv, "GA");
    EXPECT_TRUE(gold.IsReadyToWatch());
    // Buying a package moves the ladder on one step and starts a wait of 480 seconds, shown as
    // 07:59 once a frame has passed.
    gold.BoughtPackage();
    EXPECT_TRUE(gold.IsWaitingTime());
    m_Engine->RunFrame();
    EXPECT_EQ(gold.GetCurrentReloadTime(), "07:59");
    Advance(480);
    EXPECT_TRUE(gold.IsReadyToWatch());
    gold.BoughtPackage();
    Advance(480);
    // The third purchase ends the ladder: the offer is neither ready nor waiting. The current
    // package stays the last one instead of running past the end of the list.
    gold.BoughtPackage();
    EXPECT_TRUE(gold.IsBoughtAllPackage());
    EXPECT_FALSE(gold.IsReadyToWatch());
    EXPECT_FALSE(gold.IsWaitingTime());
    EXPECT_EQ(gold.GetCurrentAdsSalePackage(), &gold.sps.back());
    EXPECT_EQ(gold.GetLimitedProgress(), "3/3");
    // Gold, essence and items all waiting: nothing to watch, whatever the spin offer says.
    p.ResetGoldAdsPackage();
    for (AdsPackage* offer : {p.GetGoldAdsPackage(), p.GetEssenceAdsPackage(), p.GetItemAdsPackage()})
        offer->BoughtPackage();
    EXPECT_TRUE(p.GetSpinAdsPackage()->IsReadyToWatch());
    EXPECT_FALSE(p.HasAnyAdsPackToWatch());
    AdsPackage empty;
    EXPECT_EQ(empty.GetCurrentAdsSalePackage(), nullptr);

    AdsQuest& box = *p.GetAdsQuestNormalBox();
    // A round is watch, use up, claim, then a 600-second wait. Five rounds and the waits above
    // take little more than an hour from 10:00, so no day change resets the limit in between.
    for (int claim = 0; claim < 5; ++claim) {
        ASSERT_TRUE(box.IsReadyToWatch()) << claim;
        box.Collect();
        box.Consume();
        ASSERT_TRUE(box.IsGoodToClaim());
        box.Claim();
        Advance(600);
    }
    EXPECT_TRUE(box.IsLimited());
    EXPECT_EQ(box.GetLimitProgress(), "5/5");
    AdsQuest& epic = *p.GetAdsQuestEpicBox();
    epic.Collect();
    epic.Consume();
    Advance(100);
    EXPECT_TRUE(epic.IsWaiting());
    EXPECT_FALSE(epic.GetRemainingTime().empty());
    EXPECT_TRUE(p.IsReadyToWatchAdsQuest()) << "the box quest is limited, the epic one waits, the gem one is ready";
    AdsQuest& gem = *p.GetAdsQuestGem();
    // With the gem quest waiting as well, none of the three is ready: one is limited and two wait.
    gem.Collect();
    gem.Consume();
    EXPECT_TRUE(gem.IsWaiting());
    EXPECT_FALSE(p.IsReadyToWatchAdsQuest());
    // The day change clears the claim limit and sets the gold ladder back to its first step.
    Advance(86400);  // the next day
    EXPECT_FALSE(p.GetAdsQuestNormalBox()->IsLimited());
    EXPECT_TRUE(p.GetAdsQuestNormalBox()->IsReadyToWatch());
    EXPECT_EQ(p.GetGoldAdsPackage()->ci, 0);
    EXPECT_GE(m_Messages->Count(Messages::UpdateAdsPackage), 1);
}

TEST_F(ProfileRulesTest, TheDailySaleAndTheStarterOfferRotation) {
    PlayerProfile& p = Profile();
    ASSERT_EQ(p.sps.size(), 4u);
    EXPECT_EQ(p.sps[0].GetCurrency(), Item::GEM);
    EXPECT_EQ(p.sps[0].GetCost(), 500);
    EXPECT_EQ(p.sps[1].GetCost(), 200000);
    EXPECT_EQ(p.sps[2].GetCost(), 1000);
    EXPECT_EQ(p.sps[3].GetCurrency(), Item::GOLD);
    // A new day's sale starts with nothing bought.
    for (const SalePackage& sale : p.sps) EXPECT_FALSE(sale.IsBought());

    ASSERT_TRUE(p.isp.has_value());
    EXPECT_EQ(p.isp->pid, "starterpack");
    // Marks the first offer as owned and makes the fourth the current one. When it runs out the
    // search starts again from the beginning, passes over the owned first offer and gives
    // starterpack2.
    p.st1 = 1;
    p.isp->pid = "starterpack4";
    Advance(86400);  // it expires; the next unowned one follows
    ASSERT_TRUE(p.isp.has_value());
    EXPECT_EQ(p.isp->pid, "starterpack2");
    // With all four owned there is nothing to follow, so isp becomes empty and the getters answer
    // with null and no time text.
    p.st2 = p.st3 = p.st4 = 1;
    Advance(86400);
    EXPECT_FALSE(p.isp.has_value());
    EXPECT_EQ(p.GetIAPSalePackage(), nullptr);
    EXPECT_EQ(p.GetIAPSaleRemainingTime(), "");

    // The day change renews hip, so it is set by hand here and no frame runs before the list is
    // read.
    p.hip = 4;
    const auto orc = p.GetDailyHeroPackages();
    if (!orc.empty()) {
        EXPECT_EQ(orc.front()->productID, "warrior_orc");
    }
    p.hip = 7;
    EXPECT_TRUE(p.GetDailyHeroPackages().empty());
}

TEST_F(ProfileRulesTest, RewardsAreGrantedThroughTheOneEntry) {
    ProfileManager& manager = *m_Manager;
    PlayerProfile& p = Profile();
    // The return value is what was really given: a general warrior piece becomes pieces of one
    // hero, with the hero in i2 and the class in i3.
    const ItemPackage pieces = manager.ProcessItemPackage(ItemPackage(Item::WARRIOR_PIECE, 3));
    EXPECT_EQ(pieces.item, Item::HERO_PIECE);
    EXPECT_EQ(pieces.i3, static_cast<int>(Class::WARRIOR));
    // At least 3 and not exactly 3, because the hero chosen may already hold pieces; a new
    // player's warrior has 1, which would make 4.
    EXPECT_GE(p.GetHeroPiece(pieces.i2, Class::WARRIOR), 3);
    // Rare boxes are added to the epic box count.
    manager.ProcessItemPackage(ItemPackage(Item::RARE_BOX, 2));
    EXPECT_EQ(p.GetEpicBox(), 2);
    // This kind is handed back as it came, with its item and amount unchanged.
    const ItemPackage video = manager.ProcessItemPackage(ItemPackage(Item::VIDEO_BOX, 4));
    EXPECT_EQ(video.item, Item::VIDEO_BOX);
    EXPECT_EQ(video.GetAmount(), BigNumber(4));
    ItemPackage epic(Item::EQUIP_ITEM, 1);
    // For an equipment reward i2 carries the wanted rarity. The item comes back as one of the four
    // concrete kinds, and since which one is not fixed, the checks accept all four and a range for
    // i3.
    epic.i2 = static_cast<int>(Rarity::EPIC);
    const std::size_t items = p.edm.eq.size();
    const ItemPackage item = manager.ProcessItemPackage(epic);
    EXPECT_EQ(p.edm.eq.size(), items + 1);
    EXPECT_TRUE(item.item == Item::WEAPON_ITEM || item.item == Item::HELMET_ITEM || item.item == Item::ARMOR_ITEM ||
                item.item == Item::BOOTS_ITEM);
    EXPECT_GE(item.i3, 1);
    EXPECT_LE(item.i3, 4);
}

}  // namespace
}  // namespace quintet::test
