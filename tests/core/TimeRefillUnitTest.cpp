/*
 * Tests a counter that regains one charge per period up to a maximum, and keeps its count and last
 * step time in the player preferences. Load catches up on the time spent away, Update does the
 * same while the game runs and raises events, and Add and Consume change the count directly. The
 * tests set the clock by hand, so elapsed time is exact. Most of them read the count, the
 * countdown, the stored values and the tally of raised events kept by the fixture.
 */
#include "core/TimeRefillUnit.h"

#include <filesystem>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "core/DateText.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/engine/Engine.h"
#include "host/log/LogCapture.h"
#include "host/object/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "RefillFixture.h"

using namespace quintet;

namespace {

// The counter's preference key, which shares its text with a message of the profile's.
constexpr const char* kKey = "MTK";  // message-name: allowed

class TimeRefillUnitTest : public quintet::testing::RefillFixture {
protected:
    void SetUp() override {
        RefillFixture::SetUp();
        // The base setup runs first; after it, both event names are registered for counting so
        // that tests can read their totals in raised.
        for (const char* name : {"UpdateTicket", "TicketFull"}) Count(name);
    }

    // A stored counter of tr 900, mv 5 whose last step lay `agoSeconds` back.
    void Store(int count, double agoSeconds) {
        host::PlayerPrefs::SetInt(kKey, count);
        // The time is stored under the counter's key with a fixed prefix, and the unit must derive
        // the same name or it would not find the date.
        host::PlayerPrefs::SetString("LastTimeAddMTK", DateText::FormatFixed(host::AddSeconds(kNow, -agoSeconds)));
    }

    // A period of 900 seconds, a maximum of 5 and a starting count of 5, which most tests here use
    // as their base.
    static TimeRefillUnit Tickets() { return TimeRefillUnit(900, 5, 5, kKey, "UpdateTicket", "TicketFull"); }
};

TEST_F(TimeRefillUnitTest, ConstructorAndSetupParameterise) {
    TimeRefillUnit unit = Tickets();
    EXPECT_EQ(unit.kt, "LastTimeAddMTK");
    EXPECT_EQ(unit.cv, 5);
    EXPECT_EQ(unit.ltc, kNow);

    TimeRefillUnit fromSave;
    EXPECT_EQ(fromSave.kv, "LifeTime");
    EXPECT_EQ(fromSave.etn, Messages::UpdateLife);
    fromSave.cv = 3;
    fromSave.ltc = host::AddSeconds(kNow, -10);
    // Setup replaces the parameters and derives the date key from the new counter key. The count
    // of 3 and the time ten seconds back are left alone, so it can be applied to a unit that
    // already carries progress.
    fromSave.Setup(600, 2, 1, "BT", Messages::UpdateBT, "");
    EXPECT_EQ(fromSave.tr, 600);
    EXPECT_EQ(fromSave.dv, 1);
    EXPECT_EQ(fromSave.kt, "LastTimeAddBT");
    EXPECT_EQ(fromSave.cv, 3);
    EXPECT_EQ(fromSave.ltc, host::AddSeconds(kNow, -10));
}

// 2000 seconds hold two whole periods of 900, so the count goes from 2 to 4. The time moves
// forward by 1800 seconds to 200 seconds ago, which keeps the partial period, and 700 seconds
// remain until the next charge.
TEST_F(TimeRefillUnitTest, LoadCatchesUpWholePeriodsWithoutMessages) {
    Store(2, 2000);
    TimeRefillUnit unit = Tickets();
    unit.Load();
    EXPECT_EQ(unit.cv, 4);
    EXPECT_EQ(unit.ltc, host::AddSeconds(kNow, -200));
    EXPECT_EQ(unit.tna, 700);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(host::PlayerPrefs::GetInt(kKey), 4);
    EXPECT_EQ(host::PlayerPrefs::GetString("LastTimeAddMTK"), DateText::FormatFixed(unit.ltc));

    // A day holds 96 periods, but the catch-up stops at the maximum of 5.
    Store(2, 86400);
    unit.Load();
    EXPECT_EQ(unit.cv, 5);
    EXPECT_EQ(unit.tna, 700);  // unlike the per-frame step, the catch-up leaves the countdown
}

TEST_F(TimeRefillUnitTest, MissingKeysReadAsDefaultAndNow) {
    TimeRefillUnit unit(900, 5, 3, "Fresh", "UpdateTicket", "");
    unit.cv = 0;
    // The default of 3 replaces the 0 set above, and a missing date counts as now, so a full
    // period of 900 seconds remains.
    unit.Load();
    EXPECT_EQ(unit.cv, 3);
    EXPECT_EQ(unit.ltc, kNow);
    EXPECT_EQ(unit.tna, 900);
}

TEST_F(TimeRefillUnitTest, UnreadableDateCountsAsNowAndIsRewritten) {
    host::PlayerPrefs::SetInt(kKey, 1);
    host::PlayerPrefs::SetString("LastTimeAddMTK", "18.12.2026 garbage");
    // The capture has to exist before Load, which is where the warning is logged.
    host::LogCapture log;
    TimeRefillUnit unit = Tickets();
    unit.Load();
    EXPECT_TRUE(log.Contains("18.12.2026 garbage", host::LogLevel::Warning));
    EXPECT_EQ(unit.cv, 1);
    EXPECT_EQ(unit.ltc, kNow);
    unit.Save();
    // Saving writes the 24-hour form, so the unreadable text is gone from the store.
    EXPECT_EQ(host::PlayerPrefs::GetString("LastTimeAddMTK"), "12/18/2026 14:00:00");
}

// The text lies 600 seconds before the fixture's 14:00, so no whole period has passed and 300
// seconds remain.
TEST_F(TimeRefillUnitTest, LoadAcceptsTheGeneralUsForm) {
    host::PlayerPrefs::SetInt(kKey, 1);
    host::PlayerPrefs::SetString("LastTimeAddMTK", "12/18/2026 1:50:00 PM");
    TimeRefillUnit unit = Tickets();
    unit.Load();
    EXPECT_EQ(unit.cv, 1);
    EXPECT_EQ(unit.tna, 300);
}

// Adding 3 to 5 gives 8 and raises the full event as well as the change. While the count is above
// the maximum, passing time neither adds to it nor trims it, and Load keeps the stored 8 too.
TEST_F(TimeRefillUnitTest, AddHasNoCapAndSurvivesARestart) {
    TimeRefillUnit unit = Tickets();
    EXPECT_TRUE(unit.Add(3));
    EXPECT_EQ(unit.cv, 8);
    EXPECT_EQ(raised["TicketFull"], 1);
    EXPECT_EQ(raised["UpdateTicket"], 1);

    host::Clock::Advance(5000);
    unit.Update();
    EXPECT_EQ(unit.cv, 8);
    EXPECT_EQ(raised["UpdateTicket"], 1);

    TimeRefillUnit reopened = Tickets();
    reopened.Load();
    EXPECT_EQ(reopened.cv, 8);
}

TEST_F(TimeRefillUnitTest, AddBelowTheMaximumRaisesOnlyTheChangeAndReachingItRaisesFull) {
    TimeRefillUnit unit = Tickets();
    unit.cv = 1;
    unit.Add(1);
    EXPECT_EQ(raised["TicketFull"], 0);
    EXPECT_EQ(raised["UpdateTicket"], 1);
    unit.Add(3);  // exactly the maximum: full
    EXPECT_EQ(unit.cv, 5);
    EXPECT_EQ(raised["TicketFull"], 1);
    EXPECT_EQ(raised["UpdateTicket"], 2);
}

// In these cases the wait restarts when the count starts at 5 or more and ends at 5 or less. Going
// from 8 to 7 keeps the old time because no refill is due, and going from 3 to 2 keeps it so that
// progress towards the next charge is not lost. Taking 3 from 1 stops at 0.
TEST_F(TimeRefillUnitTest, ConsumeStartsTheWaitOnlyWhenLeavingFull) {
    struct Case {
        int before;
        int amount;
        int after;
        bool restarts;
    };
    for (const Case& c : {Case{5, 1, 4, true}, Case{8, 1, 7, false}, Case{6, 3, 3, true}, Case{1, 3, 0, false},
                          Case{3, 1, 2, false}, Case{5, 0, 5, true}, Case{5, 5, 0, true}}) {
        TimeRefillUnit unit = Tickets();
        unit.cv = c.before;
        const auto old = host::AddSeconds(kNow, -100);
        unit.ltc = old;
        unit.Consume(c.amount);
        EXPECT_EQ(unit.cv, c.after) << c.before << " - " << c.amount;
        EXPECT_EQ(unit.ltc, c.restarts ? kNow : old) << c.before << " - " << c.amount;
        EXPECT_EQ(host::PlayerPrefs::GetInt(kKey), c.after);
    }
    // One event for each of the seven cases, including the one that consumes nothing.
    EXPECT_EQ(raised["UpdateTicket"], 7);
}

TEST_F(TimeRefillUnitTest, UpdateRefillsOneChargePerPeriodWithMessages) {
    TimeRefillUnit unit = Tickets();
    unit.Consume(3);
    // Drops the event raised by Consume, so that the counts below come from Update alone.
    raised.clear();
    host::Clock::Advance(899);
    unit.Update();
    EXPECT_EQ(unit.cv, 2);
    EXPECT_EQ(unit.tna, 1);
    EXPECT_TRUE(raised.empty());

    // The clock now stands 2250 seconds after the consume: two periods and 450 seconds over. Both
    // charges arrive in a single Update with one event each, and the time advances by 1800
    // seconds.
    host::Clock::Advance(1 + 900 + 450);
    unit.Update();
    EXPECT_EQ(unit.cv, 4);
    EXPECT_EQ(raised["UpdateTicket"], 2);
    EXPECT_EQ(unit.tna, 450);
    EXPECT_EQ(unit.ltc, host::AddSeconds(kNow, 1800));
    EXPECT_EQ(host::PlayerPrefs::GetInt(kKey), 4);

    // Far more periods pass than are needed, but one charge fills the counter. The countdown then
    // drops to 0 and the given text is returned in place of a time.
    host::Clock::Advance(10000);
    unit.Update();
    EXPECT_EQ(unit.cv, 5);
    EXPECT_EQ(unit.tna, 0);
    EXPECT_EQ(unit.GetTimeToNextAdd(3, "FULL"), "FULL");
}

TEST_F(TimeRefillUnitTest, RefillsWhileFramesRun) {
    TimeRefillUnit unit(1, 2, 2, "Fast", "UpdateTicket", "");
    unit.Consume(2);
    // Running frames moves the clock, and 61 of them carry it past one period of a second but not
    // past two.
    for (int i = 0; i < 61; ++i) {
        engine.RunFrame();
        unit.Update();
    }
    EXPECT_EQ(unit.cv, 1);
    EXPECT_EQ(raised["UpdateTicket"], 2);  // the consume and one refill
}

// The last step now lies 600 seconds in the future, so the countdown grows to 900 + 600 = 1500 and
// no charge is added or lost.
TEST_F(TimeRefillUnitTest, ClockSetBackAddsNothing) {
    TimeRefillUnit unit = Tickets();
    unit.Consume(1);
    host::Clock::Set(host::AddSeconds(kNow, -600));
    unit.Update();
    EXPECT_EQ(unit.cv, 4);
    EXPECT_EQ(unit.tna, 1500);
}

// Consume writes to the store at once, so the second unit loads the count of 3 and the first
// unit's time, dropping its own.
TEST_F(TimeRefillUnitTest, CountersSharingAKeyShareTheStore) {
    TimeRefillUnit first = Tickets();
    first.Consume(2);
    TimeRefillUnit second = Tickets();
    second.ltc = host::AddSeconds(kNow, -5);
    second.Load();
    EXPECT_EQ(second.cv, 3);
    EXPECT_EQ(second.ltc, first.ltc);
}

TEST_F(TimeRefillUnitTest, CountdownTexts) {
    TimeRefillUnit unit = Tickets();
    // The count is kept below the maximum, as a full counter would return the given text instead
    // of a time.
    unit.cv = 0;
    struct Case {
        int tna;
        int type;
        const char* text;
    };
    // Type 3 shows hours, minutes and seconds. Type 2 has no hours and lets the minutes run past
    // 59, so 3725 seconds read 62:05. Negative values show as zero.
    for (const Case& c : {Case{36000, 3, "10:00:00"}, Case{3725, 3, "01:02:05"}, Case{59, 2, "00:59"},
                          Case{125, 2, "02:05"}, Case{3725, 2, "62:05"}, Case{-20, 2, "00:00"},
                          Case{-20, 3, "00:00:00"}, Case{100, 1, ""}}) {
        unit.tna = c.tna;
        EXPECT_EQ(unit.GetTimeToNextAdd(c.type, "full"), c.text) << c.tna << " type " << c.type;
    }
}

TEST_F(TimeRefillUnitTest, NegativeStoredCountReadsAsZero) {
    host::PlayerPrefs::SetInt(kKey, -4);
    // Storing the current time rules out any catch-up, so the 0 comes from the negative count
    // alone.
    host::PlayerPrefs::SetString("LastTimeAddMTK", DateText::FormatFixed(kNow));
    TimeRefillUnit unit = Tickets();
    unit.Load();
    EXPECT_EQ(unit.cv, 0);
}

TEST(TimeRefillUnitStoreTest, PersistsAcrossAReopenedStoreFile) {
    const auto folder = std::filesystem::path(::testing::TempDir()) / "refill_reopen";
    // Clears what an interrupted earlier run may have left, as an old file would supply stored
    // values.
    std::filesystem::remove_all(folder);
    host::EngineOptions options;
    options.preferenceFile = folder / "preferences.db";
    const auto start = host::MakeDateTime(2026, 5, 1, 8, 0, 0);
    host::DateTime consumedAt;
    {
        host::Engine engine(options);
        host::Clock::Set(start);
        TimeRefillUnit unit(900, 5, 5, kKey, "", "");
        unit.Consume(2);
        consumedAt = unit.ltc;
        // Saved explicitly and asserted, since the second half has nothing to load if the write
        // fails.
        ASSERT_TRUE(host::PlayerPrefs::Save());
    }
    {
        host::Engine engine(options);
        // Of the 1000 seconds, 900 make one charge, taking the count from 3 to 4. The remaining
        // 100 count towards the next one, so 800 are left.
        host::Clock::Set(host::AddSeconds(start, 1000));
        TimeRefillUnit unit(900, 5, 5, kKey, "", "");
        unit.Load();
        EXPECT_EQ(unit.cv, 4);
        EXPECT_EQ(unit.ltc, host::AddSeconds(consumedAt, 900));
        EXPECT_EQ(unit.tna, 800);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
