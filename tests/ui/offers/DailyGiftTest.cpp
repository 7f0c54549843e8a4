/*
 * Checks the daily gift popup: which day can be claimed, what a claim pays and when the next day
 * opens. Each test opens the popup through the HUD, moves the wall clock and compares the state of
 * all entries with an expected row built by Ladder. Two clocks are kept apart: the countdown text
 * runs to local midnight, while the next gift opens 24 hours after the last claim. After each jump
 * of the clock a short Advance lets the open popup notice it.
 */
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/time/Clock.h"
#include "host/ui/Graphic.h"
#include "ui/offers/OffersFixture.h"
#include "ui/offers/PopupDailyGift.h"
#include "ui/offers/UIDailyGift.h"
#include "ui/widgets/UIItem.h"

namespace quintet {
namespace {

// The clock starts at 10:00 local time.
class DailyGiftTest : public test::OffersTest {
protected:
    // Waits 0.3 s for the popup to open before it is looked up.
    PopupDailyGift& OpenGift() {
        Hud().OnOpenDailyGift();
        driver->Advance(0.3);
        return Open<PopupDailyGift>(UIID::POPUP_DAILY_GIFT);
    }
    std::vector<DailyGiftState> States(const PopupDailyGift& popup) const {
        std::vector<DailyGiftState> states;
        for (const UIDailyGift* entry : popup.m_UIDailyGift) states.push_back(entry->State());
        return states;
    }
    // The expected row of seven days: Ladder(1, true) is one CLAIMED, one ACTIVE and five
    // NOT_PASSED. With all seven claimed there is no day left to be active, hence the bound. The
    // claimed count must lie between 0 and 7, as it indexes the row.
    static std::vector<DailyGiftState> Ladder(int claimed, bool active) {
        std::vector<DailyGiftState> states(7, DailyGiftState::NOT_PASSED);
        for (int i = 0; i < claimed; ++i) states[i] = DailyGiftState::CLAIMED;
        if (active && claimed < 7) states[claimed] = DailyGiftState::ACTIVE;
        return states;
    }
    // Days count from 1, as in the widget names; the entries in the popup's vector count from 0.
    void Claim(int day) {
        driver->Click("PopupDailyGift/Day" + std::to_string(day) + "/ButtonClaim");
        driver->Advance(0.1);
    }
};

TEST_F(DailyGiftTest, EveryEntryHasItsDayInTheTable) {
    const PopupDailyGift& popup = OpenGift();
    ASSERT_FALSE(popup.m_UIDailyGift.empty());
    for (std::size_t i = 0; i < popup.m_UIDailyGift.size(); ++i) {
        const DailyGift* gift = GameData::m_Instance->GetDailyGift(static_cast<int>(i) + 1);
        ASSERT_NE(gift, nullptr);
        EXPECT_EQ(gift->day, static_cast<int>(i) + 1) << "the table wraps: it has fewer days than the popup";
        EXPECT_TRUE(popup.m_UIDailyGift[i]->gameObject().activeSelf());
    }
}

TEST_F(DailyGiftTest, AClaimLocksTheNextDayForTwentyFourHoursOnTheWallClock) {
    PopupDailyGift& popup = OpenGift();
    EXPECT_EQ(States(popup), Ladder(0, true));
    const BigNumber gold = Gold();
    Claim(1);
    // A second tap of the same claim, and a stale one on the next day's button.
    driver->ForceClick("PopupDailyGift/Day1/ButtonClaim");
    // Day 2 is still locked, so this tap must not count: the current gift stays at 2 and the gold
    // grows by the first reward alone.
    driver->ForceClick("PopupDailyGift/Day2/ButtonClaim");
    driver->Advance(0.1);
    EXPECT_EQ(Profile().GetCurrentDailyGift(), 2);
    EXPECT_EQ(Gold(), gold + GameData::m_Instance->GetDailyGift(1)->reward.GetAmount());
    EXPECT_EQ(States(popup), Ladder(1, false));
    EXPECT_FALSE(driver->IsClickable("PopupDailyGift/Day2/ButtonClaim"));
    // Past midnight the countdown starts a new day, but the next gift waits for its 24 hours.
    driver->MoveClock(23 * 3600.0);
    driver->Advance(0.1);
    EXPECT_EQ(States(popup), Ladder(1, false));
    // 23 hours after the claim at 10:00 it was 9:00 on the next day; this hour completes the 24.
    // The popup stays open throughout, so its entries must unlock without being reopened.
    driver->MoveClock(3600.0);
    driver->Advance(0.1);
    EXPECT_EQ(States(popup), Ladder(1, true));
    EXPECT_TRUE(driver->IsClickable("PopupDailyGift/Day2/ButtonClaim"));
    Claim(2);
    EXPECT_EQ(States(popup), Ladder(2, false));
}

TEST_F(DailyGiftTest, AClaimAroundMidnightOpensTheNextGiftTwentyFourHoursLater) {
    // The claim's time of day: 23:59, then midnight.
    for (const double claimAt : {23 * 3600.0 + 59 * 60.0, 24 * 3600.0}) {
        SCOPED_TRACE(claimAt);
        // Both rounds use the same profile, so each begins again at the first gift.
        Profile().dg = 1;
        const host::DateTime now = host::Clock::Now();
        // Rounding the current time down to whole days gives today's midnight.
        const double sinceMidnight = host::SecondsBetween(host::DateTime(std::chrono::floor<std::chrono::days>(now)), now);
        // Moves to the next moment with the wanted time of day. From 10:00 to 23:59 that is 86340
        // - 36000 = 50340 seconds; if the time has already passed today, a day is added so that
        // the clock never goes back.
        driver->MoveClock(claimAt > sinceMidnight ? claimAt - sinceMidnight : claimAt + 86400.0 - sinceMidnight);
        PopupDailyGift& popup = OpenGift();
        Claim(1);
        driver->MoveClock(60.0);
        driver->Advance(0.1);
        // The midnight countdown starts a new day; the next gift still waits.
        EXPECT_EQ(States(popup), Ladder(1, false));
        // With the 60 seconds above this makes 23 hours and 59 minutes since the claim, and the
        // last minute below completes the day.
        driver->MoveClock(23 * 3600.0 + 58 * 60.0);  // a minute short of 24 hours
        driver->Advance(0.1);
        EXPECT_EQ(States(popup), Ladder(1, false));
        driver->MoveClock(60.0);
        driver->Advance(0.1);
        EXPECT_EQ(States(popup), Ladder(1, true));
        popup.OnClose();
        // Gives the popup time to close before the next round opens it again.
        driver->Advance(0.5);
    }
}

TEST_F(DailyGiftTest, TheCountdownRunsToTheNextLocalMidnight) {
    PopupDailyGift& popup = OpenGift();
    // A reference, so the later check reads the text as refreshed after the clock has moved.
    const std::string& text = popup.m_TextTimeToNextDay->text;
    EXPECT_EQ(text.rfind(GameData::m_Instance->GetGameTextByID(PopupDailyGift::kRewardTextID), 0), 0u) << text;
    // Opened a moment after 10:00, so just under 14 hours remain. The seconds are left out of the
    // match, since opening takes a fraction of one.
    EXPECT_NE(text.find(" 13:59:"), std::string::npos) << text;
    driver->MoveClock(3600.0);
    driver->Advance(0.1);
    EXPECT_NE(text.find(" 12:59:"), std::string::npos) << text;
}

TEST_F(DailyGiftTest, EntriesShowTheirRewardByKind) {
    const PopupDailyGift& popup = OpenGift();
    for (const UIDailyGift* entry : popup.m_UIDailyGift) {
        const ItemPackage& reward = entry->m_DailyGift.reward;
        const std::string background = entry->m_ImageBG->sprite;
        // Index into the entry's background sprites: 2 for gems and hero pieces, 1 for normal and
        // epic boxes, 0 for any other reward.
        const std::size_t expected = reward.item == Item::GEM || reward.item == Item::HERO_PIECE ? 2
                                     : reward.item == Item::NORMAL_BOX || reward.item == Item::EPIC_BOX ? 1
                                                                                                        : 0;
        EXPECT_EQ(background, entry->m_BGSprites[expected]) << entry->m_Day;
        EXPECT_EQ(entry->m_TextDay->text, GameData::m_Instance->GetGameTextByID(158) + " " + std::to_string(entry->m_Day));
        if (reward.item == Item::GEM) {
            EXPECT_EQ(entry->m_UIItem->m_ImageItem->sprite, UIDailyGift::kGemPicture);
        }
    }
}

}  // namespace
}  // namespace quintet
