/*
 * Tests the booster popup's rows and the separate attack offer, from the buttons and labels on
 * screen to the timers in the profile. Boosters are started either directly on the profile or by
 * watching a video, which needs StartAds first. After a change the tests run frames, because the
 * rows pick up timer state as frames pass. Tap tests send a second, forced click to show that one
 * video grants one booster.
 */
#include <gtest/gtest.h>

#include <string>

#include "host/time/Clock.h"
#include "ui/results/ResultScreensFixture.h"
#include "ui/boosters/PopupAttackBooster.h"
#include "ui/boosters/PopupBooster.h"
#include "ui/boosters/UIBooster.h"
#include "ui/widgets/UIProgressBar.h"

namespace quintet {
namespace {

class BoosterScreensTest : public testing::ResultScreensFixture {
protected:
    // Setup runs before Show, so the rows are filled in when the popup appears.
    PopupBooster& OpenBoosters() {
        auto& popup = Open<PopupBooster>(UIID::POPUP_BOOSTER);
        popup.Setup();
        Show(popup);
        return popup;
    }
    // A booster with no timer counts as zero seconds, so callers can treat it like one that has
    // run out.
    double Remaining(BoosterType type) {
        const BoosterTimeMachine* timer = Profile().GetBoosterTimeMachine(type);
        return timer != nullptr ? timer->GetRemainingSeconds() : 0.0;
    }
};

TEST_F(BoosterScreensTest, ARunningBoosterShowsItsTimeLeftOnAFifteenMinuteBarAndNoWatch) {
    PopupBooster& popup = OpenBoosters();
    // Half a second over 7:30 for the frames before the label is read.
    Profile().ActiveBooster(BoosterType::ATTACK, 450.5);
    driver.Frames(2);
    const UIBooster& attack = *popup.m_UIBoosterAttack;
    // 450 of the bar's 900 seconds.
    EXPECT_NEAR(attack.m_UIProgressTime->GetCurrentProgress(), 0.5f, 0.01f);
    EXPECT_EQ(Label("PopupBooster/Panel/Attack/Time/Text"), "07:30");
    EXPECT_FALSE(Shown("PopupBooster/m_ButtonWatchAttack"));
    EXPECT_TRUE(Shown("PopupBooster/Panel/Attack/Using"));
    EXPECT_TRUE(Shown("PopupBooster/Panel/Attack/Border"));
    // The rows whose booster does not run offer the video, with an empty bar.
    EXPECT_TRUE(driver.IsClickable("PopupBooster/m_ButtonWatchGold"));
    EXPECT_FALSE(Shown("PopupBooster/Panel/Gold/Using"));
    EXPECT_EQ(popup.m_UIBoosterGold->m_UIProgressTime->GetCurrentProgress(), 0.0f);
    EXPECT_EQ(Label("PopupBooster/Panel/Gold/Time/Text"), "");

    // Longer than the 450.5 seconds started above, so the booster has ended when the next frames
    // refresh the row.
    host::Clock::Advance(451.0);
    driver.Frames(2);
    EXPECT_TRUE(driver.IsClickable("PopupBooster/m_ButtonWatchAttack"));
    EXPECT_FALSE(Shown("PopupBooster/Panel/Attack/Using"));
}

TEST_F(BoosterScreensTest, RowsTellTheirBonusAndDurationAndALongBoostStartsOnAFullBar) {
    PopupBooster& popup = OpenBoosters();
    EXPECT_EQ(Label("PopupBooster/Panel/Gold/Description"), "Gold +100%");
    EXPECT_EQ(Label("PopupBooster/Panel/Armor/Description"), "Armor +25%");
    EXPECT_EQ(Label("PopupBooster/Panel/Gold/BoostTime"), "+15 min");
    UIBooster& gold = *popup.m_UIBoosterGold;
    // The row reads its duration in Setup, so the new value shows after the second call: 1800 / 60
    // = 30 minutes.
    gold.m_BoostTime = 1800;
    gold.Setup();
    EXPECT_EQ(Label("PopupBooster/Panel/Gold/BoostTime"), "+30 min");
    Profile().ActiveBooster(BoosterType::DOUBLE_GOLD, 1800.0);
    driver.Frames(2);
    // Two frames have passed, so slightly less than 1800 seconds remain. An exact 1.0 shows that
    // the bar is capped when more time is left than it spans.
    EXPECT_EQ(gold.m_UIProgressTime->GetCurrentProgress(), 1.0f);
}

TEST_F(BoosterScreensTest, WithoutAVideoNothingHappens) {
    OpenBoosters();
    // StartAds was not called, so there is no video to play. The click must grant nothing and
    // leave the button ready for another try.
    driver.Click("PopupBooster/m_ButtonWatchArmor");
    driver.Advance(1.0);
    EXPECT_EQ(Remaining(BoosterType::ARMOR), 0.0);
    EXPECT_TRUE(driver.IsClickable("PopupBooster/m_ButtonWatchArmor"));
}

TEST_F(BoosterScreensTest, AWatchedRowStartsItsBoosterOnceForTwoTaps) {
    StartAds();
    OpenBoosters();
    driver.Click("PopupBooster/m_ButtonWatchGold");
    Frame();
    // The forced click goes through even if the button is no longer offered, so the row itself has
    // to ignore it.
    driver.ForceClick("PopupBooster/m_ButtonWatchGold");
    ASSERT_TRUE(Until([&] { return Remaining(BoosterType::DOUBLE_GOLD) > 0.0; }, 10.0));
    Seconds(3.0);
    // A second grant would bring the total to about 1800. The margin of 5 covers the three seconds
    // just run.
    EXPECT_NEAR(Remaining(BoosterType::DOUBLE_GOLD), 900.0, 5.0);
    EXPECT_FALSE(Shown("PopupBooster/m_ButtonWatchGold"));
    EXPECT_TRUE(manager->GetCurrentPopup() != nullptr);  // the popup stays open
}

TEST_F(BoosterScreensTest, TheAttackOfferGrantsFifteenMinutesOnceAndCloses) {
    StartAds();
    auto& offer = Open<PopupAttackBooster>(UIID::POPUP_ATTACK_BOOSTER);
    offer.Setup();
    Show(offer);
    EXPECT_EQ(Label("PopupAttackBooster/Panel/Text"), "Watch a video to boost your attack by 30%!");
    driver.Click("PopupAttackBooster/m_ButtonWatch");
    Frame();
    driver.ForceClick("PopupAttackBooster/m_ButtonWatch");
    ASSERT_TRUE(Until([&] { return Remaining(BoosterType::ATTACK) > 0.0; }, 10.0));
    Seconds(3.0);
    // One grant of 900 seconds, less the time run since; a second grant for the forced tap would
    // fall far outside the margin.
    EXPECT_NEAR(Remaining(BoosterType::ATTACK), 900.0, 5.0);
    EXPECT_FALSE(offer.gameObject().activeSelf());

    // The same popup is set up and shown again to try the skip button, which must close it without
    // adding to or ending the running booster.
    offer.Setup();
    Show(offer);
    driver.Click("PopupAttackBooster/m_ButtonSkip");
    driver.Advance(0.5);
    EXPECT_FALSE(offer.gameObject().activeSelf());
    EXPECT_NEAR(Remaining(BoosterType::ATTACK), 900.0, 10.0);
}

}  // namespace
}  // namespace quintet
