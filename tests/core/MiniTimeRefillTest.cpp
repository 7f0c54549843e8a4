/*
 * Pins a counter that is spent through Consume and comes back after a wait measured against
 * host::Clock. Update brings the counter up to date and raises the trigger message; PreloadData
 * does the same catching up without a message. Both save to PlayerPrefs when a charge returns, and
 * so does a Consume that goes through. The fixture freezes the clock at kNow, so the times are
 * exact offsets from it.
 */
#include "core/MiniTimeRefill.h"

#include <gtest/gtest.h>

#include "core/DateText.h"
#include "core/EventManager.h"
#include "core/Messages.h"
#include "host/engine/Engine.h"
#include "host/object/GameObject.h"
#include "host/storage/PlayerPrefs.h"
#include "RefillFixture.h"

using namespace quintet;

namespace {

class MiniTimeRefillTest : public quintet::testing::RefillFixture {
protected:
    void SetUp() override {
        // Must come first: it creates the bus and the listener that Count registers with.
        RefillFixture::SetUp();
        Count(Messages::UAds);
    }

    // Makes the unit most tests start from: an interval of 300 seconds, one charge and the key
    // "a7".
    MiniTimeRefill Cooldown() {
        MiniTimeRefill unit(300, 1, "a7");
        unit.triggerName = Messages::UAds;
        return unit;
    }
};

TEST_F(MiniTimeRefillTest, ConstructorSetsTheKeys) {
    const MiniTimeRefill unit = Cooldown();
    EXPECT_EQ(unit.kv, "a7");
    EXPECT_EQ(unit.kt, "LTAa7");
    EXPECT_EQ(unit.ta, 300);
    EXPECT_EQ(unit.cv, 1);
    const MiniTimeRefill plain;
    EXPECT_EQ(plain.ta, 1200);
    EXPECT_TRUE(plain.kv.empty());
    EXPECT_TRUE(plain.kt.empty());
}

TEST_F(MiniTimeRefillTest, ConsumeWithoutAChargeChangesAndSavesNothing) {
    MiniTimeRefill unit = Cooldown();
    unit.cv = 0;
    // Not equal to kNow, so that a restarted wait would show.
    const auto old = unit.ltc = host::AddSeconds(kNow, -50);
    unit.Consume(1);
    EXPECT_EQ(unit.cv, 0);
    EXPECT_EQ(unit.ltc, old);
    EXPECT_FALSE(host::PlayerPrefs::HasKey("a7"));
    EXPECT_FALSE(host::PlayerPrefs::HasKey("LTAa7"));
}

TEST_F(MiniTimeRefillTest, ConsumeStartsTheCooldownAndUpdateEndsIt) {
    MiniTimeRefill unit = Cooldown();
    unit.ltc = host::AddSeconds(kNow, -5000);
    unit.Consume(1);
    EXPECT_EQ(unit.cv, 0);
    EXPECT_EQ(unit.ltc, kNow);
    EXPECT_EQ(host::PlayerPrefs::GetInt("a7", 9), 0);
    EXPECT_EQ(host::PlayerPrefs::GetString("LTAa7"), "12/18/2026 14:00:00");

    // 300 - 120 leaves 180 seconds, shown as 00:03:00, and no message is raised yet.
    host::Clock::Advance(120);
    unit.Update();
    EXPECT_EQ(unit.tta, 180);
    EXPECT_EQ(unit.GetTimeToNextAdd(5, "ready"), "00:03:00");
    EXPECT_EQ(raised[std::string(Messages::UAds)], 0);

    // Now the full 300 seconds have passed: the charge returns, the message is raised once, and
    // ltc moves on by one interval.
    host::Clock::Advance(180);
    unit.Update();
    EXPECT_EQ(unit.cv, 1);
    EXPECT_EQ(unit.tta, 0);
    EXPECT_EQ(raised[std::string(Messages::UAds)], 1);
    EXPECT_EQ(unit.ltc, host::AddSeconds(kNow, 300));
    EXPECT_EQ(host::PlayerPrefs::GetInt("a7"), 1);
    EXPECT_EQ(unit.GetTimeToNextAdd(5, "ready"), "ready");
}

TEST_F(MiniTimeRefillTest, PreloadCatchesUpSilently) {
    MiniTimeRefill waiting = Cooldown();
    waiting.cv = 0;
    // 100 of the 300 seconds are over, so 200 remain.
    waiting.ltc = host::AddSeconds(kNow, -100);
    waiting.PreloadData();
    EXPECT_EQ(waiting.cv, 0);
    EXPECT_EQ(waiting.tta, 200);

    MiniTimeRefill done = Cooldown();
    done.cv = 0;
    // A marker value that shows whether PreloadData writes tta.
    done.tta = 77;
    // 1000 seconds would cover three intervals, yet a single charge returns and ltc moves by one
    // interval, from -1000 to -700, not up to now.
    done.ltc = host::AddSeconds(kNow, -1000);
    done.PreloadData();
    EXPECT_EQ(done.cv, 1);
    EXPECT_EQ(done.tta, 77);  // set only while the counter stays empty
    EXPECT_EQ(raised[std::string(Messages::UAds)], 0);
    EXPECT_EQ(host::PlayerPrefs::GetString("LTAa7"), DateText::FormatFixed(host::AddSeconds(kNow, -700)));
}

TEST_F(MiniTimeRefillTest, OtherCountdownTypesGiveNoText) {
    MiniTimeRefill unit = Cooldown();
    unit.cv = 0;
    // 3725 = 1 * 3600 + 2 * 60 + 5.
    unit.tta = 3725;
    EXPECT_EQ(unit.GetTimeToNextAdd(5, ""), "01:02:05");
    EXPECT_EQ(unit.GetTimeToNextAdd(2, "x"), "");
}

TEST_F(MiniTimeRefillTest, ReturningChargeIsAnnouncedBeforeTheTimeMovesAndTheSave) {
    MiniTimeRefill unit = Cooldown();
    unit.cv = 0;
    unit.ltc = host::AddSeconds(kNow, -400);
    int cvSeen = -1;
    host::DateTime ltcSeen{};
    bool savedSeen = true;
    auto& probe = host::GameObject::Create("probe").AddComponent<Listener>();
    // Records what a listener sees in the middle of Update: the charge is already back, but ltc
    // still holds the old time and nothing is saved. Listeners that read the saved values would
    // get stale ones.
    EventManager::StartListening(Messages::UAds, probe, [&] {
        cvSeen = unit.cv;
        ltcSeen = unit.ltc;
        savedSeen = host::PlayerPrefs::HasKey("a7");
    });
    unit.Update();
    EXPECT_EQ(cvSeen, 1);
    EXPECT_EQ(ltcSeen, host::AddSeconds(kNow, -400));
    EXPECT_FALSE(savedSeen);
    // -400 + 300 = -100: the 100 seconds beyond the interval are kept and not lost.
    EXPECT_EQ(unit.ltc, host::AddSeconds(kNow, -100));
    EXPECT_EQ(host::PlayerPrefs::GetInt("a7"), 1);
}

TEST_F(MiniTimeRefillTest, ConsumeRestartsTheWaitWhenTakenFromFull) {
    struct Case {
        int before;
        int amount;
        int after;
        bool restarts;
    };
    // Taking 1 from 2 lets the running wait go on, while emptying the counter restarts it.
    // Consume(0) at 1 restarts it too, although nothing is taken.
    for (const Case& c : {Case{1, 1, 0, true}, Case{1, 0, 1, true}, Case{2, 2, 0, true}, Case{2, 1, 1, false},
                          Case{0, 0, 0, false}}) {
        MiniTimeRefill unit = Cooldown();
        unit.cv = c.before;
        const auto old = host::AddSeconds(kNow, -100);
        unit.ltc = old;
        unit.Consume(c.amount);
        EXPECT_EQ(unit.cv, c.after) << c.before << " - " << c.amount;
        EXPECT_EQ(unit.ltc, c.restarts ? kNow : old) << c.before << " - " << c.amount;
        // Saved values carry over between rounds, so the last round reads 0 only because
        // Consume(0) on an empty counter saves as well; the round before left 1.
        EXPECT_EQ(host::PlayerPrefs::GetInt("a7", -1), c.after);
    }
}

}  // namespace
