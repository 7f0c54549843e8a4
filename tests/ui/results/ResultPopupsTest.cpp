/*
 * Plays the win, loss and campaign quit popups to their end and checks that each starts the level
 * exactly once, however often it is tapped. The measure is the fixture's roll count, set to 0
 * shortly before the step under test and read after the popup has gone. Loops reuse one popup
 * object, so each pass sets its values first, then runs Setup and shows it, and must leave it
 * hidden for the next pass. The remote setting has to be delivered before Setup.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/results/ResultScreensFixture.h"
#include "ui/results/PopupCampaignQuit.h"
#include "ui/results/PopupLoseLevel.h"
#include "ui/results/PopupWinLevel.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {
namespace {

class ResultPopupsTest : public testing::ResultScreensFixture {
protected:
    // The path is found only while the popup is visible; on a hidden one the driver throws.
    float Bar(std::string_view path) const { return driver.Find(path).GetComponent<UIProgressBar>()->GetCurrentProgress(); }
};

// "fb_auto" at 1 closes the loss by itself after 15 s and the level starts once; any other
// value hides the countdown and only the close button ends it.
TEST_F(ResultPopupsTest, TheLossClosesByItselfOnlyWithAutomaticSkipping) {
    // The 2.0 shows that only exactly 1 switches the countdown on, not just any value other than
    // zero.
    for (double value : {1.0, 0.0, 2.0}) {
        SCOPED_TRACE(value);
        AutoSkip(value);
        rolls = 0;
        Profile().ws = 4;
        auto& lose = Open<PopupLoseLevel>(UIID::POPUP_LOSE_LEVEL);
        lose.Setup();
        Show(lose);
        EXPECT_EQ(Label("PopupLoseLevel/Panel/WinStreak/Text"), "x4");
        // The bar is a fraction of 12, so 4 fills a third of it.
        EXPECT_FLOAT_EQ(Bar("PopupLoseLevel/Panel/WinStreak"), 4.0f / 12.0f);
        const bool automatic = value == 1.0;
        EXPECT_EQ(Shown("PopupLoseLevel/Panel/NextMatch"), automatic);
        // With the 0.3 s spent in Show this is 14.8 s, just before the limit of 15; the next
        // second goes past it to 15.8 s.
        driver.Advance(14.5);
        EXPECT_TRUE(lose.gameObject().activeSelf());
        EXPECT_EQ(rolls, 0);
        driver.Advance(1.0);
        EXPECT_EQ(rolls, automatic ? 1 : 0);
        if (!automatic) {
            driver.Click("PopupLoseLevel/m_ButtonClose");
            driver.Frames(1);
            driver.ForceClick("PopupLoseLevel/m_ButtonClose");
        }
        // Leaves room for a late second start, which would bring the count to 2.
        driver.Advance(20.0);
        EXPECT_FALSE(lose.gameObject().activeSelf());
        EXPECT_EQ(rolls, 1);
    }
}

// Progress is wins divided by 12 and may pass 1: 15 wins give 1.25. Milestones are indexed from 0,
// with 6 wins at index 1 and 12 at index 3.
struct StreakCase {
    int previous, streak;
    float from, to;
    std::string text;
    int pulsed;  // the milestone that pulses, -1 for none
};

// The cases cover leaving a milestone (6 to 7, no pulse), reaching one (5 to 6 and 11 to 12) and
// moving on beyond the last (14 to 15, no pulse).
TEST_F(ResultPopupsTest, TheStreakFillsToTheNewWinsAndPulsesTheMilestoneItReached) {
    for (const StreakCase& c : {StreakCase{6, 7, 0.5f, 7.0f / 12.0f, "x7", -1}, StreakCase{5, 6, 5.0f / 12.0f, 0.5f, "x6", 1},
                                StreakCase{11, 12, 11.0f / 12.0f, 1.0f, "x12", 3},
                                StreakCase{14, 15, 14.0f / 12.0f, 15.0f / 12.0f, "x15", -1}}) {
        SCOPED_TRACE(c.text);
        Profile().pw = 20;
        Profile().ws = c.previous;
        // The win is counted before Setup, which then works out the start from the previous number
        // and the end from the new one.
        Profile().UpWinStreak();
        auto& win = Open<PopupWinLevel>(UIID::POPUP_WIN_LEVEL);
        win.Setup();
        EXPECT_FLOAT_EQ(win.m_FromProgress, c.from);
        EXPECT_FLOAT_EQ(win.m_ToProgress, c.to);
        EXPECT_FALSE(Shown("PopupWinLevel/Panel/LockWinStreak"));
        // Shown directly and not through Show, whose 0.3 s would pass without being sampled, so a
        // pulse could be missed.
        manager->ShowUIPopup(&win, false);
        bool pulsed[4] = {};
        for (int frame = 0; frame < 90; ++frame) {
            driver.Frames(1);
            // A pulse shrinks the point for a short while, so the scale is sampled in each frame
            // and any dip below 0.99 is remembered.
            for (int i = 0; i < 4; ++i) pulsed[i] |= win.m_WinStreakPoints[static_cast<std::size_t>(i)]->localScale().x < 0.99f;
        }
        EXPECT_EQ(Label("PopupWinLevel/Panel/WinStreak/Text"), c.text);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pulsed[i], i == c.pulsed) << i;
        // Hidden at once so the next case sets up a popup that is not on screen.
        manager->HideUIPopupImmediate(&win);
    }
    EXPECT_EQ(Open<PopupWinLevel>(UIID::POPUP_WIN_LEVEL).m_ToIndex, 4);  // 15 wins and more end at index 4
}

TEST_F(ResultPopupsTest, TheWinIgnoresClosesForItsFirstSecondAndAHalfThenStartsTheLevelOnce) {
    for (double value : {1.0, 0.0}) {
        SCOPED_TRACE(value);
        AutoSkip(value);
        rolls = 0;
        Profile().pw = 10;
        auto& win = Open<PopupWinLevel>(UIID::POPUP_WIN_LEVEL);
        win.Setup();
        Show(win);
        // The lock is visible with 10 set above, while the streak test sets 20 and expects it
        // hidden.
        EXPECT_TRUE(Shown("PopupWinLevel/Panel/LockWinStreak"));
        EXPECT_FALSE(Shown("PopupWinLevel/m_ButtonNextWave"));
        // Called 0.3 s after showing, inside the 1.5 s in which closing has no effect. The popup
        // must still be there at 0.8 s.
        win.OnClose();
        driver.Advance(0.5);
        EXPECT_TRUE(win.gameObject().activeSelf());
        // Now at 1.8 s, so the next button has appeared and takes taps.
        driver.Advance(1.0);
        ASSERT_TRUE(driver.IsClickable("PopupWinLevel/m_ButtonNextWave"));
        if (value == 1.0) {
            driver.Advance(14.0);  // the countdown moves on by itself, without an interstitial
        } else {
            // Without automatic skipping, even a long wait must not start the level.
            driver.Advance(20.0);
            EXPECT_EQ(rolls, 0);
            driver.Click("PopupWinLevel/m_ButtonNextWave");
            driver.Frames(1);
            driver.ForceClick("PopupWinLevel/m_ButtonNextWave");
        }
        driver.Advance(1.0);
        EXPECT_FALSE(win.gameObject().activeSelf());
        EXPECT_EQ(rolls, 1);
    }
}

// With ads: the next button closes after the interstitial; the video box moves on once for two taps.
TEST_F(ResultPopupsTest, TheWinMovesOnAfterItsInterstitialAndItsVideoBoxOnce) {
    StartAds();
    WaitCooldownOut();
    auto& win = Open<PopupWinLevel>(UIID::POPUP_WIN_LEVEL);
    win.Setup();
    Show(win);
    Seconds(1.5);
    rolls = 0;
    driver.Click("PopupWinLevel/m_ButtonNextWave");
    Seconds(0.2);
    EXPECT_EQ(rolls, 0);  // the interstitial is showing
    ASSERT_TRUE(Until([&] { return rolls > 0; }, 10.0));
    // The extra second would reveal a second start after the first has been seen.
    Seconds(1.0);
    EXPECT_EQ(rolls, 1);
    EXPECT_FALSE(win.gameObject().activeSelf());

    // The second half needs a loaded rewarded video, so the test stops here if none arrives within
    // 10 s.
    ASSERT_TRUE(Until([&] { return facade->IsRewardedVideoLoaded(); }, 10.0));
    // The popup closed above is prepared again before being shown for its video button.
    win.Setup();
    Show(win);
    rolls = 0;
    driver.Click("PopupWinLevel/m_ButtonWatchVideo");
    Frame();
    driver.ForceClick("PopupWinLevel/m_ButtonWatchVideo");
    ASSERT_TRUE(Until([&] { return rolls > 0; }, 10.0));
    Seconds(3.0);
    EXPECT_EQ(rolls, 1);
    EXPECT_FALSE(win.gameObject().activeSelf());
}

TEST_F(ResultPopupsTest, QuittingTwiceQuitsTheMatchOnce) {
    director->StartCampaign();
    // Set after the campaign has started, so a roll begun by that start is not counted as one from
    // quitting.
    rolls = 0;
    auto& quit = Open<PopupCampaignQuit>(UIID::POPUP_CAMPAIGN_QUIT);
    Show(quit);
    driver.Click("PopupCampaignQuit/m_ButtonQuit");
    driver.Frames(1);
    driver.ForceClick("PopupCampaignQuit/m_ButtonQuit");
    driver.Advance(0.5);
    EXPECT_EQ(rolls, 1);
    EXPECT_FALSE(quit.gameObject().activeSelf());
    // The count is deliberately not reset, so the value of 1 below still belongs to the quit.
    Show(quit);
    driver.Click("PopupCampaignQuit/m_ButtonClose");
    driver.Advance(0.5);
    EXPECT_EQ(rolls, 1);  // the close button only closes
}

}  // namespace
}  // namespace quintet
